// The engine of one run: its clock and frame time, the frame loop, the
// scheduler of routines and tasks, and the scenes. One engine lives at a time;
// Engine::Get() reaches it from anywhere on the main thread.
//
// Headless by default: the clock is a VirtualClock and StepFrames moves it, so a
// test advances N frames of a chosen length without sleeping. The windowed game
// passes its own clock and calls RunFrame once per display frame.
#pragma once

#include <memory>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/FrameTime.h"
#include "engine/runtime/Scheduler.h"

namespace engine {

class SceneManager;
class VirtualClock;

struct EngineOptions {
    // Null: a VirtualClock.
    std::unique_ptr<Clock> clock;
};

class Engine {
public:
    // Throws std::logic_error when another engine is alive.
    explicit Engine(EngineOptions options = {});
    // Destroys every scene (their destroy hooks run), then every routine and task.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The live engine; Get() throws std::logic_error when there is none.
    static Engine& Get();
    static Engine* TryGet();

    FrameTime& Time() { return time_; }
    FrameLoop& Loop() { return loop_; }
    Scheduler& Routines() { return scheduler_; }
    SceneManager& Scenes() { return *scenes_; }
    // The virtual clock, or null when the engine runs on another clock.
    VirtualClock* Virtual() { return virtual_; }

    // One frame of the loop, at whatever the clock says.
    void RunFrame();
    // Advances the virtual clock by `seconds` and runs a frame, `count` times.
    // Throws std::logic_error on an engine without a virtual clock.
    void StepFrames(int count, double seconds);

private:
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtual_ = nullptr;
    FrameTime time_;
    FrameLoop loop_;
    Scheduler scheduler_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<FrameLoop::Registration> hooks_;
};

}  // namespace engine
