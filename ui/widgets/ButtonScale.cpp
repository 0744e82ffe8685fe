// Press, release and hover tweens of a button.
#include "ui/widgets/ButtonScale.h"

#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

engine::Vec3 Times(engine::Vec3 a, engine::Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

engine::Tween Eased(engine::Tween tween) {
    tween.SetEase(engine::Ease::InOutQuad).SetUpdate(true);
    return tween;
}

}  // namespace

ButtonScale::ButtonScale(const ButtonScale& other)
    : engine::Cloneable<ButtonScale>(other),
      engine::PointerHandler(),
      showHover(other.showHover),
      hover(other.hover),
      hoverDuration(other.hoverDuration),
      showPressed(other.showPressed),
      pressed(other.pressed),
      bounce(other.bounce),
      pressedDuration(other.pressedDuration),
      bounceDuration(other.bounceDuration),
      targetPath_(other.targetPath_) {}

void ButtonScale::ReadFields(const engine::FieldReader& f) {
    f.RequireOnly({"type", "target", "showHover", "hover", "hoverDuration", "showPressed", "pressed", "bounce",
                   "pressedDuration", "bounceDuration"});
    targetPath_ = f.String("target", "");
    showHover = f.Bool("showHover", showHover);
    hover = f.Vector3("hover", hover);
    hoverDuration = f.Float("hoverDuration", hoverDuration);
    showPressed = f.Bool("showPressed", showPressed);
    pressed = f.Vector3("pressed", pressed);
    bounce = f.Vector3("bounce", bounce);
    pressedDuration = f.Float("pressedDuration", pressedDuration);
    bounceDuration = f.Float("bounceDuration", bounceDuration);
}

void ButtonScale::Start() {
    if (_mStarted) return;
    _mStarted = true;
    if (!tweenTarget && !targetPath_.empty()) tweenTarget = GetNode().Find(targetPath_);
    if (!tweenTarget) tweenTarget = &GetNode();
    _mScale = tweenTarget->Rect().localScale;
}

bool ButtonScale::TargetInteractable() const {
    const engine::Node* target = tweenTarget.Get();
    const auto* button = target != nullptr ? target->GetComponent<engine::Button>() : nullptr;
    return button != nullptr && button->IsInteractable();
}

void ButtonScale::StopTweens() {
    // A new press or release takes over from a scale still under way.
    _tween.Kill();
    _tween2.Kill();
    seq.Kill();
}

void ButtonScale::OnPress(bool isPressed) {
    Start();
    _isPressed = isPressed;
    if (!IsActiveAndEnabled() || !showPressed || !TargetInteractable()) return;
    engine::Node& target = *tweenTarget;
    StopTweens();
    if (isPressed) {
        _tween = Eased(engine::DOScale(target, Times(_mScale, pressed), pressedDuration));
        return;
    }
    const engine::Vec3 rest = engine::EventSystem::CurrentSelected() == &GetNode()
                                  ? Times(_mScale, hover)
                                  : _mScale;
    _tween2 = Eased(engine::DOScale(target, Times(_mScale, bounce), pressedDuration));
    _tween = Eased(engine::DOScale(target, rest, bounceDuration));
    seq = engine::Sequence();
    seq.Append(_tween2).Append(_tween).SetUpdate(true);
}

void ButtonScale::OnHover(bool isOver) {
    Start();
    if (!IsActiveAndEnabled() || !showHover || _isPressed || !tweenTarget) return;
    StopTweens();
    _tween = Eased(engine::DOScale(*tweenTarget, isOver ? Times(_mScale, hover) : _mScale, hoverDuration));
}

void ButtonScale::OnDisable() { seq.Kill(); }
