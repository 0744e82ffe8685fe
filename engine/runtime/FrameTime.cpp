// Frame step measurement: capped, scaled, accumulated.
#include "engine/runtime/FrameTime.h"

#include <algorithm>

#include "engine/runtime/Clock.h"

namespace engine {

FrameTime::FrameTime(const Clock& clock) : clock_(clock), start_(clock.Now()), lastFrame_(start_) {}

double FrameTime::RealtimeSinceStartup() const { return clock_.Now() - start_; }

void FrameTime::BeginFrame() {
    const double now = clock_.Now();
    unscaledDelta_ = std::clamp(now - lastFrame_, 0.0, maxDelta_);
    lastFrame_ = now;
    delta_ = unscaledDelta_ * timeScale_;
    time_ += delta_;
    unscaledTime_ += unscaledDelta_;
    ++frameCount_;
    fixedCarry_ += delta_;
    // A tiny epsilon so that a frame of exactly n steps is not one short by rounding.
    fixedSteps_ = static_cast<int>((fixedCarry_ + 1e-9) / fixedDelta_);
    fixedCarry_ = std::max(0.0, fixedCarry_ - fixedSteps_ * fixedDelta_);
}

}  // namespace engine
