// The date-time of the game's utilities: a wall-clock reading with no time
// zone attached, in whole seconds, counted from 1970-01-01 00:00.
#pragma once

#include <chrono>

namespace Pavane::Quillet::Util {

using DateTime = std::chrono::local_seconds;

// The local clock as it reads now (engine::WallClock, whole seconds).
DateTime LocalNow();
// A date-time from its calendar fields (no range checks).
DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);

}  // namespace Pavane::Quillet::Util
