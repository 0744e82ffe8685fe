// The one table of ranges for every value the game takes in, whatever its
// source: the stored record, the remote configuration, the settings (packed,
// the override file, flags) and the debug panel. A value reached by several
// sources has one row with a name per source (the record field and the remote
// key of the time unit share one range), so no source can set what another
// would refuse.
//
// Install puts every row into engine::ValueRanges, where the settings find
// them; the record reader and the remote reader use the rows directly.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <string_view>

#include "core/data/RecordReader.h"
#include "engine/base/ValueRanges.h"

struct ValueRow {
    // The names it comes in by; unused slots are empty.
    std::array<std::string_view, 3> names;
    engine::ValueRange range;

    constexpr RecordReader::IntRange Ints() const { return {int(range.min), int(range.max)}; }
    constexpr RecordReader::Range<float> Floats() const { return {float(range.min), float(range.max)}; }
};

namespace values {

inline constexpr int kMaxLevel = 1000000;
inline constexpr int kMaxInt = std::numeric_limits<int>::max();

constexpr engine::ValueRange Whole(double min, double max) { return {min, max, true, 0}; }
constexpr engine::ValueRange Number(double min, double max) { return {min, max, false, 0}; }
constexpr engine::ValueRange Text(std::size_t maxBytes) { return {0, 0, false, maxBytes}; }

// ---- the record, the remote configuration and the debug panel ----
// Seconds of countdown per board cell. The win pays for seconds left, so an
// unbounded unit is unbounded gold: 10 s a cell is a slow, still honest game.
inline constexpr ValueRow kTimeUnit{{"USER_SAVE.timeUnit", "time_unit_ab"}, Number(0.5, 10)};
inline constexpr ValueRow kLevel{{"USER_SAVE.level", "debug.level"}, Whole(1, kMaxLevel)};
inline constexpr ValueRow kWinningStreak{{"USER_SAVE.winningStreak"}, Whole(0, kMaxLevel)};
inline constexpr ValueRow kDiffId{{"USER_SAVE.curDiffId"}, Whole(1, 4)};
inline constexpr ValueRow kLastRewardsLevel{{"USER_SAVE.LastCompletedRewardsLevel"}, Whole(0, kMaxLevel)};
inline constexpr ValueRow kRate{{"USER_SAVE.rate"}, Whole(-1, 5)};
inline constexpr ValueRow kUnclaimedWinGold{{"USER_SAVE.unclaimedWinGold"}, Whole(0, kMaxInt)};

inline constexpr ValueRow kShowInterAdsLevel{{"show_interads_level"}, Whole(0, kMaxLevel)};
inline constexpr ValueRow kAdInterRate{{"AdInterRate"}, Number(0, 1)};
inline constexpr ValueRow kAfTutorialCompleted{{"af_tutorial_completed"}, Text(64)};
inline constexpr ValueRow kAfLevelAchieved{{"af_level_achieved"}, Whole(1, kMaxLevel)};
inline constexpr ValueRow kAfAchievementUnlocked{{"af_achievement_unlocked"}, Text(64)};
// 1 selects the mediation network, 0 the mobile-ads one.
inline constexpr ValueRow kPlayAdsAb{{"play_ads_ab"}, Whole(0, 1)};
// 0 selects the folder "V100", any other number "V110".
inline constexpr ValueRow kAssetBundleVersion{{"asset_bundle_version_ab", "debug.asset_bundle_version"},
                                              Whole(0, kMaxLevel)};

// ---- settings: durations, counts and sizes ----
inline constexpr ValueRow kRequestTimeouts{
    {"remote_config.timeout_seconds", "push.timeout_seconds", "attribution.timeout_seconds"}, Number(1, 300)};
inline constexpr ValueRow kAdFillSeconds{{"ads.fill_seconds"}, Number(0, 60)};
inline constexpr ValueRow kAdVideoSeconds{{"ads.video_seconds"}, Number(1, 60)};
inline constexpr ValueRow kAdRevenue{{"ads.revenue"}, Number(0, 100)};
inline constexpr ValueRow kAnalyticsBatch{{"analytics.batch_size"}, Whole(1, 1000)};
inline constexpr ValueRow kAnalyticsFlushSeconds{{"analytics.flush_seconds"}, Number(0.1, 3600)};

}  // namespace values

class ValueTable {
public:
    static std::span<const ValueRow> Rows();
    // Defines every row under each of its names in engine::ValueRanges; again
    // after a clear.
    static void Install();
    // engine::ValueRanges::Admit for a row, whether installed or not.
    static bool Admit(const ValueRow& row, std::string_view name, double value, std::string_view source);
    static bool AdmitText(const ValueRow& row, std::string_view name, std::string_view text, std::string_view source);
};
