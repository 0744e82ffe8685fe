// The saved player record's owner: load, first run, currencies, progress, storing.
#include "core/data/SaveModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/data/Balances.h"
#include "core/data/Config.h"
#include "core/data/Guid.h"
#include "core/data/LocalSave.h"
#include "core/data/RecordBackups.h"
#include "core/data/ValueTable.h"
#include "core/util/JsonExtention.h"
#include "engine/base/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"

// Keeps one player record in memory and writes it back whole after a change. Methods reach it
// through Player(), which makes and stores a new record when none is loaded, so DeSerialize has to
// run before them or the stored record is written over. The usual path is to change fields through
// the reference, call ForceStorageSave once, then open a pop-up if one is asked for. A won level
// is paid in two stages: StoreWin adds its gold to unclaimedWinGold, and ClaimWin, or
// PayUnclaimedWin at the next load, moves it to the balance.
SaveModel::UiHooks SaveModel::uiHooks;
std::optional<Save> SaveModel::player;

namespace {

using balances::Add;
using balances::Saturate;

// A spend that would end below 0 is refused and leaves the balance as it was.
bool Use(int& balance, int value, const char* refusalLine) {
    // `balance` refers to a field of the record itself, so the save below already sees the new
    // amount. A refusal returns before the save, so nothing is written for it.
    if (!balances::Spend(balance, value)) {
        engine::LogInfo(refusalLine);
        return false;
    }
    SaveModel::ForceStorageSave();
    return true;
}

// One level on; every second win in a row raises the difficulty, within 1 to 4.
void StepLevel(Save& save) {
    // Widened to 64 bits before the addition: at the int maximum a plain + 1 would overflow, while
    // Saturate brings the result back into int range.
    save.level = Saturate(std::int64_t(save.level) + 1);
    save.winningStreak = Saturate(std::int64_t(save.winningStreak) + 1);
    // A streak going from 1 to 2 moves difficulty 2 to 3; going from 2 to 3 leaves it alone. The
    // inner min caps the id at 4 before 1 is added, so a huge stored id cannot overflow, and the
    // outer clamp lifts ids below 1: -3 becomes -2, then 1.
    if (save.winningStreak % 2 == 0) save.curDiffId = std::clamp(std::min(save.curDiffId, 4) + 1, 1, 4);
}

// Only compares and, on a shortage, tells the player; nothing is reserved. The spend that follows
// checks the balance again through Use, so its own answer is the one that counts.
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

void ShowGainIf(int value, bool showAnime, std::function<void()> callback) {
    if (showAnime) {
        SaveModel::ShowGain(value, std::move(callback));
        return;
    }
    // Calling an empty std::function throws, and the callback is empty by default, hence the test.
    if (callback) callback();
}

}  // namespace

// ---- the record ----

const Save& SaveModel::GetPlayer() { return Player(); }

Save& SaveModel::Player() {
    if (!player) CreateSave();
    return *player;
}

void SaveModel::CreateSave() {
    Save fresh;
    fresh.name = NewGuidText();
    // The record is set before CheckSave runs, because CheckSave calls Player(): with `player`
    // still unset that would come back to CreateSave without end.
    player = std::move(fresh);
    CheckSave();
}

namespace {

std::string KindName(engine::Prefs::Kind kind) {
    switch (kind) {
        case engine::Prefs::Kind::Int: return "an int";
        case engine::Prefs::Kind::Float: return "a float";
        case engine::Prefs::Kind::Unreadable: return "an unreadable value";
        default: return "text";
    }
}

// The record's size and the fields a bug report needs; never the record, which holds the install id.
void LogRecordSummary(const Save& save, std::size_t bytes) {
    engine::LogInfo("USER_SAVE: " + std::to_string(bytes) + " bytes; level " + std::to_string(save.level) + ", gold " +
                    std::to_string(save.gold) + ", gem " + std::to_string(save.gem) + ", hint " +
                    std::to_string(save.hint) + ", " + std::to_string(save.ownPhotoIds.size()) + " photos owned" +
                    (save.unclaimedWinGold > 0 ? ", an unclaimed win of " + std::to_string(save.unclaimedWinGold) +
                                                     " gold"
                                               : std::string()));
}

}  // namespace

