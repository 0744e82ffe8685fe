// The framework toast's two forms: a tweened box, and a routine fading the text.
#include "ui/widgets/UIToast.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Pavane::Quillet::UI::Widget {

void UIToast::OnWake() {
    Instance = this;
    txt = GetNode().GetComponentInChildren<engine::Text>(true);
    box = GetNode().GetComponentInChildren<engine::Image>(true);
}

void UIToast::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void UIToast::ShowToast(const std::string& text, float duration) {
    const int generation = ++generation_;
    sequence_.Kill();
    GetNode().SetActive(true);
    if (engine::Text* label = txt.Get()) label->SetText(text);
    engine::Image* image = box.Get();
    if (image == nullptr) return;
    image->color = engine::Color::Clear();
    engine::Handle<UIToast> self(this);
    sequence_ = engine::Sequence();
    sequence_.Append(engine::DOColor(*image, engine::Color::White(), kFadeSeconds))
        .AppendInterval(duration)
        .Append(engine::DOColor(*image, {1, 1, 1, 0}, kFadeSeconds))
        .AppendCallback([self, generation] {
            UIToast* toast = self.Get();
            if (toast != nullptr && toast->generation_ == generation) toast->GetNode().SetActive(false);
        });
}

engine::Routine UIToast::ShowToastRoutine(std::string text, float duration) {
    const int generation = ++generation_;
    engine::Text* label = txt.Get();
    if (label == nullptr) co_return;
    const engine::Color kept = label->color;
    label->SetText(std::move(text));
    label->SetEnabled(true);
    co_await FadeText(0, 1, generation);
    double waited = 0;
    while (waited < duration && generation_ == generation) {
        waited += engine::Engine::Get().Time().DeltaTime();
        co_await engine::NextFrame();
    }
    co_await FadeText(1, 0, generation);
    label = txt.Get();
    if (label == nullptr || generation_ != generation) co_return;
    label->SetEnabled(false);
    label->color = kept;
}

engine::Routine UIToast::FadeText(float from, float to, int generation) {
    double elapsed = 0;
    while (elapsed < kFadeSeconds && generation_ == generation) {
        elapsed += engine::Engine::Get().Time().DeltaTime();
        const float t = static_cast<float>(elapsed < kFadeSeconds ? elapsed / kFadeSeconds : 1.0);
        engine::Text* label = txt.Get();
        if (label != nullptr) label->color = {0, 0, 0, from + (to - from) * t};
        co_await engine::NextFrame();
    }
}

}  // namespace Pavane::Quillet::UI::Widget
