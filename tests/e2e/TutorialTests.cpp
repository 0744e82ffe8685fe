// The tutorial of level 1 played by following its guide through the real game
// screen, and the idle hint that every tap re-arms once the tutorial is done.
#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/game/GameUIPaths.h"
#include "play/game/GuideController.h"
#include "play/game/HintController.h"
#include "play/model/Board.h"
#include "play/view/LineItem.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/framework/UIManager.h"

namespace play::test {
namespace {

// Plays the level 1 tutorial and the idle hint through the real game screen by tapping tiles and
// running frames. The fixture's helpers read the guide's state from the screen's nodes and tap
// whichever pair the tutorial currently guides. The tests boot the game, act, let time pass, then
// compare the screen with the board model and the player's saved state. Booting again within a
// test stands for a new run, so the screen has to be fetched again afterwards.
class TutorialTest : public GameScreenTest {
protected:
    // A node that is not found counts as inactive, so expecting false here does not prove that the
    // node exists.
    bool Active(std::string_view path) {
        engine::Node* node = Screen()->FindAChild(path);
        return node != nullptr && node->ActiveSelf();
    }
    // The tip numbers on show, 1 to 5.
    std::vector<int> TipsShown() {
        // Tips are stored from index 0 but reported from 1, so an active node at index 2 is
        // reported as 3. All active tips are listed, so comparing with a one-element vector also
        // proves that no other tip shows.
        std::vector<int> shown;
        for (std::size_t k = 0; k < GameUIPaths::GuideTips.size(); ++k) {
            if (Active(GameUIPaths::GuideTips[k])) shown.push_back(static_cast<int>(k) + 1);
        }
        return shown;
    }
    // Taps the guided pair; answers false when none is guided.
    bool TapGuidedPair() {
        // The pair is read before tapping, because a completed match moves the guide on. The size
        // check also protects the two index accesses.
        const auto pair = Screen()->Tutorial().GuidedPair();
        if (pair.size() != 2) return false;
        TapPair(pair[0], pair[1]);
        return true;
    }
};

TEST_F(TutorialTest, following_the_guide_completes_the_tutorial_once_at_the_fifth_match) {
    // The analytics facade names each tutorial completion it is given with the
    // profile's tutorial id "GuideLevel" in one line, before its SDK gate.
    int reports = 0;
    // Installed before Boot so that a report sent during start-up is counted too. It stays in
    // place until the test ends, which lets the final checks prove that nothing is sent twice.
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view text) {
        if (level != engine::LogLevel::Error || text.find("TutorialCompleted") == std::string_view::npos) return;
        ++reports;
        // The comma after the level keeps a line for level 10 or 11 from matching.
        EXPECT_NE(text.find("TutorialCompleted:Level 1,"), std::string_view::npos) << text;
    });
    Boot();
    auto ui = Screen();
    ASSERT_TRUE(ui);
    ASSERT_EQ(ui->Level().level, 1);
    EXPECT_TRUE(Active(GameUIPaths::Guide));
    EXPECT_EQ(TipsShown(), std::vector<int>{1});
    EXPECT_TRUE(Active(GameUIPaths::GuideFinger));

    std::size_t turnsSeen = 0;
    for (int match = 1; match <= GuideController::GUIDED_PAIRS; ++match) {
        SCOPED_TRACE("guided match " + std::to_string(match));
        // A copy, so it still names the same two cells after the taps below change the board and
        // the guide.
        const auto pair = ui->Tutorial().GuidedPair();
        ASSERT_EQ(pair.size(), 2u);
        // The guided pair is the first linkable one and draws above the overlay.
        EXPECT_EQ(pair[0], ui->BoardModel().LinkablePairs().front().first);
        EXPECT_EQ(pair[1], ui->BoardModel().LinkablePairs().front().second);
        auto* canvas = ui->ViewAt(pair[0])->GetNode().GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingOrder, GuideController::GUIDED_ORDER);

