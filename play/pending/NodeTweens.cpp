// Node tweens and the tween phase hook; see NodeTweens.h.
#include "play/pending/NodeTweens.h"

#include <memory>
#include <optional>

#include "engine/runtime/Engine.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace play::pending {
namespace {

// Builds tweens that move, scale or fade scene objects, and registers the per-frame hook that
// advances them. Each factory captures a handle instead of a pointer, gives the tween a liveness
// test, and looks its object up again on every step, so a step after the object is gone changes
// nothing. One static record remembers which engine the hook was registered with.
struct Phase {
    engine::Engine* engine = nullptr;
    engine::FrameLoop::Registration hook;
};

Phase& TheTweenPhase() {
    static Phase phase;
    return phase;
}

// t is not clamped, so an overshooting value carries through: from 10 to 20, t = 1.1 gives 21.
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

void EnsureTweenPhase() {
    engine::Engine* live = engine::Engine::TryGet();
    Phase& phase = TheTweenPhase();
    // Without a live engine nothing is registered, so a later call has to do it. A different
    // engine, or a hook that tests false, leads to a new registration.
    if (live == nullptr || (phase.engine == live && phase.hook)) return;
    phase.engine = live;
    phase.hook = live->Loop().Add(engine::FramePhase::Tweens, "tweens", [live] {
        engine::Tweens::Update(static_cast<float>(live->Time().DeltaTime()),
                               static_cast<float>(live->Time().UnscaledDeltaTime()));
    });
}

engine::TweenTarget TargetOf(engine::Node& node) {
    engine::NodeRef ref(&node);
    return {&node, [ref] { return static_cast<bool>(ref); }};
}

// The start is captured at the call, not at the first step as in MoveWorld, so a local position
// set in between is overwritten.
engine::Tween MoveLocal(engine::Node& node, engine::Vec3 to, float seconds) {
    engine::NodeRef ref(&node);
    const engine::Vec3 from = node.LocalPosition();
    return engine::Tweens::Create(TargetOf(node), seconds, [ref, from, to](float t) {
        if (auto* n = ref.Get()) n->SetLocalPosition(Lerp(from, to, t));
    });
}

engine::Tween MoveWorld(engine::Node& node, engine::Vec3 to, float seconds) {
    engine::NodeRef ref(&node);
    // The start is read when the tween first steps, so a delayed move starts where the node then is.
    auto from = std::make_shared<std::optional<engine::Vec3>>();
    // The step lambda is not mutable, so the start lives behind a shared pointer it can write
    // through; copies of the lambda share that one start.
    return engine::Tweens::Create(TargetOf(node), seconds, [ref, from, to](float t) {
        auto* n = ref.Get();
        if (n == nullptr) return;
        if (!*from) *from = n->WorldPosition();
        n->SetWorldPosition(Lerp(**from, to, t));
    });
}

engine::Tween ScaleTo(engine::Node& node, float to, float seconds) {
    engine::NodeRef ref(&node);
    auto from = std::make_shared<std::optional<engine::Vec3>>();
    return engine::Tweens::Create(TargetOf(node), seconds, [ref, from, to](float t) {
        auto* n = ref.Get();
        if (n == nullptr) return;
        if (!*from) *from = n->Rect().localScale;
        // All axes head for the same value: from (1, 2, 1) to 3, t = 0.5 gives (2, 2.5, 2).
        n->Rect().localScale = Lerp(**from, {to, to, to}, t);
    });
}

engine::Tween FadeGroup(engine::CanvasGroup& group, float to, float seconds) {
    engine::Handle<engine::CanvasGroup> ref(&group);
    engine::NodeRef node(&group.GetNode());
    auto from = std::make_shared<std::optional<float>>();
    // The liveness test follows the group component, not its node, so it fails once the component
    // alone is gone.
    return engine::Tweens::Create({&group.GetNode(), [ref] { return static_cast<bool>(ref); }}, seconds,
                                  [ref, from, to](float t) {
                                      auto* g = ref.Get();
                                      if (g == nullptr) return;
                                      if (!*from) *from = g->alpha;
                                      g->alpha = **from + (to - **from) * t;
                                  });
}

engine::Tween FadeGraphic(engine::Graphic& graphic, float to, float seconds) {
    engine::Handle<engine::Graphic> ref(&graphic);
    auto from = std::make_shared<std::optional<float>>();
    return engine::Tweens::Create({&graphic.GetNode(), [ref] { return static_cast<bool>(ref); }}, seconds,
                                  [ref, from, to](float t) {
                                      auto* g = ref.Get();
                                      if (g == nullptr) return;
                                      if (!*from) *from = g->Alpha();
                                      g->SetAlpha(**from + (to - **from) * t);
                                  });
}

}  // namespace play::pending
