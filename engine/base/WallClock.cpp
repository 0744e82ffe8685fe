// The system's local time, or the one a test set.
#include "engine/base/WallClock.h"

#include <ctime>

namespace engine {
namespace {

std::function<WallClock::TimePoint()>& Override() {
    static std::function<WallClock::TimePoint()> clock;
    return clock;
}

}  // namespace

WallClock::TimePoint WallClock::LocalNow() {
    if (const auto& clock = Override()) return clock();
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The offset of local time from UTC at this moment, daylight saving included.
    const seconds offset{local.tm_gmtoff};
    return TimePoint{duration_cast<microseconds>(now.time_since_epoch()) + offset};
}

void WallClock::SetForTesting(std::function<TimePoint()> clock) { Override() = std::move(clock); }

}  // namespace engine
