// The saved player record: everything the player earns or changes, stored
// whole as one compact JSON text. Fields are public and keep their declared
// order, which is also the order of the JSON keys.
#pragma once

#include <algorithm>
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
    bool HasGuide(GuideType step) const {
        return std::find(guideTypes.begin(), guideTypes.end(), step) != guideTypes.end();
    }
    // Drawn special photos not yet won (category SPECIAL, status Unknown), in list order.
    std::vector<PhotoPtr> SpecialPhotosToWin() const;
    int rate = -1;
    // The gold of a won level not yet claimed on the win screen; the next
    // start pays it. Written only while there is one, after every other field,
    // so the stored form is otherwise unchanged and older readers skip it.
    int unclaimedWinGold = 0;

    // Ranges of the stored fields beyond those of their kind; the numbers
    // that other sources may also set are in the range table (ValueTable).
    static constexpr int kMaxLevel = CurrentLevel::kMaxLevel;
    static constexpr std::size_t kMaxNameLength = 64;
    static constexpr std::size_t kMaxListLength = 10000;
    // Deeper than any record this game writes (four levels) by a wide margin.
    static constexpr int kMaxNesting = 16;

    nlohmann::ordered_json ToJson() const;
    // Compact JSON text, the stored form.
    std::string ToText() const;

    // Starts from the defaults and replaces the fields the object names;
    // unknown keys are skipped. A field of the wrong kind or out of its range
    // keeps its default and is named in `repairs`; every other field is read.
    // False, with `error` set, only when the text is no JSON object (or nests
    // deeper than any record could).
    static bool Read(const nlohmann::ordered_json& object, Save& out, std::string& error,
                     std::vector<std::string>* repairs = nullptr);
    static bool Parse(const std::string& text, Save& out, std::string& error,
                      std::vector<std::string>* repairs = nullptr);
};