void SaveModel::DeSerialize() {
    // The kind is looked at first so that a value stored as a number or in an unreadable form is
    // backed up and reported, instead of being treated as a first run.
    const auto kind = engine::Prefs::KindOf(LocalSave::KEY_LOCAL_SAVE_USER);
    if (kind != engine::Prefs::Kind::None && kind != engine::Prefs::Kind::String) {
        KeepBackup(engine::Prefs::AsText(LocalSave::KEY_LOCAL_SAVE_USER).value_or(""));
        engine::LogError("USER_SAVE is stored as " + KindName(kind) +
                         ", not as text; it is kept under a backup key and a new record starts");
        player.reset();
        CreateSave();
        return;
    }
    const std::string text = LocalSave::LoadUser();
    if (text.empty()) {
        engine::LogInfo("USER_SAVE: none stored; a new record starts");
        // A record already in memory is kept and stored here; a new one is made only when there is
        // none.
        Player();
        ForceStorageSave();
        return;
    }
    // Remembers that this text has its backup, so a damaged store whose text also fails to parse
    // or needs repairs does not use up a second backup key.
    bool backedUp = false;
    if (engine::Prefs::LastOpen().damaged) {
        // Read back from a damaged store: kept as it was read before anything is repaired.
        KeepBackup(text);
        backedUp = true;
    }
    // Parsed into a local, so a text that fails halfway never leaves a half-filled record in
    // `player`.
    Save loaded;
    std::string error;
    std::vector<std::string> repairs;
    if (!Save::Parse(text, loaded, error, &repairs)) {
        if (!backedUp) KeepBackup(text);
        engine::LogError("USER_SAVE cannot be read (" + error + "); it is kept under a backup key and a new record starts");
        player.reset();
        CreateSave();
        return;
    }
    for (const auto& repair : repairs) engine::LogWarning(repair + "; the default is used");
    // A repaired record is still used, but the text it came from has to be kept now: CheckSave at
    // the end stores the repaired version in its place.
    if (!repairs.empty() && !backedUp) KeepBackup(text);
    if (loaded.name.empty()) {
        loaded.name = NewGuidText();
        engine::LogWarning("USER_SAVE has no install id; a new one is made");
    }
    LogRecordSummary(loaded, text.size());
    // The order matters: PayUnclaimedWin works on `player`, so it must be set first, and CheckSave
    // then stores the payment and the gallery additions in one write. A run killed before that
    // write still finds the win unpaid at its next start, so it is paid exactly once.
    player = std::move(loaded);
    PayUnclaimedWin();
    CheckSave();
}

void SaveModel::KeepBackup(const std::string& text) {
    const std::string key = RecordBackups::Keep(KEY_BACKUP, text);
    if (!key.empty()) engine::LogWarning("The stored USER_SAVE is kept as it was under " + key);
}

void SaveModel::CheckSave() {
    Save& save = Player();
    const auto& common = Config::Instance().commonNode();
    std::vector<int> defaultGallery;
    if (const auto* node = JsonExtention::GetNode(common, "defaultGallery")) {
        // Entries that are not integers are skipped; a missing node or one that is not an array
        // leaves the list empty, and then no set is added below.
        if (node->is_array()) {
            for (const auto& id : *node)
                if (id.is_number_integer()) defaultGallery.push_back(JsonExtention::ToInt(&id));
        } else {
            engine::LogWarning("The jsondata is not int list:defaultGallery");
        }
    }
    const int minGalleryCount = JsonExtention::GetInt(common, "minGalleryCount", true, 0);

    auto contains = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // Each default set becomes owned, but is put in use only while fewer than minGalleryCount are.
    // With a minimum of 2, set 7 in use and defaults 1, 2, 3: all three become owned, 1 joins 7 in
    // use, and 2 and 3 do not. Nothing is ever removed, so running this again adds no duplicates.
    for (int id : defaultGallery) {
        if (!contains(save.galleryIds, id)) save.galleryIds.push_back(id);
        // The size is cast to int because in an unsigned comparison a negative minimum would turn
        // into a huge one and put every default set in use.
        if (int(save.currentGalleryIds.size()) < minGalleryCount && !contains(save.currentGalleryIds, id))
            save.currentGalleryIds.push_back(id);
    }
    ForceStorageSave();
}

void SaveModel::ForceStorageSave() { LocalSave::SaveUser(Player().ToText()); }

void SaveModel::OnApplicationPauseOrQuit() {
    // Without this test, a pause before the record is loaded would make ForceStorageSave create a
    // fresh one and write it over the stored one.
    if (player) ForceStorageSave();
}

