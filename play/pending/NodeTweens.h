// Stand-in for the node tween adapters of the widget layer until they land:
// the few node tweens the game screen uses, each tied to its node's life, and
// the hook that steps tweens once per frame. Swap for the widget layer's
// DOMove / DOScale / DOFade and its tween runner when they arrive.
#pragma once
#include "engine/scene/Node.h"
#include "engine/scene/Vector.h"
#include "engine/tween/Tween.h"


namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace play::pending {

// Steps engine::Tweens in the loop's tween phase of the live engine; idempotent.
void EnsureTweenPhase();

engine::TweenTarget TargetOf(engine::Node& node);
engine::Tween MoveLocal(engine::Node& node, engine::Vec3 to, float seconds);
engine::Tween MoveWorld(engine::Node& node, engine::Vec3 to, float seconds);
engine::Tween ScaleTo(engine::Node& node, float to, float seconds);
engine::Tween FadeGroup(engine::CanvasGroup& group, float to, float seconds);
engine::Tween FadeGraphic(engine::Graphic& graphic, float to, float seconds);

}  // namespace play::pending
