// Loading of the configuration tables, their typed getters and the level choice.
#include "core/data/Config.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "core/data/RecordReader.h"
#include "core/util/JsonExtention.h"
#include "core/resource/iResourceManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "platform/app/AppInfo.h"

namespace {

using Json = Config::Json;

constexpr const char* kIndexPath = "Config/Index/ConfigIndex";
// The first rows are the fixed opening levels; later ones are drawn by difficulty.
constexpr int kFixedLevels = 6;

// GetConfig answers by reference, so its fallback has to outlive the call; one shared constant
// object serves every absent table.
const Json& EmptyObject() {
    static const Json empty = Json::object();
    return empty;
}

// ---- row mapping ----

template <class T>
std::vector<T> ReadRows(const Json& table, const char* member, const std::string& where) {
    // An absent member gives no rows and no warning, while a member of the wrong kind is logged.
    // Both end in an empty vector, so callers need no separate error path.
    std::vector<T> rows;
    const Json* array = JsonExtention::GetNode(table, member);
    if (!array) return rows;
    if (!array->is_array()) {
        engine::LogWarning(where + "." + member + " is not an array");
        return rows;
    }
    for (std::size_t i = 0; i < array->size(); ++i) {
        T row;
        std::string error;
        if (!T::Read((*array)[i], row, where + "." + member + "[" + std::to_string(i) + "]", error))
            engine::LogWarning(error);
        // A row that fails to read is logged but still added, as far as Read filled it. The result
        // therefore has one entry per array element, and positions match the table, which
        // GetLevelConfigByLevel depends on.
        rows.push_back(std::move(row));
    }
    return rows;
}

// Builds fresh Photo objects on every call, so two calls never share one and a caller's change
// stays out of later results. A missing or misshapen "photo" member gives an empty vector
// silently; as in ReadRows, an unreadable row is logged and kept.
std::vector<PhotoPtr> ReadPhotoRows(const Json& table) {
    std::vector<PhotoPtr> rows;
    const Json* array = JsonExtention::GetNode(table, "photo");
    if (!array || !array->is_array()) return rows;
    for (std::size_t i = 0; i < array->size(); ++i) {
        auto photo = std::make_shared<Photo>();
        std::string error;
        if (!Photo::Read((*array)[i], *photo, "PhotoConfig.photo[" + std::to_string(i) + "]", error))
            engine::LogWarning(error);
        rows.push_back(std::move(photo));
    }
    return rows;
}

// ---- shape checks of the tables the game reads ----

template <class T>
std::string CheckRows(const Json& table, const char* member, const std::string& name, std::size_t minRows = 0) {
    // The checks answer with text: empty means the table passed, anything else is the reason Init
    // reports. The object test comes first because the lookups below need an object.
    if (!table.is_object()) return "is not a JSON object";
    auto it = table.find(member);
    if (it == table.end()) return std::string("lacks \"") + member + "\"";
    if (!it->is_array()) return std::string("\"") + member + "\" is not an array";
    // With minRows 6 and a "level" array of 4 the message reads: "level" holds 4 rows, at least 6
    // are needed. The default of 0 lets an empty array pass.
    if (it->size() < minRows)
        return std::string("\"") + member + "\" holds " + std::to_string(it->size()) + " rows, at least " +
               std::to_string(minRows) + " are needed";
    // Each row goes through the same Read the getters use, and the first failure ends the check.
    // The parsed rows are thrown away; only the error counts.
    for (std::size_t i = 0; i < it->size(); ++i) {
        T row;
        std::string error;
        if (!T::Read((*it)[i], row, name + "." + member + "[" + std::to_string(i) + "]", error)) return error;
    }
    return "";
}

std::string CheckCommon(const Json& table) {
    if (!table.is_object()) return "is not a JSON object";
    if (!table.contains("defaultGallery")) return "lacks \"defaultGallery\"";
    RecordReader r(table, "Common");
    std::vector<int> ids;
    // A throwaway target: the numbers are read only to make the reader note an error, so one
    // variable can serve them all.
    int number = 0;
    r.IntList("defaultGallery", ids);
    r.Int("minGalleryCount", number);
    r.Int("adGold", number);
    if (const Json* rewards = r.Value("rewardsProbability")) {
        if (!rewards->is_array()) return "\"rewardsProbability\" is not an array";
        // The loop does not run once an earlier field has failed, so the error of r is the one
        // returned at the end. Each entry has a reader of its own, whose path carries the index,
        // for example Common.rewardsProbability[2].
        for (std::size_t i = 0; i < rewards->size() && r.Ok(); ++i) {
            RecordReader entry((*rewards)[i], "Common.rewardsProbability[" + std::to_string(i) + "]");
            entry.Int("gold", number);
            entry.Int("probability", number);
            if (!entry.Ok()) return entry.Error();
        }
    }
    return r.Error();
}

std::string CheckLevelConfig(const Json& table) {
    // The level rows are checked first, with the minimum GetLevelConfigByLevel needs to answer the
    // opening levels by position. Passing also proves that the table is an object, which the
    // "size" lookup below relies on.
    if (auto error = CheckRows<LevelConfig>(table, "level", "LevelConfig", kFixedLevels); !error.empty())
        return error;
    auto sizes = table.find("size");
    if (sizes == table.end()) return "lacks \"size\"";
    if (!sizes->is_object()) return "\"size\" is not an object";
    for (const auto& item : sizes->items()) {
        LevelSize size;
        std::string error;
        if (!LevelSize::Read(item.value(), size, "LevelConfig.size." + item.key(), error)) return error;
    }
    return "";
}

// This table is a single record rather than a list of rows, so the whole of it is read as one
// CurrentLevel.
std::string CheckGuideLevel(const Json& table) {
    CurrentLevel level;
    std::string error;
    if (!CurrentLevel::Read(table, level, "GuideLevelConfig", error)) return error;
    return "";
}

std::string CheckText(const Json& table) { return table.is_object() ? "" : "is not a JSON object"; }

// One table Init verifies. When required is false the table may be left out of the index, but if
// it is named there it must still load and pass its check.
struct TableCheck {
    const char* name;
    bool required;
    std::string (*check)(const Json&);
};

// Checked from top to bottom, and the first failure is the one reported. A table that the index
// names but this list does not is loaded without a shape check.
const TableCheck kTables[] = {
    {"Common", true, CheckCommon},
    {"GuideLevelConfig", true, CheckGuideLevel},
    {"LevelConfig", true, CheckLevelConfig},
    {"Gallery", true, [](const Json& t) { return CheckRows<GalleryData>(t, "gallery", "Gallery"); }},
    {"PhotoConfig", true,
     [](const Json& t) {
         if (!t.is_object()) return std::string("is not a JSON object");
         auto it = t.find("photo");
         if (it == t.end()) return std::string("lacks \"photo\"");
         if (!it->is_array()) return std::string("\"photo\" is not an array");
         for (std::size_t i = 0; i < it->size(); ++i) {
             Photo photo;
             std::string error;
             if (!Photo::Read((*it)[i], photo, "PhotoConfig.photo[" + std::to_string(i) + "]", error)) return error;
         }
         return std::string();
     }},
    {"SpecailNameConfig", true,
     [](const Json& t) { return CheckRows<SpecailNameData>(t, "SpecailName", "SpecailNameConfig"); }},
    {"SubSpecailNameConfig", true,
     [](const Json& t) { return CheckRows<SubSpecailNameData>(t, "SubSpecailName", "SubSpecailNameConfig"); }},
    {"text", false, CheckText},
};

// Logs the failure and builds the result in one step, so that no failing path of Init goes
// unlogged. The log line is composed before the strings are moved into the result.
Config::InitResult Failure(std::string table, std::string message) {
    engine::LogError("Config table " + table + ": " + message);
    return {false, std::move(table), std::move(message)};
}

}  // namespace

