// Drives routines and tasks: the routine phase resumes every chain whose wait
// is over, the end-of-frame phase those waiting for the end of the frame. A
// chain owned by a component is never resumed once the component is gone.
#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/runtime/RoutineState.h"

namespace engine {

class Component;
class FrameLoop;
class FrameTime;

class Scheduler {
public:
    Scheduler(const FrameTime& time, const FrameLoop& loop);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs `routine` at once up to its first wait. An exception thrown before
    // then passes to the caller. `owner` may be null (a routine of nobody).
    RoutineHandle Start(Routine routine, Component* owner = nullptr);
    void Stop(const RoutineHandle& routine);
    void StopOwnedBy(const Component& owner);
    // Routines and tasks not yet ended.
    std::size_t Count() const;

    // Routine phase and end-of-frame phase (the engine hooks these into its loop).
    void Tick();
    void RunEndOfFrame();
    // One fixed time step: routines waiting for a fixed step from before it.
    void RunFixedStep();
    // Destroys every frame; nothing is resumed afterwards.
    void Shutdown();

private:
    friend void detail::Suspend(detail::RoutineState&, std::coroutine_handle<>, detail::WaitRequest);
    friend void detail::AdoptTask(std::coroutine_handle<>, detail::PromiseBase&);
    using StatePtr = std::shared_ptr<detail::RoutineState>;

    void SuspendAt(detail::RoutineState& state, std::coroutine_handle<> at, detail::WaitRequest request);
    void Adopt(std::coroutine_handle<> frame, detail::PromiseBase& promise);
    // Resumes a chain; `rethrow` passes an exception that ends it to the caller.
    void Resume(const StatePtr& state, bool rethrow);
    bool Ready(detail::RoutineState& state);
    bool OwnerGone(const detail::RoutineState& state) const;
    void Kill(detail::RoutineState& state);
    void Sweep();

    const FrameTime& time_;
    const FrameLoop& loop_;
    std::vector<StatePtr> states_;
};

}  // namespace engine
