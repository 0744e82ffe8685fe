// The gold pop-ups through the real game: a player short of gold for a hint
// gets the shortage pop-up over the game screen with its counter lifted,
// watches the stand-in video and is paid the common table's 100 gold once,
// with the reward pop-up and the coins flying into the counter after it; a
// player for whom no video comes keeps the pop-up's gold and the counter goes
// back; the reward pop-up a gain opens runs its action when it is tapped
// away. Screenshots of the video and of both pop-ups.
#include <SDL.h>

#include <fstream>

#include "engine/scene/SceneManager.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "lobby/gold/GetGoldUI.h"
#include "lobby/gold/GoldNotEnoughUI.h"
#include "services/sdk/SDKManager.h"
#include "tests/e2e/GamePopUpFixture.h"
#include "ui/effects/Gold.h"
#include "ui/effects/GoldFlyAnim.h"
#include "ui/framework/UIManager.h"
#include "ui/views/AdLoadingUI.h"
#include "ui/views/AdVideoUI.h"
#include "ui/views/HintUI.h"
#include "tests/support/SaveModelTestAccess.h"

namespace play::test {
namespace {

// One pixel's red, green and blue as plain ints, so the tests can compare them with ranges and
// print them as numbers; a Uint8 would stream as a character.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Reads the frame back and picks one pixel by hand: rows are pitch bytes apart, which may be more
// than width times 4, and a pixel takes 4 bytes with red, green and blue first. So x = 770 starts
// 3080 bytes into its row. The point must lie inside the target, since nothing here checks it. The
// surface belongs to the caller, so the colour is copied out before it is freed.
Rgb PixelAt(engine::RenderTarget& target, int x, int y) {
    SDL_Surface* s = target.ReadPixels();
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return out;
}

class GoldPopUpTest : public GamePopUpTest {
protected:
    // A level of a player with `gold`, the game screen open.
    void PlayWithGold(int gold) {
        Boot();
        TestPlayer().gold = gold;
        // The balance is written to storage before the level opens, so the stored record and the
        // player in memory start from the same gold.
        SaveModel::ForceStorageSave();
        OpenLevel(3);
        ASSERT_TRUE(Screen());
    }
    // Looks the counter up on the current screen at every call and gives null when the node or its
    // canvas is missing. The tests read overrideSorting from it to tell whether the counter is
    // lifted.
    engine::Canvas* CounterCanvas() {
        engine::Node* gold = Screen()->FindAChild("TopArea/Gold");
        return gold ? gold->GetComponent<engine::Canvas>() : nullptr;
    }
    // Coins of the "Gold" pool flying under the game screen.
    int FlyingCoins() {
        int n = 0;
        // A coin counts only while it is active and sits directly under the game screen's root, so
        // inactive ones left in the pool add nothing. The bool adds 0 or 1.
        for (const Gold* gold : app->Engine().Scenes().FindObjectsOfType<Gold>(false))
            n += gold->GetNode().ActiveInHierarchy() && gold->GetNode().Parent() == Screen()->Root();
        return n;
    }
};

TEST_F(GoldPopUpTest, a_player_short_of_gold_watches_the_video_and_is_paid_once_with_the_coins_flying_in) {
    PlayWithGold(40);
    Tap(*Screen(), "HintBtn");
    auto shortage = Open<GoldNotEnoughUI>();
    ASSERT_TRUE(shortage) << "a hint without the gold for it opens the shortage pop-up";
    EXPECT_EQ(shortage->pos, "ig_prop_hint");
    EXPECT_EQ(SaveModel::GetPlayer().gold, 40) << "the hint is not paid";
    EXPECT_EQ(TextOf(*shortage, "AdBtn/Text"), "+100");
    EXPECT_EQ(TextOf(*shortage, "TitleText"), "GOLD SHORTAGE");
    EXPECT_EQ(TextOf(*shortage, "HintText"), "Do you need more gold coins!");
    ASSERT_TRUE(CounterCanvas());
    EXPECT_TRUE(CounterCanvas()->overrideSorting) << "the counter shows above the pop-up and its mask";
    EXPECT_EQ(CounterCanvas()->sortingOrder, 700);
    Run(0.5);
    Shot("gold_not_enough.png");
    {
        engine::RenderTarget& t = *app->Target();
        // Colours are checked as ranges, not exact values, so shading on the button's face does
        // not matter. The half second run before the shot lets the pop-up draw first.
        const Rgb button = PixelAt(t, 770, 1280);  // the video button's orange face
        EXPECT_TRUE(button.r > 220 && button.g > 100 && button.g < 190 && button.b < 90)
            << button.r << "," << button.g << "," << button.b;
    }

    // Five taps on one offer must still pay once: the balance checked further down is 40 + 100 =
    // 140, not 540.
    for (int i = 0; i < 5; ++i) Tap(*shortage, "AdBtn");
    EXPECT_FALSE(Open<AdLoadingUI>()) << "the video loaded during the start shows at once, the overlay gone";
    std::shared_ptr<AdVideoUI> video;
    // Stops at the first frame that shows the video; the limit of 100 frames turns a video that
    // never comes into a failed assertion instead of an endless loop.
    for (int i = 0; i < 100 && !video; ++i) {
        app->Frame();
        video = Open<AdVideoUI>();
    }
    ASSERT_TRUE(video) << "the stand-in video shows within the five checks";
    Run(1.0);
    Shot("ad_video.png");
    {
        engine::RenderTarget& t = *app->Target();
        const Rgb coin = PixelAt(t, 440, 960), countdown = PixelAt(t, 960, 165), band = PixelAt(t, 540, 1850);
        EXPECT_TRUE(coin.r > 200 && coin.g > 140 && coin.b < 110) << "the video's coin " << coin.r << "," << coin.g << "," << coin.b;
        EXPECT_TRUE(countdown.b > 180 && countdown.r < 120) << "the countdown's base";
        EXPECT_TRUE(band.r < 20 && band.g < 20 && band.b < 20) << "the video covers the game";
    }
    EXPECT_EQ(TextOf(*video, "Network"), "Simulated");
    EXPECT_FALSE(video->FindAChild(AdVideoUI::Paths::CloseBtn)->ActiveSelf()) << "no close before the end";
    EXPECT_EQ(SaveModel::GetPlayer().gold, 40) << "nothing is paid before the video is closed";

    // Runs a tenth of a second past the video's own remaining time, so it has completed before the
    // close button, hidden until then, is tapped.
    Run(video->SecondsLeft() + 0.1);
    ASSERT_TRUE(video->Completed());
    Tap(*video, AdVideoUI::Paths::CloseBtn);
    Run(0.3);
    EXPECT_FALSE(Open<AdVideoUI>());
    EXPECT_FALSE(Open<AdLoadingUI>());
    EXPECT_FALSE(Open<GoldNotEnoughUI>()) << "the shortage pop-up closes with the answer";
    // The 100 is already in the balance while the reward pop-up is still open, so tapping that
    // pop-up away must not add it again.
    EXPECT_EQ(SaveModel::GetPlayer().gold, 140);
    EXPECT_EQ(StoredRecord()["gold"], 140) << "stored at once";
    EXPECT_FALSE(CounterCanvas()->overrideSorting) << "the counter goes back with the pop-up";

    auto reward = Open<GetGoldUI>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(TextOf(*reward, "Value"), "+100");
    EXPECT_EQ(TextOf(*reward, "GoldBg/TitleBg/Title"), "Wonderful");
    Run(1.0);
    Shot("get_gold.png");
    {
        engine::RenderTarget& t = *app->Target();
        const Rgb coin = PixelAt(t, 440, 800), plate = PixelAt(t, 300, 1240);
        EXPECT_TRUE(coin.r > 200 && coin.g > 140 && coin.b < 110) << "the reward's coin " << coin.r << "," << coin.g << "," << coin.b;
        EXPECT_TRUE(plate.r < 100 && plate.g < 100 && plate.b < 100) << "the plate under the amount";
    }
    EXPECT_EQ(FlyingCoins(), 0) << "the coins wait for the reward pop-up";

    // Taps before the root goes, in the same frame, change nothing.
    for (int i = 0; i < 3; ++i) engine::UiSystem::Tap(*reward->Root());
    app->Frame();
    EXPECT_FALSE(Open<GetGoldUI>());
    // Brackets the half-second delay: at about 0.3 s no coin may fly, and at about 0.7 s the full
    // kGoldFlyCoins must be in the air.
    Run(0.3);
    EXPECT_EQ(FlyingCoins(), 0) << "the coins fly half a second after the reward pop-up closed";
    Run(0.4);
    EXPECT_EQ(FlyingCoins(), kGoldFlyCoins);
    // Leaves time for the flight and the count to finish before the label is compared with the
    // balance.
    Run(3.0);
    EXPECT_EQ(TextOf(*Screen(), "TopArea/Gold/Text"), "140");
    EXPECT_EQ(SaveModel::GetPlayer().gold, 140) << "paid once, however often it was tapped";
    EXPECT_EQ(StoredRecord()["gold"], 140);
}

TEST_F(GoldPopUpTest, without_a_video_the_shortage_pop_up_closes_without_gold_and_the_counter_goes_back) {
    // The loader's consent step starts the ad network: no video may be loaded from the start on.
    std::filesystem::create_directories(dir);
    // Has to be written before PlayWithGold, which boots the game.
    std::ofstream(dir / "settings.json") << R"({"ads": {"fail_loads": true}})";
    PlayWithGold(10);
    engine::Settings::Set("ads.fail_loads", true);
    Tap(*Screen(), "HintBtn");
    auto shortage = Open<GoldNotEnoughUI>();
    ASSERT_TRUE(shortage);
    Tap(*shortage, "AdBtn");
    // Brackets the wait for a video: the pop-up is still open 4.5 s after the tap and gone by 5.5
    // s.
    Run(4.5);
    EXPECT_TRUE(Open<GoldNotEnoughUI>()) << "still waiting for a video";
    Run(1.0);
    EXPECT_FALSE(Open<GoldNotEnoughUI>());
    EXPECT_FALSE(Open<GetGoldUI>());
    auto toast = Open<HintUI>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->content, "Video not ready. Try again later.");
    EXPECT_EQ(SaveModel::GetPlayer().gold, 10);
    EXPECT_FALSE(CounterCanvas()->overrideSorting);
    // No reward request may stay pending once the pop-up has given up.
    EXPECT_FALSE(SDKManager::RewardPending());
}

TEST_F(GoldPopUpTest, the_close_button_closes_the_shortage_pop_up_and_puts_the_counter_back) {
    PlayWithGold(0);
    Tap(*Screen(), "HintBtn");
    auto shortage = Open<GoldNotEnoughUI>();
    ASSERT_TRUE(shortage);
    Tap(*shortage, "CloseBtn");
    Run(0.2);
    EXPECT_FALSE(Open<GoldNotEnoughUI>());
    EXPECT_FALSE(CounterCanvas()->overrideSorting);
    // Closing restores the sorting order as well as the flag; the lifted counter has 700.
    EXPECT_EQ(CounterCanvas()->sortingOrder, 0);
}

TEST_F(GoldPopUpTest, a_gain_shown_with_the_reward_pop_up_runs_its_action_only_when_tapped_away) {
    struct Case {
        const char* what;
        bool gem;
    } cases[] = {{"gold", false}, {"diamonds", true}};
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The balance is read anew for each case, so the check is on the gain of 50 and not on a
        // fixed total.
        const int before = c.gem ? SaveModel::GetPlayer().gem : SaveModel::GetPlayer().gold;
        int actions = 0;
        if (c.gem) {
            // The action captures a counter local to this pass of the loop, so the pop-up has to
            // be tapped away before the pass ends.
            SaveModel::AddGem(50, true, [&] { ++actions; });
        } else {
            SaveModel::AddGold(50, true, [&] { ++actions; });
        }
        EXPECT_EQ(c.gem ? SaveModel::GetPlayer().gem : SaveModel::GetPlayer().gold, before + 50) << "added at once";
        Run(0.5);
        auto reward = Open<GetGoldUI>();
        ASSERT_TRUE(reward);
        EXPECT_EQ(TextOf(*reward, "Value"), "+50");
        // Two idle seconds show that time alone neither closes the pop-up nor runs the action.
        Run(2.0);
        EXPECT_EQ(actions, 0);
        // The tap goes to the pop-up's root, not to a button.
        engine::UiSystem::Tap(*reward->Root());
        app->Frame();
        Run(0.1);
        EXPECT_EQ(actions, 1);
        EXPECT_FALSE(Open<GetGoldUI>());
    }
}

}  // namespace
}  // namespace play::test
