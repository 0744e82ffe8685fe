/*
 * Counts a percentage label up to the fill of a progress image that other code moves. ReadFields
 * keeps the node paths and has to come first, since OnWake turns them into handles and starts the
 * Loading routine. That routine samples the fill at random intervals and starts a short tween for
 * each step; StartLoad begins the count again.
 */
#include "lobby/spare/LoadingUI.h"

#include <cmath>

#include "core/localization/Localization.h"
#include "core/log/LDebug.h"
#include "engine/base/Random.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LoadingUI::ReadFields(const engine::FieldReader& fields) {
    // A name read below must be in this list as well; "type" is listed but not read here.
    fields.RequireOnly({"type", "progressLabel", "loadingLabel", "tipsLabel", "progressImg"});
    progressPath_ = fields.String("progressLabel", "");
    loadingPath_ = fields.String("loadingLabel", "");
    tipsPath_ = fields.String("tipsLabel", "");
    imagePath_ = fields.String("progressImg", "");
}

void LoadingUI::FindNodes() {
    // An empty path gives no node, so the handle stays empty and the methods that write to it do
    // nothing.
    auto find = [this](const std::string& path) { return path.empty() ? nullptr : GetNode().Find(path); };
    if (engine::Node* node = find(progressPath_)) progressLabel = node->GetComponent<engine::Text>();
    loadingLabel = find(loadingPath_);
    if (engine::Node* node = find(tipsPath_)) tipsLabel = node->GetComponent<engine::Text>();
    if (engine::Node* node = find(imagePath_)) progressImg = node->GetComponent<engine::Image>();
}

void LoadingUI::OnWake() {
    FindNodes();
    currentProgress = 0;
    loading_ = StartRoutine(Loading());
    ChangeTip();
    if (engine::Node* node = loadingLabel.Get()) {
        if (auto* text = node->GetComponent<engine::Text>()) text->SetText(Localization::Get("loading", "Loading"));
    }
}

void LoadingUI::StartLoad() {
    currentProgress = 0;
    // Without the stop, two routines would write to the same label.
    StopRoutine(loading_);
    loading_ = StartRoutine(Loading());
}

void LoadingUI::ChangeTip() {
    const int i = engine::Random::Cosmetics().Range(0, static_cast<int>(TIPS.size()));
    // Keys count from 1 and the array from 0: i = 1 gives "loadingtip2" with TIPS[1] as fallback.
    const std::string key = "loadingtip" + std::to_string(i + 1);
    if (auto* text = tipsLabel.Get()) text->SetText(Localization::Get(key, TIPS[static_cast<std::size_t>(i)]));
}

// Kept out of the routine: its lambda must not live across a wait.
void LoadingUI::CountLabel(int from, int to) {
    engine::Handle<engine::Text> label = progressLabel;
    engine::DOValue(GetNode(), static_cast<float>(from), static_cast<float>(to), kStepSeconds, [label](float value) {
        if (auto* text = label.Get()) text->SetText(std::to_string(static_cast<int>(std::ceil(value))) + " %");
    });
}

void LoadingUI::SetLabel(const std::string& value) {
    if (auto* text = progressLabel.Get()) text->SetText(value);
}

engine::Routine LoadingUI::Loading() {
    LDebug::Log(std::to_string(currentProgress));
    int from = 0;
    while (currentProgress < 1) {
        const float wait = engine::Random::Cosmetics().Range(0.0f, kMaxWait);
        // The image is fetched anew in each round and not held across the wait, during which it
        // may be destroyed.
        engine::Image* image = progressImg.Get();
        currentProgress = image != nullptr ? image->fillAmount : 0;
        // Rounds up: a fill of 0.374 gives 38, and the label counts from the previous target to
        // 38.
        const int to = static_cast<int>(std::ceil(currentProgress * 100));
        CountLabel(from, to);
        co_await engine::WaitForSeconds(wait);
        if (currentProgress > 1) {
            SetLabel("100%");
            co_return;
        }
        from = to;
    }
}
