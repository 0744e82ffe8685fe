// The save model's steps of play: each stores the record once with every
// field of its step, a step of a level the record does not keep stores
// nothing, and a prop short of gold changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CoreTestSupport.h"
#include "core/data/Config.h"
#include "core/data/LocalSave.h"
#include "core/data/SaveModel.h"
#include "tests/support/SaveModelTestAccess.h"

namespace {

// Runs the play-time stores of SaveModel against a real stored record and reads the result back as
// text through LocalSave and Save::Parse. SetUp loads the tables and then the record. Tests put
// the live record into a known state, run a step inside WritesOf to count its writes, and compare
// what Stored parses. SaveModel keeps one record for all callers, so state left by one step
// reaches the next unless the slot is replaced.
class SaveModelPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Config::Instance().Init());
        // Loads the record now, so that a write made by loading it falls outside the counts taken
        // later by WritesOf.
        SaveModel::GetPlayer();
    }

    static Save Stored() {
        Save s;
        std::string error;
        EXPECT_TRUE(Save::Parse(LocalSave::LoadUser(), s, error)) << error;
        return s;
    }
    // The record's writes that `step` makes.
    static long long WritesOf(const std::function<void()>& step) {
        // The total only grows, so the difference belongs to `step` alone, whatever was written
        // before it.
        const long long before = LocalSave::UserWriteTotals().count;
        step();
        return LocalSave::UserWriteTotals().count - before;
    }
    static PhotoPtr MakePhoto(int id) {
        auto p = std::make_shared<Photo>();
        p->ID = id;
        p->Category = PhotoCategory::REWARDS;
        return p;
    }

    // A member is built before SetUp runs, so the tables are in place when Config reads them.
    coretest::TableFolder tables_{coretest::SmallTables()};
};

using Cell = SaveModel::BoardCell;

