/*
 * Turns pointer events into a pressed look, a selection and click listeners. Down starts the
 * press, exit and enter drop and restore the look while it is held, and up or disabling ends it.
 * Clicks arrive separately and go through Press, which checks the button's state again.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Only the settings are copied: the listeners and the press state take their defaults, so a clone
// of a held button starts unpressed.
Button::Button(const Button& other)
    : Cloneable<Button>(other), PointerHandler(), interactable(other.interactable), transition(other.transition) {}

bool Button::IsInteractable() const {
    if (!interactable) return false;
    // Starts at the button's own node. A group with ignoreParentGroups still counts itself, but
    // ends the walk, so groups above it have no say.
    for (const Node* n = &GetNode(); n; n = n->Parent()) {
        if (auto* group = n->GetComponent<CanvasGroup>()) {
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) break;
        }
    }
    return true;
}

void Button::ApplyLook(bool pressed) {
    // Acts only on a change. Without this, up after exit would apply the release factor twice and
    // brighten the graphic.
    if (pressed == lookApplied_) return;
    lookApplied_ = pressed;
    if (transition == Transition::ColorTint) {
        if (auto* g = GetComponent<Graphic>()) {
            constexpr float kPressed = 0.78f;
            // Release multiplies by the inverse, so 0.5 goes to 0.39 and back to 0.5, and a colour
            // assigned during the press is scaled rather than overwritten by a saved one.
            float f = pressed ? kPressed : 1.0f / kPressed;
            g->color.r *= f;
            g->color.g *= f;
            g->color.b *= f;
        }
    } else if (transition == Transition::Scale) {
        auto& s = GetNode().Rect().localScale;
        if (pressed) {
            savedScale_[0] = s.x;
            savedScale_[1] = s.y;
            s.x *= 0.95f;
            s.y *= 0.95f;
        } else {
            s.x = savedScale_[0];
            s.y = savedScale_[1];
        }
    }
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    pointerInside_ = true;
    EventSystem::SetSelected(&GetNode());
    ApplyLook(true);
}

void Button::OnPointerUp(PointerEventData&) {
    // There is no interactable check here, so a button switched off during a press still gets its
    // normal look back.
    pressed_ = false;
    ApplyLook(false);
}

void Button::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    if (pressed_) ApplyLook(true);
}

void Button::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyLook(false);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyLook(false);
}

void Button::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "interactable", "transition"});
    interactable = f.Bool("interactable", true);
    auto t = f.String("transition", "tint");
    if (t == "tint") transition = Transition::ColorTint;
    else if (t == "scale") transition = Transition::Scale;
    else if (t == "none") transition = Transition::None;
    else f.Fail("transition", "expected \"tint\", \"scale\" or \"none\"");
}

// Built from the callbacks set at the time of the call: an event without a callback is not
// claimed, and the handler search goes on to the parent nodes.
unsigned PointerListener::Handles() const {
    return (onDown ? kPointerDown : 0u) | (onUp ? kPointerUp : 0u) | (onClick ? kPointerClick : 0u) |
           (onEnter ? kPointerEnter : 0u) | (onExit ? kPointerExit : 0u);
}

}  // namespace engine
