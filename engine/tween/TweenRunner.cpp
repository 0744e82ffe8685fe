/*
 * Feeds the loop's scaled and unscaled steps to the tweens; the callback holds the engine by
 * reference, so the engine must stay alive while registered.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenRunner::TweenRunner(Engine& engine) {
    hook_ = engine.Loop().Add(FramePhase::Tweens, "tweens", [&engine] {
        auto& time = engine.Time();
        Tweens::Update(static_cast<float>(time.DeltaTime()), static_cast<float>(time.UnscaledDeltaTime()));
    });
}

TweenRunner::~TweenRunner() {
    hook_.Reset();
    Tweens::KillAll();
}

}  // namespace engine
