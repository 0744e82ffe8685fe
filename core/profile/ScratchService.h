// Defaults shared by the player profile and the remote-configuration layer;
// both read them from here so the two always agree. Several are kept for
// the stored form only and have no reader.
#pragma once

#include <string>

namespace Pavane::Quillet::Model {

class ScratchService {
public:
    static constexpr float DEFAULT_HINT_INTERVAL = 15.0f;
    static constexpr float MIN_HINT_INTERVAL = 5.0f;
    static constexpr float MAX_HINT_INTERVAL = 30.0f;
    static constexpr bool DEFAULT_ORGANIC_TIXIAN = false;
    static constexpr float DEFAULT_ADMOB_INTER_RATE = 1.0f;
    static constexpr int DEFAULT_SHOW_INTERSTITIAL_COMPLETED_LEVEL = 8;
    static constexpr int DEFAULT_PLAY_MAX_ADS = 0;
    static constexpr float DEFAULT_TIME_UNIT = 3.5f;
    static inline const std::string DEFAULT_AF_TUTORIAL_COMPLETED = "GuideLevel";
    static constexpr int DEFAULT_AF_LEVEL_ACHIEVED = 6;
    static inline const std::string DEFAULT_AF_ACHIEVEMENT_UNLOCKED = "";
    static inline const std::string DEFAULT_REMOTE_ASSET_BUNDLE_VERSION = "V110";
    static constexpr int SMALL_WIN_CENTS = 100;
    static constexpr int SMALL_WIN = 500;
    static constexpr int BIG_WIN = 800;
    static constexpr int DAILY_WIN = 5000;
    static constexpr int DEFAULT_REWARDSTEP = 5;
    static constexpr int MAX_REWARDSTEP = 10;
    static constexpr int MIN_REWARDSTEP = 3;
    static constexpr int INI_XIANJIN = 0;
    static constexpr int INI_COIN = 1000;
    static constexpr int INI_HINT_SHUFFLE = 5;
    static constexpr int INI_HINT_TILE = 5;
    static constexpr int HINT_COST = 50;
    static constexpr int REWARDED_COIN = 200;
};

}  // namespace Pavane::Quillet::Model
