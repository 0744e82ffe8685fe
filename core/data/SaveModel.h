// Owner of the one saved player record: loads it at start, makes a new one on
// first run, changes currencies, progress and difficulty, and writes the whole
// record back as compact JSON under "USER_SAVE".
//
// Screens read and change `player` directly and then call ForceStorageSave.
// The reward and shortage pop-ups belong to the UI layer, which registers
// itself in `uiHooks`; without it the save model still works (headless).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

    // One cell of the board as the game screen hands it to ResetItemList.
    struct BoardCell {
        bool hasItem = false;
        int itemType = -1;
        bool isBomb = false;
        float bombSeconds = 0.0f;  // seconds left on the bomb tile
    };
    using Board = std::vector<std::vector<BoardCell>>;

    // Where a stored record that could not be read as it was is kept: one that
    // is no JSON object, one with fields that had to take their defaults, one
    // stored as another kind than text, one read back from a damaged store.
    // A second goes to "USER_SAVE_BACKUP_2" and so on: no backup replaces
    // another; they are few and bounded (RecordBackups).
    static constexpr const char* KEY_BACKUP = "USER_SAVE_BACKUP";

    // Unset until DeSerialize, GetPlayer or CreateSave.
    static std::optional<Save> player;

    // The record's layout version. Kept beside the record, never inside it:
    // the stored JSON is read field by field and needs no version to be read.
    static constexpr int version = 1;
    // Where a save file would live: the folder "Save" in the player's data
    // folder, fixed at the first call of the run. The record is kept in the
    // preferences store; nothing writes or reads this path.
    static const std::string& SavePath();

    static Save& GetPlayer();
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
    static void StoreWin(bool levelUp, int score, int secondsLeft);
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

    // Forgets the record in memory (tests, debug panel).
    static void Reset();

private:
    static void KeepBackup(const std::string& text);
    static void PayUnclaimedWin();
};
