// Press feedback for a button: it shrinks a little while pressed and bounces
// back past its size on release; optionally it grows while hovered. The
// tweens run on unscaled time, so a paused game still answers a tap. It makes
// no sound: the game manager already clicks for every button press.
//
// On the button's node in a template:
//   { "type": "ButtonScale" }                       // shrink to 0.95, bounce to 1.035
//   { "type": "ButtonScale", "target": "Icon", "showHover": true }
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"

class ButtonScale : public engine::Cloneable<ButtonScale>, public engine::PointerHandler {
public:
    // What scales; its own node when empty.
    engine::NodeRef tweenTarget;
    bool showHover = false;
    engine::Vec3 hover{1, 1, 1};
    float hoverDuration = 0.01f;
    bool showPressed = true;
    engine::Vec3 pressed{0.95f, 0.95f, 0.95f};
    engine::Vec3 bounce{1.035f, 1.035f, 1.035f};
    float pressedDuration = 0.1f;
    float bounceDuration = 0.2f;

    void OnPress(bool isPressed);
    void OnHover(bool isOver);

    unsigned Handles() const override {
        return engine::kPointerDown | engine::kPointerUp | engine::kPointerEnter | engine::kPointerExit;
    }
    void OnPointerDown(engine::PointerEventData&) override { OnPress(true); }
    void OnPointerUp(engine::PointerEventData&) override { OnPress(false); }
    void OnPointerEnter(engine::PointerEventData&) override { OnHover(true); }
    void OnPointerExit(engine::PointerEventData&) override { OnHover(false); }

    // The rest scale, read once when it starts.
    engine::Vec3 RestScale() const { return _mScale; }
    void ReadFields(const engine::FieldReader& fields);

    ButtonScale() = default;
    // A copy starts again from its own node's scale, with no tween of the original.
    ButtonScale(const ButtonScale& other);

protected:
    void OnStart() override { Start(); }
    void OnDisable() override;

private:
    void Start();
    // Whether a button on the target takes presses now.
    bool TargetInteractable() const;
    void StopTweens();

    std::string targetPath_;
    engine::Vec3 _mScale{1, 1, 1};
    bool _mStarted = false;
    bool _isPressed = false;
    engine::Tween _tween;
    engine::Tween _tween2;
    engine::Sequence seq;
};
