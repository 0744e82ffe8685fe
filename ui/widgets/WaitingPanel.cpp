// Counting, the delayed mask and the per-frame state of the waiting panel.
#include "ui/widgets/WaitingPanel.h"

#include <cmath>

#include "core/data/Config.h"
#include "core/util/TarnHelper.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void ShowNode(engine::Node* node) {
    if (node != nullptr && !node->ActiveSelf()) node->SetActive(true);
}
void ShowNode(engine::Component* component) {
    if (component != nullptr) ShowNode(&component->GetNode());
}

}  // namespace

std::int64_t WaitingPanel::NowTicks() {
    // The engine's clock, so headless runs on the virtual clock see the delay pass.
    return static_cast<std::int64_t>(std::llround(engine::Engine::Get().Time().RealtimeSinceStartup() * 1e7));
}

void WaitingPanel::Init() {
    engine::Node& root = GetNode();
    engine::Node* mask = TarnHelper::FindTheChild(&root, "ImageMask");
    loadingImg = TarnHelper::FindTheChild(&root, "ImageLoading");
    engine::Node* label = TarnHelper::FindTheChild(&root, "TextContent");
    loadingImgGroup = TarnHelper::FindTheChild(&root, "ImageLoadingGroup");
    waitingBg = mask != nullptr ? mask->GetComponent<engine::Image>() : nullptr;
    contentLabel = label != nullptr ? label->GetComponent<engine::Text>() : nullptr;
    for (engine::Node* node : {mask, loadingImg.Get(), label, loadingImgGroup.Get()}) ShowNode(node);
    _inited = true;
}

void WaitingPanel::OnStart() {
    if (!_inited) Init();
}

void WaitingPanel::Show(const std::string& content, bool showLogoBg, bool needDelayShow) {
    if (!_inited) Init();
    ++reference;
    GetNode().SetActive(true);
    if (engine::Node* logo = GetNode().Find("ImageLogo")) logo->SetActive(showLogoBg);
    const float delay = Config::Instance().displayWaitingPanelDelay;
    if (delay > 0 && reference == 1 && needDelayShow) {
        if (engine::Image* mask = waitingBg.Get()) mask->GetNode().SetActive(false);
        if (engine::Node* group = loadingImgGroup.Get()) group->SetActive(false);
        showTime = NowTicks() + static_cast<std::int64_t>(std::llround(static_cast<double>(delay) * 1e7));
    } else if (reference == 1) {
        // A delayed show that ended before its delay left these hidden.
        ShowNode(waitingBg.Get());
        ShowNode(loadingImgGroup.Get());
    }
    contentText = content;
}

void WaitingPanel::Hide() {
    if (reference > 0) --reference;
}

void WaitingPanel::TrueHide() { reference = 0; }

void WaitingPanel::OnUpdate() {
    if (reference <= 0) {
        reference = 0;
        if (GetNode().ActiveSelf()) GetNode().SetActive(false);
        showTime = -1;
        contentText.clear();
    } else if (showTime > 0 && NowTicks() > showTime) {
        ShowNode(waitingBg.Get());
        ShowNode(loadingImgGroup.Get());
        ShowNode(contentLabel.Get());
    }
    if (engine::Text* label = contentLabel.Get()) label->SetText(contentText);
}
