// The local wall clock: what the device's clock shows, to the microsecond,
// with no time zone attached. Dates the game stores or shows and the fire
// times of notifications read it. Tests put a clock of their own in its place.
#pragma once

#include <chrono>
#include <functional>

namespace engine {

class WallClock {
public:
    using TimePoint = std::chrono::local_time<std::chrono::microseconds>;

    static TimePoint LocalNow();
    // Tests: `clock` answers instead of the system's; an empty one brings the
    // system's back.
    static void SetForTesting(std::function<TimePoint()> clock);
};

}  // namespace engine