        // The first tap hides the tip and draws the guided pair's line; the
        // pair stays lit above the overlay.
        engine::UiSystem::Tap(ui->ViewAt(pair[0])->GetNode());
        app->Frame();
        for (Point p : pair) {
            auto* lit = ui->ViewAt(p)->GetNode().GetComponent<engine::Canvas>();
            EXPECT_TRUE(lit->overrideSorting && lit->sortingOrder == GuideController::GUIDED_ORDER);
        }
        EXPECT_TRUE(TipsShown().empty());
        EXPECT_FALSE(Active(GameUIPaths::GuideFinger));
        EXPECT_FALSE(ui->Hints().TipLine().empty());
        // One tap selects a tile but completes no match, so the tutorial must not be marked as
        // done yet.
        EXPECT_FALSE(SaveModel::GetPlayer().guide);
        // Its turns numbered from the path's start, each segment above the overlay.
        const auto path = ui->BoardModel().FindPath(pair[0], pair[1]);
        std::vector<std::string> expected, shown;
        // Starts at 2 because a turn needs two steps to compare. For the points (1,1), (1,2),
        // (2,2) the steps are (0,1) and (1,0); they differ, so the turn is labelled "1". Equal
        // steps mean a straight run and add no label.
        for (std::size_t k = 2; k < path.size(); ++k) {
            const bool straight = path[k].x - path[k - 1].x == path[k - 1].x - path[k - 2].x &&
                                  path[k].y - path[k - 1].y == path[k - 1].y - path[k - 2].y;
            if (!straight) expected.push_back(std::to_string(expected.size() + 1));
        }
        // Segments are read in the order of the tip line, and only visible badges are collected,
        // so the comparison checks both the numbering and its order from the path's start.
        for (const auto& segment : ui->Hints().TipLine()) {
            ASSERT_TRUE(segment.Get());
            engine::Node& node = segment.Get()->GetNode();
            auto* order = node.GetComponent<engine::Canvas>();
            ASSERT_NE(order, nullptr);
            EXPECT_EQ(order->sortingOrder, GuideController::GUIDED_LINE_ORDER);
            engine::Node* badge = node.Find("numBg");
            ASSERT_NE(badge, nullptr);
            if (badge->ActiveSelf()) shown.push_back(node.Find("numBg/Text")->GetComponent<engine::Text>()->GetText());
        }
        EXPECT_EQ(shown, expected);
        turnsSeen += expected.size();

        engine::UiSystem::Tap(ui->ViewAt(pair[1])->GetNode());
        app->Frame();
        // After match 1 tip 2 must show, and so on. The last guided match is left out because it
        // ends the tutorial, which is checked after the loop.
        if (match < GuideController::GUIDED_PAIRS) {
            EXPECT_EQ(TipsShown(), std::vector<int>{match + 1});
            EXPECT_FALSE(SaveModel::GetPlayer().guide);
            EXPECT_EQ(reports, 0);
        }
    }
    // If no path had a turn, the label comparisons above would only have compared empty lists.
    EXPECT_GT(turnsSeen, 0u) << "the guided board has paths with turns";
    EXPECT_TRUE(SaveModel::GetPlayer().guide);
    EXPECT_TRUE(StoredRecord()["guide"].get<bool>()) << "stored at once";
    EXPECT_FALSE(Active(GameUIPaths::Guide));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ui->Tutorial().Group().size(), 2u * GuideController::GUIDED_PAIRS);

    // The rest of level 1 plays unguided.
    int matches = 0;
    // The board starts with 16 tiles, eight pairs, so 20 is reached only if taps stop clearing
    // tiles; the cap then ends the loop instead of letting it hang.
    while (!ui->BoardModel().LinkablePairs().empty() && matches < 20) {
        EXPECT_TRUE(ui->Tutorial().GuidedPair().empty());
        TapPair(ui->BoardModel().LinkablePairs().front());
        ++matches;
    }
    // The loop also ends when no pair can be linked, so this confirms that the board was really
    // cleared.
    EXPECT_TRUE(ui->BoardModel().IsFinish());
    EXPECT_EQ(reports, 1) << "sent once";
    Run(4.0);
    EXPECT_EQ(SaveModel::GetPlayer().level, 2);

    // A new run at the next level shows no tutorial.
    Boot();
    auto next = OpenLevel(2);
    ASSERT_TRUE(next);
    EXPECT_TRUE(SaveModel::GetPlayer().guide);
    EXPECT_FALSE(Active(GameUIPaths::Guide));
    EXPECT_FALSE(Active(GameUIPaths::GuideFinger));
    EXPECT_TRUE(next->Tutorial().GuidedPair().empty());
    EXPECT_EQ(reports, 1);
}

