// The saved player record's owner: load, first run, currencies, progress, storing.
#include "core/data/SaveModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/data/Config.h"
#include "core/data/GalleryModel.h"
#include "core/data/Guid.h"
#include "core/data/JsonExtention.h"
#include "core/data/LocalSave.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"

SaveModel::UiHooks SaveModel::uiHooks;
std::optional<Save> SaveModel::player;

namespace {

int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// A gain: a sum of 0 or less is 0, one beyond the int maximum is the maximum.
void Add(int& balance, int value) { balance = std::max(0, Saturate(std::int64_t(balance) + value)); }

// A spend that would end below 0 is refused and leaves the balance as it was.
bool Use(int& balance, int value, const char* refusalLine) {
    const std::int64_t result = std::int64_t(balance) - value;
    if (result < 0) {
        engine::LogInfo(refusalLine);
        return false;
    }
    balance = Saturate(result);
    SaveModel::ForceStorageSave();
    return true;
}

bool Check(int balance, int value, bool needTip, const std::string& pos) {
    const bool enough = balance >= value;
    if (!enough && needTip) {
        if (SaveModel::uiHooks.openGoldNotEnoughUI)
            SaveModel::uiHooks.openGoldNotEnoughUI(pos);
        else
            engine::LogWarning("GoldNotEnoughUI is not available: " + pos);
    }
    return enough;
}

void ShowGain(int value, bool showAnime, std::function<void()> callback) {
    if (showAnime) {
        if (SaveModel::uiHooks.openGetGoldUI) {
            SaveModel::uiHooks.openGetGoldUI(value, std::move(callback));
            return;
        }
        // Without the pop-up the caller's action must still run.
        engine::LogWarning("GetGoldUI is not available");
    }
    if (callback) callback();
}

// Records written before spends were refused may hold negative balances.
void ClampBalance(int& balance, const char* name) {
    if (balance >= 0) return;
    engine::LogWarning(std::string("USER_SAVE ") + name + " was " + std::to_string(balance) + ", set to 0");
    balance = 0;
}

}  // namespace

// ---- the record ----

Save& SaveModel::GetPlayer() {
    if (!player) CreateSave();
    return *player;
}

void SaveModel::CreateSave() {
    Save fresh;
    fresh.name = NewGuidText();
    player = std::move(fresh);
    CheckSave();
}

void SaveModel::DeSerialize() {
    const std::string text = LocalSave::LoadUser();
    engine::LogInfo(text);
    if (text.empty()) {
        GetPlayer();
        ForceStorageSave();
        return;
    }
    Save loaded;
    std::string error;
    if (!Save::Parse(text, loaded, error)) {
        KeepBackup(text);
        engine::LogError("USER_SAVE cannot be read (" + error + "); it is kept under a backup key and a new record starts");
        player.reset();
        CreateSave();
        return;
    }
    ClampBalance(loaded.gold, "gold");
    ClampBalance(loaded.gem, "gem");
    ClampBalance(loaded.hint, "hint");
    player = std::move(loaded);
    CheckSave();
}

void SaveModel::KeepBackup(const std::string& text) {
    std::string key = KEY_BACKUP;
    for (int n = 2; engine::Prefs::HasKey(key); ++n) key = std::string(KEY_BACKUP) + "_" + std::to_string(n);
    engine::Prefs::SetString(key, text);
    engine::LogWarning("The unreadable USER_SAVE is kept under " + key);
}

void SaveModel::CheckSave() {
    Save& save = GetPlayer();
    const auto& common = Config::Instance().commonNode();
    std::vector<int> defaultGallery;
    if (const auto* node = JsonExtention::GetNode(common, "defaultGallery")) {
        if (node->is_array()) {
            for (const auto& id : *node)
                if (id.is_number_integer()) defaultGallery.push_back(JsonExtention::ToInt(&id));
        } else {
            engine::LogWarning("The jsondata is not int list:defaultGallery");
        }
    }
    const int minGalleryCount = JsonExtention::GetInt(common, "minGalleryCount", true, 0);

    auto contains = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    for (int id : defaultGallery) {
        if (!contains(save.galleryIds, id)) save.galleryIds.push_back(id);
        if (int(save.currentGalleryIds.size()) < minGalleryCount && !contains(save.currentGalleryIds, id))
            save.currentGalleryIds.push_back(id);
    }
    GalleryModel::RebuildLists();
    ForceStorageSave();
}

