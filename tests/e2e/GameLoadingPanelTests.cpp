// The game screen's loading panel through the real game: it stays up at
// least 0.8 s however fast the photo arrives, holds without end while the
// network is down (the photo is asked for again every 2 s) and closes once it
// is back, and times out at its 500th tick onto the default background with
// the no-network toast.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "play/game/GameUIPaths.h"
#include "play/view/GameLoadingUI.h"
#include "tests/e2e/GameScreenFixture.h"
#include "ui/views/HintUI.h"
#include "tests/support/SaveModelTestAccess.h"

namespace play::test {
namespace {

class GameLoadingPanelTest : public GameScreenTest {
protected:
    void TearDown() override {
        engine::Settings::Set("network.reachability", "auto");
        GameScreenTest::TearDown();
    }
    // The level photo's sprite name.
    static std::string Photo() { return SaveModel::GetPlayer().currentLevel->curPhoto->AssetName; }
    // Opens level 3 without the fixture's second of frames.
    std::shared_ptr<GameUI> OpenNow() {
        Boot();
        Save& player = TestPlayer();
        player.level = 3;
        player.guide = true;
        SaveModel::ForceStorageSave();
        return GameUI::Create();
    }
    GameLoadingUI* Panel() {
        engine::Node* node = Screen()->FindAChild(GameUIPaths::LoadingPanel);
        return node ? node->GetComponent<GameLoadingUI>() : nullptr;
    }
    bool PanelUp() { return Shows(*Screen(), std::string(GameUIPaths::LoadingPanel)); }
    std::string Background() {
        auto* image = Screen()->FindAChild<engine::Image>(GameUIPaths::Background);
        return image && image->GetSprite() ? image->GetSprite()->name : "<none>";
    }
    void SetOnline(bool on) { engine::Settings::Set("network.reachability", on ? "lan" : "off"); }
};

TEST_F(GameLoadingPanelTest, a_photo_that_arrives_at_once_still_leaves_the_panel_up_for_0_8_s) {
    auto ui = OpenNow();
    ASSERT_TRUE(ui);
    ASSERT_TRUE(PanelUp());
    Run(0.2);
    EXPECT_TRUE(Panel()->isLoadingFinish) << "the packed photo is there within a few frames";
    EXPECT_EQ(Background(), Photo());
    EXPECT_EQ(TextOf(*ui, "GameLoadingUI/Content/PropTitleBg/Text"), "Loading.");
    Run(0.5);
    EXPECT_TRUE(PanelUp()) << "0.7 s after opening";
    EXPECT_EQ(TextOf(*ui, "GameLoadingUI/Content/PropTitleBg/Text"), "Loading..");
    Run(0.2);
    EXPECT_FALSE(PanelUp()) << "closed at the third tick, 0.8 s after opening";
}

TEST_F(GameLoadingPanelTest, offline_the_panel_holds_and_the_photo_is_asked_for_every_2_s_until_the_network_returns) {
    Boot();
    SetOnline(false);
    Save& player = TestPlayer();
    player.level = 3;
    player.guide = true;
    SaveModel::ForceStorageSave();
    auto ui = GameUI::Create();
    ASSERT_TRUE(ui);
    const std::string before = Background();
    Run(250.0);  // past the 500 ticks a panel waits online
    EXPECT_TRUE(PanelUp()) << "never closes nor times out while offline";
    EXPECT_FALSE(Panel()->isLoadingFinish);
    EXPECT_EQ(Background(), before) << "no photo asked for while offline";

    SetOnline(true);
    Run(1.0);
    // The photo is asked for at the next 2-second retry, and the panel closes at the tick after.
    Run(2.0);
    EXPECT_EQ(Background(), Photo());
    EXPECT_FALSE(PanelUp());
}

TEST_F(GameLoadingPanelTest, a_photo_that_never_comes_times_out_at_the_500th_tick_onto_the_default_background) {
    auto ui = OpenNow();
    ASSERT_TRUE(ui);
    Run(0.2);
    // As if the photo were still on its way.
    Panel()->isLoadingFinish = false;
    Run(199.0);
    EXPECT_TRUE(PanelUp()) << "199.2 s after opening";
    EXPECT_FALSE(Panel()->isLoadingFinish);
    Run(0.6);
    EXPECT_FALSE(PanelUp()) << "timed out at the 500th tick, 199.6 s after opening";
    EXPECT_EQ(Background(), "photo_bg_0");
    std::shared_ptr<HintUI> toast;
    ASSERT_TRUE(UIManager::TryGetAView(toast) && toast->Root());
    EXPECT_EQ(toast->content, "No network, you will lose more photos of beautiful girls.");
    Run(2.5);
    EXPECT_FALSE(toast->Root()) << "the toast shows for 2 s";
}

}  // namespace
}  // namespace play::test
