/*
 * Turns changes to a node's position, scale or rotation into tweens that Tweens runs. Most helpers
 * hand a getter, a setter and a mixing function to NodeTween, which wraps them in one step
 * function that takes eased progress and does nothing once the node is gone. TargetOf supplies the
 * key and the liveness test of each tween, and KillTweens finds the tween again by that same
 * address.
 */
#include "engine/tween/NodeTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; }

// A tween of a value of the node read by `get` at its start and written by `set`.
template <class T, class Get, class Set, class Mix>
Tween NodeTween(Node& node, float duration, Get get, Set set, Mix mix) {
    NodeRef ref(&node);
    // The start value sits behind a shared pointer because the lambda is const when called and
    // std::function may copy it: all copies then see one start.
    auto from = std::make_shared<std::optional<T>>();
    return Tweens::Create(TargetOf(node), duration, [ref, from, get, set, mix](float p) {
        Node* n = ref.Get();
        if (!n) return;
        // Read on the first step only. Later loops mix from the same start, so a restarted loop
        // begins where the first one did.
        if (!*from) *from = get(*n);
        set(*n, mix(**from, p));
    });
}

}  // namespace

TweenTarget TargetOf(const Node& node) {
    NodeRef ref(const_cast<Node*>(&node));
    // The key is the bare address, which Tweens::Kill only compares; whether the node still exists
    // is answered by the handle.
    return {&node, [ref] { return static_cast<bool>(ref); }};
}

TweenTarget TargetOf(const Component& component) {
    Handle<Component> ref(const_cast<Component*>(&component));
    return {&component, [ref] { return static_cast<bool>(ref); }};
}

Tween DOLocalMove(Node& node, Vec3 to, float duration) {
    return NodeTween<Vec3>(
        node, duration, [](Node& n) { return n.LocalPosition(); }, [](Node& n, Vec3 v) { n.SetLocalPosition(v); },
        [to](Vec3 from, float p) { return Lerp(from, to, p); });
}

Tween DOMove(Node& node, Vec3 to, float duration) {
    return NodeTween<Vec3>(
        node, duration, [](Node& n) { return n.WorldPosition(); }, [](Node& n, Vec3 v) { n.SetWorldPosition(v); },
        [to](Vec3 from, float p) { return Lerp(from, to, p); });
}

Tween DOAnchorPos(Node& node, Vec2 to, float duration) {
    return NodeTween<Vec2>(
        node, duration, [](Node& n) { return n.Rect().anchoredPosition.xy(); },
        [](Node& n, Vec2 v) {
            // Written one by one so that the z of the anchored position stays as it is.
            n.Rect().anchoredPosition.x = v.x;
            n.Rect().anchoredPosition.y = v.y;
        },
        [to](Vec2 from, float p) { return from + (to - from) * p; });
}

Tween DOScale(Node& node, Vec3 to, float duration) {
    return NodeTween<Vec3>(
        node, duration, [](Node& n) { return n.Rect().localScale; }, [](Node& n, Vec3 v) { n.Rect().localScale = v; },
        [to](Vec3 from, float p) { return Lerp(from, to, p); });
}

Tween DOScale(Node& node, float to, float duration) { return DOScale(node, Vec3{to, to, to}, duration); }

Tween DOPunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    // With zero swings the sine would stay at 0 and nothing would move, so there is at least one.
    int swings = std::max(1, vibrato);
    float back = std::clamp(elasticity, 0.0f, 1.0f);
    auto shape = [swings, back](float p) {
        // Half-waves of a sine with a linearly shrinking amplitude; the waves
        // that swing back past the rest are scaled by the elasticity.
        float wave = std::sin(p * static_cast<float>(M_PI) * swings);
        // With 2 swings, p = 0.25 gives wave 1 and amplitude 0.75, so 0.75 of the punch; p = 0.75
        // gives -1 and 0.25, so -0.25 of it times the elasticity.
        float amplitude = 1 - p;
        return wave * amplitude * (wave < 0 ? back : 1.0f);
    };
    // The linear ease keeps the swings evenly spaced in time; the default OutQuad would crowd them
    // into the first part.
    return NodeTween<Vec3>(
               node, duration, [](Node& n) { return n.Rect().localScale; },
               [](Node& n, Vec3 v) { n.Rect().localScale = v; },
               [punch, shape](Vec3 from, float p) {
                   // The last step puts back the start scale itself, whatever the sine rounds to.
                   if (p >= 1) return from;
                   float k = shape(p);
                   return Vec3{from.x + punch.x * k, from.y + punch.y * k, from.z + punch.z * k};
               })
        .SetEase(Ease::Linear);
}

Tween DOLocalRotateZ(Node& node, float toDegrees, float duration) {
    return NodeTween<float>(
        node, duration, [](Node& n) { return n.Rect().localRotationZ; },
        [](Node& n, float v) { n.Rect().localRotationZ = v; },
        [toDegrees](float from, float p) { return from + (toDegrees - from) * p; });
}

Tween DOValue(Node& node, float from, float to, float duration, std::function<void(float)> setter) {
    // The caller gives the start, so nothing is read from the node; it only serves as the target.
    return Tweens::Value(TargetOf(node), from, to, duration, std::move(setter));
}

int KillTweens(Node& node, bool complete) {
    int killed = Tweens::Kill(&node, complete);
    // Tweens made for a component carry its address as key, so the node's key alone would miss
    // them. Child nodes are not visited.
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) killed += Tweens::Kill(node.ComponentAt(i), complete);
    return killed;
}

int KillTweens(Component& component, bool complete) { return Tweens::Kill(&component, complete); }

}  // namespace engine