// ---- loading ----

Config::InitResult Config::Init() {
    // The old tables go before anything is read, so a failed Init does not bring them back: data_
    // then holds just what was loaded up to the failure. A reference obtained from GetConfig must
    // not be kept across this call.
    data_ = Json::object();
    auto indexText = iResourceManager::LoadTextAsset(kIndexPath);
    if (!indexText) return Failure(kIndexPath, "resource is missing");
    Json index;
    try {
        index = Json::parse(*indexText);
    } catch (const Json::parse_error& e) {
        return Failure(kIndexPath, std::string("is not valid JSON: ") + e.what());
    }
    if (!index.is_object()) return Failure(kIndexPath, "is not a JSON object");

    for (const auto& item : index.items()) {
        // The index maps a table name to its resource path. The parsed text is stored under the
        // name, and that name is what GetConfig and the checks look up.
        const std::string path = JsonExtention::GetString(index, item.key());
        auto text = iResourceManager::LoadTextAsset(path);
        if (!text) return Failure(item.key(), "resource \"" + path + "\" is missing");
        try {
            data_[item.key()] = Json::parse(*text);
        } catch (const Json::parse_error& e) {
            return Failure(item.key(), "\"" + path + "\" is not valid JSON: " + e.what());
        }
    }

    // The checks start only after every table is in place, so the order of entries in the index
    // does not matter.
    for (const auto& table : kTables) {
        auto it = data_.find(table.name);
        if (it == data_.end()) {
            if (table.required) return Failure(table.name, std::string("is not named in ") + kIndexPath);
            continue;
        }
        if (auto error = table.check(*it); !error.empty()) return Failure(table.name, error);
    }
    return {};
}

