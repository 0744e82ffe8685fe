// Weak handle to a started routine: ask whether it still runs, stop it early,
// or co_await it from another routine or task until it ends. An empty handle
// is never running and stopping it does nothing.
#pragma once

#include <memory>

#include "engine/runtime/Wait.h"

namespace engine {

class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // Destroys the routine's frames now, or, when it is the one running, as soon
    // as it reaches its next wait. It is never resumed again.
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& other) const {
        return !state_.owner_before(other.state_) && !other.state_.owner_before(state_);
    }

    // Waits until the routine is no longer running (no wait when it already isn't).
    WaitAwaiter operator co_await() const {
        auto state = state_;
        return WaitUntil([state] {
            auto s = state.lock();
            return !s || s->dead || s->finished;
        });
    }

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace engine
