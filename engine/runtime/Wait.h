// The waits a routine or task can co_await (see Routine.h for their timing).
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/runtime/RoutineState.h"

namespace engine {

class WaitAwaiter {
public:
    explicit WaitAwaiter(detail::WaitRequest request) : request_(std::move(request)) {}

    bool await_ready() const {
        return request_.kind == detail::WaitKind::Until && request_.predicate && request_.predicate();
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::Suspend(detail::StateOf(h), h, std::move(request_));
    }
    void await_resume() const noexcept {}

private:
    detail::WaitRequest request_;
};

inline WaitAwaiter WaitForSeconds(double seconds) {
    return WaitAwaiter({detail::WaitKind::Seconds, seconds, {}, {}});
}
inline WaitAwaiter WaitForRealSeconds(double seconds) {
    return WaitAwaiter({detail::WaitKind::RealSeconds, seconds, {}, {}});
}
inline WaitAwaiter NextFrame() { return WaitAwaiter({detail::WaitKind::NextFrame, 0, {}, {}}); }
inline WaitAwaiter EndOfFrame() { return WaitAwaiter({detail::WaitKind::EndOfFrame, 0, {}, {}}); }
// The next fixed time step (this frame's next one, or a later frame's).
inline WaitAwaiter WaitForFixedUpdate() { return WaitAwaiter({detail::WaitKind::FixedUpdate, 0, {}, {}}); }
// A predicate that throws ends the routine with a logged error.
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return WaitAwaiter({detail::WaitKind::Until, 0, std::move(predicate), {}});
}

}  // namespace engine
