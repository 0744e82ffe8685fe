// Sprites by path: interface art is decoded once for the run, a large
// picture is shared while held and let go with its last holder, and a miss
// is remembered.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Sprites.h"
#include "engine/storage/Resources.h"
#include "support/ResourceRoot.h"

using namespace engine;

namespace {

// Writes two pictures into a temporary resource folder for each test, one of a size the cache
// keeps for good and one it keeps only while held.
class SpritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "Images");
        Write("Images/icon", 8, 8);
        Write("Images/photo", 600, 600);
        // The cache is static and outlives a fixture, so an entry or a remembered miss from an
        // earlier test would answer for these files.
        Sprites::ClearCache();
    }
    void TearDown() override {
        Sprites::ClearCache();
    }
    void Write(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
        IMG_SavePNG(s, (dir / (name + ".png")).string().c_str());
        SDL_FreeSurface(s);
    }
    test::ResourceRoot dir{"sprites"};
};

}  // namespace

TEST_F(SpritesTest, interface_art_stays_and_a_large_picture_goes_with_its_last_holder) {
    // The sprite returned by Load is a temporary that dies with this statement, so only its serial
    // number is left and nothing holds the icon.
    std::uint64_t iconSerial = Sprites::Load("Images/icon")->texture->Serial();
    EXPECT_TRUE(Sprites::IsCached("Images/icon"));
    EXPECT_EQ(Sprites::Load("Images/icon")->texture->Serial(), iconSerial) << "kept though nothing held it";

    auto photo = Sprites::Load("Images/photo");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(Sprites::Load("Images/photo"), photo) << "shared while held";
    const std::uint64_t photoSerial = photo->texture->Serial();
    // The second Load above was a temporary too, which makes this the last holder.
    photo.reset();
    EXPECT_FALSE(Sprites::IsCached("Images/photo"));
    auto again = Sprites::Load("Images/photo");
    ASSERT_NE(again, nullptr);
    // Serials are compared, not pointers, since a new texture may land at the freed address.
    EXPECT_NE(again->texture->Serial(), photoSerial) << "decoded again";
    EXPECT_EQ(again->name, "photo");
}

TEST_F(SpritesTest, a_miss_is_remembered) {
    EXPECT_EQ(Sprites::Load("Images/none"), nullptr);
    // A cached path may stand for a null sprite, so IsCached does not promise a picture.
    EXPECT_TRUE(Sprites::IsCached("Images/none"));
    EXPECT_EQ(Sprites::Load("Images/none"), nullptr);
}
