// Local clock reading for the date-time utilities.
#include "core/util/DateTime.h"

#include "engine/base/WallClock.h"

namespace Pavane::Quillet::Util {

DateTime LocalNow() { return std::chrono::floor<std::chrono::seconds>(engine::WallClock::LocalNow()); }

DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    using namespace std::chrono;
    const local_days date{year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}};
    return date + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace Pavane::Quillet::Util
