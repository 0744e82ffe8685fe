/*
 * Turns a JSON list into weighted gold entries and picks one of them by lot. The total weight sets
 * the range of tickets, and the walk that maps a ticket to an entry has to count weights the same
 * way, so both treat a negative weight as 0.
 */
#include "play/end/LuckyReward.h"

#include <algorithm>
#include <string>

#include "core/log/LogUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace play {

std::vector<LuckyReward> ReadLuckyRewards(const nlohmann::json& common) {
    std::vector<LuckyReward> out;
    auto list = common.find("rewardsProbability");
    if (list == common.end() || !list->is_array()) {
        engine::LogError("Surprise reward: the common table has no \"rewardsProbability\" list");
        return out;
    }
    for (const auto& entry : *list) {
        const auto gold = entry.is_object() ? entry.find("gold") : entry.end();
        const auto weight = entry.is_object() ? entry.find("probability") : entry.end();
        // The order of the tests matters: gold and weight are dereferenced only once neither is
        // end().
        if (!entry.is_object() || gold == entry.end() || weight == entry.end() || !gold->is_number_integer() ||
            !weight->is_number_integer()) {
            engine::LogError("Surprise reward: an entry of \"rewardsProbability\" is not {gold, probability}: " +
                             entry.dump());
            continue;
        }
        out.push_back({gold->get<int>(), weight->get<int>()});
    }
    return out;
}

int LuckyRewardWeight(const std::vector<LuckyReward>& rewards) {
    long long sum = 0;
    for (const LuckyReward& reward : rewards) sum += std::max(reward.probability, 0);
    // Summed in long long and capped at a billion, so the sum + 1 in DrawLuckyReward still fits an
    // int.
    return static_cast<int>(std::min<long long>(sum, 1'000'000'000));
}

int PickLuckyReward(const std::vector<LuckyReward>& rewards, int ticket) {
    if (ticket < 1 || ticket > LuckyRewardWeight(rewards)) return -1;
    int r = ticket;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const int weight = std::max(rewards[i].probability, 0);
        if (weight == 0) continue;
        // With weights 50, 30 and 20, ticket 60 leaves 10 after the first entry and -20 after the
        // second, so index 1 is returned; it owns tickets 51 to 80.
        r -= weight;
        LogUtils::Log("Surprise reward: r = " + std::to_string(r));
        if (r <= 0) return static_cast<int>(i);
    }
    return -1;
}

int DrawLuckyReward(const std::vector<LuckyReward>& rewards, engine::RandomStream& random) {
    const int sum = LuckyRewardWeight(rewards);
    if (sum <= 0) return -1;
    return PickLuckyReward(rewards, random.Range(1, sum + 1));
}

}  // namespace play
