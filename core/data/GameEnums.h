// Enumerations of the saved record and the tables; stored as their int values.
#pragma once

// Which kind of level awards a photo.
enum class PhotoCategory : int { LEVEL = 0, REWARDS = 1, SPECIAL = 2 };

// The kind of level being played.
enum class GameLevelType : int { NORMAL = 0, REWARDS = 1, SPECIAL = 2 };

// A photo's state for the player. Unknown: handed out, not yet won.
enum class PhotoStatus : int { Unknown = 0, Own = 1, Heart = 2, Down = 3, Downloaded = 4 };

// Steps of the special-area and reward-level guides; done when listed in Save::guideTypes.
enum class GuideType : int {
    UNKNOWN = 0,
    UNLOCK_SPECAIL_CLICK_BOTTOM = 1,
    UNLOCK_SPECAIL_CHOUKA = 2,
    UNLOCK_SPECAIL_PLAY = 3,
    REWARD_LEVEL_PLAY = 4,
    COMPLETED = 5,
};

// The kind of a reward; only CASH, GEM and HINT are ever granted.
enum class GoodsType : int { CASH = 1, SCISSORS = 3, GEM = 5, UNDO = 6, EXCHANGE = 7, HINT = 8 };
