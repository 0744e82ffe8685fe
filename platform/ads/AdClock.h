// Later calls of the stand-in networks: a vendor SDK raises its events on the
// main thread some time after the call that caused them, never inside it.
#pragma once

#include <functional>

#include "engine/runtime/RoutineHandle.h"

namespace platform {

// Runs `action` after `seconds` of game time (0: the next frame) as a routine
// of nobody; stopping the handle cancels it. Without a live engine it is dropped.
engine::RoutineHandle After(double seconds, std::function<void()> action);

}  // namespace platform
