// Local clock reading for the date-time utilities.
#include "core/util/DateTime.h"

#include <ctime>

namespace Pavane::Quillet::Util {

DateTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return MakeDateTime(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday),
                        local.tm_hour, local.tm_min, local.tm_sec);
}

DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    using namespace std::chrono;
    const local_days date{year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}};
    return date + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace Pavane::Quillet::Util