const Json& Config::GetConfig(std::string_view configName) const {
    auto it = data_.find(configName);
    // The reference points into data_ and lasts until the next Init or the destruction of this
    // Config.
    if (it != data_.end()) return *it;
    engine::LogWarning("can not find config:" + std::string(configName));
    return EmptyObject();
}

// ---- getters ----

CurrentLevel Config::GetGuideLevelConfig() const {
    // If the table cannot be read, the reason is logged and the caller gets the level as far as
    // Read filled it.
    CurrentLevel level;
    std::string error;
    if (!CurrentLevel::Read(GetConfig("GuideLevelConfig"), level, "GuideLevelConfig", error))
        engine::LogWarning(error);
    return level;
}

std::vector<LevelConfig> Config::GetLevelConfig() const {
    return ReadRows<LevelConfig>(GetConfig("LevelConfig"), "level", "LevelConfig");
}

std::map<std::string, LevelSize> Config::GetLevelSizeConfig() const {
    std::map<std::string, LevelSize> sizes;
    const Json* node = JsonExtention::GetNode(GetConfig("LevelConfig"), "size");
    if (!node || !node->is_object()) return sizes;
    for (const auto& item : node->items()) {
        LevelSize size;
        std::string error;
        if (!LevelSize::Read(item.value(), size, "LevelConfig.size." + item.key(), error)) engine::LogWarning(error);
        // A size that fails to read keeps its entry, so looking it up by id finds that partly
        // filled size and not the "can not find" fallback.
        sizes[item.key()] = size;
    }
    return sizes;
}

LevelSize Config::GetLevelSizeConfigById(const std::string& sizeId) const {
    // The whole size map is rebuilt for each lookup, so a loop over many ids is better served by
    // one GetLevelSizeConfig call.
    auto sizes = GetLevelSizeConfig();
    if (auto it = sizes.find(sizeId); it != sizes.end()) return it->second;
    engine::LogWarning("can not find current size:" + sizeId);
    return LevelSize{};
}

LevelConfig Config::GetLevelConfigByLevel(int level, int curDiffId, float timeUnit) const {
    const std::vector<LevelConfig> rows = GetLevelConfig();
    if (rows.empty()) {
        engine::LogWarning("can not find level config");
        return LevelConfig{};
    }
    // Raising the level to 1 keeps level - 1 from going negative, which would turn into a huge
    // index when cast to size_t.
    if (level < 1) {
        engine::LogWarning("level below 1 asked for: " + std::to_string(level));
        level = 1;
    }
    // A table shorter than the fixed opening answers its last row rather than
    // reading past its end.
    const std::size_t lastFixed = std::min<std::size_t>(kFixedLevels, rows.size()) - 1;
    // Levels 1 to 6 are answered by position, with the time written in the table. With 10 rows,
    // level 6 takes index 5; with only 4 rows, lastFixed is 3 and levels 4 to 6 all take index 3.
    if (level - 1 < kFixedLevels) return rows[std::min<std::size_t>(std::size_t(level - 1), lastFixed)];

    std::vector<const LevelConfig*> candidates;
    // Starting behind the opening rows keeps them out of the draw. The pointers refer into rows,
    // which is not changed again before the pick is copied.
    for (std::size_t i = kFixedLevels; i < rows.size(); ++i)
        if (rows[i].diffId == curDiffId) candidates.push_back(&rows[i]);
    // No later row has this difficulty, so the last opening row is used as it stands, its own time
    // included; timeUnit plays no part.
    if (candidates.empty()) return rows[lastFixed];

    // The picked row itself: its `level` field is not trusted as a position.
    LevelConfig picked = *candidates[std::size_t(engine::Random::Range(0, int(candidates.size())))];
    const LevelSize size = GetLevelSizeConfigById(picked.size);
    const int cells = size.row * size.col;
    // The drawn row's time is replaced by one scaled to its board. For 8 rows, 7 columns and a
    // unit of 1.3 that is 56 cells, 72.8 seconds, rounded up to 73.
    const float seconds = timeUnit * static_cast<float>(cells);
    const float rounded = std::ceil(seconds);
    // Casting a float outside the int range is undefined, so such values are settled before the
    // cast. NaN and negative infinity become 0 and positive infinity the int maximum. The upper
    // bound is 2 to the 31st, which a float holds exactly while the int maximum it does not, hence
    // >= above and a strict < below.
    if (!std::isfinite(rounded))
        picked.time = std::isnan(rounded) ? 0 : (rounded > 0 ? std::numeric_limits<int>::max() : 0);
    else if (rounded >= 2147483648.0f)
        picked.time = std::numeric_limits<int>::max();
    else if (rounded < -2147483648.0f)
        picked.time = std::numeric_limits<int>::min();
    else
        picked.time = static_cast<int>(rounded);
    return picked;
}

