// Owner of the one saved player record: loads it at start, makes a new one on
// first run, changes currencies, progress and difficulty, and writes the whole
// record back as compact JSON under "USER_SAVE".
//
// Others read the record through GetPlayer, read-only; every change of it is
// one of the steps below, which changes all its fields and stores once.
// The reward and shortage pop-ups belong to the UI layer, which registers
// itself in `uiHooks`; without it the save model still works (headless).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/BoardRecord.h"
#include "core/data/Photo.h"
#include "core/data/Save.h"

class SaveModel {
public:
    // Pop-ups the save model opens on behalf of every screen.
    struct UiHooks {
        // The gold reward pop-up (GetGoldUI::Create): runs `onClosed` when it closes.
        std::function<void(int value, std::function<void()> onClosed)> openGetGoldUI;
        // The currency-shortage pop-up (GoldNotEnoughUI::Create); `pos` names the place.
        std::function<void(const std::string& pos)> openGoldNotEnoughUI;
    };
    static UiHooks uiHooks;

    // The board as the board model's snapshot hands it over.
    using BoardCell = BoardRecordCell;
    using Board = BoardRecord;

    // Where a stored record that could not be read as it was is kept: one that
    // is no JSON object, one with fields that had to take their defaults, one
    // stored as another kind than text, one read back from a damaged store.
    // A second goes to "USER_SAVE_BACKUP_2" and so on: no backup replaces
    // another; they are few and bounded (RecordBackups).
    static constexpr const char* KEY_BACKUP = "USER_SAVE_BACKUP";

    // The record's layout version. Kept beside the record, never inside it:
    // the stored JSON is read field by field and needs no version to be read.
    static constexpr int version = 1;
    // Where a save file would live: the folder "Save" in the player's data
    // folder, fixed at the first call of the run. The record is kept in the
    // preferences store; nothing writes or reads this path.
    static const std::string& SavePath();

    // The record, read-only: every change is one of the steps below.
    static const Save& GetPlayer();
    static void CreateSave();
    // Start-up load, after the configuration tables. The record is read field
    // by field (see Save::Read); an unclaimed win left by the last run is paid.
    static void DeSerialize();
    // Grants the default tile-image sets, refreshes the set lists, stores.
    static void CheckSave();
    static void ForceStorageSave();
    // Stores the record when the application quits or goes to the background,
    // so that changes that wait for the next save are never lost.
    static void OnApplicationPauseOrQuit();

    // A unit outside the range table's is refused (logged once) and the
    // stored one stays; an unchanged one does not store again.
    static void SetTimeUnit(float value);

    // Balances never go below 0 and saturate at the int maximum. A spend that
    // would go below 0 is refused: the balance stays, false is answered.
    static void AddGold(int value, bool showAnime = false, std::function<void()> callback = {});
    static bool UseGold(int value);
    static bool CheckGold(int value, bool needTip = false, const std::string& pos = "");
    static void AddGem(int value, bool showAnime = false, std::function<void()> callback = {});
    static bool UseGem(int value);
    static bool CheckGem(int value, bool needTip = false, const std::string& pos = "");
    static bool UseHint(int value);

    // Writing the sound and music switches stores; the notification and
    // vibration switches reach the store with the next save.
    static bool SoundSwith();
    static void SoundSwith(bool on);
    static bool MusicSwith();
    static void MusicSwith(bool on);
    static bool NotifySwitch();
    static void NotifySwitch(bool on);
    static bool VibrationSwitch();
    static void VibrationSwitch(bool on);

    // One level up; every second win in a row raises the difficulty (1 to 4).
    static void LevelUp();

