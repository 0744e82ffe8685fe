// Task<T>: a coroutine that produces a value. Calling a task function runs it at
// once up to its first wait; from then on the scheduler resumes it in the loop's
// routine phase, on the main thread. It can co_await everything a routine can.
//
//   Task<int> Load() { co_await WaitForSeconds(1); co_return 42; }
//   int n = co_await Load();     // from a routine or another task
//
// Awaiting a done task goes on at once; otherwise the awaiter resumes in the
// routine phase after the task finishes (the same phase when the task finished
// earlier in it). An exception thrown by the task passes to every awaiter and
// to Result(); one that nobody observed is logged when the last copy goes.
// A task has no owner: a task that works on a component keeps a Handle to it
// and checks it after each wait. Needs a live Engine.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/runtime/RoutineState.h"

namespace engine {

namespace detail {

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct TaskPromiseBase : PromiseBase {
    std::shared_ptr<TaskState<T>> task = std::make_shared<TaskState<T>>();
    void return_value(T value) { task->value.emplace(std::move(value)); }
};
template <>
struct TaskPromiseBase<void> : PromiseBase {
    std::shared_ptr<TaskState<void>> task = std::make_shared<TaskState<void>>();
    void return_void() {}
};

}  // namespace detail

template <class T>
class TaskSource;

template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskPromiseBase<T> {
        Task get_return_object() {
            detail::AdoptTask(std::coroutine_handle<promise_type>::from_promise(*this), *this);
            return Task(this->task);
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept {
            this->task->done = true;
            return {};
        }
        void unhandled_exception() { this->task->error = std::current_exception(); }
    };

    Task() = default;

    bool IsValid() const { return static_cast<bool>(state_); }
    bool IsDone() const { return state_ && state_->done; }
    // The stored exception of a done task, or null.
    std::exception_ptr Exception() const { return state_ ? state_->error : nullptr; }
    // The value of a done task; rethrows its exception; throws std::logic_error
    // when it is not done yet.
    decltype(auto) Result() const {
        Check();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->value);
    }

    struct Awaiter {
        std::shared_ptr<detail::TaskState<T>> state;
        bool await_ready() const noexcept { return !state || state->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            detail::Suspend(detail::StateOf(h), h, {detail::WaitKind::Task, 0, {}, state});
        }
        T await_resume() const {
            if (!state) throw std::logic_error("awaited an empty Task");
            state->observed = true;
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return *state->value;
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    friend class TaskSource<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    void Check() const {
        if (!state_ || !state_->done) throw std::logic_error("Task result read before it is done");
        state_->observed = true;
        if (state_->error) std::rethrow_exception(state_->error);
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

// A task completed by hand: for callbacks (HTTP, SDK stand-ins) that want to
// hand out a Task. Completing twice is ignored.
template <class T = void>
class TaskSource {
public:
    TaskSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->done; }

    template <class U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) {
        if (state_->done) return;
        state_->value.emplace(std::move(value));
        state_->done = true;
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        state_->done = true;
    }
    void SetException(std::exception_ptr error) {
        if (state_->done) return;
        state_->error = std::move(error);
        state_->done = true;
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine
