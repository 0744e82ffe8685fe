// The play counters in the preferences, the first-run moment and the day
// index they are measured by, and the milestone each count reports.
#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <string>

#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "services/analytics/PlayCount.h"
#include "services/analytics/StaticModule.h"
#include "services/common/ServiceStore.h"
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

void SDKManager::AddShowADRewardCount() { StaticModule::AFWatchADReward(PlayCount::Up(Live().store_, kShowADRewardCountKey)); }
int SDKManager::GetShowADRewardCount() { return PlayCount::Stored(Live().store_, kShowADRewardCountKey); }

void SDKManager::AddStartGameCount() {
    const int count = PlayCount::Up(Live().store_, kStartGameCountKey);
    StaticModule::AFStartGame(count, "zf_startgame");
    if (GetCurrentDay() == 0) StaticModule::AFStartGame(count, "zf_startgame_first");
}
int SDKManager::GetStartGameCount() { return PlayCount::Stored(Live().store_, kStartGameCountKey); }

void SDKManager::AddWinGameCount() {
    const int count = PlayCount::Up(Live().store_, kWinGameCountKey);
    StaticModule::AFWinGame(count, "zf_win");
    if (GetCurrentDay() == 0) StaticModule::AFWinGame(count, "zf_win_first");
}
int SDKManager::GetWinGameCount() { return PlayCount::Stored(Live().store_, kWinGameCountKey); }

DateTime SDKManager::GetFirstLoginGame() {
    auto& hub = Live();
    if (!hub.store_.HasKey(kFirstLoginGameKey)) {
        const DateTime now = hub.clock_();
        hub.store_.SetString(kFirstLoginGameKey, Text(now));
        return now;
    }
    const std::string text = hub.store_.GetString(kFirstLoginGameKey, "");
    if (const auto moment = Parse(text)) return *moment;
    // Counting from now loses at most the first-day variants; a guess at an
    // old date would count every day as long past.
    const DateTime now = hub.clock_();
    engine::LogWarning("SDKManager: the first-run moment \"" + text + "\" cannot be read; counting from " + Text(now));
    hub.store_.SetString(kFirstLoginGameKey, Text(now));
    return now;
}

int SDKManager::GetCurrentDay() {
    using namespace std::chrono;
    const auto elapsed = Live().clock_() - GetFirstLoginGame();
    // Truncated toward zero, as whole 24-hour periods.
    const auto whole = duration_cast<days>(elapsed).count();
    return static_cast<int>(std::clamp<long long>(whole, INT_MIN, INT_MAX));
}

void SDKManager::AddLoginGameCount() {
    auto& store = Live().store_;
    const int today = GetCurrentDay();
    for (int i = 1;; ++i) {
        const int slot = i - 1;
        if (slot > today) return;
        const std::string key = kLoginGameCountKey + std::to_string(slot);
        if (!store.HasKey(key)) {
            store.SetInt(key, today);
            StaticModule::AFLoginGame(i);
            return;
        }
        if (store.GetInt(key, -1) == today) return;
    }
}
