// Resumption of routine and task chains, their waits, stops and teardown.
#include "engine/runtime/Scheduler.h"

#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/FrameTime.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

// Sums of float steps land a hair short of a round target.
constexpr double kTimeEpsilon = 1e-9;

// Rethrowing is how the text is read out of an exception_ptr. The pointer must not be null; both
// callers test it first.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "non-standard exception";
    }
}

}  // namespace

namespace detail {

// Runs when the last Task copy, awaiter or frame sharing this state lets go. Awaiting the task or
// calling Result() sets observed, and the error then counts as handled.
TaskStateBase::~TaskStateBase() {
    if (error && !observed) LogError("task failed and nobody observed it: " + Describe(error));
}

void Suspend(RoutineState& state, std::coroutine_handle<> at, WaitRequest request) {
    state.scheduler->SuspendAt(state, at, std::move(request));
}

// Called while the task's return object is made, before its body runs, so the promise already has
// its state when the first wait looks it up. The exception reaches whoever called the task
// function.
void AdoptTask(std::coroutine_handle<> frame, PromiseBase& promise) {
    Engine* engine = Engine::TryGet();
    if (engine == nullptr) throw std::logic_error("a Task was started without a live Engine");
    engine->Routines().Adopt(frame, promise);
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->dead && !s->finished;
}

void RoutineHandle::Stop() const {
    if (auto s = state_.lock(); s && !s->dead) s->scheduler->Stop(*this);
}

Scheduler::Scheduler(const FrameTime& time, const FrameLoop& loop) : time_(time), loop_(loop) {}

Scheduler::~Scheduler() { Shutdown(); }

// Takes the frame over from `routine` and registers it before the first resume, because a wait
// inside the body reaches the scheduler through promise.state. A routine that ends without waiting
// is already dead on return, so its handle reports not running.
RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
    if (!routine) return {};
    auto state = std::make_shared<detail::RoutineState>();
    auto frame = routine.Release();
    state->scheduler = this;
    state->root = frame;
    state->leaf = frame;
    state->rootPromise = &frame.promise();
    frame.promise().state = state.get();
    if (owner != nullptr) {
        state->hasOwner = true;
        state->owner = Handle<Component>(owner);
        state->ownerKey = owner;
    }
    states_.push_back(state);
    RoutineHandle handle(state);
    Resume(state, true);
    return handle;
}

// The task body is run by its caller, not by Resume, so `running` stays false during that first
// stretch. The wait kind None is what keeps the phases from resuming it meanwhile.
void Scheduler::Adopt(std::coroutine_handle<> frame, detail::PromiseBase& promise) {
    auto state = std::make_shared<detail::RoutineState>();
    state->scheduler = this;
    state->root = frame;
    state->leaf = frame;
    state->rootPromise = &promise;
    state->isTask = true;
    promise.state = state.get();
    states_.push_back(std::move(state));
}

void Scheduler::Stop(const RoutineHandle& routine) {
    auto state = routine.state_.lock();
    if (!state || state->dead || state->scheduler != this) return;
    // A frame must not be destroyed while its code is executing, so a routine that stops itself is
    // only marked, and Resume kills it once control comes back.
    if (state->running) {
        state->stopRequested = true;
    } else {
        Kill(*state);
    }
}

void Scheduler::StopOwnedBy(const Component& owner) {
    const auto snapshot = states_;
    for (const auto& s : snapshot) {
        // Compares addresses without dereferencing the owner. Routines started without an owner
        // and tasks are passed over.
        if (s->dead || !s->hasOwner || s->ownerKey != &owner) continue;
        if (s->running) {
            s->stopRequested = true;
        } else {
            Kill(*s);
        }
    }
}

std::size_t Scheduler::Count() const {
    std::size_t n = 0;
    // Ended chains stay in the list until the next Sweep, so they have to be filtered out here.
    for (const auto& s : states_) n += (!s->dead && !s->finished) ? 1 : 0;
    return n;
}

void Scheduler::SuspendAt(detail::RoutineState& state, std::coroutine_handle<> at, detail::WaitRequest request) {
    // With nested routines `at` is the innermost frame, so the next resume continues there and not
    // at the root.
    state.leaf = at;
    state.wait = request.kind;
    state.waitFrame = time_.FrameCount();
    state.predicate = std::move(request.predicate);
    state.task = std::move(request.task);
    switch (request.kind) {
        case detail::WaitKind::Seconds: state.until = time_.Time() + request.seconds; break;
        case detail::WaitKind::RealSeconds: state.until = time_.RealtimeSinceStartup() + request.seconds; break;
        case detail::WaitKind::EndOfFrame: {
            // Before this frame's end-of-frame phase: this frame; otherwise the next one.
            const auto phase = loop_.CurrentPhase();
            // Relies on the order of the FramePhase values. A wait begun in frame 12 before the
            // end-of-frame phase gets 12; one begun in or after that phase, or outside the loop,
            // gets 13.
            const bool thisFrame = phase.has_value() && *phase < FramePhase::EndOfFrame;
            state.endOfFrame = time_.FrameCount() + (thisFrame ? 0 : 1);
            break;
        }
        case detail::WaitKind::FixedUpdate: state.fixedStep = time_.FixedStepCount(); break;
        default: break;
    }
}

bool Scheduler::OwnerGone(const detail::RoutineState& state) const {
    // hasOwner tells a routine that never had an owner from one whose owner handle has gone empty;
    // only the latter is killed.
    return state.hasOwner && !state.owner;
}

