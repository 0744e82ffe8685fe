/*
 * Holds the reminder texts as fixed lists and makes channel ids out of the clock. Each list is
 * built on its first call and handed out by reference, so callers can keep that reference for the
 * rest of the run. A channel id is the local time written as digits, hashed and cut to a
 * non-negative int; it depends on nothing but that time.
 */
#include "services/notifications/LocalNotificationCommon.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "engine/base/WallClock.h"
#include "services/common/SDKConst.h"

namespace {

LocalNotificationData Same(const std::string& text) { return {text, text}; }

std::string Name() { return SDKConst::APP_NAME; }

// "yyMMddHHmmssffffff"
std::string TimeText(engine::WallClock::TimePoint now) {
    using namespace std::chrono;
    // The part after midnight is the time of day; floor keeps it non-negative for moments before
    // 1970 too.
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{now - day};
    char text[32];
    // Year 2024, March 5, 07:08:09 with a subsecond count of 123 gives "240305070809000123". The
    // count is in the clock's own ticks, padded to at least six digits.
    std::snprintf(text, sizeof text, "%02d%02u%02u%02d%02d%02d%06lld", static_cast<int>(date.year()) % 100,
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<long long>(time.subseconds().count()));
    return text;
}

}  // namespace

const std::vector<LocalNotificationData>& LocalNotificationCommon::taskFinishPushData() {
    static const std::vector<LocalNotificationData> list{
        {"You have 1 unclaimed gift.", "Go to dailies to get it."},
        {"Have you claimed it yet?", "Go to dailies to get it. Hurry now!"},
    };
    return list;
}

const std::vector<LocalNotificationData>& LocalNotificationCommon::taskNearFinishPushData() {
    static const std::vector<LocalNotificationData> list{
        {"Big rewards around the corner!", "Play one more game to claim them!"},
    };
    return list;
}

const std::vector<LocalNotificationData>& LocalNotificationCommon::neverPlayGamePushData() {
    static const std::vector<LocalNotificationData> list{
        {"Fun Game", "You never played {0} today. Why not play it NOW?"},
    };
    return list;
}

const std::vector<LocalNotificationData>& LocalNotificationCommon::gamePushData() {
    // The app's name is joined in once, when the list is first built.
    static const std::vector<LocalNotificationData> list{
        Same("Pass more levels to get extra bonus!"),
        Same("Collect your rewards quickly!"),
        Same("Get a chance to increase reward"),
        Same("You've been chosen by " + Name()),
        Same("Make good use of it will bring you surprising result!"),
        Same("Let's play " + Name() + " Now, relax yourself :)"),
        {"Your friends are palying word game. Join them right now",
         "Your friends are playing word game. Join them right now"},
        Same("Watch out! A hot-air balloon is coming with gift :)"),
        Same("Play " + Name() + " for extra diamonds & coins, available now"),
    };
    return list;
}

// Two calls that read the same clock tick get the same id.
std::string LocalNotificationCommon::GenerateChannelID() { return ChannelIdOf(TimeText(engine::WallClock::LocalNow())); }

std::string LocalNotificationCommon::ChannelIdOf(const std::string& timeText) {
    // FNV-1a. An absolute value of a signed hash has no positive form for the
    // lowest value; keeping 31 bits always gives a non-negative int.
    std::uint32_t hash = 2166136261u;
    // The XOR comes before the multiplication, as FNV-1a requires, and the product wraps modulo
    // 2^32. Unsigned char keeps bytes above 127 from being sign-extended into the upper bits.
    for (unsigned char c : timeText) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Clearing the top bit gives 0 to 2147483647. An empty text leaves the starting value,
    // 2166136261, and so returns "18652613".
    return std::to_string(hash & 0x7FFFFFFFu);
}
