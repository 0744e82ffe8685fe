// The bomb tile through the real game: its digits count the whole seconds
// left from "09" down to "00", its fill empties with the seconds, a bomb
// that went off leaves no live look behind, and a revived level that runs
// out of time again asks for the revive again.
#include <string>
#include <vector>

#include "core/util/TarnHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/end/LoseUI.h"
#include "play/game/BoardController.h"
#include "play/game/GameScreenArgs.h"
#include "play/game/LevelTimer.h"
#include "play/view/ViewPaths.h"
#include "tests/e2e/GamePopUpFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/framework/ScreenOpeners.h"

namespace play::test {
namespace {

// The tests share one path: BombLevel() leads to a running board, the countdown ends in a revive
// request, and the request's callback lands in `revives`. A test plays the player's part by
// calling that callback with an answer, so the level stays undecided until it does.
class BombTest : public GamePopUpTest {
protected:
    // Level 14 of a table where every level past the opening has a bomb,
    // resumed with `seconds` on the bomb. Revive requests are counted and
    // their answers kept instead of opening the pop-up.
    std::shared_ptr<GameUI> BombLevel(int seconds) {
        resourceRoots = {std::filesystem::path(TEST_RESOURCE_DIR) / "BombLevels"};
        Boot();
        OpenLevel(14);
        Run(2.0);
        // The seconds are changed in the saved level and stored at once, because the second Boot()
        // starts the game over and the level is then resumed from the record.
        SaveModel::GetPlayer().currentLevel->bobmTime = seconds;
        SaveModel::ForceStorageSave();
        Boot();
        // Registered after the last Boot(), so the opener belongs to the game that is played. It
        // captures the fixture and opens nothing.
        ScreenOpeners::Register<BackToGameArgs>("RebornUI", [this](const BackToGameArgs& args) {
            revives.push_back(args.backToGame);
        });
        PlayFromLobby();
        auto ui = Screen();
        // A fatal assertion can't be used in a function that returns a value, so a null screen is
        // only recorded here and each caller asserts on the result again.
        EXPECT_TRUE(ui && ui->BoardModel().HasBomb());
        return ui;
    }
    engine::Node* Part(Item& bomb, std::string_view name) { return TarnHelper::FindTheChild(&bomb.GetNode(), name); }

