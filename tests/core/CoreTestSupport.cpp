// Helpers of the core suite.
#include "CoreTestSupport.h"

#include <fstream>
#include <random>

#include "core/data/Config.h"
#include "core/data/LocalSave.h"
#include "core/data/SaveModel.h"
#include "core/resource/IndexManager.h"
#include "core/resource/iResourceManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"

namespace coretest {

// The sink keeps a pointer to this object, so a capture must stay where it was built. The header
// declares lines_ before sink_: the list exists before the first line can arrive and outlives the
// sink on destruction. Each text is copied because a string_view does not own its characters.
LogCapture::LogCapture()
    : sink_([this](engine::LogLevel level, std::string_view text) { lines_.emplace_back(level, std::string(text)); }) {}

// Matches the complete line and the level; Contains is the looser check for part of a line.
bool LogCapture::Has(engine::LogLevel level, const std::string& text) const {
    for (const auto& [l, line] : lines_)
        if (l == level && line == text) return true;
    return false;
}

// Ignores the level, so the same text logged as a warning or as an error both count.
bool LogCapture::Has(const std::string& text) const {
    for (const auto& line : lines_)
        if (line.second == text) return true;
    return false;
}

bool LogCapture::Contains(engine::LogLevel level, const std::string& part) const {
    for (const auto& [l, line] : lines_)
        if (l == level && line.find(part) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.second == text) ++n;
    return n;
}

// The values are chosen for the tests, so change them together with the expectations. Row 10 names
// size 9, which the size list lacks; each level's time is 10 + its number; gallery 7 has no
// pictures; photo 200 stands between two rows of another category; and the text entry "broken" has
// no default.
std::map<std::string, std::string> SmallTables() {
    return {
        {"Common", R"({"minGalleryCount": 2, "defaultGallery": [1, 2], "adGold": 50,
                      "rewardsProbability": [{"gold": 10, "probability": 1}]})"},
        {"GuideLevelConfig", R"({"level": 1, "itemTypeList": [-1, -1, -1, -1, 1, 1, -1, -1, -1], "galleryId": 1})"},
        {"LevelConfig", R"({"level": [
            {"level": 1, "size": "1", "time": 11, "typeSize": 2, "diffId": 1, "haveBomb": false, "moveType": 0},
            {"level": 2, "size": "1", "time": 12, "typeSize": 2, "diffId": 1, "haveBomb": false, "moveType": 0},
            {"level": 3, "size": "2", "time": 13, "typeSize": 3, "diffId": 1, "haveBomb": false, "moveType": 1},
            {"level": 4, "size": "2", "time": 14, "typeSize": 3, "diffId": 1, "haveBomb": false, "moveType": 2},
            {"level": 5, "size": "2", "time": 15, "typeSize": 4, "diffId": 1, "haveBomb": true, "moveType": 3},
            {"level": 6, "size": "2", "time": 16, "typeSize": 4, "diffId": 4, "haveBomb": false, "moveType": 4},
            {"level": 7, "size": "1", "time": 17, "typeSize": 5, "diffId": 1, "haveBomb": false, "moveType": 0},
            {"level": 8, "size": "2", "time": 18, "typeSize": 5, "diffId": 2, "haveBomb": false, "moveType": 5},
            {"level": 9, "size": "3", "time": 19, "typeSize": 6, "diffId": 2, "haveBomb": true, "moveType": 1},
            {"level": 10, "size": "9", "time": 20, "typeSize": 6, "diffId": 4, "haveBomb": true, "moveType": 2}],
          "size": {"1": {"row": 8, "col": 5}, "2": {"row": 7, "col": 6}, "3": {"row": 2, "col": 2}}})"},
        {"Gallery", R"({"gallery": [
            {"id": 1, "imgName": "fruit", "name": "Fruit", "unlockType": "pay", "gold": 0, "typeCount": 10},
            {"id": 2, "imgName": "animal", "name": "Animals", "unlockType": "pay", "gold": 0, "typeCount": 10},
            {"id": 5, "imgName": "sea", "name": "Sea Life", "unlockType": "ad", "gold": 0, "typeCount": 3},
            {"id": 7, "imgName": "void", "name": "Void", "unlockType": "pay", "gold": 10, "typeCount": 0}]})"},
        {"PhotoConfig", R"({"photo": [
            {"ID": 0, "AssetPath": "Images/Photos/Level", "AssetName": "photo_0", "PreviewAssetName": "photo_0_preview",
             "Category": 0, "OneLevelCategory": 0, "TwoLevelCategory": 0, "Status": 0},
            {"ID": 200, "AssetPath": "Images/Photos/Special", "AssetName": "photo_200",
             "PreviewAssetName": "photo_200_preview", "Category": 2, "OneLevelCategory": 1, "TwoLevelCategory": 11,
             "Status": 0},
            {"ID": 1, "AssetPath": "Images/Photos/Level", "AssetName": "photo_1", "PreviewAssetName": "photo_1_preview",
             "Category": 0, "OneLevelCategory": 0, "TwoLevelCategory": 0, "Status": 0}]})"},
        {"SpecailNameConfig", R"({"SpecailName": [{"ID": 1, "SpecailName": "Landscape", "CostType": 0, "Price": 300},
                                                  {"ID": 2, "SpecailName": "Ocean", "CostType": 1, "Price": 5}]})"},
        {"SubSpecailNameConfig", R"({"SubSpecailName": [{"ID": 11, "MainSpecailID": 1, "SpecailName": "Mountains"},
                                                        {"ID": 21, "MainSpecailID": 2, "SpecailName": "Beaches"},
                                                        {"ID": 12, "MainSpecailID": 1, "SpecailName": "Lakes"}]})"},
        {"text", R"({"hello": {"default": "Hello"}, "broken": {"other": 1}})"},
    };
}

