// The save model: first run, loading, corrupt records, currencies, switches,
// progress, board snapshots and owned photos.
#include <gtest/gtest.h>

#include <limits>

#include "CoreTestSupport.h"
#include "core/data/Config.h"
#include "core/data/GalleryModel.h"
#include "core/data/LocalSave.h"
#include "core/data/SaveModel.h"
#include "engine/base/Random.h"
#include "engine/storage/Prefs.h"

namespace {

class SaveModelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Config::Instance().Init()); }

    // The record as stored, read back.
    static Save Stored() {
        Save s;
        std::string error;
        EXPECT_TRUE(Save::Parse(LocalSave::LoadUser(), s, error)) << error;
        return s;
    }

    coretest::TableFolder tables_{coretest::SmallTables()};
};

TEST_F(SaveModelTest, first_run_stores_a_new_record_with_the_default_sets) {
    engine::Random::Seed(1);
    SaveModel::DeSerialize();
    const Save s = Stored();
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.gold, 300);
    EXPECT_TRUE(s.soundSwitch && s.musicSwitch && s.notifySwitch && s.vibrationSwitch);
    ASSERT_EQ(s.name.size(), 32u);
    EXPECT_EQ(s.name.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(s.galleryIds, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.currentGalleryIds, (std::vector<int>{1, 2}));
    EXPECT_EQ(GalleryModel::alreadyGalleryData.size(), 2u);
    EXPECT_EQ(GalleryModel::currentGalleryData.size(), 2u);
}

TEST_F(SaveModelTest, a_stored_record_is_loaded_and_checked) {
    LocalSave::SaveUser(R"({"level":9,"gold":45,"galleryIds":[5],"currentGalleryIds":[5],"extra":1})");
    SaveModel::DeSerialize();
    EXPECT_EQ(SaveModel::player->level, 9);
    EXPECT_EQ(SaveModel::player->gold, 45);
    EXPECT_EQ(SaveModel::player->galleryIds, (std::vector<int>{5, 1, 2}));
    // Only one default set joins, to reach "minGalleryCount" 2 in use.
    EXPECT_EQ(SaveModel::player->currentGalleryIds, (std::vector<int>{5, 1}));
    EXPECT_EQ(Stored().galleryIds, (std::vector<int>{5, 1, 2}));
}

TEST_F(SaveModelTest, an_unreadable_record_is_kept_under_a_backup_key_and_a_new_one_starts) {
    coretest::LogCapture log;
    const std::string first = R"({"level":12,"gold":"lots"})";
    const std::string second = "not json at all";
    LocalSave::SaveUser(first);
    SaveModel::DeSerialize();
    EXPECT_EQ(engine::Prefs::GetString(SaveModel::KEY_BACKUP), first);
    EXPECT_EQ(SaveModel::player->level, 1);
    EXPECT_EQ(Stored().gold, 300);
    EXPECT_TRUE(log.Has("The unreadable USER_SAVE is kept under USER_SAVE_BACKUP"));

    SaveModel::Reset();
    LocalSave::SaveUser(second);
    SaveModel::DeSerialize();
    EXPECT_EQ(engine::Prefs::GetString(SaveModel::KEY_BACKUP), first) << "an earlier backup is never replaced";
    EXPECT_EQ(engine::Prefs::GetString(std::string(SaveModel::KEY_BACKUP) + "_2"), second);
}

TEST_F(SaveModelTest, negative_stored_balances_load_as_zero) {
    LocalSave::SaveUser(R"({"gold":-40,"gem":-1,"hint":-2})");
    SaveModel::DeSerialize();
    EXPECT_EQ(SaveModel::player->gold, 0);
    EXPECT_EQ(SaveModel::player->gem, 0);
    EXPECT_EQ(SaveModel::player->hint, 0);
    EXPECT_EQ(Stored().gold, 0);
}

struct SpendCase {
    const char* name;
    bool (*use)(int);
    int Save::*field;
    int balance;
    int spend;
    bool accepted;
    int after;
    const char* refusalLine;
};