void SaveModel::ForceStorageSave() { LocalSave::SaveUser(GetPlayer().ToText()); }

void SaveModel::OnApplicationPauseOrQuit() {
    if (player) ForceStorageSave();
}

void SaveModel::Reset() { player.reset(); }

void SaveModel::SetTimeUnit(float value) {
    GetPlayer().timeUnit = value;
    ForceStorageSave();
}

// ---- currencies ----

void SaveModel::AddGold(int value, bool showAnime, std::function<void()> callback) {
    Add(GetPlayer().gold, value);
    ForceStorageSave();
    ShowGain(value, showAnime, std::move(callback));
}

bool SaveModel::UseGold(int value) { return Use(GetPlayer().gold, value, "金币为负数"); }

bool SaveModel::CheckGold(int value, bool needTip, const std::string& pos) {
    return Check(GetPlayer().gold, value, needTip, pos);
}

void SaveModel::AddGem(int value, bool showAnime, std::function<void()> callback) {
    Add(GetPlayer().gem, value);
    ForceStorageSave();
    ShowGain(value, showAnime, std::move(callback));
}

bool SaveModel::UseGem(int value) { return Use(GetPlayer().gem, value, "金币为负数"); }

bool SaveModel::CheckGem(int value, bool needTip, const std::string& pos) {
    return Check(GetPlayer().gem, value, needTip, pos);
}

bool SaveModel::UseHint(int value) { return Use(GetPlayer().hint, value, "提示道具数据量为负数"); }

// ---- switches ----

bool SaveModel::SoundSwith() { return GetPlayer().soundSwitch; }
void SaveModel::SoundSwith(bool on) {
    GetPlayer().soundSwitch = on;
    ForceStorageSave();
}
bool SaveModel::MusicSwith() { return GetPlayer().musicSwitch; }
void SaveModel::MusicSwith(bool on) {
    GetPlayer().musicSwitch = on;
    ForceStorageSave();
}
bool SaveModel::NotifySwitch() { return GetPlayer().notifySwitch; }
void SaveModel::NotifySwitch(bool on) { GetPlayer().notifySwitch = on; }
bool SaveModel::VibrationSwitch() { return GetPlayer().vibrationSwitch; }
void SaveModel::VibrationSwitch(bool on) { GetPlayer().vibrationSwitch = on; }

// ---- progress ----

void SaveModel::LevelUp() {
    Save& save = GetPlayer();
    save.level = Saturate(std::int64_t(save.level) + 1);
    save.winningStreak = Saturate(std::int64_t(save.winningStreak) + 1);
    if (save.winningStreak % 2 == 0) save.curDiffId = std::clamp(std::min(save.curDiffId, 4) + 1, 1, 4);
    ForceStorageSave();
}

void SaveModel::ResetItemList(const Board* itemList) {
    CurrentLevel& level = *GetPlayer().currentLevel;
    level.itemTypeList.clear();
    if (itemList) {
        for (const auto& row : *itemList) {
            for (const auto& cell : row) {
                level.itemTypeList.push_back(cell.hasItem ? cell.itemType : -1);
                if (cell.isBomb) {
                    level.bobmPos = int(level.itemTypeList.size()) - 1;
                    const double seconds = std::floor(double(cell.bombSeconds));
                    level.bobmTime = std::isnan(seconds) ? 0 : Saturate(std::int64_t(std::clamp(seconds, -2147483648.0, 2147483647.0)));
                }
            }
        }
    }
    ForceStorageSave();
}

void SaveModel::ClearCurrentLevel() {
    Save& save = GetPlayer();
    save.currentLevel = std::make_shared<CurrentLevel>();
    save.ShownRewardsLevel = false;
    ForceStorageSave();
}

bool SaveModel::IsGalleryUnlock(int galleryId) {
    const auto& ids = GetPlayer().galleryIds;
    return std::find(ids.begin(), ids.end(), galleryId) != ids.end();
}

PhotoPtr SaveModel::AddOwnPhotoIds(const PhotoPtr& photo) {
    if (!photo) {
        engine::LogWarning("AddOwnPhotoIds without a photo");
        return nullptr;
    }
    auto& owned = GetPlayer().ownPhotoIds;
    for (const auto& own : owned)
        if (own && own->ID == photo->ID) return own;
    owned.push_back(photo);
    return nullptr;
}
