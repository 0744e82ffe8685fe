// The play counters in the preferences, the first-run moment and the day
// index they are measured by, and the milestone each count reports.
#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <string>

#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "services/analytics/PlayCount.h"
#include "services/analytics/StaticModule.h"
#include "services/sdk/SDKManager.h"

namespace {

using Pavane::Quillet::Util::DateTime;
using Pavane::Quillet::Util::Utils;

constexpr const char* kShowADRewardCountKey = "ShowADRewardCountKey";
constexpr const char* kStartGameCountKey = "StartGameCountKey";
constexpr const char* kWinGameCountKey = "WinGameCountKey";
constexpr const char* kFirstLoginGameKey = "FirstLoginGameKey";
constexpr const char* kLoginGameCountKey = "LoginGameCountKey";

// "yyyyMMddHHmmss"
std::string Text(DateTime moment) { return Utils::ToDateTimeStr(moment); }

// Exactly that form: the shorter date-only text the utilities also read was never written here.
std::optional<DateTime> Parse(const std::string& text) {
    return text.size() == 14 ? Utils::FromDateTimeStr(text) : std::nullopt;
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