TEST_F(TutorialTest, the_first_tip_shows_on_screen_under_the_board_and_not_on_the_next_level) {
    // The tip's white face, below the board and above the bottom bar.
    auto face = [&] {
        SDL_Surface* s = app->Target()->ReadPixels();
        const auto* p = static_cast<const Uint8*>(s->pixels) + 1560 * s->pitch + 250 * 4;
        const bool white = p[0] > 225 && p[1] > 225 && p[2] > 225;
        SDL_FreeSurface(s);
        return white;
    };
    Boot();
    Run(1.0);
    ASSERT_TRUE(app->Target()->SavePng(std::string(GAME_BINARY_DIR) + "/tutorial_first_tip.png"));
    EXPECT_TRUE(face());
    // Marks the tutorial as done before level 2 opens, so the same pixel must no longer be white.
    TestPlayer().guide = true;
    OpenLevel(2);
    Run(1.0);
    EXPECT_FALSE(face());
}

TEST_F(TutorialTest, a_pop_up_over_the_tutorial_draws_above_the_guided_tiles_until_it_closes) {
    Boot();
    auto ui = Screen();
    ASSERT_TRUE(ui);
    const auto pair = ui->Tutorial().GuidedPair();
    ASSERT_EQ(pair.size(), 2u);
    // Looks up the canvas on each call, so the same check works before, during and after the
    // pop-up. A tile without a canvas counts as not raised.
    auto raised = [&] {
        auto* canvas = ui->ViewAt(pair[0])->GetNode().GetComponent<engine::Canvas>();
        return canvas != nullptr && canvas->overrideSorting;
    };
    EXPECT_TRUE(raised());
    SaveModel::AddGold(50, true);
    Run(0.5);
    // Must stop the test when no pop-up opened, since back() on an empty container is undefined.
    ASSERT_FALSE(UIManager::_StaPopUpForms.empty());
    EXPECT_FALSE(raised());
    engine::UiSystem::Tap(*UIManager::_StaPopUpForms.back()->Root());
    Run(1.0);
    ASSERT_TRUE(UIManager::_StaPopUpForms.empty());
    EXPECT_TRUE(raised());
}

TEST_F(TutorialTest, a_player_who_leaves_level_one_midway_starts_again_from_the_first_pair) {
    Boot();
    // Kept as a copy from the first run, to compare with the pair guided after the second Boot.
    auto first = Screen()->Tutorial().GuidedPair();
    ASSERT_EQ(first.size(), 2u);
    ASSERT_TRUE(TapGuidedPair());
    ASSERT_TRUE(TapGuidedPair());
    EXPECT_EQ(TipsShown(), std::vector<int>{3});
    Run(4.0);

    Boot();
    auto ui = Screen();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->Level().level, 1);
    EXPECT_FALSE(SaveModel::GetPlayer().guide);
    // The group holds two cells for each pair guided so far, so a restarted tutorial has just its
    // first pair.
    EXPECT_EQ(ui->Tutorial().Group().size(), 2u);
    EXPECT_EQ(ui->Tutorial().GuidedPair(), first) << "the fixed board from its first pair";
    EXPECT_EQ(TipsShown(), std::vector<int>{1});
    // All 16 tiles are back; had the two matches been kept, 12 would remain.
    EXPECT_EQ(ui->BoardModel().TilesLeft(), 16);
}

TEST_F(TutorialTest, the_idle_hint_waits_for_the_band_delay_after_the_last_tap) {
    Boot();
    TestPlayer().guide = true;
    auto ui = OpenLevel(2);
    ASSERT_TRUE(ui);
    // Pins the delay that the run times below are chosen around; with another value they would
    // prove nothing.
    ASSERT_EQ(HintController::IdleHintDelay(2), 5.0f);
    Run(3.0);
    EXPECT_TRUE(ui->Hints().TipItems().empty());
    // One tap, no match: the idle clock starts again from here.
    engine::UiSystem::Tap(ui->ViewAt(ui->BoardModel().LinkablePairs().front().first)->GetNode());
    app->Frame();
    // By now 7.5 seconds have passed since the level opened, beyond the delay of 5, but only 4.5
    // since the tap. No hint therefore means that the tap restarted the clock. One more second
    // makes 5.5, and the hint must show.
    Run(4.5);
    EXPECT_TRUE(ui->Hints().TipItems().empty()) << "a tap re-arms the idle hint";
    Run(1.0);
    EXPECT_EQ(ui->Hints().TipItems().size(), 2u) << "the free hint after the band's delay";
}

TEST_F(TutorialTest, during_the_tutorial_no_idle_hint_shows) {
    Boot();
    auto ui = Screen();
    ASSERT_TRUE(ui);
    // More than twice the 5 seconds that bring up the hint on level 2.
    Run(12.0);
    EXPECT_TRUE(ui->Hints().TipItems().empty());
}

}  // namespace
}  // namespace play::test
