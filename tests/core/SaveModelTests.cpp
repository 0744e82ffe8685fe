// The save model: first run, loading, corrupt records, currencies, switches,
// progress, board snapshots and owned photos.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "CoreTestSupport.h"
#include "core/data/Config.h"
#include "core/data/GalleryModel.h"
#include "core/data/LocalSave.h"
#include "core/data/RecordBackups.h"
#include "core/data/ValueTable.h"
#include "core/data/SaveModel.h"
#include "engine/base/Random.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "support/TempFolder.h"
#include "tests/support/SaveModelTestAccess.h"

namespace {

// Exercises the life of the saved record: a start reads the text from the preferences store,
// repairs or replaces it, tops up the default sets, pays gold still owed and stores the result.
// The tests plant a text with LocalSave::SaveUser, call DeSerialize, and then compare the live
// record in the slot with Stored, which parses the text again. SaveModel, the preferences and the
// log are shared state, so a second start within a test needs Reset first, and a LogCapture must
// exist before the call whose lines it checks.
class SaveModelTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on missing tables.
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
    // Only the length and the hexadecimal alphabet of the name are fixed, not its value.
    ASSERT_EQ(s.name.size(), 32u);
    EXPECT_EQ(s.name.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(s.galleryIds, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.currentGalleryIds, (std::vector<int>{1, 2}));
    // The gallery model must agree with the record right after the load, with no further call.
    EXPECT_EQ(GalleryModel::Owned().size(), 2u);
    EXPECT_EQ(GalleryModel::InUse().size(), 2u);
}

TEST_F(SaveModelTest, a_stored_record_is_loaded_and_checked) {
    // The record owns set 5 but neither default set, and it carries a key the reader does not
    // know. Both missing defaults are appended after 5 in the owned list, so the player's own
    // order stays in front.
    LocalSave::SaveUser(R"({"level":9,"gold":45,"galleryIds":[5],"currentGalleryIds":[5],"extra":1})");
    SaveModel::DeSerialize();
    EXPECT_EQ(SaveModelTestAccess::Slot()->level, 9);
    EXPECT_EQ(SaveModelTestAccess::Slot()->gold, 45);
    EXPECT_EQ(SaveModelTestAccess::Slot()->galleryIds, (std::vector<int>{5, 1, 2}));
    // Only one default set joins, to reach "minGalleryCount" 2 in use.
    EXPECT_EQ(SaveModelTestAccess::Slot()->currentGalleryIds, (std::vector<int>{5, 1}));
    // The added sets are written back during the load, not left waiting for a later store.
    EXPECT_EQ(Stored().galleryIds, (std::vector<int>{5, 1, 2}));
}

TEST_F(SaveModelTest, a_record_with_faulty_fields_keeps_the_rest_and_its_text_under_a_backup_key) {
    coretest::LogCapture log;
    const std::string first = R"({"level":12,"gold":"lots","gem":4})";
    LocalSave::SaveUser(first);
    SaveModel::DeSerialize();
    // The backup is the text exactly as it was found, with the faulty field still in it.
    EXPECT_EQ(engine::Prefs::GetString(SaveModel::KEY_BACKUP), first);
    EXPECT_EQ(SaveModelTestAccess::Slot()->level, 12);
    EXPECT_EQ(SaveModelTestAccess::Slot()->gem, 4);
    // Text in place of a number gives the default of 300, while level and gem from the same record
    // survive.
    EXPECT_EQ(Stored().gold, 300);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "USER_SAVE.gold is not a 32-bit integer; the default is used"));
    EXPECT_TRUE(log.Has("The stored USER_SAVE is kept as it was under USER_SAVE_BACKUP"));

    // Text that is no JSON object starts a fresh record; the earlier backup stays.
    SaveModel::Reset();
    const std::string second = "not json at all";
    LocalSave::SaveUser(second);
    SaveModel::DeSerialize();
    EXPECT_EQ(SaveModelTestAccess::Slot()->level, 1);
    EXPECT_EQ(engine::Prefs::GetString(SaveModel::KEY_BACKUP), first) << "an earlier backup is never replaced";
    EXPECT_EQ(engine::Prefs::GetString(std::string(SaveModel::KEY_BACKUP) + "_2"), second);

    // A sound record needs no backup.
    SaveModel::Reset();
    // What is stored now is the new record written by the previous start, so this load finds
    // nothing to repair and adds no third key.
    SaveModel::DeSerialize();
    EXPECT_FALSE(engine::Prefs::HasKey(std::string(SaveModel::KEY_BACKUP) + "_3"));
}