std::vector<GalleryData> Config::GetGalleryData() const {
    return ReadRows<GalleryData>(GetConfig("Gallery"), "gallery", "Gallery");
}

std::vector<GalleryData> Config::GetGalleryDataByIds(const std::vector<int>& ids) const {
    // Listing an id twice does not repeat its row, and an id without a row is skipped silently.
    std::vector<GalleryData> result;
    for (auto& row : GetGalleryData())
        if (std::find(ids.begin(), ids.end(), row.id) != ids.end()) result.push_back(std::move(row));
    return result;
}

std::vector<PhotoPtr> Config::GetPhotoConfigs() const { return ReadPhotoRows(GetConfig("PhotoConfig")); }

std::vector<PhotoPtr> Config::GetPhotoConfigsByCategory(PhotoCategory category) const {
    // The photos come from a fresh read, so moving the pointers out takes nothing from another
    // caller.
    std::vector<PhotoPtr> result;
    for (auto& photo : GetPhotoConfigs())
        if (photo->Category == category) result.push_back(std::move(photo));
    return result;
}

std::vector<SpecailNameData> Config::GetSpecailNameConfigs() const {
    return ReadRows<SpecailNameData>(GetConfig("SpecailNameConfig"), "SpecailName", "SpecailNameConfig");
}

std::optional<SpecailNameData> Config::GetSpecailNameConfigById(int id) const {
    // The first row with the ID wins. An unknown ID gives nullopt without a warning, leaving the
    // caller to decide whether that matters.
    for (auto& row : GetSpecailNameConfigs())
        if (row.ID == id) return row;
    return std::nullopt;
}

std::vector<SubSpecailNameData> Config::GetSubSpecailNameConfigs() const {
    return ReadRows<SubSpecailNameData>(GetConfig("SubSpecailNameConfig"), "SubSpecailName",
                                        "SubSpecailNameConfig");
}

std::optional<SubSpecailNameData> Config::GetSubSpecailNameConfigById(int id) const {
    for (auto& row : GetSubSpecailNameConfigs())
        if (row.ID == id) return row;
    return std::nullopt;
}

std::vector<SubSpecailNameData> Config::GetSubSpecailNameConfigsByMainID(int mainSpecailID) const {
    // Keeps table order; a main ID without sub rows gives an empty vector.
    std::vector<SubSpecailNameData> result;
    for (auto& row : GetSubSpecailNameConfigs())
        if (row.MainSpecailID == mainSpecailID) result.push_back(std::move(row));
    return result;
}

std::string Config::GetText(std::string_view key, const std::string& defaultValue) const {
    // Looked up directly instead of through GetConfig, because this table is optional and its
    // absence should not log a warning on each call. A missing table or key gives defaultValue.
    auto text = data_.find("text");
    if (text == data_.end() || !text->is_object()) return defaultValue;
    auto entry = text->find(key);
    if (entry == text->end()) return defaultValue;
    // The wording sits one level down: for {"ok": {"default": "Fine"}} the key "ok" leads to
    // "Fine".
    return JsonExtention::GetString(&*entry, "default", true, defaultValue);
}

std::string Config::app_version() const { return platform::AppInfo::Version(); }

std::string Config::ToString() const {
    if (data_.is_null()) return "no data";
    // Writes everything on one line. The replace handler puts a substitute character where a
    // string holds invalid UTF-8; the default handler would throw there.
    return data_.dump(-1, ' ', false, Json::error_handler_t::replace);
}
