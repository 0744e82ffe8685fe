// The shared runner of short delays: a task now, after some seconds of game
// time, or at the end of the frame, each as a routine on this persistent
// component; and a first-in-first-out queue whose routines run strictly one
// after another. A delayed task never runs within the call that asked for it
// (0 seconds means the next frame). Routines stop with the runner.
//
// A task that works on a node or component should name it as its owner: when
// the owner is gone by the time the task is due, the task is skipped.
//   closeTask = CoroutineHelper::Instance()->WaitForSeconds(2, this, [this] { Close(); });
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Object;
}

class CoroutineHelper : public engine::Cloneable<CoroutineHelper> {
public:
    using Task = std::function<void()>;
    using Owner = engine::Handle<engine::Object>;

    // The shared runner, made on first use on a persistent object "Coroutine Helper".
    static CoroutineHelper* Instance();
    // Null: the shared runner; a runner: itself; a node: its runner component
    // (null when it has none); anything else: null.
    static CoroutineHelper* GetInstance(engine::Object* object);

    // Runs the task now, inside this call. An exception from it is logged with
    // its type, message and `name` (when given), then passed on to the caller.
    // Without a task the routine ends one frame later.
    engine::RoutineHandle ExcuteTask(const Task& task, const std::string& name = {});
    engine::RoutineHandle WaitForSeconds(float delay, Task task);
    engine::RoutineHandle WaitForSeconds(float delay, Owner owner, Task task);
    engine::RoutineHandle WaitForEndOfFrame(Task task);
    engine::RoutineHandle WaitForEndOfFrame(Owner owner, Task task);
    // Appended to the queue; the delays of queued waits add up.
    void QueueWaitForSeconds(float delay, Task task);
    void QueueWaitForSeconds(float delay, Owner owner, Task task);
    void QueueWaitForEndOfFrame(Task task);
    void QueueWaitForEndOfFrame(Owner owner, Task task);

    // An empty or finished handle is ignored.
    void Stop(const engine::RoutineHandle& routine);
    // Stops every routine of this runner and drops the queue.
    void StopAll();

    bool ExcutingQueue() const { return excutingQueue; }
    std::size_t QueuedCount() const { return taskQueue.size(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Guard {
        bool bound = false;
        Owner owner;
        bool Allows() const { return !bound || static_cast<bool>(owner); }
    };

    static engine::Routine DelayRoutine(float delay, Guard guard, Task task);
    static engine::Routine EndOfFrameRoutine(Guard guard, Task task);
    engine::Routine ExcuteQueue(int generation);
    void Enqueue(engine::Routine routine);
    void DropQueue();

    static inline engine::Handle<CoroutineHelper> instance;

    bool excutingQueue = false;
    std::deque<engine::Routine> taskQueue;
    // Bumped whenever the queue is dropped, so a runner of an older queue ends.
    int queueGeneration_ = 0;
    engine::RoutineHandle queueRunner_;

public:
    CoroutineHelper() = default;
    // Routines are not copied: a cloned runner starts idle.
    CoroutineHelper(const CoroutineHelper& other);
};