TEST_F(SaveModelTest, a_record_stored_as_a_number_or_nested_too_deep_is_backed_up_before_a_new_one_starts) {
    // `store` plants the faulty entry and `backup` is the text expected under the backup key. A
    // number is kept in its text form: the int 5 as "5", the float 2.5 with six decimals as
    // "2.500000".
    struct Case {
        const char* name;
        std::function<void()> store;
        std::string backup;
    };
    // 200,000 characters in which every opening bracket is closed, so only the depth is at fault.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const Case cases[] = {
        {"int", [] { engine::Prefs::SetInt(LocalSave::KEY_LOCAL_SAVE_USER, 5); }, "5"},
        {"float", [] { engine::Prefs::SetFloat(LocalSave::KEY_LOCAL_SAVE_USER, 2.5f); }, "2.500000"},
        {"deep", [&] { LocalSave::SaveUser(deep); }, deep},
    };
    for (const auto& c : cases) {
        // Also removes the backup of the previous case. With it still there, the next one would go
        // to a numbered key and the check on KEY_BACKUP would fail.
        engine::Prefs::DeleteAll();
        SaveModel::Reset();
        c.store();
        coretest::LogCapture log;
        SaveModel::DeSerialize();
        // Comparing inside EXPECT_TRUE keeps a failure short, whereas EXPECT_EQ would print both
        // texts, 200,000 characters each for the deep case.
        EXPECT_TRUE(engine::Prefs::GetString(SaveModel::KEY_BACKUP) == c.backup) << c.name;
        // The entry changes kind as well as content: a number has been replaced by the text of the
        // new record.
        EXPECT_EQ(engine::Prefs::KindOf(LocalSave::KEY_LOCAL_SAVE_USER), engine::Prefs::Kind::String) << c.name;
        EXPECT_EQ(Stored().level, 1) << c.name;
        EXPECT_EQ(Stored().name.size(), 32u) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "it is kept under a backup key and a new record starts")) << c.name;
    }
}

TEST_F(SaveModelTest, the_start_logs_the_records_size_and_key_fields_never_the_record) {
    Save stored;
    stored.name = "0123456789abcdef0123456789abcdef";
    stored.level = 17;
    stored.gold = 4321;
    LocalSave::SaveUser(stored.ToText());
    coretest::LogCapture log;
    SaveModel::DeSerialize();
    // The size is that of the text as it was stored. The load then adds the default sets, so the
    // record written back is longer than the number logged.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "USER_SAVE: " + std::to_string(stored.ToText().size()) +
                                                    " bytes; level 17, gold 4321"));
    for (const auto& [level, line] : log.Lines()) {
        // The name and the snapshot's key stand for the record's content: if the whole text were
        // logged on some line, both would be found there.
        EXPECT_EQ(line.find(stored.name), std::string::npos) << line;
        EXPECT_EQ(line.find("\"currentLevel\""), std::string::npos) << line;
    }
}

// A negative balance becomes 0, not the default. For gold that matters, since the default of 300
// would turn a debt into a gift.
TEST_F(SaveModelTest, negative_stored_balances_load_as_zero) {
    LocalSave::SaveUser(R"({"gold":-40,"gem":-1,"hint":-2})");
    SaveModel::DeSerialize();
    EXPECT_EQ(SaveModelTestAccess::Slot()->gold, 0);
    EXPECT_EQ(SaveModelTestAccess::Slot()->gem, 0);
    EXPECT_EQ(SaveModelTestAccess::Slot()->hint, 0);
    EXPECT_EQ(Stored().gold, 0);
}

