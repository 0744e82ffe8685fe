// The game boots headless exactly as the binary does: a fresh data folder,
// the scene "Hall" whose game manager opens the first view (the tutorial
// level for a new player), the log file and preferences store in that folder.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "app/GameApp.h"
#include "tests/support/StartThroughLoader.h"
#include "play/game/GameUI.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"

namespace game {
namespace {

class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("boot_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override {
        engine::DataDir::Set({});
        std::filesystem::remove_all(dir);
    }
    GameOptions Headless() {
        GameOptions o;
        o.headless = true;
        o.dataDir = dir;
        o.seed = 7;
        o.frames = 3;
        return o;
    }
    std::filesystem::path dir;
};

TEST_F(BootTest, first_scene_is_drawn_into_a_fresh_data_folder) {
    auto options = Headless();
    options.frames = 240;  // past the loading panel
    options.screenshot = dir / "shot.png";
    {
        GameApp app(options);
        ASSERT_TRUE(::test::StartThroughLoader(app));
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(app.FramesRun(), 240);
        EXPECT_EQ(app.Engine().Scenes().ActiveScene().Name(), "Hall");
        EXPECT_TRUE(play::GameUI::Current()) << "a new player starts in the tutorial level";
        engine::Prefs::SetInt("boot_probe", 5);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "game.log"));
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));
    ASSERT_TRUE(std::filesystem::exists(dir / "shot.png"));
    // The blue top bar over a light background, and the cream tiles of the board.
    auto texture = engine::Texture::FromFile(dir / "shot.png");
    ASSERT_TRUE(texture);
    SDL_Surface* s = texture->Surface();
    auto at = [&](int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4; };
    // The tutorial dims all but the pair to match, the top bar too.
    EXPECT_GT(at(540, 100)[2], at(540, 100)[0] + 30) << "the top bar is drawn";
    int cream = 0;
    for (int x = 160; x < 920; x += 4) {
        for (int y = 600; y < 1380; y += 4) cream += at(x, y)[0] > 230 && at(x, y)[1] > 220 && at(x, y)[2] > 190;
    }
    EXPECT_GT(cream, 2000) << "the tiles are drawn";

    GameApp again(Headless());
    ASSERT_TRUE(::test::StartThroughLoader(again));
    EXPECT_EQ(engine::Prefs::GetInt("boot_probe", 0), 5) << "the store survives a restart";
}

TEST_F(BootTest, a_missing_first_scene_stops_the_start_with_a_reason) {
    auto options = Headless();
    options.scene = "NoSuchScene";
    GameApp app(options);
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(app.Run(), 1);
}

}  // namespace
}  // namespace game
