// The save model's steps of play: each changes every field of one step of a
// level and stores the record once.
#include <algorithm>

#include "core/data/Balances.h"
#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "engine/base/Log.h"

// Applies steps of play to the player's one record, shared by every function here. Progress inside
// a level lives in the record's currentLevel snapshot, created on demand by Snapshot and
// overwritten from the running level by TakeLevel. The Store functions change the record first and
// call ForceStorageSave last, so one write carries the whole step. ChooseNextGame and TakeLevel
// only change memory and leave the write to their caller. shownWin is held apart from the record
// and is handed out once.
std::optional<SaveModel::ShownWin> SaveModel::shownWin;

namespace {

CurrentLevel& Snapshot(Save& save) {
    if (!save.currentLevel) save.currentLevel = std::make_shared<CurrentLevel>();
    return *save.currentLevel;
}

}  // namespace

std::optional<SaveModel::ShownWin> SaveModel::TakeShownWin() {
    // Moving from an optional leaves it engaged with a moved-from value, so the reset below is
    // what makes a second call return nothing.
    std::optional<ShownWin> won = std::move(shownWin);
    shownWin.reset();
    return won;
}

// Replaces the whole snapshot. The board is written after the copy, because the assignment would
// overwrite it otherwise. A null level leaves the snapshot as it was, whatever the board.
void SaveModel::TakeLevel(const CurrentLevel* level, const Board* board) {
    if (!level) return;
    CurrentLevel& stored = Snapshot(Player());
    stored = *level;
    WriteBoard(stored, board);
}

void SaveModel::ChooseNextGame(int wonLevel, const std::function<PhotoPtr()>& nextLevelPhoto) {
    Save& save = Player();
    // Read before the snapshot is replaced below; the type played is known only from the old one.
    // Snapshot also makes sure currentLevel is not null for the special branch.
    const GameLevelType played = Snapshot(save).CurGameLevelType;
    if (played == GameLevelType::SPECIAL) {
        // While special photos are left to win, the same snapshot goes on with the next photo, and
        // neither the reward flags nor the next level type change.
        if (auto left = save.SpecialPhotosToWin(); !left.empty()) {
            save.currentLevel->curPhoto = left.front();
            return;
        }
    }
    if (played == GameLevelType::REWARDS) save.LastCompletedRewardsLevel = wonLevel;
    save.currentLevel = std::make_shared<CurrentLevel>();
    save.ShownRewardsLevel = false;
    // With save.level 10 and 5 as the last completed reward level, winning level 10 makes a reward
    // level due. After a reward level the line above has just stored wonLevel, so the test fails
    // and a normal level follows.
    const bool rewardDue = save.level % 5 == 0 && save.LastCompletedRewardsLevel != wonLevel;
    save.CurGameLevelType = rewardDue ? GameLevelType::REWARDS : GameLevelType::NORMAL;
    save.curPhoto = nextLevelPhoto ? nextLevelPhoto() : nullptr;
}

// The result depends on the player's current difficulty and time unit as well as the number, so
// the same level can be configured differently after StoreLoss has lowered curDiffId.
LevelConfig SaveModel::LevelConfigFor(int level) {
    const Save& player = GetPlayer();
    return Config::Instance().GetLevelConfigByLevel(level, player.curDiffId, player.timeUnit);
}

// A null level still stores the record here, unlike in StoreMatch and StoreRevive, which return
// without a write.
void SaveModel::StoreLevelStart(const CurrentLevel* level, const Board& board) {
    TakeLevel(level, &board);
    ForceStorageSave();
}

void SaveModel::StoreMatch(const CurrentLevel* level, const Board* board) {
    // A special level's matches change nothing the record keeps.
    if (!level) return;
    TakeLevel(level, board);
    ForceStorageSave();
}

void SaveModel::StoreRevive(const CurrentLevel* level, const Board& board) {
    if (!level) return;
    TakeLevel(level, &board);
    ForceStorageSave();
}

bool SaveModel::StoreProp(int price, const CurrentLevel* level, const Board& board) {
    Save& save = Player();
    // Payment comes first, so a refused one returns before the snapshot is touched or anything is
    // stored. A negative price counts as 0 and cannot add gold.
    if (!balances::Spend(save.gold, std::max(0, price))) {
        engine::LogInfo("金币为负数");
        return false;
    }
    // The gold spent and the level after the prop go out in the same write.
    TakeLevel(level, &board);
    ForceStorageSave();
    return true;
}

void SaveModel::StoreLevelSeconds(int seconds) {
    Snapshot(Player()).levelRemainTime = seconds;
    ForceStorageSave();
}

void SaveModel::StoreBombSeconds(int seconds) {
    Snapshot(Player()).bobmTime = seconds;
    ForceStorageSave();
}

// Only the snapshot's level number becomes -1. Its board and other fields stay, and so does the
// player's own level.
void SaveModel::StoreRestart() {
    Snapshot(Player()).level = -1;
    ForceStorageSave();
}

void SaveModel::StoreLoss() {
    Save& save = Player();
    save.currentLevel = std::make_shared<CurrentLevel>();
    save.ShownRewardsLevel = false;
    save.winningStreak = 0;
    // A loss lowers the difficulty by two steps, but not below 1: 4 becomes 2, 3 becomes 1, and 2
    // gives 0, which the next line lifts to 1.
    save.curDiffId = std::min(save.curDiffId - 2, 4);
    if (save.curDiffId < 2) save.curDiffId = 1;
    ForceStorageSave();
}

void SaveModel::StoreRewardLevelStart(const PhotoPtr& photo) {
    Save& save = Player();
    // The check keeps the guide from being listed twice when a reward level is started again.
    if (!save.HasGuide(GuideType::REWARD_LEVEL_PLAY)) save.guideTypes.push_back(GuideType::REWARD_LEVEL_PLAY);
    // Without a reward photo the level keeps the photo it has.
    if (photo) {
        Snapshot(save).curPhoto = photo;
        save.curPhoto = photo;
    }
    // Stays set until ChooseNextGame moves on to a new level or StoreLoss clears it.
    save.ShownRewardsLevel = true;
    ForceStorageSave();
}

void SaveModel::StoreTutorialDone() {
    Player().guide = true;
    ForceStorageSave();
}

void SaveModel::StoreBombGuideShown() {
    Player().bobmGuide = true;
    ForceStorageSave();
}

void SaveModel::StoreWonPhotoStatus(const PhotoPtr& photo, PhotoStatus status) {
    if (photo) SetPhotoStatus(photo->ID, status);
}