// One spend on one currency. `field` points to the balance inside Save, so the same test body
// serves gold, gem and hint. `refusalLine` must be logged when the spend is refused and must be
// absent when it is accepted.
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
    TestPlayer().*c.field = c.balance;
    // Stores the starting balance, so a refused spend has a stored value to be compared with.
    SaveModel::ForceStorageSave();
    coretest::LogCapture log;
    EXPECT_EQ(c.use(c.spend), c.accepted);
    // The balance is checked in memory here and in the stored text below, because an accepted
    // spend has to reach both.
    EXPECT_EQ(SaveModelTestAccess::Slot().value().*c.field, c.after);
    EXPECT_EQ(Stored().*c.field, c.after);
    EXPECT_EQ(log.Has(engine::LogLevel::Info, c.refusalLine), !c.accepted);
}

// Spending the whole balance is accepted and leaves 0. The last case spends the smallest int: 5 -
// (-2147483648) is 2147483653, beyond the int range, so the balance stops at 2147483647 instead of
// wrapping round to a negative number. Gold and gem share one refusal line.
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
    // 300 - 500 would be -200, and the balance stops at 0. The next gain therefore starts from 0
    // and reaches the maximum exactly, which makes the further 10 the step that has to saturate.
    SaveModel::AddGold(-500);
    EXPECT_EQ(SaveModelTestAccess::Slot()->gold, 0);
    SaveModel::AddGold(std::numeric_limits<int>::max());
    SaveModel::AddGold(10);
    EXPECT_EQ(SaveModelTestAccess::Slot()->gold, std::numeric_limits<int>::max());
    SaveModel::AddGem(std::numeric_limits<int>::max());
    SaveModel::AddGem(std::numeric_limits<int>::max());
    EXPECT_EQ(Stored().gem, std::numeric_limits<int>::max());
}

