// Date, duration and clock texts of the view utilities: each form by a table,
// the time-zone shift under fixed zones, and texts the parsers cannot read.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cmath>
#include <string>

#include "core/util/ViewTimeFormats.h"
#include "tests/core/CoreTestSupport.h"

namespace coretest {
namespace {

// Whether a warning containing `part` was logged.
bool Warned(const LogCapture& log, std::string_view part) {
    for (const auto& [level, line] : log.Lines()) {
        if (level == engine::LogLevel::Warning && line.find(part) != std::string::npos) return true;
    }
    return false;
}

using Pavane::Quillet::Util::MakeDateTime;

// Runs the test body in a fixed time zone and puts the machine's back after.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        // The old value is copied because the pointer from getenv may no longer be valid after
        // setenv. The flag tells a variable that was not set from one that was set to an empty
        // text.
        if (const char* old = getenv("TZ")) saved_ = old, hadZone_ = true;
        setenv("TZ", zone, 1);
        // The C library is told to read TZ again; changing the variable alone need not affect
        // local times already set up.
        tzset();
    }
    ~ZoneGuard() {
        // A variable that was not there before is removed instead of being set to an empty text,
        // which would mean something else to the C library.
        if (hadZone_) {
            setenv("TZ", saved_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string saved_;
    bool hadZone_ = false;
};

TEST(ViewTimeFormats, date_forms_by_option) {
    const auto date = MakeDateTime(2024, 5, 3, 9, 7, 41);
    // Months and days are written without a leading zero, hours and minutes with one, and the 41
    // seconds appear in none of the forms. An option outside 0 to 6 gives an empty text.
    const struct {
        int option;
        const char* text;
    } cases[] = {
        {0, "5月3日"},         {1, "2024年5月"},       {2, "5月"},        {3, "5月3日 09:07"},
        {4, "2024-5-3 09:07"}, {5, "2024年5月3日"}, {6, "2024-5-3"}, {7, ""},
        {-1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ViewTimeFormats::GetFormatDateString(date, c.option), c.text) << "option " << c.option;
    }
}

TEST(ViewTimeFormats, ticks_count_from_the_first_day_of_year_one) {
    const std::int64_t unix = 1714727220;  // 2024-05-03 09:07:00
    // A tick is 100 nanoseconds, and the large constant is the tick count at the start of 1970.
    // The extra 1234 ticks are less than a second and must not change the text.
    const std::int64_t ticks = 621'355'968'000'000'000 + unix * ViewTimeFormats::kTicksPerSecond + 1234;
    EXPECT_EQ(ViewTimeFormats::GetFormatDateTimeString(ticks, 4), "2024-5-3 09:07");
    EXPECT_EQ(ViewTimeFormats::GetFormatDateTimeString(0, 5), "1年1月1日");
    // This value is 10'000'000 ticks short of 1970. The division has to round down: rounding
    // toward zero could move a time before 1970 into the next second, and so into the next day.
    EXPECT_EQ(ViewTimeFormats::GetFormatDateTimeString(621'355'967'990'000'000, 3), "12月31日 23:59")
        << "a second before 1970 stays on its day";

    LogCapture log;
    EXPECT_EQ(ViewTimeFormats::GetFormatDateTimeString(-1, 6), "");
    // This is the first tick after the end of year 9999, just outside the accepted range, as -1 is
    // at the other end.
    EXPECT_EQ(ViewTimeFormats::GetFormatDateTimeString(3'155'378'976'000'000'000, 6), "");
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(Warned(log, "ticks out of range: -1"));
}

TEST(ViewTimeFormats, durations) {
    // The day prefix appears only from 86400 seconds on. It is padded to two digits but never cut,
    // so 123 days show in full, and only a single day takes the singular.
    const struct {
        std::int64_t seconds;
        const char* text;
    } clocks[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {3661, "01:01:01"},
        {86399, "23:59:59"},
        {86400 + 3600 + 60 + 1, "01day 01:01:01"},
        {2 * 86400, "02days 00:00:00"},
        {123 * 86400 + 5, "123days 00:00:05"},
    };
    for (const auto& c : clocks) EXPECT_EQ(ViewTimeFormats::GetItemTimeSecondsString(c.seconds), c.text);

    // Below 24 hours the hours are shown; from there on only whole days, with the rest dropped, so
    // 47 hours are still one day.
    const struct {
        int hours;
        const char* text;
    } items[] = {{0, "0小时"}, {23, "23小时"}, {24, "1天"}, {47, "1天"}, {49, "2天"}};
    for (const auto& c : items) EXPECT_EQ(ViewTimeFormats::GetItemTimeString(c.hours), c.text);

    // Minutes are divided by 60 and rounded to one decimal: 100 gives 1.67 and shows 1.7, and 9
    // gives exactly 0.15 and shows 0.2.
    const struct {
        int minutes;
        const char* text;
    } hours[] = {{90, "1.5小时"}, {60, "1小时"}, {100, "1.7小时"}, {9, "0.2小时"}, {0, "0小时"}};
    for (const auto& c : hours) EXPECT_EQ(ViewTimeFormats::MinutesToHour(c.minutes), c.text) << c.minutes;
}

TEST(ViewTimeFormats, clock_texts_parse_and_bad_ones_give_zero_with_a_warning) {
    // Zero alone does not tell what happened. A text with no ":" gives 0 silently, while one with
    // two parts whose hour or minute cannot be read gives 0 and a warning.
    const struct {
        const char* text;
        int seconds;
        bool warns;
    } cases[] = {
        {"09:30", 9 * 3600 + 30 * 60, false},
        {"09:30:15", 9 * 3600 + 30 * 60, false},  // seconds ignored
        {"9:30", 9 * 3600 + 30 * 60, false},      // a one-digit hour is read whole
        {"T23:45", 23 * 3600 + 45 * 60, false},   // the last two characters of the first part
        {"12:3", 12 * 3600 + 3 * 60, false},
        {"0930", 0, false},                        // one part
        {"", 0, false},
        {"ab:cd", 0, true},
        {":30", 0, true},
        {"09:", 0, true},
        {"-1:30", 0, true},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(ViewTimeFormats::ParseTimeStrToSceconds(c.text), c.seconds) << '"' << c.text << '"';
        EXPECT_EQ(Warned(log, "cannot read the time"), c.warns) << '"' << c.text << '"';
    }

    // The first two parts are kept and any others dropped. A lone hour gets ":00" added, an empty
    // text stays empty, and ":" counts as two empty parts and comes back as it is.
    const struct {
        const char* text;
        const char* shown;
    } trims[] = {{"", ""}, {"09", "09:00"}, {"09:30", "09:30"}, {"09:30:15", "09:30"}, {":", ":"}};
    for (const auto& c : trims) EXPECT_EQ(ViewTimeFormats::ParseTimeStrRemoveSceconds(c.text), c.shown);
}

TEST(ViewTimeFormats, times_of_utc_plus_8_are_shown_in_the_device_zone) {
    // The text is taken as UTC+8 and moved to the zone of the row: 09:07 is 01:07 in UTC, and two
    // and a half hours earlier, 06:37, at UTC+5:30.
    const struct {
        const char* zone;
        const char* text;
        const char* shown;
    } cases[] = {
        {"UTC0", "2024-05-03 09:07", "01:07"},
        {"UTC0", "2024/05/03 03:00:59", "19:00"},  // back across midnight
        {"UTC-8", "2024-05-03 09:07:30", "09:07"},  // POSIX: UTC-8 is eight hours east
        {"UTC-5:30", "2024-05-03T09:07", "06:37"},
        {"UTC0", "23:30", "15:30"},  // a clock time alone is today's
    };
    for (const auto& c : cases) {
        // The guard lives for one pass, so each row starts from the machine's own zone and the
        // guard after the loop saves the right value.
        ZoneGuard zone(c.zone);
        EXPECT_EQ(ViewTimeFormats::GetTimeByTimeZone(c.text), c.shown) << c.zone << " " << c.text;
    }
    ZoneGuard zone("UTC0");
    // Impossible dates and hours are refused and not carried over into the next month or day. A
    // date without a clock time is not enough either.
    for (const char* bad : {"", "tomorrow", "2024-13-01 09:00", "2024-02-30 09:00", "25:00", "2024-05-03"}) {
        LogCapture log;
        EXPECT_EQ(ViewTimeFormats::GetTimeByTimeZone(bad), "") << bad;
        EXPECT_TRUE(Warned(log, "cannot read the time")) << bad;
    }
}

TEST(ViewTimeFormats, seconds_from_now_count_from_the_local_epoch) {
    ZoneGuard zone("UTC-2");
    const double unixNow = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The count treats the local clock as if it were UTC, so at two hours east it is 7200 ahead of
    // Unix time. The tolerance of 2 seconds covers the time that passes between the two readings.
    EXPECT_NEAR(ViewTimeFormats::GetNowSecond(), unixNow + 2 * 3600, 2.0);
    EXPECT_NEAR(ViewTimeFormats::GetXDaysSecondFromNow(3), ViewTimeFormats::GetNowSecond() - 3 * 86400, 2.0);

    const auto nowMs = static_cast<std::int64_t>(unixNow * 1000);
    // The answer is true when the given time lies more than the given number of seconds ahead of
    // now: 60 is above 30 but not above 90. A time 60 seconds past is still above -90.
    EXPECT_TRUE(ViewTimeFormats::CompareToCurrentTime(nowMs + 60'000, 30));
    EXPECT_FALSE(ViewTimeFormats::CompareToCurrentTime(nowMs + 60'000, 90));
    EXPECT_TRUE(ViewTimeFormats::CompareToCurrentTime(nowMs - 60'000, -90));
    // This overload is given a time built from Unix seconds without the zone's two hours, and the
    // bounds of 3500 and 3700 hold only if it is compared with UTC and not with the local clock.
    const ViewTimeFormats::DateTime inAnHour{std::chrono::seconds{static_cast<std::int64_t>(unixNow) + 3600}};
    EXPECT_TRUE(ViewTimeFormats::CompareToCurrentTime(inAnHour, 3500));
    EXPECT_FALSE(ViewTimeFormats::CompareToCurrentTime(inAnHour, 3700));
    EXPECT_EQ(ViewTimeFormats::AddSeconds(inAnHour, -3600).time_since_epoch().count(),
              static_cast<std::int64_t>(unixNow));
}

}  // namespace
}  // namespace coretest