    // ---- a won level ----
    // The board is clear: the level up (normal levels), the level's photo owned
    // and the gold it earned (the win screen's rule: score / 3 + seconds left / 8)
    // kept as an unclaimed win, all in one store. A run that ends before the
    // claim has the gold paid at its next start.
    //
    // The same store also makes the choice of the next game, so that a run
    // killed on the win screen starts the next level right: the next drawn
    // special photo while any is left (the snapshot stays SPECIAL with it as
    // its photo), else the reward level when the saved level is a multiple of
    // 5 and that reward level was not the one just completed, else the next
    // normal level with the photo `nextLevelPhoto` answers (asked after the
    // won photo is owned). The snapshot starts afresh unless a special photo
    // follows. What the win screen shows of it is kept for TakeShownWin.
    static void StoreWin(bool levelUp, int score, int secondsLeft,
                         const std::function<PhotoPtr()>& nextLevelPhoto = {});
    static int WinGold(int score, int secondsLeft);
    static int UnclaimedWinGold();
    // The win screen's claim: pays the unclaimed gold times `multiplier` and
    // clears it in one store; answers what was paid (0 when nothing was unclaimed).
    static int ClaimWin(int multiplier = 1);
    // The photo of the level in progress made owned (an earlier like or dislike
    // stays); the owned record, or null when the level has none. Does not store.
    static PhotoPtr GrantLevelPhoto();
    // Rewrites the board snapshot row by row (-1 for a cell without a tile)
    // with its bomb cell and seconds, the bomb cell -1 when the board holds
    // none; without a board the snapshot is stored empty.
    static void ResetItemList(const Board* itemList);
    static void ResetItemList(const Board& itemList) { ResetItemList(&itemList); }
    static void ClearCurrentLevel();
    static bool IsGalleryUnlock(int galleryId);
    // The owned record with the photo's ID when there is one (nothing changes);
    // otherwise appends this very record and answers null. Does not store.
    static PhotoPtr AddOwnPhotoIds(const PhotoPtr& photo);

    // ---- the lobby's steps ----
    // Each changes every field of its step and stores once, so that a run
    // killed at any moment has the step whole or not at all. A step that is
    // refused changes nothing.
    enum class Currency { Gold, Gem };
    // A draw of the special area: `cost` (0 for a free draw) paid in
    // `currency` and the drawn photos owned as drawn, not yet played
    // (Unknown); `guideStep` (UNKNOWN for none) recorded when missing.
    // Refused when the balance is short of the cost, or, as a bug, when the
    // draw is empty or holds a photo already owned; otherwise answers the photos.
    static std::optional<std::vector<PhotoPtr>> DrawPhotos(Currency currency, int cost,
                                                           const std::vector<PhotoPtr>& drawn,
                                                           GuideType guideStep = GuideType::UNKNOWN);
    // A tile-image set bought for `price` gold: unlocked and put in use.
    // Refused when the set is owned already or the gold is short.
    static bool BuyGallery(int galleryId, int price);
    // A tile-image set granted without a price: owned and in use.
    static void UnlockGallerySet(int galleryId);
    // The in-use list of tile-image sets becomes `inUse`, in one store.
    static void SetGallerySetsInUse(std::vector<int> inUse);
    // Gold and diamonds granted together (a store video's rewards, the debug panel).
    static void GrantCurrencies(int gold, int gem);
    // The reward pop-up for a gain already stored; `then` runs when it closes, or at once
    // (with a warning) when no pop-up can open.
    static void ShowGain(int value, std::function<void()> then);
    // An owned photo's like or dislike; false when no photo of that ID is owned.
    static bool SetPhotoStatus(int photoId, PhotoStatus status);
    // A guide step done; stores only when it was missing.
    static void RecordGuide(GuideType step);
    // The level in progress becomes a special level of `photo`, with
    // `guideStep` (UNKNOWN for none) recorded when missing.
    static void StartSpecialLevel(const PhotoPtr& photo, GuideType guideStep = GuideType::UNKNOWN);
    // The next level started from the lobby: it takes the lobby's level type
    // and photo, `nextPhoto` becoming that photo when the record has none.
    static void StartLobbyLevel(const PhotoPtr& nextPhoto);
    // The lobby shown: a special level in progress falls back to the lobby's
    // level type; without a photo for the next level `nextPhoto` becomes it,
    // owned. Stores only what changed.
    static void EnterLobby(const PhotoPtr& nextPhoto);
    // The debug panel's jump: `photos` owned, the level in progress cleared
    // and `level` made the next one.
    static void JumpToLevel(int level, const std::vector<PhotoPtr>& photos);

