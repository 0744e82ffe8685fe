// The draw result through the real game: the reveal's timing, the grid by
// count, one more draw (paid once, however often it is tapped), the topic
// running out, too little money, the sold-out event, play, and the screen
// as drawn.
#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "lobby/settings/SettingUI.h"
#include "play/game/GameUI.h"
#include "play/model/Board.h"
#include "tests/e2e/SpecialFixture.h"
#include "tests/support/SaveModelTestAccess.h"

namespace lobby::test {
namespace {

// Drives the purchase of photos from a topic's box through the booted game, then checks the saved
// player, the result screen and its node tree. DrawFromBox brings a test to the open result. The
// tests then call RunReveal before tapping a result button, because the buttons stay hidden until
// the last card flies. The timing test buys by itself instead, since it must count frames from the
// one in which the screen opens. Gold is compared before and after each kind of tap, so a double
// charge or a charge for nothing shows up.
class ChouKaTest : public SpecialTest {
protected:
    // Set before a test boots the game; the screenshot test turns it off again ahead of its own
    // boot.
    ChouKaTest() { smallScreen = true; }

    // Draws `n` photos of the topic through its box.
    void DrawFromBox(int topic, int n) {
        // The quantity is set before the purchase, so a single purchase covers all n photos.
        OpenSpecialTab();
        SetQuantity(topic, n);
        Buy(topic);
        ASSERT_TRUE(Result());
    }
    engine::Node* GridNode() { return ResultNode(result::kGrid.path); }
    float CardScale(std::size_t i) { return Result()->Cards()[i]->Rect().localScale.x; }
    // A card changes parent on its way to the grid, so its parent tells a popped card from a
    // landed one even when the scales are close.
    bool CardInGrid(std::size_t i) { return Result()->Cards()[i]->Parent() == GridNode(); }
};

TEST_F(ChouKaTest, each_card_pops_flies_and_lands_on_time_and_the_buttons_come_last) {
    // Seconds from the opening: card i pops out at 2.3 i + 1.8, flies at
    // 2.5 (i + 1); the buttons of n cards appear at 2.5 n.
    struct Case {
        int n;
        std::vector<std::array<double, 2>> popFly;
        double buttons;
    };
    const Case cases[] = {
        {1, {{1.8, 2.5}}, 2.5},
        {3, {{1.8, 2.5}, {4.1, 5.0}, {6.4, 7.5}}, 7.5},
        {7, {{1.8, 2.5}, {4.1, 5.0}, {6.4, 7.5}, {8.7, 10.0}, {11.0, 12.5}, {13.3, 15.0}, {15.6, 17.5}}, 17.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // Each case boots afresh, so photos and gold from the previous case don't carry over.
        BootPlayer(5, 5000, 0);
        OpenSpecialTab();
        SetQuantity(2, c.n);
        engine::Node* buy = TarnHelper::FindTheChild(&Box(2)->GetNode(), boxPaths::kBuy.path);
        engine::UiSystem::Tap(*buy);
        app->Frame();  // the tap lands and the screen opens in this frame
        ASSERT_TRUE(Result());
        ASSERT_EQ(Result()->Cards().size(), static_cast<std::size_t>(c.n));
        // Each check at its moment, in time order (a late card pops before an early one lands).
        struct Check {
            double at;
            std::string what;
            std::function<void()> check;
        };
        std::vector<Check> checks;
        for (int i = 0; i < c.n; ++i) {
            // The screen's own timetable is held against the literal table first; the frame checks
            // below then show that the cards really follow it.
            EXPECT_FLOAT_EQ(ChouKaUI::Pop(i), static_cast<float>(c.popFly[i][0]));
            EXPECT_FLOAT_EQ(ChouKaUI::Fly(i), static_cast<float>(c.popFly[i][1]));
            // The checks run after this loop has ended, so they capture a copy of the index and
            // not the loop variable.
            const std::size_t k = i;
            checks.push_back({c.popFly[i][0] - 0.1, "card " + std::to_string(i) + " in the box",
                              [&, k] { EXPECT_EQ(CardScale(k), 0); }});
            // Card 0 is the tightest fit: popped at 1.8, checked at 2.45, flying from 2.5.
            checks.push_back({c.popFly[i][0] + 0.65, "card " + std::to_string(i) + " out, small", [&, k] {
                                  EXPECT_NEAR(CardScale(k), ChouKaUI::kPopScale, 0.01);
                                  EXPECT_FALSE(CardInGrid(k));
                              }});
            checks.push_back({c.popFly[i][1] + 0.65, "card " + std::to_string(i) + " landed", [&, k] {
                                  EXPECT_NEAR(CardScale(k), 1, 0.01);
                                  EXPECT_TRUE(CardInGrid(k));
                              }});
        }
        // The buttons come as the last card takes off, not when it lands: with one card they show
        // at 2.5, while its landing is checked at 3.15.
        checks.push_back({c.buttons - 0.1, "no buttons yet", [&] { EXPECT_FALSE(ResultShown(result::kButtons.path)); }});
        checks.push_back({c.buttons + 0.05, "buttons", [&] { EXPECT_TRUE(ResultShown(result::kButtons.path)); }});
        // The checks were added card by card, which is not time order. For one card the sorted
        // moments are 1.7, 2.4 (no buttons), 2.45 (card small), 2.55 (buttons) and 3.15 (landed).
        std::stable_sort(checks.begin(), checks.end(), [](const Check& a, const Check& b) { return a.at < b.at; });
        double t = 0;
        for (const Check& check : checks) {
            // Time moves only in whole frames and never back, which is why the order matters. The
            // small tolerance keeps rounding in the summed frame times from adding an extra frame.
            while (t + 1e-9 < check.at) {
                app->Frame();
                t += kFrame;
            }
            SCOPED_TRACE(check.what);
            check.check();
        }
        EXPECT_FALSE(Result()->Revealing());
        EXPECT_EQ(Result()->PendingSteps(), 0);
    }
}

TEST_F(ChouKaTest, the_grid_takes_large_cards_for_one_two_and_small_ones_for_three_or_more) {
    BootPlayer(5, 5000, 0);
    DrawFromBox(1, 1);
    struct Look {
        float w, h, sx;
    };
    // Indexed by count - 1. The cells are 526 x 735 scaled by 1, 0.8 and 0.5; four cards keep the
    // size and spacing of three.
    const Look looks[] = {{526, 735, 0}, {420.8f, 588, 40}, {263, 367.5f, 10}, {263, 367.5f, 10}};
    for (std::size_t count = 1; count <= 4; ++count) {
        SCOPED_TRACE(count);
        // Needed on every pass, because each extra draw starts a new reveal and hides the draw
        // button again.
        RunReveal();
        auto* grid = GridNode()->GetComponent<engine::GridLayoutGroup>();
        EXPECT_FLOAT_EQ(grid->cellSize.x, looks[count - 1].w);
        EXPECT_FLOAT_EQ(grid->cellSize.y, looks[count - 1].h);
        EXPECT_FLOAT_EQ(grid->spacing.x, looks[count - 1].sx);
        EXPECT_FLOAT_EQ(grid->spacing.y, 0);
        // Earlier cards stay in the grid when one is added.
        EXPECT_EQ(GridNode()->ChildCount(), count);
        if (count < 4) TapResult(result::kDraw.path);
    }
}

TEST_F(ChouKaTest, one_more_draw_pays_the_unit_price_once_and_adds_a_new_photo_of_the_topic) {
    BootPlayer(5, 5000, 0);
    DrawFromBox(2, 2);
    RunReveal();
    ASSERT_TRUE(ResultShown(result::kButtons.path));
    EXPECT_EQ(TextOf("TopArea/Gold/Text"), "4000");
    EXPECT_EQ(ResultNode(result::kPriceText.path)->GetComponent<engine::Text>()->GetText(), "500");

    TapResult(result::kDraw.path);
    // Taps while the new card is revealed do nothing.
    EXPECT_TRUE(Result()->Revealing());
    EXPECT_FALSE(ResultShown(result::kButtons.path)) << "the buttons are away during the reveal";
    // Calls the handler directly, since the button is hidden now. If it did not ignore calls
    // during the reveal, three more photos at 500 would leave 2000 instead of 3500.
    for (int tap = 0; tap < 3; ++tap) Result()->OnClickBtnDraw();
    EXPECT_EQ(SaveModel::GetPlayer().gold, 3500) << "one photo paid once";
    const auto owned = OwnedIds(2);
    ASSERT_EQ(owned.size(), 3u);
    ASSERT_EQ(Result()->_photos.size(), 3u);
    EXPECT_EQ(Result()->_photos.back()->ID, owned.back());
    EXPECT_EQ(ResultNode(result::kGoldText.path)->GetComponent<engine::Text>()->GetText(), "3500")
        << "the result's counter refreshes";
    EXPECT_EQ(TextOf("TopArea/Gold/Text"), "3500") << "and the lobby's";

    // The box below counts the new photo when asked next.
    Result()->Close();
    Run(0.2);
    // Three photos are owned by now; 13 would mean the box had missed the extra draw.
    EXPECT_EQ(Box(2)->GetRemainPhotos().size(), 12u);
}

TEST_F(ChouKaTest, closing_the_result_mid_reveal_stops_every_pending_step) {
    BootPlayer(5, 5000, 0);
    DrawFromBox(1, 3);
    // Stops between the first card's pop at 1.8 and its flight at 2.5, with the other two cards
    // still to come.
    Run(2.0);
    // Kept in a variable because Result() finds nothing once the screen is closed, and its steps
    // are still to be counted.
    auto ui = Result();
    EXPECT_GT(ui->PendingSteps(), 0);
    ui->Close();
    Run(0.2);
    EXPECT_FALSE(Result());
    EXPECT_EQ(ui->PendingSteps(), 0) << "nothing waits on a closed screen";
    // Longer than the whole 7.5 s reveal of three cards, so a step left behind would have run by
    // now.
    Run(10);
    EXPECT_TRUE(Lobby());
}

TEST_F(ChouKaTest, the_last_photo_of_the_topic_drawn_the_draw_button_goes_and_nothing_is_charged) {
    BootPlayer(5, 5000, 0);
    OwnAllBut(1, 1);
    DrawFromBox(1, 1);
    RunReveal();
    // One photo of this topic costs 300; the same 4700 after the next tap shows that the refused
    // draw took nothing.
    EXPECT_EQ(SaveModel::GetPlayer().gold, 4700);
    TapResult(result::kDraw.path);
    EXPECT_EQ(Toast(), "Not enough photos");
    EXPECT_FALSE(ResultShown(result::kDraw.path));
    EXPECT_EQ(SaveModel::GetPlayer().gold, 4700);
    EXPECT_TRUE(HasEvent("hm_specail_choukaLandscape"));
    EXPECT_TRUE(HasEvent("ck_soldout_Landscape_Deserts")) << "the last photo of its sub-topic";
}

TEST_F(ChouKaTest, one_more_without_the_money_closes_the_result_and_opens_the_shop_tab) {
    BootPlayer(5, 5400, 0);
    DrawFromBox(2, 1);  // 500 paid, 4900 left: nine more photos' worth
    RunReveal();
    // One coin below the unit price of 500, set behind the open result so that the shortage is met
    // only at the tap.
    TestPlayer().gold = 499;
    TapResult(result::kDraw.path);
    EXPECT_EQ(Toast(), "Not enough Coins");
    EXPECT_FALSE(Result());
    EXPECT_TRUE(Shown("ShopArea"));
    EXPECT_EQ(SaveModel::GetPlayer().gold, 499);
    EXPECT_EQ(OwnedIds(2).size(), 1u);
}

TEST_F(ChouKaTest, the_settings_button_opens_the_settings_over_the_result) {
    BootPlayer(5, 5400, 0);
    DrawFromBox(2, 1);
    RunReveal();
    TapResult(result::kSetting.path);
    std::shared_ptr<SettingUI> settings;
    ASSERT_TRUE(UIManager::TryGetAView(settings));
    EXPECT_TRUE(settings->IsShowing());
    EXPECT_TRUE(Result()) << "the result stays under the settings";
}

TEST_F(ChouKaTest, play_opens_the_first_drawn_photo_as_a_special_level_over_the_lobby) {
    BootPlayer(5, 0, 50);
    DrawFromBox(3, 1);
    RunReveal();
    // Read before the tap, because the result screen is gone once the game opens.
    const int first = Result()->_photos.front()->ID;
    TapResult(result::kPlay.path);
    Run(1.0);
    auto game = play::GameUI::Current();
    ASSERT_TRUE(game);
    EXPECT_FALSE(Lobby());
    EXPECT_FALSE(Result()) << "the result went with the lobby";
    const auto& level = SaveModel::GetPlayer().currentLevel;
    EXPECT_EQ(level->CurGameLevelType, GameLevelType::SPECIAL);
    ASSERT_TRUE(level->curPhoto);
    EXPECT_EQ(level->curPhoto->ID, first);
    EXPECT_GT(game->BoardModel().Rows(), 0);
}

// A result of three as drawn: three cards in a row over the opened box and the buttons.
TEST_F(ChouKaTest, the_drawn_result_of_three_shows_three_photos_in_a_row_and_the_buttons) {
    smallScreen = false;
    BootPlayer(5, 5000, 0);
    DrawFromBox(1, 3);
    RunReveal();
    Run(1.0);
    const auto shot = dir / "draw_result.png";
    ASSERT_TRUE(app->Target()->SavePng(shot));
    if (const char* keep = std::getenv("GAME_TEST_SCREENSHOTS")) {
        // Overwriting lets repeated runs use the same folder.
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "draw_result.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    auto texture = engine::Texture::FromFile(shot);
    ASSERT_TRUE(texture);
    SDL_Surface* s = texture->Surface();
    // Reads the colour at an offset in pixels from a node's centre, dy before dx. Rows are pitch
    // bytes apart and a pixel takes 4 bytes.
    auto at = [&](const engine::Node* node, float dy, float dx = 0) {
        const auto p = engine::UiSystem::ScreenPointOf(*node);
        auto* px = static_cast<Uint8*>(s->pixels) + static_cast<int>(p.y + dy) * s->pitch + static_cast<int>(p.x + dx) * 4;
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    const auto& cards = Result()->Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_NEAR(engine::UiSystem::ScreenPointOf(*cards[0]).y, engine::UiSystem::ScreenPointOf(*cards[2]).y, 1)
        << "one row";
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Starting from the opposite extremes, the first sample sets both values.
        int minSum = 255 * 3, maxSum = 0;
        // Fifteen samples down the middle of the card; 140 stays within half the 367.5 cell
        // height.
        for (int dy = -140; dy <= 140; dy += 20) {
            const auto c = at(cards[i].Get(), static_cast<float>(dy));
            minSum = std::min(minSum, c[0] + c[1] + c[2]);
            maxSum = std::max(maxSum, c[0] + c[1] + c[2]);
        }
        EXPECT_GT(maxSum - minSum, 40) << "a photo, not a flat card";
    }
    const auto play = at(ResultNode(result::kPlay.path), -50);
    EXPECT_GT(play[1], play[0] + 40) << "the green play button";
    // Sampled 135 pixels to the left of the centre, at the same height.
    const auto draw = at(ResultNode(result::kDraw.path), 0, -135);
    EXPECT_GT(draw[0], draw[2] + 100) << "the orange draw button";
}

}  // namespace
}  // namespace lobby::test
