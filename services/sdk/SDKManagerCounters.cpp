// The play counters in the preferences, the first-run moment and the day
// index they are measured by, and the milestone each count reports.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "services/analytics/PlayCount.h"
#include "services/analytics/StaticModule.h"
#include "services/sdk/SDKManager.h"

namespace {

using Pavane::Quillet::Util::DateTime;

constexpr const char* kShowADRewardCountKey = "ShowADRewardCountKey";
constexpr const char* kStartGameCountKey = "StartGameCountKey";
constexpr const char* kWinGameCountKey = "WinGameCountKey";
constexpr const char* kFirstLoginGameKey = "FirstLoginGameKey";
constexpr const char* kLoginGameCountKey = "LoginGameCountKey";

// "yyyyMMddHHmmss"
std::string Text(DateTime moment) {
    using namespace std::chrono;
    const auto day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<int> Digits(const std::string& text, std::size_t from, std::size_t count) {
    int value = 0;
    const char* begin = text.data() + from;
    const auto [end, error] = std::from_chars(begin, begin + count, value);
    if (error != std::errc() || end != begin + count) return std::nullopt;
    return value;
}

// Exactly fourteen digits naming a real calendar moment.
std::optional<DateTime> Parse(const std::string& text) {
    using namespace std::chrono;
    if (text.size() != 14 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto y = Digits(text, 0, 4), mo = Digits(text, 4, 2), d = Digits(text, 6, 2);
    const auto h = Digits(text, 8, 2), mi = Digits(text, 10, 2), s = Digits(text, 12, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    return local_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
}

}  // namespace

void SDKManager::AddShowADRewardCount() { StaticModule::AFWatchADReward(PlayCount::Up(kShowADRewardCountKey)); }
int SDKManager::GetShowADRewardCount() { return PlayCount::Stored(kShowADRewardCountKey); }

void SDKManager::AddStartGameCount() {
    const int count = PlayCount::Up(kStartGameCountKey);
    StaticModule::AFStartGame(count, "zf_startgame");
    if (GetCurrentDay() == 0) StaticModule::AFStartGame(count, "zf_startgame_first");
}
int SDKManager::GetStartGameCount() { return PlayCount::Stored(kStartGameCountKey); }

void SDKManager::AddWinGameCount() {
    const int count = PlayCount::Up(kWinGameCountKey);
    StaticModule::AFWinGame(count, "zf_win");
    if (GetCurrentDay() == 0) StaticModule::AFWinGame(count, "zf_win_first");
}
int SDKManager::GetWinGameCount() { return PlayCount::Stored(kWinGameCountKey); }

DateTime SDKManager::GetFirstLoginGame() {
    if (!engine::Prefs::HasKey(kFirstLoginGameKey)) {
        const DateTime now = Pavane::Quillet::Util::LocalNow();
        engine::Prefs::SetString(kFirstLoginGameKey, Text(now));
        return now;
    }
    const std::string text = engine::Prefs::GetString(kFirstLoginGameKey, "");
    if (const auto moment = Parse(text)) return *moment;
    // Counting from now loses at most the first-day variants; a guess at an
    // old date would count every day as long past.
    const DateTime now = Pavane::Quillet::Util::LocalNow();
    engine::LogWarning("SDKManager: the first-run moment \"" + text + "\" cannot be read; counting from " + Text(now));
    engine::Prefs::SetString(kFirstLoginGameKey, Text(now));
    return now;
}

int SDKManager::GetCurrentDay() {
    using namespace std::chrono;
    const auto elapsed = Pavane::Quillet::Util::LocalNow() - GetFirstLoginGame();
    // Truncated toward zero, as whole 24-hour periods.
    const auto whole = duration_cast<days>(elapsed).count();
    return static_cast<int>(std::clamp<long long>(whole, INT_MIN, INT_MAX));
}

void SDKManager::AddLoginGameCount() {
    const int today = GetCurrentDay();
    for (int i = 1;; ++i) {
        const int slot = i - 1;
        if (slot > today) return;
        const std::string key = kLoginGameCountKey + std::to_string(slot);
        if (!engine::Prefs::HasKey(key)) {
            engine::Prefs::SetInt(key, today);
            StaticModule::AFLoginGame(i);
            return;
        }
        if (engine::Prefs::GetInt(key, -1) == today) return;
    }
}
