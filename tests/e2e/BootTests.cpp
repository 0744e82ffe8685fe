// The game boots headless exactly as the binary does: a fresh data folder,
// the first scene drawn, the log file and preferences store in that folder.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "app/GameApp.h"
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
    options.screenshot = dir / "shot.png";
    {
        GameApp app(options);
        ASSERT_TRUE(app.Start());
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(app.FramesRun(), 3);
        EXPECT_EQ(app.Engine().Scenes().ActiveScene().Name(), "Start");
        engine::Prefs::SetInt("boot_probe", 5);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "game.log"));
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.db"));
    ASSERT_TRUE(std::filesystem::exists(dir / "shot.png"));
    // The title sits in the middle of a light background: dark glyph pixels there, light corners.
    auto texture = engine::Texture::FromFile(dir / "shot.png");
    ASSERT_TRUE(texture);
    SDL_Surface* s = texture->Surface();
    auto at = [&](int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4; };
    EXPECT_GT(at(20, 20)[0], 150) << "the background photo is drawn";
    int dark = 0;
    for (int x = 80; x < 1000; x += 3) {
        for (int y = 680; y < 800; y += 3) dark += at(x, y)[0] < 100;
    }
    EXPECT_GT(dark, 100) << "the title is drawn";

    GameApp again(Headless());
    ASSERT_TRUE(again.Start());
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
