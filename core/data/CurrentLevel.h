// Snapshot of the level in progress, as stored in the saved record; the
// tutorial board of "GuideLevelConfig" has the same shape.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/GameEnums.h"
#include "core/data/Photo.h"

struct CurrentLevel {
    int level = 0;
    // Tile type of every cell of the bordered grid, row by row; -1 = no tile.
    std::vector<int> itemTypeList;
    int bobmPos = -1;
    int bobmTime = 0;
    int star = 0;
    int levelRemainTime = -1;
    int galleryId = -1;
    GameLevelType CurGameLevelType = GameLevelType::NORMAL;
    bool ShownRewardsLevel = false;
    PhotoPtr curPhoto;

    nlohmann::ordered_json ToJson() const;
    static bool Read(const nlohmann::ordered_json& object, CurrentLevel& out, const std::string& where,
                     std::string& error);
};

using CurrentLevelPtr = std::shared_ptr<CurrentLevel>;