bool Scheduler::Ready(detail::RoutineState& state) {
    switch (state.wait) {
        // A wait of 0.5 s begun at 2.0 has until = 2.5 and passes at 2.4999999995, since the
        // epsilon lifts that just over the target.
        case detail::WaitKind::Seconds: return time_.Time() + kTimeEpsilon >= state.until;
        case detail::WaitKind::RealSeconds: return time_.RealtimeSinceStartup() + kTimeEpsilon >= state.until;
        case detail::WaitKind::NextFrame: return true;
        case detail::WaitKind::Task: return !state.task || state.task->done;
        case detail::WaitKind::Until: return !state.predicate || state.predicate();
        case detail::WaitKind::EndOfFrame:
        case detail::WaitKind::FixedUpdate:
        // Tick never resumes these kinds: RunEndOfFrame and RunFixedStep handle the first two, and
        // None means no wait is pending.
        case detail::WaitKind::None: return false;
    }
    return false;
}

void Scheduler::Resume(const StatePtr& state, bool rethrow) {
    // The old wait is cleared before resuming because the body may store its next one in the same
    // fields during resume().
    state->wait = detail::WaitKind::None;
    state->predicate = nullptr;
    state->task.reset();
    state->running = true;
    state->leaf.resume();
    state->running = false;
    if (state->finished) {
        // Copied before Kill, which destroys the promise holding it. A task keeps its exception in
        // its shared state instead, so this is null for tasks and nothing is logged or rethrown
        // here.
        std::exception_ptr error = state->rootPromise->exception;
        Kill(*state);
        if (error) {
            if (rethrow) std::rethrow_exception(error);
            LogError("routine ended with an exception: " + Describe(error));
        }
    } else if (state->stopRequested) {
        Kill(*state);
    }
}

void Scheduler::Kill(detail::RoutineState& state) {
    if (state.dead) return;
    // Set before the frame is destroyed, so destructors of its locals that call Stop on this chain
    // return early instead of destroying it twice.
    state.dead = true;
    state.predicate = nullptr;
    state.task.reset();
    // Destroying the root destroys the nested routines it awaits (they live in its frame).
    if (auto root = std::exchange(state.root, {})) root.destroy();
}

void Scheduler::Tick() {
    const auto frame = time_.FrameCount();
    bool progress = true;
    // Repeats until a pass resumes nothing, so a chain waiting on a task or predicate can go on in
    // the same phase even if it stands earlier in the list than the chain that fulfilled it.
    while (progress) {
        progress = false;
        // Resumed code may start or adopt chains and so grow states_. The copy keeps the iteration
        // valid and each state alive.
        const auto snapshot = states_;
        for (const auto& s : snapshot) {
            if (s->dead || s->finished || s->running || s->wait == detail::WaitKind::None) continue;
            // A chain that suspended in frame 7 is first looked at in frame 8, even for a wait of
            // zero seconds. This also ends the outer loop, since a chain that waits again drops
            // out for the rest of the frame.
            if (s->waitFrame >= frame) continue;
            if (OwnerGone(*s)) {
                Kill(*s);
                continue;
            }
            bool ready = false;
            try {
                ready = Ready(*s);
            } catch (const std::exception& e) {
                LogError(std::string("routine wait predicate threw: ") + e.what());
                Kill(*s);
                continue;
            }
            if (!ready) continue;
            Resume(s, false);
            progress = true;
        }
    }
    Sweep();
}

void Scheduler::RunEndOfFrame() {
    const auto frame = time_.FrameCount();
    const auto snapshot = states_;
    for (const auto& s : snapshot) {
        if (s->dead || s->finished || s->running || s->wait != detail::WaitKind::EndOfFrame) continue;
        // A routine that awaits EndOfFrame again while resumed here is set to the next frame, so
        // it runs once per frame.
        if (s->endOfFrame > frame) continue;
        if (OwnerGone(*s)) {
            Kill(*s);
            continue;
        }
        Resume(s, false);
    }
    Sweep();
}

void Scheduler::RunFixedStep() {
    const auto step = time_.FixedStepCount();
    const auto snapshot = states_;
    for (const auto& s : snapshot) {
        if (s->dead || s->finished || s->running || s->wait != detail::WaitKind::FixedUpdate) continue;
        // A wait begun at step count 4 resumes when the count is 5. No frame check applies, so a
        // routine can advance on several fixed steps within one frame.
        if (s->fixedStep >= step) continue;
        if (OwnerGone(*s)) {
            Kill(*s);
            continue;
        }
        Resume(s, false);
    }
    Sweep();
}

void Scheduler::Sweep() {
    // A task that ran to its end without ever suspending is still here, finished.
    const auto snapshot = states_;
    // Such a task never passed through Resume, so its frame is destroyed here. The snapshot guards
    // against destructors that change states_.
    for (const auto& s : snapshot) {
        if (s->finished && !s->running) Kill(*s);
    }
    std::erase_if(states_, [](const StatePtr& s) { return s->dead; });
}

void Scheduler::Shutdown() {
    // Destructors run by Kill may register new chains, so the list is taken out and emptied until
    // nothing is added. A second call finds it empty.
    while (!states_.empty()) {
        const auto snapshot = std::move(states_);
        states_.clear();
        for (const auto& s : snapshot) Kill(*s);
    }
}

}  // namespace engine
