// Internals shared by routines, tasks, their waits and the scheduler. Not for
// use outside engine/runtime.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/scene/Handle.h"

namespace engine {
class Component;
class Scheduler;
}  // namespace engine

namespace engine::detail {

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, FixedUpdate, Until, Task };

// Completion state of a Task, shared by the task's frame and every Task copy.
struct TaskStateBase {
    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    virtual ~TaskStateBase();
};

struct PromiseBase;

// One chain of coroutine frames driven by the scheduler: a top-level routine
// (with the routines it awaits nested inside it) or a task.
struct RoutineState {
    Scheduler* scheduler = nullptr;
    std::coroutine_handle<> root;  // owned: destroyed when the chain ends or stops
    PromiseBase* rootPromise = nullptr;
    std::coroutine_handle<> leaf;  // where the chain resumes
    bool isTask = false;

    bool hasOwner = false;
    Handle<Component> owner;
    const Component* ownerKey = nullptr;

    WaitKind wait = WaitKind::None;
    std::int64_t waitFrame = 0;   // frame in which it suspended
    double until = 0;             // Seconds / RealSeconds
    std::int64_t endOfFrame = 0;  // EndOfFrame: the frame whose end resumes it
    std::int64_t fixedStep = 0;   // FixedUpdate: the fixed step in which it suspended
    std::function<bool()> predicate;
    std::shared_ptr<TaskStateBase> task;

    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    bool dead = false;
};

struct PromiseBase {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
    std::exception_ptr exception;
};

// What a wait asks of the scheduler.
struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
    std::shared_ptr<TaskStateBase> task;
};

void Suspend(RoutineState& state, std::coroutine_handle<> at, WaitRequest request);
// Registers a task frame with the current engine's scheduler.
void AdoptTask(std::coroutine_handle<> frame, PromiseBase& promise);

template <class P>
RoutineState& StateOf(std::coroutine_handle<P> h) {
    static_assert(std::is_base_of_v<PromiseBase, P>,
                  "engine waits can only be awaited inside an engine::Routine or engine::Task");
    return *h.promise().state;
}

// Final suspension: hand control back to the awaiting routine, or mark the chain finished.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        PromiseBase& p = h.promise();
        if (p.continuation) {
            p.state->leaf = p.continuation;
            return p.continuation;
        }
        if (p.state != nullptr) p.state->finished = true;
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

}  // namespace engine::detail
