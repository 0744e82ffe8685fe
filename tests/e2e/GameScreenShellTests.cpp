// The game screen's shell beyond the level itself: the stepwise gold count,
// the special level's background, the restart that opens the stored level
// again on a new screen, and Init, which does the same on the open one.
#include <string>
#include <vector>

#include "core/data/Config.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "play/model/Board.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/SaveModelTestAccess.h"

namespace play::test {
namespace {

class GameScreenShellTest : public GameScreenTest {
protected:
    std::string GoldLabel() { return TextOf(*Screen(), "TopArea/Gold/Text"); }
    std::string Background() {
        auto* image = Screen()->FindAChild<engine::Image>("Bg");
        return image && image->GetSprite() ? image->GetSprite()->name : "<none>";
    }
};

TEST_F(GameScreenShellTest, the_gold_counts_up_in_steps_with_halves_to_the_even_neighbour) {
    Boot();
    auto ui = OpenLevel(3);
    TestPlayer().gold = 301;
    ui->StartGoldAni(7.5f, 0.2f, 2.5f);
    EXPECT_EQ(GoldLabel(), "296");  // 301 - 5
    Run(0.3);
    EXPECT_EQ(GoldLabel(), "298");  // 301 - 2.5 = 298.5, to the even neighbour
    Run(0.3);
    EXPECT_EQ(GoldLabel(), "301");
    Run(1.0);
    EXPECT_EQ(GoldLabel(), "301") << "the count ends on the balance";

    // A step that takes nothing off would count for ever: refused, the balance at once.
    std::vector<std::string> errors;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    for (float step : {0.0f, -2.0f}) {
        TestPlayer().gold = 40;
        ui->StartGoldAni(50.0f, 0.2f, step);
        EXPECT_EQ(GoldLabel(), "40") << step;
        Run(0.5);
        EXPECT_EQ(GoldLabel(), "40") << step;
    }
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("StartGoldAni: a count of 50"), std::string::npos) << errors[0];
}

TEST_F(GameScreenShellTest, the_special_background_shows_the_stored_photo_and_the_default_without_one) {
    Boot();
    auto ui = OpenLevel(3);
    const auto specials = Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::SPECIAL);
    ASSERT_FALSE(specials.empty());
    ui->MutableLevel().curPhoto = specials.front();
    ui->SetSpecailLevelBG();
    Run(0.5);
    EXPECT_EQ(Background(), specials.front()->AssetName);

    ui->MutableLevel().curPhoto = nullptr;
    ui->SetSpecailLevelBG();
    Run(0.5);
    EXPECT_EQ(Background(), "photo_bg_0");
}

TEST_F(GameScreenShellTest, restart_game_opens_the_stored_level_on_a_new_screen) {
    Boot();
    auto ui = OpenLevel(3);
    TapPair(ui->BoardModel().LinkablePairs().front());
    Run(3.0);
    const std::vector<int> stored = BoardTypes();
    TestPlayer().gold = 500;
    ui->StartGoldAni(400.0f, 0.2f, 1.0f);  // a count still running when the screen goes
    std::weak_ptr<GameUI> old = ui;
    ui->RestartGame();
    ui.reset();
    Run(1.0);

    auto next = Screen();
    ASSERT_TRUE(next);
    EXPECT_TRUE(old.expired()) << "the new screen replaced the old one";
    EXPECT_EQ(next->NowLevel(), 3);
    EXPECT_EQ(BoardTypes(), stored) << "the stored board is played on";
    Run(1.0);
    EXPECT_EQ(GoldLabel(), "500") << "the old screen's count died with it";
}

TEST_F(GameScreenShellTest, init_builds_the_stored_level_again_on_the_open_screen) {
    Boot();
    auto ui = OpenLevel(3);
    TapPair(ui->BoardModel().LinkablePairs().front());
    Run(3.0);
    const std::vector<int> stored = BoardTypes();
    const int score = ui->Score();
    engine::Node* oldRoot = ui->Root();
    ui->Init();
    Run(1.0);
    EXPECT_EQ(Screen(), ui) << "the same screen";
    EXPECT_NE(ui->Root(), nullptr);
    EXPECT_NE(ui->Root(), oldRoot) << "on a root built anew";
    EXPECT_EQ(BoardTypes(), stored);
    EXPECT_EQ(ui->Score(), score);
    // The rebuilt screen plays on.
    const int tiles = ui->BoardModel().TilesLeft();
    TapPair(ui->BoardModel().LinkablePairs().front());
    EXPECT_EQ(ui->BoardModel().TilesLeft(), tiles - 2);
}

}  // namespace
}  // namespace play::test
