// The surprise reward's table entries and its weighted draw.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class RandomStream;
}

namespace play {

struct LuckyReward {
    int gold = 0;
    int probability = 0;  // the weight; 0 (or less) is never drawn
};

// The entries of a table's "rewardsProbability" list; a malformed entry is
// logged and left out.
std::vector<LuckyReward> ReadLuckyRewards(const nlohmann::json& common);
// The total weight of the entries.
int LuckyRewardWeight(const std::vector<LuckyReward>& rewards);
// The entry a ticket from 1 to the total weight falls on, walking the list in
// order; -1 for a ticket outside that range.
int PickLuckyReward(const std::vector<LuckyReward>& rewards, int ticket);
// A ticket drawn from the stream; -1 when nothing can be drawn.
int DrawLuckyReward(const std::vector<LuckyReward>& rewards, engine::RandomStream& random);

}  // namespace play
