// The rows of the range table and their hand-over to the engine's registry.
#include "core/data/ValueTable.h"

#include "core/data/CurrentLevel.h"

namespace {

using namespace values;

// Feeds the rows of the header to the engine's registry in two ways. Install defines every name of
// every row at once, while Admit and AdmitText define just the name they are asked about, when it
// has no range yet, and then let the registry judge the value. The assertion ties the header's own
// copy of the level limit to the one in CurrentLevel.
static_assert(kMaxLevel == CurrentLevel::kMaxLevel);

// A new row must be added here too, or Install will not define its names.
constexpr std::array kRows = {
    kTimeUnit,          kLevel,          kWinningStreak,   kDiffId,
    kLastRewardsLevel,  kRate,           kUnclaimedWinGold, kShowInterAdsLevel,
    kAdInterRate,       kAfTutorialCompleted, kAfLevelAchieved, kAfAchievementUnlocked,
    kPlayAdsAb,         kAssetBundleVersion, kRequestTimeouts, kAdFillSeconds,
    kAdVideoSeconds,    kAdRevenue,      kAnalyticsBatch,  kAnalyticsFlushSeconds,
};

void Define(const ValueRow& row, std::string_view name) {
    // A range already defined under this name is kept, not replaced.
    if (!engine::ValueRanges::Of(name)) engine::ValueRanges::Define(std::string(name), row.range);
}

}  // namespace

std::span<const ValueRow> ValueTable::Rows() { return kRows; }

void ValueTable::Install() {
    // Each row has three name slots. kTimeUnit fills two, so its third is empty and is skipped.
    for (const auto& row : kRows)
        for (auto name : row.names)
            if (!name.empty()) engine::ValueRanges::Define(std::string(name), row.range);
}

bool ValueTable::Admit(const ValueRow& row, std::string_view name, double value, std::string_view source) {
    Define(row, name);
    return engine::ValueRanges::Admit(name, value, source);
}

bool ValueTable::AdmitText(const ValueRow& row, std::string_view name, std::string_view text,
                           std::string_view source) {
    Define(row, name);
    return engine::ValueRanges::AdmitText(name, text, source);
}