const std::string& SaveModel::SavePath() {
    static const std::string path = (engine::DataDir::Get() / "Save").string();
    return path;
}

// The stored text is not touched. Unless DeSerialize runs next, the first access makes a new
// record and stores that.
void SaveModel::Reset() {
    player.reset();
    shownWin.reset();
}

void SaveModel::SetTimeUnit(float value) {
    // Whoever calls, a unit the stored record would refuse never gets in: the last good one stays.
    if (!ValueTable::Admit(values::kTimeUnit, "USER_SAVE.timeUnit", value, "SetTimeUnit")) return;
    if (Player().timeUnit == value) return;
    Player().timeUnit = value;
    ForceStorageSave();
}

// ---- currencies ----

void SaveModel::ShowGain(int value, std::function<void()> then) {
    if (uiHooks.openGetGoldUI) {
        uiHooks.openGetGoldUI(value, std::move(then));
        return;
    }
    // Without the pop-up the caller's action must still run.
    engine::LogWarning("GetGoldUI is not available");
    if (then) then();
}

void SaveModel::AddGold(int value, bool showAnime, std::function<void()> callback) {
    // Added and stored before the pop-up opens, so a run that ends while it is showing keeps the
    // gold.
    Add(Player().gold, value);
    ForceStorageSave();
    ShowGainIf(value, showAnime, std::move(callback));
}

bool SaveModel::UseGold(int value) { return Use(Player().gold, value, "金币为负数"); }

bool SaveModel::CheckGold(int value, bool needTip, const std::string& pos) {
    return Check(Player().gold, value, needTip, pos);
}

void SaveModel::AddGem(int value, bool showAnime, std::function<void()> callback) {
    Add(Player().gem, value);
    ForceStorageSave();
    ShowGainIf(value, showAnime, std::move(callback));
}

bool SaveModel::UseGem(int value) { return Use(Player().gem, value, "金币为负数"); }

bool SaveModel::CheckGem(int value, bool needTip, const std::string& pos) {
    return Check(Player().gem, value, needTip, pos);
}

bool SaveModel::UseHint(int value) { return Use(Player().hint, value, "提示道具数据量为负数"); }

// ---- switches ----

bool SaveModel::SoundSwith() { return Player().soundSwitch; }
void SaveModel::SoundSwith(bool on) {
    Player().soundSwitch = on;
    ForceStorageSave();
}
bool SaveModel::MusicSwith() { return Player().musicSwitch; }
void SaveModel::MusicSwith(bool on) {
    Player().musicSwitch = on;
    ForceStorageSave();
}
bool SaveModel::NotifySwitch() { return Player().notifySwitch; }
void SaveModel::NotifySwitch(bool on) { Player().notifySwitch = on; }
bool SaveModel::VibrationSwitch() { return Player().vibrationSwitch; }
void SaveModel::VibrationSwitch(bool on) { Player().vibrationSwitch = on; }

// ---- progress ----

void SaveModel::LevelUp() {
    // StoreWin calls StepLevel itself rather than this method, since the store below would write
    // the new level without the rest of the win.
    StepLevel(Player());
    ForceStorageSave();
}

// ---- a won level ----

int SaveModel::WinGold(int score, int secondsLeft) { return std::max(0, score) / 3 + std::max(0, secondsLeft) / 8; }

PhotoPtr SaveModel::GrantLevelPhoto() {
    Save& save = Player();
    const PhotoPtr won = save.currentLevel ? save.currentLevel->curPhoto : nullptr;
    if (!won) return nullptr;
    // AddOwnPhotoIds both looks up and appends. An answer is the record owned earlier, possibly
    // another object with the same ID; null here means `won` was just appended, not that something
    // failed.
    if (PhotoPtr owned = AddOwnPhotoIds(won)) {
        // Won before: its like or dislike stays; only a photo not yet won becomes owned.
        if (owned->Status == PhotoStatus::Unknown) owned->Status = PhotoStatus::Own;
        return owned;
    }
    // The owned list holds this same shared object, so the mark set here is in the record too.
    won->Status = PhotoStatus::Own;
    return won;
}

