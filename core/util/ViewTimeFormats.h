// Dates, durations and clock texts as the view utilities offer them: Chinese
// and numeric date forms, item durations, seconds since the local epoch, and
// the parsers of "HH:mm" texts. A text that cannot be read is logged as a
// warning and answered with the function's default (0 seconds, an empty text).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/DateTime.h"

class ViewTimeFormats {
public:
    using DateTime = Pavane::Quillet::Util::DateTime;

    // Ticks of 100 ns counted from 0001-01-01 00:00, the form some stored times take.
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    static DateTime AddSeconds(DateTime time, std::int64_t seconds);
    // "yyyy-MM-dd HH:mm[:ss]" (or with '/'), or "HH:mm[:ss]" for today, read as
    // UTC+8 and shown in the device's time zone as "HH:mm"; "" for any other text.
    static std::string GetTimeByTimeZone(std::string_view text);
    // The date of those ticks; "" (logged) for ticks outside the calendar.
    static std::string GetFormatDateTimeString(std::int64_t ticks, int option);
    // 0 "5月3日", 1 "2024年5月", 2 "5月", 3 "5月3日 09:07", 4 "2024-5-3 09:07",
    // 5 "2024年5月3日", 6 "2024-5-3"; "" for any other option.
    static std::string GetFormatDateString(DateTime date, int option);
    // "5小时" below a day, else whole days "2天".
    static std::string GetItemTimeString(int hours);
    // "01:02:03", "01day 01:02:03", "02days 01:02:03".
    static std::string GetItemTimeSecondsString(std::int64_t seconds);
    static double GetNowSecond();
    // Seconds from the local 1970-01-01 00:00:00 to now minus `days` days.
    static double GetXDaysSecondFromNow(int days);
    // Whether the time, as milliseconds after 1970-01-01 UTC, lies at least
    // `dSeconds` after the current UTC time.
    static bool CompareToCurrentTime(std::int64_t milliseconds, double dSeconds);
    // The same for a UTC date-time.
    static bool CompareToCurrentTime(DateTime time, double dSeconds);
    // "09:30" -> 34200: the hours are the last two characters before the first
    // ':', the minutes the first two after it; 0 for fewer than two parts.
    static int ParseTimeStrToSceconds(std::string_view text);
    // "09:30:15" -> "09:30", "09" -> "09:00", "" -> "".
    static std::string ParseTimeStrRemoveSceconds(std::string_view text);
    // 90 -> "1.5小时".
    static std::string MinutesToHour(int minutes);
};
