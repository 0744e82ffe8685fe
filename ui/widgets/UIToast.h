// The framework's toast: a box that fades in with a text, stays, fades out
// and hides its object.
//   UIToast::Instance->ShowToast("Saved", 2);
// A newer toast takes over the box at once; the fade of an older one never
// hides it. The last toast to wake is the shared Instance.
#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Pavane::Quillet::UI::Widget {

class UIToast : public engine::Cloneable<UIToast> {
public:
    static constexpr float kFadeSeconds = 0.5f;

    static inline engine::Handle<UIToast> Instance;

    engine::Handle<engine::Text> txt;
    engine::Handle<engine::Image> box;

    // Fades the box in from clear to white, waits `duration` seconds, fades it
    // out and hides the object.
    void ShowToast(const std::string& text, float duration);
    // The same with the text alone fading (black, alpha 0 to 1 and back), as a
    // routine for the caller to start on a component; the text's colour comes back after.
    engine::Routine ShowToastRoutine(std::string text, float duration);

    UIToast() = default;
    // A copy finds its own views when it wakes.
    UIToast(const UIToast& other) : engine::Cloneable<UIToast>(other) {}

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    engine::Routine FadeText(float from, float to, int generation);

    engine::Sequence sequence_;
    // Bumped by every toast, so an older one's ending leaves a newer one alone.
    int generation_ = 0;
};

}  // namespace Pavane::Quillet::UI::Widget
