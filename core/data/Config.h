// The packed configuration tables, loaded once at start into one JSON document,
// and typed records built from them on request. Also chooses the level
// configuration for a level number (adaptive difficulty and level time).
#pragma once

#include "core/base/vorn3d/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/ConfigRecords.h"
#include "core/data/CurrentLevel.h"
#include "core/data/GameEnums.h"
#include "core/data/Photo.h"

// Shared through Config::Instance(); Destory() drops the loaded tables.
class Config : public Vorn3D::Singleton<Config> {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* CONST_CONFIG_NODE_COMMON = "Common";

    // What Init found: on failure, the table (or the index) and why, so the
    // start-up loader can stop with a clear message.
    struct InitResult {
        bool ok = true;
        std::string table;
        std::string message;
        explicit operator bool() const { return ok; }
    };

    // Loads every table the index "Config/Index/ConfigIndex" names and checks
    // the shape of the tables the game reads. Replaces what was loaded before.
    InitResult Init();

    const Json& commonNode() const { return GetConfig(CONST_CONFIG_NODE_COMMON); }
    // The named table; an empty object with a warning when it is absent.
    const Json& GetConfig(std::string_view configName) const;

    // Every getter maps the tables again: callers may change what they get.
    CurrentLevel GetGuideLevelConfig() const;
    std::vector<LevelConfig> GetLevelConfig() const;
    // The row for a level with a difficulty and time unit (the record's: SaveModel::LevelConfigFor).
    LevelConfig GetLevelConfigByLevel(int level, int curDiffId, float timeUnit) const;
    std::map<std::string, LevelSize> GetLevelSizeConfig() const;
    LevelSize GetLevelSizeConfigById(const std::string& sizeId) const;
    std::vector<GalleryData> GetGalleryData() const;
    // Rows whose id is listed, in table order.
    std::vector<GalleryData> GetGalleryDataByIds(const std::vector<int>& ids) const;
    std::vector<PhotoPtr> GetPhotoConfigs() const;
    std::vector<PhotoPtr> GetPhotoConfigsByCategory(PhotoCategory category) const;
    std::vector<SpecailNameData> GetSpecailNameConfigs() const;
    std::optional<SpecailNameData> GetSpecailNameConfigById(int id) const;
    std::vector<SubSpecailNameData> GetSubSpecailNameConfigs() const;
    std::optional<SubSpecailNameData> GetSubSpecailNameConfigById(int id) const;
    std::vector<SubSpecailNameData> GetSubSpecailNameConfigsByMainID(int mainSpecailID) const;
    std::string GetText(std::string_view key, const std::string& defaultValue) const;

    std::string app_version() const;
    // `data` as JSON text, or "no data".
    std::string ToString() const;

    const Json& data() const { return data_; }

    // Seconds a waiting panel asked to delay keeps its mask and spinner hidden; 0 shows them at once.
    float displayWaitingPanelDelay = 0;

private:
    Json data_ = Json::object();
};
