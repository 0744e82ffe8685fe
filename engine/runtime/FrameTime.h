// Time as the game reads it during a frame. The step is measured from the
// clock at the start of each frame and capped (MaximumDeltaTime, 1/3 s by
// default) so a stall does not jump the game; the time scale then gives the
// scaled step. Real time is the clock itself: uncapped and unscaled.
#pragma once

#include <cstdint>

namespace engine {

class Clock;

class FrameTime {
public:
    explicit FrameTime(const Clock& clock);

    // Scaled, capped step of the current frame (0 before the first frame).
    double DeltaTime() const { return delta_; }
    // Capped step, unaffected by the time scale.
    double UnscaledDeltaTime() const { return unscaledDelta_; }
    // Sum of the scaled steps / of the unscaled steps, at the start of this frame.
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    // Clock time since the engine started, read now.
    double RealtimeSinceStartup() const;
    // Frames begun so far: 1 during the first frame.
    std::int64_t FrameCount() const { return frameCount_; }

    double TimeScale() const { return timeScale_; }
    // Negative values count as 0.
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double MaximumDeltaTime() const { return maxDelta_; }
    void SetMaximumDeltaTime(double seconds) { maxDelta_ = seconds > 0 ? seconds : maxDelta_; }

    // The fixed time step and the steps this frame covers: the scaled time
    // since the last step, in whole steps, the rest carried to the next frame.
    double FixedDeltaTime() const { return fixedDelta_; }
    void SetFixedDeltaTime(double seconds) { fixedDelta_ = seconds > 0 ? seconds : fixedDelta_; }
    int FixedStepsThisFrame() const { return fixedSteps_; }
    // Fixed steps run so far; counted up by the fixed-step phase.
    std::int64_t FixedStepCount() const { return fixedStepCount_; }
    void BeginFixedStep() { ++fixedStepCount_; }

    // Called by the frame loop at the start of each frame.
    void BeginFrame();

private:
    const Clock& clock_;
    double start_;
    double lastFrame_;
    double delta_ = 0;
    double unscaledDelta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double timeScale_ = 1;
    double maxDelta_ = 1.0 / 3.0;
    std::int64_t frameCount_ = 0;
    double fixedDelta_ = 0.02;
    double fixedCarry_ = 0;
    int fixedSteps_ = 0;
    std::int64_t fixedStepCount_ = 0;
};

}  // namespace engine
