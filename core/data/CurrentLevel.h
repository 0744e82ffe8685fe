// Snapshot of the level in progress, as stored in the saved record; the
// tutorial board of "GuideLevelConfig" has the same shape.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/ConfigRecords.h"
#include "core/data/GameEnums.h"
#include "core/data/Photo.h"

class RecordReader;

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
    // The seed the board was dealt from, so a reported board can be dealt
    // again; -1 when unknown (a record from before it was kept, or the
    // tutorial board). Written only when known, and read by nothing older.
    int dealSeed = -1;
    // The level configuration the board was dealt for. From level 7 on it is
    // drawn at random, so a resumed level must play the one it was dealt
    // with, not a new draw. Written only when set; a record without it draws
    // one as the level opens.
    std::optional<LevelConfig> levelConfig;

    // Ranges of the stored fields: a larger board, a later level or a longer
    // countdown than any the game makes.
    static constexpr int kMaxLevel = 1000000;
    static constexpr std::size_t kMaxCells = 1024;
    static constexpr int kMaxCellType = 100;  // the black hole
    static constexpr int kMaxSeconds = 86400;
    // A bomb starts at 40 seconds and only counts down; 0 arms a fresh one.
    static constexpr int kMaxBombSeconds = 40;
    static constexpr int kMaxScore = 1000000;
    static constexpr int kMaxId = 999999;
    static constexpr std::size_t kMaxSizeId = 32;
    static constexpr int kMaxMoveType = 5;
    static constexpr int kMaxDiffId = 4;

    nlohmann::ordered_json ToJson() const;
    // Answers false with `error` set when a value has the wrong kind or range.
    static bool Read(const nlohmann::ordered_json& object, CurrentLevel& out, const std::string& where,
                     std::string& error);
    // The fields through a reader of the snapshot's object, in the reader's mode.
    static void ReadFields(RecordReader& reader, CurrentLevel& out);
};

using CurrentLevelPtr = std::shared_ptr<CurrentLevel>;
