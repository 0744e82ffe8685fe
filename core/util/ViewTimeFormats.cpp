// Date, duration and clock texts.
#include "core/util/ViewTimeFormats.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "core/base/AsciiCase.h"
#include "core/util/DecimalText.h"
#include "engine/base/Log.h"

namespace {

using namespace std::chrono;
using DateTime = ViewTimeFormats::DateTime;

// The hour offset of the times GetTimeByTimeZone reads.
constexpr int kSourceUtcOffsetHours = 8;

// .NET's "D2": at least two digits, the sign before them.
std::string D2(long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, value < 0 ? "-%02lld" : "%02lld", value < 0 ? -value : value);
    return buffer;
}

std::string HourMinute(DateTime time) {
    const auto day = floor<days>(time);
    const hh_mm_ss<seconds> clock{time - day};
    return D2(clock.hours().count()) + ":" + D2(clock.minutes().count());
}

// The device's current offset from UTC, in seconds.
long LocalUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

double UtcNowSeconds() { return duration<double>(system_clock::now().time_since_epoch()).count(); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// A run of 1 to `maxDigits` ASCII digits as a number.
std::optional<int> Digits(std::string_view text, std::size_t maxDigits = 4) {
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "HH:mm" or "HH:mm:ss" as a time of day.
std::optional<seconds> ClockPart(std::string_view text) {
    const auto parts = Split(text, ':');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    const auto h = Digits(parts[0], 2), m = Digits(parts[1], 2);
    const auto s = parts.size() == 3 ? Digits(parts[2], 2) : std::optional<int>(0);
    if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
    return hours{*h} + minutes{*m} + seconds{*s};
}

// "yyyy-MM-dd HH:mm[:ss]" (also with '/' or 'T'), or a clock time for today.
std::optional<DateTime> ParseDateTime(std::string_view text) {
    text = Pavane::Quillet::Util::TrimAscii(text);
    const std::size_t gap = text.find_first_of(" T");
    if (gap == std::string_view::npos) {
        const auto clock = ClockPart(text);
        if (!clock) return std::nullopt;
        return floor<days>(Pavane::Quillet::Util::LocalNow()) + *clock;
    }
    std::string_view date = text.substr(0, gap);
    const char separator = date.find('/') != std::string_view::npos ? '/' : '-';
    const auto fields = Split(date, separator);
    if (fields.size() != 3) return std::nullopt;
    const auto y = Digits(fields[0]), mo = Digits(fields[1], 2), d = Digits(fields[2], 2);
    if (!y || !mo || !d) return std::nullopt;
    const year_month_day ymd{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    const auto clock = ClockPart(Pavane::Quillet::Util::TrimAscii(text.substr(gap + 1)));
    if (!ymd.ok() || !clock) return std::nullopt;
    return local_days{ymd} + *clock;
}

// Ticks of 0001-01-01 00:00 before 1970-01-01 00:00.
constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000;
// The last tick of 9999-12-31.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

}  // namespace

DateTime ViewTimeFormats::AddSeconds(DateTime time, std::int64_t secondsToAdd) { return time + seconds{secondsToAdd}; }

std::string ViewTimeFormats::GetTimeByTimeZone(std::string_view text) {
    const auto parsed = ParseDateTime(text);
    if (!parsed) {
        engine::LogWarning("ViewUtils.GetTimeByTimeZone: cannot read the time \"" + std::string(text) + "\"");
        return "";
    }
    return HourMinute(*parsed - hours{kSourceUtcOffsetHours} + seconds{LocalUtcOffset()});
}

std::string ViewTimeFormats::GetFormatDateTimeString(std::int64_t ticks, int option) {
    if (ticks < 0 || ticks > kMaxTicks) {
        engine::LogWarning("ViewUtils.GetFormatDateTimeString: ticks out of range: " + std::to_string(ticks));
        return "";
    }
    // Whole seconds on both sides of 1970 (floor, so earlier dates keep their day).
    const std::int64_t since = ticks - kEpochTicks;
    std::int64_t secondsSince = since / kTicksPerSecond;
    if (since % kTicksPerSecond < 0) --secondsSince;
    return GetFormatDateString(DateTime{seconds{secondsSince}}, option);
}

std::string ViewTimeFormats::GetFormatDateString(DateTime date, int option) {
    const year_month_day ymd{floor<days>(date)};
    const std::string y = std::to_string(static_cast<int>(ymd.year()));
    const std::string m = std::to_string(static_cast<unsigned>(ymd.month()));
    const std::string d = std::to_string(static_cast<unsigned>(ymd.day()));
    switch (option) {
        case 0: return m + "月" + d + "日";
        case 1: return y + "年" + m + "月";
        case 2: return m + "月";
        case 3: return m + "月" + d + "日 " + HourMinute(date);
        case 4: return y + "-" + m + "-" + d + " " + HourMinute(date);
        case 5: return y + "年" + m + "月" + d + "日";
        case 6: return y + "-" + m + "-" + d;
        default: return "";
    }
}

std::string ViewTimeFormats::GetItemTimeString(int hoursLeft) {
    if (hoursLeft < 24) return std::to_string(hoursLeft) + "小时";
    return std::to_string(hoursLeft / 24) + "天";
}

std::string ViewTimeFormats::GetItemTimeSecondsString(std::int64_t total) {
    const std::int64_t d = total / 86400;
    const std::int64_t h = total % 86400 / 3600;
    const std::int64_t m = total % 3600 / 60;
    const std::int64_t s = total % 60;
    const std::string clock = D2(h) + ":" + D2(m) + ":" + D2(s);
    if (d == 0) return clock;
    return D2(d) + (d == 1 ? "day " : "days ") + clock;
}

double ViewTimeFormats::GetNowSecond() { return GetXDaysSecondFromNow(0); }

double ViewTimeFormats::GetXDaysSecondFromNow(int daysBack) {
    return UtcNowSeconds() + static_cast<double>(LocalUtcOffset()) - 86400.0 * daysBack;
}

bool ViewTimeFormats::CompareToCurrentTime(std::int64_t milliseconds, double dSeconds) {
    return static_cast<double>(milliseconds) / 1000.0 - UtcNowSeconds() >= dSeconds;
}

bool ViewTimeFormats::CompareToCurrentTime(DateTime time, double dSeconds) {
    return static_cast<double>(time.time_since_epoch().count()) - UtcNowSeconds() >= dSeconds;
}

int ViewTimeFormats::ParseTimeStrToSceconds(std::string_view text) {
    const auto parts = Split(text, ':');
    if (parts.size() < 2) return 0;
    // A one-character part is used whole rather than read past its start.
    const std::string_view hourText = parts[0].substr(parts[0].size() > 2 ? parts[0].size() - 2 : 0);
    const std::string_view minuteText = parts[1].substr(0, 2);
    const auto h = Digits(hourText, 2), m = Digits(minuteText, 2);
    if (!h || !m) {
        engine::LogWarning("ViewUtils.ParseTimeStrToSceconds: cannot read the time \"" + std::string(text) + "\"");
        return 0;
    }
    return *h * 3600 + *m * 60;
}

std::string ViewTimeFormats::ParseTimeStrRemoveSceconds(std::string_view text) {
    if (text.empty()) return "";
    const auto parts = Split(text, ':');
    if (parts.size() == 1) return std::string(parts[0]) + ":00";
    return std::string(parts[0]) + ":" + std::string(parts[1]);
}

std::string ViewTimeFormats::MinutesToHour(int minutes) {
    return Pavane::Quillet::Util::DecimalText(minutes / 60.0, 1) + "小时";
}
