// A routine: a C++20 coroutine that the frame loop advances. It waits with
//   co_await WaitForSeconds(s)      game time (scaled by the time scale)
//   co_await WaitForRealSeconds(s)  clock time, unaffected by the time scale
//   co_await NextFrame()            the next frame's routine phase
//   co_await EndOfFrame()           this frame's end-of-frame phase
//   co_await WaitUntil(predicate)   checked once per routine phase; no wait if already true
//   co_await OtherRoutine()         runs it nested, at once, to its end
//   co_await someTask               until the task is done (Task.h)
//   co_await handle                 until a started routine ends (RoutineHandle.h)
// A wait always lasts at least until the next frame (WaitForSeconds(0) too),
// except WaitUntil on a true predicate, EndOfFrame and a done routine or task.
//
// A Routine does nothing until started: Component::StartRoutine (owned by the
// component), Scheduler::Start (owned by nobody), or awaited from another
// routine or task. An exception in a nested routine passes to the awaiter; one
// that leaves a started routine after its first wait is logged and ends it.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/runtime/RoutineState.h"

namespace engine {

class Routine {
public:
    struct promise_type : detail::PromiseBase {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting runs the routine nested: it starts at once, and the awaiter goes
    // on when it ends (with its exception, if it threw).
    struct Awaiter {
        std::coroutine_handle<promise_type> child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            detail::RoutineState& state = detail::StateOf(parent);
            child.promise().state = &state;
            child.promise().continuation = parent;
            state.leaf = child;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
    void Destroy() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