TEST_F(SaveModelPlayTest, each_step_stores_once_with_every_field_it_changes) {
    // These values differ from a fresh snapshot's (star 0, galleryId -1, levelRemainTime -1), so a
    // field that a step forgets to copy shows up in the check.
    CurrentLevel level;
    level.level = 7;
    level.star = 23;
    level.galleryId = 2;
    level.dealSeed = 99;
    level.levelRemainTime = 118;
    // Cells are numbered row by row. The bomb in row 1, column 0 of this two-column board gets
    // position 1 * 2 + 0 = 2, and its 9.5 seconds are stored as 9.
    const SaveModel::Board board = {{Cell{}, Cell{true, 4}}, {Cell{true, 4, true, 9.5f}, Cell{}}};
    const auto photo = MakePhoto(301);

    struct Case {
        const char* name;
        std::function<void()> step;
        std::function<void(const Save&)> check;
    } cases[] = {
        {"level start", [&] { SaveModel::StoreLevelStart(&level, board); },
         [](const Save& s) {
             EXPECT_EQ(s.currentLevel->level, 7);
             EXPECT_EQ(s.currentLevel->galleryId, 2);
             EXPECT_EQ(s.currentLevel->dealSeed, 99);
             EXPECT_EQ(s.currentLevel->itemTypeList, (std::vector<int>{-1, 4, 4, -1}));
             EXPECT_EQ(s.currentLevel->bobmPos, 2);
             EXPECT_EQ(s.currentLevel->bobmTime, 9);
         }},
        {"match", [&] { SaveModel::StoreMatch(&level, &board); },
         [](const Save& s) {
             EXPECT_EQ(s.currentLevel->star, 23);
             EXPECT_EQ(s.currentLevel->itemTypeList.size(), 4u);
         }},
        {"revive", [&] { SaveModel::StoreRevive(&level, board); },
         [](const Save& s) { EXPECT_EQ(s.currentLevel->levelRemainTime, 118); }},
        {"prop", [&] { EXPECT_TRUE(SaveModel::StoreProp(120, &level, board)); },
         [](const Save& s) {
             // A fresh record holds 300 gold, and 300 - 120 = 180.
             EXPECT_EQ(s.gold, 180);
             EXPECT_EQ(s.currentLevel->itemTypeList.size(), 4u);
         }},
        {"countdown seconds", [] { SaveModel::StoreLevelSeconds(57); },
         [](const Save& s) { EXPECT_EQ(s.currentLevel->levelRemainTime, 57); }},
        {"bomb seconds", [] { SaveModel::StoreBombSeconds(31); },
         [](const Save& s) { EXPECT_EQ(s.currentLevel->bobmTime, 31); }},
        {"restart", [] { SaveModel::StoreRestart(); }, [](const Save& s) { EXPECT_EQ(s.currentLevel->level, -1); }},
        {"reward level start", [&] { SaveModel::StoreRewardLevelStart(photo); },
         [](const Save& s) {
             EXPECT_TRUE(s.HasGuide(GuideType::REWARD_LEVEL_PLAY));
             EXPECT_TRUE(s.ShownRewardsLevel);
             // The stop leaves only this lambda, but it comes before the null pointers would be
             // followed.
             ASSERT_TRUE(s.curPhoto && s.currentLevel->curPhoto);
             EXPECT_EQ(s.curPhoto->ID, 301);
             EXPECT_EQ(s.currentLevel->curPhoto->ID, 301);
         }},
        {"tutorial done", [] { SaveModel::StoreTutorialDone(); }, [](const Save& s) { EXPECT_TRUE(s.guide); }},
        {"bomb guide shown", [] { SaveModel::StoreBombGuideShown(); }, [](const Save& s) { EXPECT_TRUE(s.bobmGuide); }},
        {"won photo marked", [] {
             // The photo has to be in the owned list before it can be marked. The push changes
             // memory only, so the step still counts one write.
             auto won = MakePhoto(302);
             TestPlayer().ownPhotoIds.push_back(won);
             SaveModel::StoreWonPhotoStatus(won, PhotoStatus::Heart);
         },
         [](const Save& s) {
             ASSERT_FALSE(s.ownPhotoIds.empty());
             EXPECT_EQ(s.ownPhotoIds.back()->Status, PhotoStatus::Heart);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh record. Without this, the gold spent by "prop" or the
        // photos of the reward level would carry over into later checks.
        SaveModelTestAccess::Slot() = Save{};
        EXPECT_EQ(WritesOf(c.step), 1);
        c.check(Stored());
    }
}

TEST_F(SaveModelPlayTest, a_lost_level_clears_the_snapshot_ends_the_streak_and_lowers_the_difficulty_in_one_store) {
    // The expected values follow difficulty minus two with a floor of 1: 4 gives 2, while 3, 2 and
    // 1 give 1.
    const struct {
        int difficulty;
        int after;
    } cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        SaveModelTestAccess::Slot() = Save{};
        Save& save = TestPlayer();
        save.curDiffId = c.difficulty;
        save.winningStreak = 3;
        save.ShownRewardsLevel = true;
        save.currentLevel->itemTypeList = {-1, 4, 4, -1};
        // One write means the stored record never holds half of a loss, such as a cleared board
        // with the streak still running.
        EXPECT_EQ(WritesOf([] { SaveModel::StoreLoss(); }), 1);
        const Save s = Stored();
        EXPECT_EQ(s.curDiffId, c.after);
        EXPECT_EQ(s.winningStreak, 0);
        EXPECT_FALSE(s.ShownRewardsLevel);
        EXPECT_TRUE(s.currentLevel->itemTypeList.empty());
    }
}

TEST_F(SaveModelPlayTest, steps_of_a_level_the_record_does_not_keep_and_a_prop_short_of_gold_change_nothing) {
    Save& save = TestPlayer();
    // 100 gold is too little for the prop at 120 and enough for the one at 30.
    save.gold = 100;
    save.currentLevel->itemTypeList = {-1, 5, 5, -1};
    save.currentLevel->star = 4;
    // Stores the direct edits above, so the final read back compares against them.
    SaveModel::ForceStorageSave();
    CurrentLevel level;
    // Star 50 and the empty board differ from the stored snapshot, so copying them in spite of a
    // refusal would be noticed.
    level.star = 50;
    const SaveModel::Board board = {{Cell{}, Cell{}}, {Cell{}, Cell{}}};

    EXPECT_EQ(WritesOf([&] { SaveModel::StoreMatch(nullptr, &board); }), 0);
    EXPECT_EQ(WritesOf([&] { SaveModel::StoreRevive(nullptr, board); }), 0);
    EXPECT_EQ(WritesOf([&] { EXPECT_FALSE(SaveModel::StoreProp(120, &level, board)); }), 0);
    // Read from memory: with no write made, a wrong change there would not appear in the stored
    // text.
    EXPECT_EQ(SaveModel::GetPlayer().gold, 100);
    EXPECT_EQ(SaveModel::GetPlayer().currentLevel->star, 4) << "a refused prop leaves the snapshot";

    // A special level's prop pays its price and leaves the stored snapshot.
    EXPECT_EQ(WritesOf([&] { EXPECT_TRUE(SaveModel::StoreProp(30, nullptr, board)); }), 1);
    const Save s = Stored();
    EXPECT_EQ(s.gold, 70);
    EXPECT_EQ(s.currentLevel->itemTypeList, (std::vector<int>{-1, 5, 5, -1}));
    EXPECT_EQ(s.currentLevel->star, 4);
}

TEST_F(SaveModelPlayTest, a_reward_level_started_without_a_photo_keeps_the_photo_it_has) {
    Save& save = TestPlayer();
    save.curPhoto = MakePhoto(7);
    // Both fields share one photo in memory but are read back as two objects, hence the two ID
    // checks below.
    save.currentLevel->curPhoto = save.curPhoto;
    SaveModel::StoreRewardLevelStart(nullptr);
    const Save s = Stored();
    ASSERT_TRUE(s.curPhoto && s.currentLevel->curPhoto);
    EXPECT_EQ(s.curPhoto->ID, 7);
    EXPECT_EQ(s.currentLevel->curPhoto->ID, 7);
    EXPECT_TRUE(s.ShownRewardsLevel);
}

}  // namespace