// Writes the files first, then switches the root, then resets the cached state, so the next load
// reads this folder. The reset also empties the preferences, so a test must store its player data
// after building the folder.
TableFolder::TableFolder(const std::map<std::string, std::string>& tables, bool writeIndex) {
    std::random_device device;
    // The random number keeps folders of separate runs apart in the shared temporary directory.
    root_ = std::filesystem::temp_directory_path() / ("core-tables-" + std::to_string(device()));
    std::filesystem::create_directories(root_);
    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    for (const auto& [name, text] : tables) {
        Write("Config/" + name, text);
        // Index values are resource paths without an extension; Write adds .json to the file name.
        // Gallery, for example, maps to Config/Gallery and is stored as Config/Gallery.json.
        index[name] = "Config/" + name;
    }
    if (writeIndex) Write("Config/Index/ConfigIndex", index.dump());
    // These two indexes are written even when writeIndex is false. The "bad" entry holds a number
    // where the other holds a path.
    Write("Config/Index/SpriteIndex", R"({"img_fruit_1": "Images/Tiles/fruit/img_fruit_1", "bad": 5})");
    Write("Config/Index/PrefabPathJson", R"({"MainUI": "Prefabs/UI/MainUI"})");
    engine::Resources::SetRoots({root_});
    ResetPlayerData();
}

// Leaves the folder before deleting it: the root goes back to the packed resources, then the
// caches are dropped, and only then do the files go. In another order something could still load
// from the vanishing folder.
TableFolder::~TableFolder() {
    UsePackedResources();
    ResetPlayerData();
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

// Can also replace a file in the middle of a test. Resource caches are cleared so that the new
// text is read, but Config is not destroyed here, unlike in ResetPlayerData.
void TableFolder::Write(const std::string& resourcePath, const std::string& text) {
    auto file = root_ / (resourcePath + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caches are cleared.
    std::ofstream(file, std::ios::binary) << text;
    engine::Resources::ClearCache();
    iResourceManager::UnLoad();
}

// Clears singletons, static state and stored preferences together. Leaving one out would let a
// test see the tables or the player record of the test before it.
void ResetPlayerData() {
    engine::Resources::ClearCache();
    iResourceManager::UnLoad();
    IndexManager::Destory();
    Config::Destory();
    SaveModel::Reset();
    // Hooks installed by a test may refer to objects that end with it, so they are dropped too.
    SaveModel::uiHooks = {};
    LocalSave::ResetCache();
    engine::Prefs::DeleteAll();
}

// An empty root list stands for the packed folder.
void UsePackedResources() { engine::Resources::SetRoots({}); }

}  // namespace coretest
