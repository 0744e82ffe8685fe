// Showing, spinning and hiding the framework's ad-loading dialog.
#include "ui/widgets/UIAdLoading.h"

#include <cmath>

#include "core/util/FloatSeconds.h"
#include "engine/base/Log.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UIToast.h"

namespace Pavane::Quillet::UI {
namespace {

engine::Image* FirstFilledImage(const engine::Node& node) {
    for (engine::Image* image : node.GetComponentsInChildren<engine::Image>(true)) {
        if (image->type == engine::Image::Type::Filled) return image;
    }
    return nullptr;
}

}  // namespace

void UIAdLoading::ReadFields(const engine::FieldReader& f) {
    f.RequireOnly({"type", "spinner", "loadingText"});
    spinnerPath_ = f.String("spinner", "");
    textPath_ = f.String("loadingText", "");
}

void UIAdLoading::OnWake() {
    engine::Node& node = GetNode();
    if (!Spinner) {
        engine::Node* at = spinnerPath_.empty() ? nullptr : node.Find(spinnerPath_);
        Spinner = at != nullptr ? at->GetComponent<engine::Image>() : FirstFilledImage(node);
    }
    if (!LoadingText) {
        engine::Node* at = textPath_.empty() ? nullptr : node.Find(textPath_);
        LoadingText = at != nullptr ? at->GetComponent<engine::Text>() : node.GetComponentInChildren<engine::Text>(true);
    }
}

void UIAdLoading::ActivateADLoadingDialog() {
    GetNode().SetActive(true);
    if (engine::Text* text = LoadingText.Get()) text->SetText("Loading...");
    StopAllRoutines();
    StartRoutine(Spin());
}

void UIAdLoading::DeactivateADLoadingDialog() {
    StopAllRoutines();
    GetNode().SetActive(false);
}

void UIAdLoading::ShowToast(const std::string& text) {
    Widget::UIToast* toast = Widget::UIToast::Instance.Get();
    if (toast == nullptr) {
        engine::LogWarning("UIAdLoading.ShowToast: no toast to show \"" + text + "\"");
        return;
    }
    toast->ShowToast(text, 2);
}

engine::Routine UIAdLoading::Spin() {
    engine::Image* spinner = Spinner.Get();
    if (spinner != nullptr) spinner->fillAmount = 0;
    while (true) {
        co_await engine::WaitForSeconds(Util::FloatSeconds(kStepSeconds));
        spinner = Spinner.Get();
        if (spinner != nullptr) spinner->fillAmount = std::fmod(spinner->fillAmount + 0.1f, 1.0f);
    }
}

}  // namespace Pavane::Quillet::UI
