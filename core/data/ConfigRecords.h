// Typed rows of the configuration tables. Each row maps field by field, by
// name: missing fields keep the defaults below, unknown ones are skipped.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

// One level row of "LevelConfig".
struct LevelConfig {
    int level = 0;
    std::string size;  // a key of the "size" object
    int time = 0;      // seconds on the level timer
    int typeSize = 0;  // tile types on the board
    int diffId = 0;    // difficulty class 1 to 4
    bool haveBomb = false;
    int moveType = 0;  // 0 none, 1 down, 2 left, 3 up, 4 right, 5 cycling

    static bool Read(const nlohmann::ordered_json& object, LevelConfig& out, const std::string& where,
                     std::string& error);
};

// A board size of "LevelConfig": rows and columns without the border.
struct LevelSize {
    int row = 8;
    int col = 5;

    static bool Read(const nlohmann::ordered_json& object, LevelSize& out, const std::string& where,
                     std::string& error);
};

// A tile-image set of "Gallery".
struct GalleryData {
    int id = -1;
    std::string imgName;  // pictures are "img_" + imgName + "_" + n
    std::string name;
    std::string unlockType;  // "pay" or "ad"
    int gold = 0;
    int typeCount = 0;

    static bool Read(const nlohmann::ordered_json& object, GalleryData& out, const std::string& where,
                     std::string& error);
};

// A special topic of "SpecailNameConfig".
struct SpecailNameData {
    int ID = -1;
    std::string SpecailName;  // localisation key of the topic's name
    int CostType = 0;         // 0 gold coins, 1 diamonds
    int Price = 0;

    static bool Read(const nlohmann::ordered_json& object, SpecailNameData& out, const std::string& where,
                     std::string& error);
};

// A sub-topic of "SubSpecailNameConfig".
struct SubSpecailNameData {
    int ID = -1;
    int MainSpecailID = -1;
    std::string SpecailName;

    static bool Read(const nlohmann::ordered_json& object, SubSpecailNameData& out, const std::string& where,
                     std::string& error);
};
