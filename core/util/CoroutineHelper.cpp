// Delayed tasks, end-of-frame tasks and the one-at-a-time queue.
#include "core/util/CoroutineHelper.h"
#include "core/util/FloatSeconds.h"

#include <cxxabi.h>

#include <exception>
#include <typeinfo>

#include "core/base/TypeName.h"
#include "engine/base/Log.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"

namespace {

// What C++ keeps of a failure: the exception's dynamic type and message.
std::string DescribeCurrentException() {
    // Rethrows the exception being handled to learn its type, so this may only be called inside a
    // catch block; a bare throw with no active exception ends the program.
    try {
        throw;
    } catch (const std::exception& e) {
        return Pavane::Quillet::Base::FullTypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        // An exception not derived from std::exception has no message to read, so only its type
        // name is reported.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type != nullptr ? Pavane::Quillet::Base::FullTypeName(*type) : std::string("unknown exception");
    }
}

engine::Routine RunTask(CoroutineHelper::Task task, std::string name) {
    // This branch has no wait in it, so the task finishes in the routine's first step.
    if (task) {
        try {
            task();
        } catch (...) {
            engine::LogInfo("CoroutineHelper.ExcuteTask" + (name.empty() ? std::string() : " '" + name + "'") +
                            " threw " + DescribeCurrentException());
            throw;
        }
        co_return;
    }
    co_await engine::NextFrame();
}

}  // namespace

// Copies only the base; the queue members take their defaults. A copied excutingQueue of true
// would make Enqueue wait for a runner that the clone does not have.
CoroutineHelper::CoroutineHelper(const CoroutineHelper& other) : engine::Cloneable<CoroutineHelper>(other) {}

CoroutineHelper* CoroutineHelper::Instance() {
    // A runner already marked for destruction is passed over, so new routines are not started on a
    // component about to go.
    if (CoroutineHelper* live = instance.Get(); live != nullptr && !live->IsDestroyPending()) return live;
    engine::Node* node = engine::CreateNode("Coroutine Helper");
    instance = node->AddComponent<CoroutineHelper>();
    engine::DontDestroyOnLoad(node);
    return instance.Get();
}

CoroutineHelper* CoroutineHelper::GetInstance(engine::Object* object) {
    if (object == nullptr) return Instance();
    if (auto* helper = dynamic_cast<CoroutineHelper*>(object)) return helper;
    if (auto* node = dynamic_cast<engine::Node*>(object)) return node->GetComponent<CoroutineHelper>();
    return nullptr;
}

// ---- starting routines ----

engine::RoutineHandle CoroutineHelper::ExcuteTask(const Task& task, const std::string& name) {
    return StartRoutine(RunTask(task, name));
}

// The guard is checked after the wait, so an owner destroyed during the delay is noticed. The
// arguments are held by value in the routine's frame.
engine::Routine CoroutineHelper::DelayRoutine(float delay, Guard guard, Task task) {
    co_await engine::WaitForSeconds(Pavane::Quillet::Util::FloatSeconds(delay));
    if (task && guard.Allows()) task();
}

engine::Routine CoroutineHelper::EndOfFrameRoutine(Guard guard, Task task) {
    co_await engine::EndOfFrame();
    if (task && guard.Allows()) task();
}

engine::RoutineHandle CoroutineHelper::WaitForSeconds(float delay, Task task) {
    return StartRoutine(DelayRoutine(delay, {}, std::move(task)));
}

engine::RoutineHandle CoroutineHelper::WaitForSeconds(float delay, Owner owner, Task task) {
    // Setting bound to true tells an owner that is gone from no owner at all: a handle that was
    // empty from the start also skips the task, while the default guard always lets it run.
    return StartRoutine(DelayRoutine(delay, {true, std::move(owner)}, std::move(task)));
}

engine::RoutineHandle CoroutineHelper::WaitForEndOfFrame(Task task) {
    return StartRoutine(EndOfFrameRoutine({}, std::move(task)));
}

engine::RoutineHandle CoroutineHelper::WaitForEndOfFrame(Owner owner, Task task) {
    return StartRoutine(EndOfFrameRoutine({true, std::move(owner)}, std::move(task)));
}

// ---- the queue ----

void CoroutineHelper::QueueWaitForSeconds(float delay, Task task) {
    // The wait begins when the queue reaches this routine: delays of 2 and 3 seconds queued
    // together fall due after about 2 and 5 seconds.
    Enqueue(DelayRoutine(delay, {}, std::move(task)));
}

void CoroutineHelper::QueueWaitForSeconds(float delay, Owner owner, Task task) {
    Enqueue(DelayRoutine(delay, {true, std::move(owner)}, std::move(task)));
}

void CoroutineHelper::QueueWaitForEndOfFrame(Task task) { Enqueue(EndOfFrameRoutine({}, std::move(task))); }

void CoroutineHelper::QueueWaitForEndOfFrame(Owner owner, Task task) {
    Enqueue(EndOfFrameRoutine({true, std::move(owner)}, std::move(task)));
}

// Adds the routine first, so a runner already at work picks it up in its loop; otherwise a new
// runner is started.
void CoroutineHelper::Enqueue(engine::Routine routine) {
    taskQueue.push_back(std::move(routine));
    if (excutingQueue) return;
    // Set before StartRoutine because the runner may begin inside that call, and a task that
    // queues more work must not start a second runner.
    excutingQueue = true;
    queueRunner_ = StartRoutine(ExcuteQueue(queueGeneration_));
    // Refused (the runner's object is inactive): nothing runs the queue, so a
    // later call must be free to start it.
    if (!queueRunner_.IsRunning() && !taskQueue.empty()) excutingQueue = false;
}

// Runs queued routines one by one for as long as its generation is current. If DropQueue raises
// the generation from 0 to 1, a runner started with 0 leaves its loop and does not touch the flag,
// which may by then belong to a newer runner.
engine::Routine CoroutineHelper::ExcuteQueue(int generation) {
    while (generation == queueGeneration_ && !taskQueue.empty()) {
        // Taken out of the deque before the wait, since the routine may itself add to the queue or
        // clear it while running.
        engine::Routine next = std::move(taskQueue.front());
        taskQueue.pop_front();
        try {
            co_await std::move(next);
        } catch (...) {
            // One failing step must not leave the queue stuck behind it.
            engine::LogError("CoroutineHelper queue: a queued task threw " + DescribeCurrentException());
        }
    }
    if (generation == queueGeneration_) excutingQueue = false;
}

// Raises the generation before stopping the runner, so an old runner that still gets to its loop
// check ends there. Clearing the flag lets the next Enqueue start afresh.
void CoroutineHelper::DropQueue() {
    ++queueGeneration_;
    queueRunner_.Stop();
    queueRunner_ = {};
    taskQueue.clear();
    excutingQueue = false;
}

// ---- stopping ----

void CoroutineHelper::Stop(const engine::RoutineHandle& routine) { routine.Stop(); }

// StopAllRoutines alone is not enough: excutingQueue could stay true with no runner left, and
// later queued tasks would then never start.
void CoroutineHelper::StopAll() {
    StopAllRoutines();
    DropQueue();
}

void CoroutineHelper::OnDisable() { DropQueue(); }

void CoroutineHelper::OnDestroy() {
    // A replacement may already be registered by Instance, and its handle must not be cleared by
    // the old runner.
    if (instance == this) instance.Reset();
}
