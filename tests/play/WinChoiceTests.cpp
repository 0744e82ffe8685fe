// The win screen's two rules that stand without a screen: the needle's swing
// and multiplier zones over time, and the choice of the next game that the
// win stores with it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/data/LocalSave.h"
#include "core/data/SaveModel.h"
#include "engine/storage/Prefs.h"
#include "play/win/NextGame.h"
#include "play/win/WinUI.h"
#include "tests/support/SaveModelTestAccess.h"

namespace play {
namespace {

// ---- the needle ----

TEST(WinNeedle, zones_are_half_open_with_the_lower_bound_included) {
    // The angles sit on both sides of each bound: -30 already gives 3 and 10 already gives 5,
    // while -30.01 and 9.99 still belong to the zone below.
    struct Case {
        float angle;
        int multiplier;
    } cases[] = {
        {-90, 2}, {-30.01f, 2}, {-30, 3}, {0, 3}, {9.99f, 3}, {10, 5},
        {29.99f, 5}, {30, 2}, {89.99f, 2}, {90, 0},  // exactly 90: the labels stay as they were
    };
    for (const Case& c : cases) EXPECT_EQ(WinUI::MultiplierAt(c.angle), c.multiplier) << "angle " << c.angle;
}

// The multiplier shown after `seconds` of frames of 1/64 s from the start
// (angle 0, turning up), keeping the last one while the needle sits at 90.
int ShownAfter(double seconds, float* angleOut = nullptr) {
    float angle = 0;
    bool up = true;
    int shown = 0;
    // Rounds to the nearest frame instead of cutting off: 0.9 s is 57.6 frames and runs 58. The
    // frame time of 1/64 is exact in binary, so it brings in no rounding error of its own.
    const int frames = static_cast<int>(seconds * 64 + 0.5);
    for (int i = 0; i < frames; ++i) {
        WinUI::StepNeedle(angle, up, 1.0f / 64);
        // A multiplier of 0 means no zone, as at exactly 90, and must not overwrite the last one
        // shown. That is why 0.9 s expects X2 although the needle stands at 90.
        if (int m = WinUI::MultiplierAt(angle); m != 0) shown = m;
    }
    if (angleOut) *angleOut = angle;
    return shown;
}

TEST(WinNeedle, the_multiplier_at_a_chosen_time_follows_the_swing) {
    struct Case {
        double seconds;
        float angle;
        int multiplier;
    } cases[] = {
        {1.0 / 64, 1.5625f, 3},  // first frame: X3
        {0.125, 12.5f, 5},       // rising through X5
        {0.5, 50, 2},            // left X2
        {0.9, 90, 2},            // clamped at the top: X2 kept
        {1.0, 80, 2},            // on its way back
        {1.625, 17.5f, 5},
        {2.0, -20, 3},
        {2.5, -70, 2},           // right X2
        {2.7, -90, 2},           // clamped at the bottom, turning up again
        {3.25, -37, 2},
        {3.5, -12, 3},
    };
    for (const Case& c : cases) {
        float angle = 0;
        EXPECT_EQ(ShownAfter(c.seconds, &angle), c.multiplier) << "after " << c.seconds << " s";
        // A frame moves the needle 1.5625 degrees, and a chosen time or a turn can fall between
        // two frames. The tolerance is just over half such a step.
        EXPECT_NEAR(angle, c.angle, 0.8f) << "after " << c.seconds << " s";
    }
}

TEST(WinNeedle, a_full_swing_from_one_end_to_the_other_takes_1_8_seconds) {
    float angle = -90;
    bool up = true;
    int frames = 0;
    // The frame limit ends the loop if the needle never reaches 90; the count below then fails
    // instead of the test hanging.
    while (angle < 90 && frames < 1000) {
        WinUI::StepNeedle(angle, up, 1.0f / 64);
        ++frames;
    }
    // 1.8 s is 115.2 frames, and the end is reached only in a whole one: 115.2 + 0.999 is cut to
    // 116.
    EXPECT_EQ(frames, static_cast<int>(1.8 * 64 + 0.999));
    EXPECT_FALSE(up) << "it turns at the end";
}

// ---- the next game ----

class NextGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveModel::Reset();
        // Puts a default record in place by hand, so each test sets just the fields its rule
        // depends on.
        SaveModelTestAccess::Slot() = Save{};
    }
    void TearDown() override {
        SaveModel::Reset();
        // StoreWin writes the record to the preferences, which would otherwise outlive the test.
        engine::Prefs::DeleteAll();
    }
    static PhotoPtr MakePhoto(int id, PhotoCategory category, PhotoStatus status) {
        auto p = std::make_shared<Photo>();
        p->ID = id;
        p->Category = category;
        p->Status = status;
        return p;
    }
};

