// Steps the tweens in the tween phase of an engine's frame loop, with the
// frame's scaled and unscaled steps, for as long as it lives. The game and
// the tests that animate create one beside their engine; on destruction it
// kills every tween, so nothing outlives the run that made it.
#pragma once

#include "engine/runtime/FrameLoop.h"

namespace engine {

class Engine;

class TweenRunner {
public:
    explicit TweenRunner(Engine& engine);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

private:
    FrameLoop::Registration hook_;
};

}  // namespace engine