TEST_F(SaveModelTest, gains_open_the_reward_popup_through_the_ui_hook) {
    std::vector<int> shown;
    std::function<void()> pendingClose;
    // Stands in for the pop-up: it notes the amount and keeps the callback without running it, as
    // a window that is still open would.
    SaveModel::uiHooks.openGetGoldUI = [&](int value, std::function<void()> onClosed) {
        shown.push_back(value);
        pendingClose = std::move(onClosed);
    };
    int calls = 0;
    SaveModel::AddGold(50, true, [&] { ++calls; });
    SaveModel::AddGem(3, true, [&] { ++calls; });
    EXPECT_EQ(shown, (std::vector<int>{50, 3}));
    EXPECT_EQ(calls, 0) << "the pop-up runs the callback when it closes";
    // Only the latest callback is held, the one from AddGem, so closing raises the count by one
    // and not by two.
    pendingClose();
    EXPECT_EQ(calls, 1);
    // Without the pop-up there is nothing to wait for, so the callback runs within the call and
    // the list of shown amounts does not grow.
    SaveModel::AddGold(5, false, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(shown.size(), 2u);
    // 300 + 50 + 5 = 355. The first 50 count even though their pop-up was never closed.
    EXPECT_EQ(Stored().gold, 355);
}

TEST_F(SaveModelTest, without_the_ui_the_callback_still_runs) {
    int calls = 0;
    // The pop-up is asked for but no hook is set. The callback then runs directly, so a caller
    // that continues its work there is not left waiting.
    SaveModel::AddGold(50, true, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(SaveModelTest, a_failed_check_with_a_tip_opens_the_shortage_popup) {
    std::vector<std::string> opened;
    SaveModel::uiHooks.openGoldNotEnoughUI = [&](const std::string& pos) { opened.push_back(pos); };
    TestPlayer().gem = 2;
    // A balance equal to the price is enough: 300 covers 300 and fails at 301.
    EXPECT_TRUE(SaveModel::CheckGold(300, true, "a"));
    EXPECT_FALSE(SaveModel::CheckGold(301, false, "b"));
    EXPECT_FALSE(SaveModel::CheckGold(301, true, "ig_prop_hint"));
    EXPECT_FALSE(SaveModel::CheckGem(3, true, "popup_gallery_buy"));
    EXPECT_TRUE(SaveModel::CheckGem(2, true, "c"));
    // Only the two failed checks that asked for a tip open the pop-up, each with the position its
    // caller passed.
    EXPECT_EQ(opened, (std::vector<std::string>{"ig_prop_hint", "popup_gallery_buy"}));
}

TEST_F(SaveModelTest, notify_and_vibration_switches_wait_for_the_next_save) {
    // The first load stores a record, which gives the reads below a text to parse.
    SaveModel::GetPlayer();
    SaveModel::NotifySwitch(false);
    SaveModel::VibrationSwitch(false);
    // The stored switches still have their old value, since these two setters change memory only.
    // SoundSwith stores, and a store writes the whole record, so both pending changes go out with
    // it.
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
    // An edit made directly on the live record, without a setter, has to be stored on quitting
    // too.
    TestPlayer().guide = true;
    SaveModel::OnApplicationPauseOrQuit();
    EXPECT_FALSE(Stored().vibrationSwitch);
    EXPECT_TRUE(Stored().guide);
}

TEST_F(SaveModelTest, level_up_steps_the_difficulty_every_second_win) {
    struct Step {
        int level, streak, diff;
    };
    // From level 1, streak 0 and difficulty 1, each win adds one to level and streak. The
    // difficulty rises when the streak becomes even: streak 2 gives 2, streak 4 gives 3, streak 6
    // gives 4. Streak 8 leaves it at 4, the highest value.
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
    // Three columns, so the bomb in row 1, column 1 gets position 1 * 3 + 1 = 4. The cell marked
    // false is written as -1 although it carries type 7, and 12.9 seconds are cut to 12, not
    // rounded.
    SaveModel::Board board = {
        {Cell{}, Cell{true, 3}, Cell{false, 7}},
        {Cell{true, 99}, Cell{true, 5, true, 12.9f}, Cell{true, 100}},
    };
    SaveModel::ResetItemList(board);
    auto level = Stored().currentLevel;
    EXPECT_EQ(level->itemTypeList, (std::vector<int>{-1, 3, -1, 99, 5, 100}));
    EXPECT_EQ(level->bobmPos, 4);
    EXPECT_EQ(level->bobmTime, 12);

    // The bomb went off (or the board holds none): the stored bomb cell goes.
    board[1][1].isBomb = false;
    SaveModel::ResetItemList(board);
    EXPECT_EQ(Stored().currentLevel->bobmPos, -1);
    EXPECT_EQ(Stored().currentLevel->itemTypeList.size(), 6u);

    // Puts the bomb back, so that the call without a board has both a stored bomb and a stored
    // list to clear.
    board[1][1].isBomb = true;
    SaveModel::ResetItemList(board);
    SaveModel::ResetItemList(nullptr);
    EXPECT_TRUE(Stored().currentLevel->itemTypeList.empty());
    EXPECT_EQ(Stored().currentLevel->bobmPos, -1);
}

TEST_F(SaveModelTest, clear_current_level_replaces_the_snapshot) {
    // An edit through the reference reaches the live record, so the clear has a star count to
    // remove.
    SaveModel::GetPlayer().currentLevel->star = 40;
    TestPlayer().ShownRewardsLevel = true;
    SaveModel::ClearCurrentLevel();
    EXPECT_EQ(Stored().currentLevel->star, 0);
    // This flag lies outside the snapshot, in the record itself, and must be lowered together with
    // it.
    EXPECT_FALSE(Stored().ShownRewardsLevel);
}

TEST_F(SaveModelTest, owned_photos_are_kept_by_reference_once_per_id) {
    auto photo = std::make_shared<Photo>();
    photo->ID = 12;
    // Null means that the photo was added. For an ID already owned the call returns the photo
    // held, and the new object is not kept.
    EXPECT_EQ(SaveModel::AddOwnPhotoIds(photo), nullptr);
    photo->Status = PhotoStatus::Heart;
    EXPECT_EQ(SaveModelTestAccess::Slot()->ownPhotoIds.at(0)->Status, PhotoStatus::Heart) << "the same record, not a copy";

    auto again = std::make_shared<Photo>();
    again->ID = 12;
    EXPECT_EQ(SaveModel::AddOwnPhotoIds(again), photo);
    EXPECT_EQ(SaveModelTestAccess::Slot()->ownPhotoIds.size(), 1u);
    EXPECT_EQ(SaveModel::AddOwnPhotoIds(nullptr), nullptr);
    // Adding changes memory only, so the stored list is still empty at this point.
    EXPECT_TRUE(Stored().ownPhotoIds.empty()) << "callers store";
}

TEST_F(SaveModelTest, local_id_is_drawn_once_and_kept) {
    const int id = LocalSave::GetLocalID();
    EXPECT_GT(id, 0);
    // Drops the value held in memory, which forces the next call to take the ID from the
    // preferences.
    LocalSave::ResetCache();
    EXPECT_EQ(LocalSave::GetLocalID(), id);
    EXPECT_EQ(engine::Prefs::GetInt("LocalID"), id);
}

// ---- a won level ----

PhotoPtr LevelPhoto(int id, PhotoStatus status = PhotoStatus::Unknown) {
    auto photo = std::make_shared<Photo>();
    photo->ID = id;
    photo->AssetName = "photo_" + std::to_string(id);
    photo->Status = status;
    return photo;
}

TEST_F(SaveModelTest, a_won_level_is_stored_in_one_write_and_its_claim_pays_once) {
    Save& save = TestPlayer();
    save.level = 6;
    // The photo starts as Unknown and not yet owned. The win has to add it to the owned list and
    // mark it Own.
    save.currentLevel->curPhoto = LevelPhoto(21);
    SaveModel::ForceStorageSave();

    // Each part is divided as a whole number before the sum: 31 / 3 gives 10 and 17 / 8 gives 2.
    SaveModel::StoreWin(true, 31, 17);  // 31 / 3 + 17 / 8 = 12
    const Save stored = Stored();
    EXPECT_EQ(stored.level, 7);
    EXPECT_EQ(stored.winningStreak, 1);
    ASSERT_EQ(stored.ownPhotoIds.size(), 1u);
    EXPECT_EQ(stored.ownPhotoIds[0]->ID, 21);
    EXPECT_EQ(stored.ownPhotoIds[0]->Status, PhotoStatus::Own);
    EXPECT_EQ(stored.unclaimedWinGold, 12);
    EXPECT_EQ(stored.gold, 300) << "the gold waits for the claim";

    // The factor applies to the gold owed: 12 * 3 = 36, and 300 + 36 = 336. Claiming sets the owed
    // amount to 0, which is why the same call pays nothing the second time.
    EXPECT_EQ(SaveModel::ClaimWin(3), 36);
    EXPECT_EQ(Stored().gold, 336);
    EXPECT_EQ(Stored().unclaimedWinGold, 0);
    EXPECT_EQ(SaveModel::ClaimWin(3), 0) << "a second claim pays nothing";
    EXPECT_EQ(Stored().gold, 336);
}

TEST_F(SaveModelTest, a_win_left_unclaimed_is_paid_by_the_next_start_once) {
    SaveModel::GetPlayer().currentLevel->curPhoto = LevelPhoto(5);
    SaveModel::StoreWin(true, 60, 0);  // 20 gold
    // Forgets the record in memory, as the end of the game would, so only the stored text can tell
    // of the win.
    SaveModel::Reset();
    coretest::LogCapture log;
    SaveModel::DeSerialize();
    // The next start pays the plain amount with no factor: 300 + 60 / 3 = 320.
    EXPECT_EQ(SaveModelTestAccess::Slot()->gold, 320);
    EXPECT_EQ(Stored().gold, 320);
    EXPECT_EQ(Stored().unclaimedWinGold, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "20 gold is paid now"));
    EXPECT_EQ(SaveModel::ClaimWin(), 0);

    SaveModel::Reset();
    SaveModel::DeSerialize();
    EXPECT_EQ(Stored().gold, 320) << "paid once, not at every start";
}

TEST_F(SaveModelTest, a_special_win_keeps_the_level_and_a_photo_won_again_keeps_its_mark) {
    Save& save = TestPlayer();
    save.level = 9;
    save.ownPhotoIds.push_back(LevelPhoto(30, PhotoStatus::Heart));
    save.currentLevel->curPhoto = LevelPhoto(30);
    // False marks a level outside the normal sequence, so the level number stays at 9. The gold
    // owed is 9 / 3 + 8 / 8 = 4.
    SaveModel::StoreWin(false, 9, 8);
    EXPECT_EQ(Stored().level, 9);
    ASSERT_EQ(Stored().ownPhotoIds.size(), 1u);
    // Photo 30 was already owned and marked Heart. Winning it again neither adds a second entry
    // nor sets the mark back to Own.
    EXPECT_EQ(Stored().ownPhotoIds[0]->Status, PhotoStatus::Heart);
    // Two wins before a claim: the gold of both is owed.
    SaveModel::StoreWin(false, 3, 0);
    // The second win adds 3 / 3 + 0 = 1 to the 4 still owed, where replacing the amount would lose
    // the first win's gold.
    EXPECT_EQ(Stored().unclaimedWinGold, 5);
    EXPECT_EQ(SaveModel::ClaimWin(), 5);
}

TEST_F(SaveModelTest, the_save_path_lies_in_the_data_folder_and_the_stored_record_keeps_its_form) {
    test::TempFolder data{"save_path"}, later{"save_path_later"};
    engine::DataDir::Set(data.Path());
    // The path is fixed by the first call in the whole process, so this test relies on no earlier
    // call having been made with another folder.
    const std::string path = SaveModel::SavePath();
    EXPECT_EQ(std::filesystem::path(path), data.Path() / "Save");
    // Fixed at its first use: a later change of folder does not move it.
    engine::DataDir::Set(later.Path());
    EXPECT_EQ(SaveModel::SavePath(), path);

    // The version stays out of the record, so a record reads the same in every build,
    // and a record that came with a version key from elsewhere still loads.
    SaveModel::DeSerialize();
    EXPECT_EQ(nlohmann::json::parse(LocalSave::LoadUser()).count("version"), 0u);
    SaveModel::Reset();
    LocalSave::SaveUser(R"({"version":7,"level":5,"gold":12})");
    SaveModel::DeSerialize();
    EXPECT_EQ(SaveModelTestAccess::Slot()->level, 5);
    EXPECT_EQ(SaveModelTestAccess::Slot()->gold, 12);
    // The version key is read past and not carried over: the record written back by the load no
    // longer has it.
    EXPECT_EQ(nlohmann::json::parse(LocalSave::LoadUser()).count("version"), 0u);
    EXPECT_FALSE(std::filesystem::exists(path)) << "the record lives in the preferences store only";
    // The data folder is a setting of the whole process, so it must not keep pointing at this
    // test's folder.
    engine::DataDir::Set({});
}

// ---- backups and the range table ----

std::vector<std::string> Backups() { return RecordBackups::Keys(SaveModel::KEY_BACKUP); }

// One start of the game on whatever is stored.
void Start() {
    // DeSerialize must meet an empty slot for this to count as a new start, hence the Reset before
    // it.
    SaveModel::Reset();
    SaveModel::DeSerialize();
}

TEST_F(SaveModelTest, a_record_equal_to_a_kept_backup_is_not_kept_again) {
    const std::string faulty = R"({"level":12,"gold":"lots"})";
    for (int run = 0; run < 3; ++run) {
        // A record that another copy of the same old version keeps writing back.
        LocalSave::SaveUser(faulty);
        Start();
        EXPECT_EQ(SaveModelTestAccess::Slot()->level, 12);
    }
    // Three starts on the same faulty text leave one key. Without the comparison, repeated
    // write-backs would push out older and different backups.
    EXPECT_EQ(Backups(), (std::vector<std::string>{SaveModel::KEY_BACKUP}));
    EXPECT_EQ(engine::Prefs::GetString(SaveModel::KEY_BACKUP), faulty);
}

TEST_F(SaveModelTest, only_the_newest_handful_of_backups_is_kept) {
    std::vector<std::string> texts;
    for (int i = 0; i < 8; ++i) {
        // The level makes each text different, since equal texts would be kept only once and the
        // limit would not be reached.
        texts.push_back(R"({"level":)" + std::to_string(i + 2) + R"(,"gold":"lots"})");
        LocalSave::SaveUser(texts.back());
        Start();
    }
    const auto keys = Backups();
    // Also keeps the index below valid. Of the eight texts the loop compares the last five,
    // starting at 8 - 5 = 3.
    ASSERT_EQ(keys.size(), RecordBackups::kKeep);
    // Oldest first: the last five texts, each under its own key.
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(engine::Prefs::GetString(keys[i]), texts[texts.size() - RecordBackups::kKeep + i]) << keys[i];
    EXPECT_FALSE(engine::Prefs::HasKey(SaveModel::KEY_BACKUP)) << "the oldest went first";
    // The numbers go on counting after old keys are removed: the eighth backup is "_8" although
    // only five are left.
    EXPECT_EQ(keys.back(), std::string(SaveModel::KEY_BACKUP) + "_8");
}

TEST_F(SaveModelTest, a_huge_stored_field_is_repaired_once_and_its_backup_keeps_only_a_bounded_head) {
    // 3 << 20 is 3,145,728 characters in the name alone, far beyond what a backup keeps.
    const std::string huge = R"({"level":9,"name":")" + std::string(3u << 20, 'n') + R"("})";
    LocalSave::SaveUser(huge);
    coretest::LogCapture log;
    Start();
    EXPECT_EQ(SaveModelTestAccess::Slot()->level, 9);
    EXPECT_EQ(SaveModelTestAccess::Slot()->name.size(), 32u) << "the field is repaired";
    ASSERT_EQ(Backups().size(), 1u);
    const std::string kept = engine::Prefs::GetString(Backups()[0]);
    // The head is cut at the byte limit, so this backup is no longer complete JSON. It serves for
    // reading, not for loading.
    EXPECT_EQ(kept.size(), RecordBackups::kMaxBytes);
    EXPECT_EQ(kept, huge.substr(0, RecordBackups::kMaxBytes));
    EXPECT_LT(LocalSave::LoadUser().size(), 4096u) << "the repaired record is stored in its place";
    // Later starts find a sound record: nothing more is kept.
    Start();
    Start();
    EXPECT_EQ(Backups().size(), 1u);
}

TEST_F(SaveModelTest, a_time_unit_outside_the_range_table_never_gets_in_from_any_caller_or_the_store) {
    Start();
    struct Row {
        float value;
        float kept;
    };
    // Values outside the range are ignored and not moved to the nearest limit: 1000 leaves 3.5,
    // not 10. Both limits, 0.5 and 10, belong to the range.
    const Row rows[] = {{1e30f, 3.5f}, {-1, 3.5f}, {NAN, 3.5f}, {0, 3.5f}, {1000, 3.5f},
                        {INFINITY, 3.5f}, {4.0f, 4.0f}, {10, 10}, {0.5f, 0.5f}};
    for (const auto& row : rows) {
        // Sets a known unit before each row, so a refused value must leave exactly 3.5 and nothing
        // from the row before.
        SaveModel::SetTimeUnit(3.5f);
        SaveModel::SetTimeUnit(row.value);
        EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, row.kept) << row.value;
        EXPECT_FLOAT_EQ(Stored().timeUnit, row.kept) << row.value;
    }

    // A unit stored by a version that let 1000 in reads as the default, once backed up.
    LocalSave::SaveUser(R"({"level":5,"timeUnit":1000.0})");
    coretest::LogCapture log;
    Start();
    EXPECT_FLOAT_EQ(SaveModelTestAccess::Slot()->timeUnit, 3.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "USER_SAVE.timeUnit is out of range (0.5 to 10)"));
    // Counted after the start that made the repair, so one more start must leave the number as it
    // is.
    const auto backups = Backups().size();
    Start();
    EXPECT_EQ(Backups().size(), backups) << "the repaired record needs no backup at the next start";
}

