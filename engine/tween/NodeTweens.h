// Tweens on nodes by the names the game code uses: move (local, world, anchored),
// scale, punch scale, z rotation, and a float value owned by a node. Each
// tween's target is the node: it dies silently with the node, and
// KillTweens(node) kills it. The start value is read when the tween starts
// moving (after its delay), so chained tweens start where the last one ended.
#pragma once

#include <functional>

#include "engine/scene/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

class Component;
class Node;

// The tween target of a node or a component: keyed by it, alive while it is.
TweenTarget TargetOf(const Node& node);
TweenTarget TargetOf(const Component& component);

// Local position of the pivot in the parent's space (z kept unless given).
Tween DOLocalMove(Node& node, Vec3 to, float duration);
// World position (screen pixels y up under a root canvas).
Tween DOMove(Node& node, Vec3 to, float duration);
// The rect's anchored position.
Tween DOAnchorPos(Node& node, Vec2 to, float duration);
Tween DOScale(Node& node, Vec3 to, float duration);
Tween DOScale(Node& node, float to, float duration);
// Swings the scale by `punch` and back to where it was: `vibrato` swings over
// the duration, each smaller; `elasticity` (0..1) is how far it swings back past the rest.
Tween DOPunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Z rotation in degrees, interpolated as numbers: 0 -> -360 makes a full turn.
Tween DOLocalRotateZ(Node& node, float toDegrees, float duration);
// A float from `from` to `to` handed to `setter`, owned by the node.
Tween DOValue(Node& node, float from, float to, float duration, std::function<void(float)> setter);

// Kills the tweens of the node and of each of its components; with `complete` they jump to their end.
int KillTweens(Node& node, bool complete = false);
int KillTweens(Component& component, bool complete = false);

}  // namespace engine
