// A second, simpler persistent routine runner: starts a given routine, or a
// task after some seconds of game time. Kept for callers that want a runner
// of their own apart from CoroutineHelper.
#pragma once

#include <functional>

#include "core/base/vorn3d/TarnSingleton.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"

class AllSceneCorutine : public Vorn3D::TarnSingleton<AllSceneCorutine> {
public:
    engine::RoutineHandle ExcuteTask(engine::Routine routine);
    // The task may be empty: the routine then only waits.
    engine::RoutineHandle WaitForAWhile(std::function<void()> task, float seconds);
    // An empty or finished handle is ignored.
    void Stop(const engine::RoutineHandle& routine);
};
