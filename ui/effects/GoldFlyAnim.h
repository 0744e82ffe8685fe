// The coin-fly effect shown after the player gains gold or diamonds: ten
// pooled coins ("Gold") or gems ("Gem") burst out around `parent`, fly to
// the counter's child "Icon", and the counter's child "Text" counts up to the
// saved amount in 2 s. The record has already been changed by the caller;
// when the count ends, the game screen and the lobby are told to refresh
// their counters (REFRESH_RES to GAME_UI, then to MAIN_UI).
//   SaveModel::AddGold(25);
//   GoldFlyAnim("Gold", topAreaGold, spinnerContent);
#pragma once

#include <string>

class ObjectPool;

namespace engine {
class Node;
}

inline constexpr int kGoldFlyCoins = 10;
inline constexpr float kGoldFlyCountDelay = 0.5f;
inline constexpr float kGoldFlyCountSeconds = 2.0f;

// False (and nothing shown) when the pool holds no `tag` or a node is missing.
bool GoldFlyAnim(const std::string& tag, engine::Node* target, engine::Node* parent);

// Adds the "Gold" and "Gem" pools ("Prefabs/Gold", "Prefabs/Gem", ten copies
// each) to `pool` when it has no setting for them yet. Safe to call again.
void RegisterCoinPools(ObjectPool& pool);