// The steps depend on their order. The level goes up first; the won level's type and photo are
// read next, because ChooseNextGame may replace the snapshot they come from. Winning level 7
// normally raises the saved level to 8 and shows 8 - 1 = 7. A score of 100 with 20 seconds left
// owes 33 + 2 = 35 gold, each division rounding down by itself.
void SaveModel::StoreWin(bool levelUp, int score, int secondsLeft, const std::function<PhotoPtr()>& nextLevelPhoto) {
    Save& save = Player();
    if (levelUp) StepLevel(save);
    ShownWin won;
    won.type = save.currentLevel ? save.currentLevel->CurGameLevelType : GameLevelType::NORMAL;
    // A normal win has raised the saved level already; the others leave it.
    won.level = won.type == GameLevelType::NORMAL ? save.level - 1 : save.level;
    won.photo = GrantLevelPhoto();
    if (!won.photo) engine::LogWarning("The won level has no photo to grant");
    // Added, never replaced: an earlier win not yet paid stays owed.
    Add(save.unclaimedWinGold, WinGold(score, secondsLeft));
    ChooseNextGame(won.level, nextLevelPhoto);
    shownWin = std::move(won);
    ForceStorageSave();
}

int SaveModel::UnclaimedWinGold() { return Player().unclaimedWinGold; }

int SaveModel::ClaimWin(int multiplier) {
    Save& save = Player();
    if (save.unclaimedWinGold <= 0) return 0;
    // Multiplied in 64 bits so that a large win cannot overflow before it is saturated. 35 gold
    // times 3 pays 105; a multiplier of 0 or less counts as 1.
    const int amount = Saturate(std::int64_t(save.unclaimedWinGold) * std::max(1, multiplier));
    Add(save.gold, amount);
    // Cleared before the single store, so a second claim finds nothing and answers 0.
    save.unclaimedWinGold = 0;
    ForceStorageSave();
    return amount;
}

void SaveModel::PayUnclaimedWin() {
    Save& save = Player();
    if (save.unclaimedWinGold <= 0) return;
    engine::LogInfo("USER_SAVE: the last run ended before its win was claimed; " +
                    std::to_string(save.unclaimedWinGold) + " gold is paid now");
    Add(save.gold, save.unclaimedWinGold);
    save.unclaimedWinGold = 0;
    // CheckSave, which follows, stores it.
}

void SaveModel::ResetItemList(const Board* itemList) {
    WriteBoard(*Player().currentLevel, itemList);
    ForceStorageSave();
}

void SaveModel::WriteBoard(CurrentLevel& level, const Board* itemList) {
    level.itemTypeList.clear();
    // A board without a bomb keeps no bomb cell, so a bomb that went off never
    // comes back armed on resume.
    level.bobmPos = -1;
    if (itemList) {
        for (const auto& row : *itemList) {
            for (const auto& cell : row) {
                // Each cell adds one entry, tile or not, so an index in the list is the cell's
                // place counted row by row.
                level.itemTypeList.push_back(cell.hasItem ? cell.itemType : -1);
                if (cell.isBomb) {
                    // Taken after the push, so the last index is this cell: on rows of 3, the
                    // middle cell of the second row is the fifth entry and gives 4. With several
                    // bomb cells the last one stays.
                    level.bobmPos = int(level.itemTypeList.size()) - 1;
                    const double seconds = std::floor(double(cell.bombSeconds));
                    // NaN is sorted out first because clamp lets it through and converting it to
                    // an integer is undefined. The clamp does the same for infinities and values
                    // beyond int range; 12.9 seconds are stored as 12.
                    level.bobmTime = std::isnan(seconds) ? 0 : Saturate(std::int64_t(std::clamp(seconds, -2147483648.0, 2147483647.0)));
                }
            }
        }
    }
}

void SaveModel::ClearCurrentLevel() {
    Save& save = Player();
    // A new object rather than a cleared one: whoever still holds the old level keeps it
    // unchanged.
    save.currentLevel = std::make_shared<CurrentLevel>();
    save.ShownRewardsLevel = false;
    ForceStorageSave();
}

bool SaveModel::IsGalleryUnlock(int galleryId) {
    const auto& ids = Player().galleryIds;
    return std::find(ids.begin(), ids.end(), galleryId) != ids.end();
}

PhotoPtr SaveModel::AddOwnPhotoIds(const PhotoPtr& photo) {
    // Null is also the answer after a successful append, so a caller that needs to tell the two
    // apart checks its photo beforehand, as GrantLevelPhoto does.
    if (!photo) {
        engine::LogWarning("AddOwnPhotoIds without a photo");
        return nullptr;
    }
    auto& owned = Player().ownPhotoIds;
    for (const auto& own : owned)
        if (own && own->ID == photo->ID) return own;
    owned.push_back(photo);
    return nullptr;
}