    std::vector<std::function<void(const std::string&)>> revives;
};

TEST_F(BombTest, the_digits_show_whole_seconds_from_09_to_00_and_the_fill_follows_the_seconds) {
    auto ui = BombLevel(12);
    ASSERT_TRUE(ui);
    Item* bomb = ui->ViewAt(ui->BoardModel().BombCell());
    ASSERT_TRUE(bomb);
    auto* digits = Part(*bomb, GameItemPaths::BombText)->GetComponent<engine::Text>();
    auto* fill = Part(*bomb, GameItemPaths::Progress)->GetComponent<engine::Image>();
    ASSERT_TRUE(digits && fill);

    std::vector<std::string> shown;
    bool shotTaken = false;
    // Each pass compares the view with the model before advancing a frame, so both are read at the
    // same moment. The loop ends by itself once the model drops the bomb.
    while (ui->BoardModel().HasBomb()) {
        const float left = ui->BoardModel().BombSeconds();
        // The fill is the share of 40 seconds still left, not of the 12 the bomb was resumed with:
        // it starts near 12 / 40 = 0.3.
        EXPECT_NEAR(fill->fillAmount, left / 40.0f, 1e-4f) << left;
        if (left >= 10) {
            EXPECT_EQ(digits->Alpha(), 0.0f) << "no digits at " << left << " s";
        } else {
            EXPECT_EQ(digits->Alpha(), 1.0f) << left;
            // Only a change of text is kept, so the many frames within one second give one entry,
            // while a skipped second or a step back would still spoil the sequence.
            if (shown.empty() || shown.back() != digits->GetText()) shown.push_back(digits->GetText());
            if (!shotTaken && left < 5) {
                Shot("bomb_digits.png");
                shotTaken = true;
            }
        }
        app->Frame();
    }
    const std::vector<std::string> expected = {"09", "08", "07", "06", "05", "04", "03", "02", "01", "00"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(revives.size(), 1u) << "the bomb going off asks for the revive";
}

TEST_F(BombTest, the_digits_keep_inside_their_disc_on_the_largest_and_the_smallest_tiles) {
    Boot();
    for (const char* size : {"2", "4"}) {
        SCOPED_TRACE(std::string("size ") + size);
        Save& player = TestPlayer();
        player.level = 30;
        player.bobmGuide = true;
        auto level = std::make_shared<CurrentLevel>();
        level->level = 30;
        level->bobmTime = 5;
        level->levelConfig = LevelConfig{30, size, 300, 12, 3, true, 0};
        player.currentLevel = level;
        SaveModel::ForceStorageSave();
        auto ui = GameUI::Create();
        Run(1.5);
        ASSERT_TRUE(ui->BoardModel().HasBomb());
        Item* bomb = ui->ViewAt(ui->BoardModel().BombCell());
        ASSERT_TRUE(bomb);
        engine::Node* disc = Part(*bomb, GameItemPaths::BombDigits);
        auto* digits = Part(*bomb, GameItemPaths::BombText)->GetComponent<engine::Text>();
        ASSERT_TRUE(disc && digits);
        // About 1.5 of the 5 seconds have run, and the remaining 3.5 are cut down to 3, not
        // rounded up to 4.
        EXPECT_EQ(digits->GetText(), "03");
        EXPECT_EQ(digits->Alpha(), 1.0f);
        const engine::Vec2 room = disc->Size();
        const engine::Vec2 needed = digits->PreferredSize();
        EXPECT_LE(needed.x, room.x) << "tile edge " << ui->Controller().ItemSize();
        EXPECT_LE(needed.y, room.y) << "tile edge " << ui->Controller().ItemSize();
        // The lower bound keeps the fit from being met by tiny text: in a disc 60 high the digits
        // must need more than 20 and at most 60.
        EXPECT_GT(needed.y, room.y / 3) << "and large enough to read";
    }
}

TEST_F(BombTest, a_bomb_gone_off_shows_no_mark_digits_fill_or_glow_and_a_second_time_out_asks_again) {
    auto ui = BombLevel(2);
    ASSERT_TRUE(ui);
    const Point cell = ui->BoardModel().BombCell();
    // The view is looked up while the model still has a bomb cell, and the same pointer then
    // serves to inspect the tile after the bomb is spent.
    Item* bomb = ui->ViewAt(cell);
    ASSERT_TRUE(bomb);
    // Seeing these parts active first gives the later inactive checks their meaning, as a part
    // that never showed would pass those too.
    for (std::string_view part : {GameItemPaths::Bomb, GameItemPaths::Progress, GameItemPaths::BombHint}) {
        EXPECT_TRUE(Part(*bomb, part)->ActiveSelf()) << part << " shows while the bomb counts";
    }
    Run(2.5);
    ASSERT_EQ(revives.size(), 1u);
    revives.back()(std::string(GameModel::BACK_GAME_ADDTIME));
    Run(1.0);
    for (std::string_view part :
         {GameItemPaths::Bomb, GameItemPaths::BombDigits, GameItemPaths::Progress, GameItemPaths::BombHint}) {
        EXPECT_FALSE(Part(*bomb, part)->ActiveSelf()) << part << " of a spent bomb";
    }
    EXPECT_TRUE(bomb->GetNode().ActiveSelf()) << "the tile itself stays to be matched";
    Shot("bomb_spent.png");

    // The revive's 120 seconds run out: the revive is asked for once more,
    // and giving up then loses the level.
    Run(118.0);
    // 1 + 118 = 119 of the 120 seconds are gone, so no new request may have come yet; the next 3
    // seconds cross the limit.
    EXPECT_EQ(revives.size(), 1u);
    Run(3.0);
    ASSERT_EQ(revives.size(), 2u);
    Run(1.0);
    // The extra second of frames shows that an unanswered time-out does not repeat its request on
    // every frame.
    EXPECT_EQ(revives.size(), 2u) << "asked once";
    revives.back()(std::string(GameModel::BACK_GAME_FAIL));
    Run(1.0);
    EXPECT_TRUE(Open<LoseUI>());
}

}  // namespace
}  // namespace play::test