    // Forgets the record in memory (tests, debug panel).
    static void Reset();

    // ---- steps of play ----
    // Each changes every field of one step of a level and stores once, so a
    // kill leaves the step whole or absent. The game screen plays on its own
    // copy of the level; a step given that copy (`level`, null for a level the
    // record does not keep: a special level plays on a record of its own)
    // makes it the stored snapshot, with `board` row by row as ResetItemList
    // writes it (null: the snapshot's board stored empty).

    // What the win screen shows of the win StoreWin stored: the level won (the
    // saved level before a normal win's level up), its type and its photo.
    // Kept in memory only: a restarted run shows no win screen.
    struct ShownWin {
        int level = 0;
        GameLevelType type = GameLevelType::NORMAL;
        PhotoPtr photo;
    };
    // The win stored last, once; nothing when none was stored since.
    static std::optional<ShownWin> TakeShownWin();

    // The configuration row of a level, drawn with the record's difficulty and time unit.
    static LevelConfig LevelConfigFor(int level);
    // A level set up on its deal: its set, seed, seconds and score with the board.
    static void StoreLevelStart(const CurrentLevel* level, const Board& board);
    // A match: the board after it and the level's score with the match's stars,
    // which may still be flying.
    static void StoreMatch(const CurrentLevel* level, const Board* board);
    // A revive: the new countdown's seconds, the score and the board.
    static void StoreRevive(const CurrentLevel* level, const Board& board);
    // A prop paid in gold with the board it made (a shuffle's deal, a new tile
    // set). Refused, changing nothing, when the gold is short.
    static bool StoreProp(int price, const CurrentLevel* level, const Board& board);
    // Seconds left on the running countdown, and on the bomb tile.
    static void StoreLevelSeconds(int seconds);
    static void StoreBombSeconds(int seconds);
    // The level is played again on a fresh board: the snapshot no longer resumes.
    static void StoreRestart();
    // A lost level: a fresh snapshot, the winning streak 0 and the difficulty
    // two steps lower (1, 2, 3 give 1; 4 gives 2).
    static void StoreLoss();
    // The reward level's offer taken: the guide step recorded, `photo` (when
    // there is one) the level's photo, the offer shown for this level.
    static void StoreRewardLevelStart(const PhotoPtr& photo);
    // The tutorial, or the how-to-play guide, has been shown.
    static void StoreTutorialDone();
    static void StoreBombGuideShown();
    // The won photo's like or dislike.
    static void StoreWonPhotoStatus(const PhotoPtr& photo, PhotoStatus status);

private:
    // Tests set up a record through this door; nothing else may write it.
    friend struct SaveModelTestAccess;
    // Unset until DeSerialize, GetPlayer or CreateSave.
    static std::optional<Save> player;
    // The record to change, made when there is none; the steps' own door.
    static Save& Player();

    static void KeepBackup(const std::string& text);
    static void PayUnclaimedWin();

    // ---- steps of play ----
    static std::optional<ShownWin> shownWin;
    // The board into a snapshot, as ResetItemList describes; stores nothing.
    static void WriteBoard(CurrentLevel& level, const Board* itemList);
    // `level` and `board` made the stored snapshot; stores nothing.
    static void TakeLevel(const CurrentLevel* level, const Board* board);
    // The next game after a win of `wonLevel`; stores nothing.
    static void ChooseNextGame(int wonLevel, const std::function<PhotoPtr()>& nextLevelPhoto);
};