class SaveModelSpend : public SaveModelTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(SaveModelSpend, refuses_a_spend_below_zero_and_keeps_the_balance) {
    const auto& c = GetParam();
    SaveModel::GetPlayer().*c.field = c.balance;
    SaveModel::ForceStorageSave();
    coretest::LogCapture log;
    EXPECT_EQ(c.use(c.spend), c.accepted);
    EXPECT_EQ(SaveModel::player.value().*c.field, c.after);
    EXPECT_EQ(Stored().*c.field, c.after);
    EXPECT_EQ(log.Has(engine::LogLevel::Info, c.refusalLine), !c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveModelSpend,
    ::testing::Values(SpendCase{"gold_exact", SaveModel::UseGold, &Save::gold, 120, 120, true, 0, "金币为负数"},
                      SpendCase{"gold_short", SaveModel::UseGold, &Save::gold, 100, 120, false, 100, "金币为负数"},
                      SpendCase{"gem_part", SaveModel::UseGem, &Save::gem, 10, 4, true, 6, "金币为负数"},
                      SpendCase{"gem_short", SaveModel::UseGem, &Save::gem, 3, 4, false, 3, "金币为负数"},
                      SpendCase{"hint_one", SaveModel::UseHint, &Save::hint, 1, 1, true, 0, "提示道具数据量为负数"},
                      SpendCase{"hint_none", SaveModel::UseHint, &Save::hint, 0, 1, false, 0, "提示道具数据量为负数"},
                      SpendCase{"gold_min_int_spend", SaveModel::UseGold, &Save::gold, 5,
                                std::numeric_limits<int>::min(), true, std::numeric_limits<int>::max(),
                                "金币为负数"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveModelTest, gains_floor_at_zero_and_saturate_at_the_int_maximum) {
    SaveModel::AddGold(-500);
    EXPECT_EQ(SaveModel::player->gold, 0);
    SaveModel::AddGold(std::numeric_limits<int>::max());
    SaveModel::AddGold(10);
    EXPECT_EQ(SaveModel::player->gold, std::numeric_limits<int>::max());
    SaveModel::AddGem(std::numeric_limits<int>::max());
    SaveModel::AddGem(std::numeric_limits<int>::max());
    EXPECT_EQ(Stored().gem, std::numeric_limits<int>::max());
}

TEST_F(SaveModelTest, gains_open_the_reward_popup_through_the_ui_hook) {
    std::vector<int> shown;
    std::function<void()> pendingClose;
    SaveModel::uiHooks.openGetGoldUI = [&](int value, std::function<void()> onClosed) {
        shown.push_back(value);
        pendingClose = std::move(onClosed);
    };
    int calls = 0;
    SaveModel::AddGold(50, true, [&] { ++calls; });
    SaveModel::AddGem(3, true, [&] { ++calls; });
    EXPECT_EQ(shown, (std::vector<int>{50, 3}));
    EXPECT_EQ(calls, 0) << "the pop-up runs the callback when it closes";
    pendingClose();
    EXPECT_EQ(calls, 1);
    SaveModel::AddGold(5, false, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(Stored().gold, 355);
}

TEST_F(SaveModelTest, without_the_ui_the_callback_still_runs) {
    int calls = 0;
    SaveModel::AddGold(50, true, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(SaveModelTest, a_failed_check_with_a_tip_opens_the_shortage_popup) {
    std::vector<std::string> opened;
    SaveModel::uiHooks.openGoldNotEnoughUI = [&](const std::string& pos) { opened.push_back(pos); };
    SaveModel::GetPlayer().gem = 2;
    EXPECT_TRUE(SaveModel::CheckGold(300, true, "a"));
    EXPECT_FALSE(SaveModel::CheckGold(301, false, "b"));
    EXPECT_FALSE(SaveModel::CheckGold(301, true, "ig_prop_hint"));
    EXPECT_FALSE(SaveModel::CheckGem(3, true, "popup_gallery_buy"));
    EXPECT_TRUE(SaveModel::CheckGem(2, true, "c"));
    EXPECT_EQ(opened, (std::vector<std::string>{"ig_prop_hint", "popup_gallery_buy"}));
}

TEST_F(SaveModelTest, notify_and_vibration_switches_wait_for_the_next_save) {
    SaveModel::GetPlayer();
    SaveModel::NotifySwitch(false);
    SaveModel::VibrationSwitch(false);
    EXPECT_TRUE(Stored().notifySwitch);
    EXPECT_TRUE(Stored().vibrationSwitch);
    SaveModel::SoundSwith(false);
    EXPECT_FALSE(Stored().soundSwitch);
    EXPECT_FALSE(Stored().notifySwitch) << "carried by the next store";
    EXPECT_FALSE(Stored().vibrationSwitch);
}

TEST_F(SaveModelTest, quitting_or_backgrounding_stores_pending_changes) {
    SaveModel::OnApplicationPauseOrQuit();
    EXPECT_FALSE(engine::Prefs::HasKey(LocalSave::KEY_LOCAL_SAVE_USER)) << "nothing loaded, nothing to store";
    SaveModel::GetPlayer();
    SaveModel::VibrationSwitch(false);
    SaveModel::GetPlayer().guide = true;
    SaveModel::OnApplicationPauseOrQuit();
    EXPECT_FALSE(Stored().vibrationSwitch);
    EXPECT_TRUE(Stored().guide);
}

TEST_F(SaveModelTest, level_up_steps_the_difficulty_every_second_win) {
    struct Step {
        int level, streak, diff;
    };
    const Step expected[] = {{2, 1, 1}, {3, 2, 2}, {4, 3, 2}, {5, 4, 3}, {6, 5, 3}, {7, 6, 4}, {8, 7, 4}, {9, 8, 4}};
    SaveModel::GetPlayer();
    for (const auto& step : expected) {
        SaveModel::LevelUp();
        const Save s = Stored();
        EXPECT_EQ(s.level, step.level);
        EXPECT_EQ(s.winningStreak, step.streak);
        EXPECT_EQ(s.curDiffId, step.diff) << "after level " << step.level;
    }
}

TEST_F(SaveModelTest, reset_item_list_writes_the_board_row_by_row) {
    using Cell = SaveModel::BoardCell;
    SaveModel::Board board = {
        {Cell{}, Cell{true, 3}, Cell{false, 7}},
        {Cell{true, 99}, Cell{true, 5, true, 12.9f}, Cell{true, 100}},
    };
    SaveModel::ResetItemList(board);
    auto level = Stored().currentLevel;
    EXPECT_EQ(level->itemTypeList, (std::vector<int>{-1, 3, -1, 99, 5, 100}));
    EXPECT_EQ(level->bobmPos, 4);
    EXPECT_EQ(level->bobmTime, 12);

    SaveModel::ResetItemList(nullptr);
    EXPECT_TRUE(Stored().currentLevel->itemTypeList.empty());
}

TEST_F(SaveModelTest, clear_current_level_replaces_the_snapshot) {
    SaveModel::GetPlayer().currentLevel->star = 40;
    SaveModel::GetPlayer().ShownRewardsLevel = true;
    SaveModel::ClearCurrentLevel();
    EXPECT_EQ(Stored().currentLevel->star, 0);
    EXPECT_FALSE(Stored().ShownRewardsLevel);
}

TEST_F(SaveModelTest, owned_photos_are_kept_by_reference_once_per_id) {
    auto photo = std::make_shared<Photo>();
    photo->ID = 12;
    EXPECT_EQ(SaveModel::AddOwnPhotoIds(photo), nullptr);
    photo->Status = PhotoStatus::Heart;
    EXPECT_EQ(SaveModel::player->ownPhotoIds.at(0)->Status, PhotoStatus::Heart) << "the same record, not a copy";

    auto again = std::make_shared<Photo>();
    again->ID = 12;
    EXPECT_EQ(SaveModel::AddOwnPhotoIds(again), photo);
    EXPECT_EQ(SaveModel::player->ownPhotoIds.size(), 1u);
    EXPECT_EQ(SaveModel::AddOwnPhotoIds(nullptr), nullptr);
    EXPECT_TRUE(Stored().ownPhotoIds.empty()) << "callers store";
}

TEST_F(SaveModelTest, local_id_is_drawn_once_and_kept) {
    const int id = LocalSave::GetLocalID();
    EXPECT_GT(id, 0);
    LocalSave::ResetCache();
    EXPECT_EQ(LocalSave::GetLocalID(), id);
    EXPECT_EQ(engine::Prefs::GetInt("LocalID"), id);
}

}  // namespace