TEST_F(NextGameTest, the_choice_follows_special_photos_left_multiples_of_5_and_the_reward_just_completed) {
    struct Case {
        const char* name;
        GameLevelType played;
        // Equal to wonLevel after a reward or special win, and one higher after a normal win. The
        // choice goes by this level: 5 with lastReward 0 leads to a reward level, while reward 5
        // won leads to normal 5 and not to the same reward again.
        int savedLevel;  // after the win
        int wonLevel;
        int lastReward;
        // The number of drawn special photos still to win. They lead to another special game only
        // after a special win, which the last case checks with two left after a normal one.
        int specialLeft;
        GameLevelType nextType;
        bool keepsSnapshot;  // the next drawn special photo is played
        int lastRewardAfter;
    } cases[] = {
        {"normal 4 won: reward level 5", GameLevelType::NORMAL, 5, 4, 0, 0, GameLevelType::REWARDS, false, 0},
        {"reward 5 won: normal level 5", GameLevelType::REWARDS, 5, 5, 0, 0, GameLevelType::NORMAL, false, 5},
        {"normal 5 won: normal level 6", GameLevelType::NORMAL, 6, 5, 5, 0, GameLevelType::NORMAL, false, 5},
        {"normal 9 won: reward level 10", GameLevelType::NORMAL, 10, 9, 5, 0, GameLevelType::REWARDS, false, 5},
        {"normal 3 won: normal level 4", GameLevelType::NORMAL, 4, 3, 0, 0, GameLevelType::NORMAL, false, 0},
        {"special won, two left: the next one", GameLevelType::SPECIAL, 7, 7, 5, 2, GameLevelType::SPECIAL, true, 5},
        {"special won, none left, level 10: reward", GameLevelType::SPECIAL, 10, 10, 5, 0, GameLevelType::REWARDS, false, 5},
        {"special won, none left, level 7: normal", GameLevelType::SPECIAL, 7, 7, 5, 0, GameLevelType::NORMAL, false, 5},
        {"special photos left after a normal win do not count", GameLevelType::NORMAL, 8, 7, 5, 2, GameLevelType::NORMAL, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so without a new record the photos and the last reward
        // level of one case would leak into the next.
        SaveModelTestAccess::Slot() = Save{};
        Save& save = TestPlayer();
        save.level = c.savedLevel;
        save.LastCompletedRewardsLevel = c.lastReward;
        save.currentLevel->CurGameLevelType = c.played;
        save.currentLevel->level = c.wonLevel;
        save.currentLevel->curPhoto = MakePhoto(1, PhotoCategory::LEVEL, PhotoStatus::Own);
        // Photo 50 is special but already owned, so it must not count as one left to win. It is
        // also the list's only entry when specialLeft is 0, so the size of 2 checked in the
        // callback shows that the won photo was added first.
        save.ownPhotoIds.push_back(MakePhoto(50, PhotoCategory::SPECIAL, PhotoStatus::Own));
        for (int i = 0; i < c.specialLeft; ++i) {
            save.ownPhotoIds.push_back(MakePhoto(100 + i, PhotoCategory::SPECIAL, PhotoStatus::Unknown));
        }
        const auto next = MakePhoto(9, PhotoCategory::LEVEL, PhotoStatus::Unknown);
        int asked = 0;
        // The total runs on across the cases, so only the difference around StoreWin tells how
        // often this win was written.
        const long long writes = LocalSave::UserWriteTotals().count;
        // The saved level is the one after the win: no level up here.
        SaveModel::StoreWin(false, 9, 8, [&] {
            ++asked;
            EXPECT_TRUE(SaveModel::GetPlayer().ownPhotoIds.size() >= 2u) << "asked once the won photo is owned";
            return next;
        });
        // With two writes, a stop between them could keep the win without its next game.
        EXPECT_EQ(LocalSave::UserWriteTotals().count - writes, 1) << "the win and the choice in one store";
        // By now the current level belongs to the next game, so the win screen's data has to come
        // from here. It is compared with the game that was played, not with the next one.
        const auto shown = SaveModel::TakeShownWin();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->level, c.wonLevel);
        EXPECT_EQ(shown->type, c.played);
        ASSERT_TRUE(shown->photo);
        EXPECT_EQ(shown->photo->ID, 1);
        EXPECT_FALSE(SaveModel::TakeShownWin()) << "taken once";
        EXPECT_EQ(save.LastCompletedRewardsLevel, c.lastRewardAfter);
        // With special photos left, the current level itself moves on to the next one, photo 100,
        // and the callback for a new photo is not asked. Otherwise the choice stands in the
        // record's own type and photo, and the current level is back at its defaults: it reads
        // NORMAL even when the next game is a reward level.
        if (c.keepsSnapshot) {
            EXPECT_EQ(save.currentLevel->CurGameLevelType, GameLevelType::SPECIAL);
            ASSERT_TRUE(save.currentLevel->curPhoto);
            EXPECT_EQ(save.currentLevel->curPhoto->ID, 100) << "the first drawn photo not yet won";
            EXPECT_EQ(asked, 0);
        } else {
            EXPECT_EQ(save.CurGameLevelType, c.nextType);
            EXPECT_EQ(save.currentLevel->CurGameLevelType, GameLevelType::NORMAL) << "a fresh snapshot";
            EXPECT_FALSE(save.currentLevel->curPhoto);
            EXPECT_FALSE(save.ShownRewardsLevel);
            EXPECT_EQ(save.curPhoto, next);
            EXPECT_EQ(asked, 1);
        }
        EXPECT_TRUE(engine::Prefs::HasKey("USER_SAVE")) << "the choice is stored";
    }
}

TEST_F(NextGameTest, special_photos_to_win_are_the_drawn_special_ones_not_yet_won_in_list_order) {
    Save& save = TestPlayer();
    save.ownPhotoIds = {MakePhoto(3, PhotoCategory::SPECIAL, PhotoStatus::Unknown),
                        MakePhoto(4, PhotoCategory::LEVEL, PhotoStatus::Unknown),
                        MakePhoto(5, PhotoCategory::SPECIAL, PhotoStatus::Heart), nullptr,
                        MakePhoto(1, PhotoCategory::SPECIAL, PhotoStatus::Unknown)};
    // Photo 4 fails on its category, photo 5 on its status, and the null entry has to be skipped
    // without being read. The result 3, 1 shows list order, since sorting by ID would give 1, 3.
    const auto left = SpecialPhotosToWin(save);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->ID, 3);
    EXPECT_EQ(left[1]->ID, 1);
}

}  // namespace
}  // namespace play