TEST(ValueTable, every_name_of_every_row_reaches_the_engines_ranges_and_the_record_reads_with_them) {
    // The ranges are shared by the whole process. Clearing them first proves that Install, and not
    // an earlier test, put them there.
    engine::ValueRanges::Clear();
    ValueTable::Install();
    std::size_t names = 0;
    for (const auto& row : ValueTable::Rows()) {
        for (auto name : row.names) {
            // A row may leave some of its name places empty, and these have no range to look up.
            if (name.empty()) continue;
            ++names;
            const auto range = engine::ValueRanges::Of(name);
            ASSERT_TRUE(range) << name;
            EXPECT_EQ(range->min, row.range.min) << name;
            EXPECT_EQ(range->max, row.range.max) << name;
            EXPECT_EQ(range->maxBytes, row.range.maxBytes) << name;
        }
    }
    // The record field and the remote key of the time unit share one row.
    EXPECT_EQ(engine::ValueRanges::Of("USER_SAVE.timeUnit")->max, engine::ValueRanges::Of("time_unit_ab")->max);
    // Keeps the loop from passing on a table that is empty or has shrunk: at least 11 names must
    // have been checked.
    EXPECT_GE(names, 8u + 3u);
    engine::ValueRanges::Clear();
}

}  // namespace
