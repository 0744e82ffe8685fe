// The saved player record: everything the player earns or changes, stored
// whole as one compact JSON text. Fields are public and keep their declared
// order, which is also the order of the JSON keys.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/CurrentLevel.h"
#include "core/data/GameEnums.h"
#include "core/data/Photo.h"

struct Save {
    std::string name;  // per-install identifier, set when the record is first made
    int level = 1;
    int gold = 300;
    int gem = 0;
    int hint = 0;
    bool soundSwitch = true;
    bool musicSwitch = true;
    bool notifySwitch = true;
    bool vibrationSwitch = true;
    bool bobmGuide = false;
    bool guide = false;
    CurrentLevelPtr currentLevel = std::make_shared<CurrentLevel>();  // never null
    std::vector<int> galleryIds;
    std::vector<int> currentGalleryIds;
    int winningStreak = 0;
    int curDiffId = 1;
    float timeUnit = 3.5f;
    std::vector<int> photoIds{0};
    std::vector<PhotoPtr> ownPhotoIds;  // at most one record per ID
    PhotoPtr curPhoto;
    GameLevelType CurGameLevelType = GameLevelType::NORMAL;
    bool ShownRewardsLevel = false;
    int LastCompletedRewardsLevel = 0;
    std::vector<GuideType> guideTypes;
    int rate = -1;

    nlohmann::ordered_json ToJson() const;
    // Compact JSON text, the stored form.
    std::string ToText() const;

    // Starts from the defaults and replaces the fields the object names;
    // unknown keys are skipped. False, with `error` naming the field, when
    // the text does not parse or a value has the wrong kind.
    static bool Read(const nlohmann::ordered_json& object, Save& out, std::string& error);
    static bool Parse(const std::string& text, Save& out, std::string& error);
};
