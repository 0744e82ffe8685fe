/*
 * Builds the colour and alpha tweens from one template: each public function supplies a getter and
 * a setter, and the template adds the lifetime check and the start value.
 */
#include "engine/tween/UiTweens.h"

#include <memory>
#include <optional>

#include "engine/scene/Handle.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Reads the start value when the tween starts moving, then writes the mix each step.
template <class C, class T, class Get, class Set>
Tween ComponentTween(C& component, float duration, T to, Get get, Set set) {
    Handle<C> ref(&component);
    // Copies of the callback share this one start value. Once filled it stays, so a later loop
    // begins from the same value instead of wherever the last one ended.
    auto from = std::make_shared<std::optional<T>>();
    return Tweens::Create(TargetOf(component), duration, [ref, from, to, get, set](float p) {
        C* c = ref.Get();
        if (!c) return;
        if (!*from) *from = get(*c);
        set(*c, **from, to, p);
    });
}

}  // namespace

Tween DOColor(Graphic& graphic, Color to, float duration) {
    return ComponentTween(
        graphic, duration, to, [](Graphic& g) { return g.color; },
        [](Graphic& g, Color from, Color target, float p) { g.color = Color::Lerp(from, target, p); });
}

Tween DOFade(Graphic& graphic, float toAlpha, float duration) {
    return ComponentTween(
        graphic, duration, toAlpha, [](Graphic& g) { return g.color.a; },
        [](Graphic& g, float from, float target, float p) { g.color.a = from + (target - from) * p; });
}

Tween DOFade(CanvasGroup& group, float toAlpha, float duration) {
    return ComponentTween(
        group, duration, toAlpha, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float from, float target, float p) { g.alpha = from + (target - from) * p; });
}

}  // namespace engine
