// Constants shared by the screens.
#pragma once

struct Const {
    static constexpr const char* REWARD_TYPE_DIAMOND = "diamond";
    static constexpr const char* REWARD_TYPE_GOLD = "coins";
    // Seconds of the score stars' stay and flight.
    static constexpr float STAR_STAY_TIME = 0.5f;
    static constexpr float STAR_FLY_TIME = 0.5f;
    static constexpr float STAR_FLY_INTERVAL_TIME = 0.05f;
    static constexpr float EVALUETE_LEVEL = 4.0f;
    static constexpr const char* UNLOCK_TYPE_PAY = "pay";
    static constexpr const char* UNLOCK_TYPE_AD = "ad";
};
