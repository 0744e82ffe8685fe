// The simple persistent runner.
#include "core/util/AllSceneCorutine.h"
#include "core/util/FloatSeconds.h"

#include "engine/runtime/Wait.h"

namespace {
// The task is taken by value so that it lives in the routine's own frame during the wait; a
// reference could outlast the caller's function object.
engine::Routine WaitThenRun(std::function<void()> task, float seconds) {
    co_await engine::WaitForSeconds(Pavane::Quillet::Util::FloatSeconds(seconds));
    if (task) task();
}
}  // namespace

engine::RoutineHandle AllSceneCorutine::ExcuteTask(engine::Routine routine) { return StartRoutine(std::move(routine)); }

engine::RoutineHandle AllSceneCorutine::WaitForAWhile(std::function<void()> task, float seconds) {
    return StartRoutine(WaitThenRun(std::move(task), seconds));
}

// Forwards to the handle, so it does not check that this runner started the routine.
void AllSceneCorutine::Stop(const engine::RoutineHandle& routine) { routine.Stop(); }
