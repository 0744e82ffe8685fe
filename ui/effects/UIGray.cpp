// The grey material and its use on images.
#include "ui/effects/UIGray.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"

std::shared_ptr<const nlohmann::ordered_json> UIGray::GetGrayMat() {
    if (!grayMat) {
        // A load that gives null leaves grayMat empty, so the next call tries and logs again.
        grayMat = engine::Resources::LoadJson(kMaterialPath);
        if (!grayMat) engine::LogInfo("null");
    }
    return grayMat;
}

// Without the material this also clears a flag set earlier.
void UIGray::SetUIGray(engine::Image& graphic) { graphic.grayscale = GetGrayMat() != nullptr; }

void UIGray::Recovery(engine::Image& graphic) { graphic.grayscale = false; }
