// The generated tile pictures: every expected PNG is there after the build, is a
// 256x256 image with alpha on a transparent background, and no two pictures of a set
// are the same image.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

constexpr int kSize = 256;
constexpr int kPicturesPerSet = 20;

std::string GeneratedPath(const std::string& relative) {
    return std::string(GAME_GENERATED_RESOURCE_DIR) + "/" + relative + ".png";
}

// Loads a picture and converts it to 32-bit RGBA so pixels can be compared byte for byte.
// Returns null (with a test failure) when the file is missing, unreadable or without alpha.
Surface LoadRgba(const std::string& relative) {
    const std::string path = GeneratedPath(relative);
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        ADD_FAILURE() << "cannot load " << path << ": " << IMG_GetError();
        return nullptr;
    }
    EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(loaded->format->format)) << path << " has no alpha channel";
    EXPECT_EQ(loaded->w, kSize) << path;
    EXPECT_EQ(loaded->h, kSize) << path;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Uint8 AlphaAt(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    return row[x * 4 + 3];
}

bool AnyVisiblePixel(const SDL_Surface& s) {
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if (AlphaAt(s, x, y) > 0) return true;
    return false;
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y) {
        const auto* ra = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rb = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        if (std::memcmp(ra, rb, static_cast<size_t>(a.w) * 4) != 0) return false;
    }
    return true;
}

// A picture sits on the tile background: its corners must show through.
void ExpectDrawnOnTransparency(const SDL_Surface& s, const std::string& name) {
    EXPECT_EQ(AlphaAt(s, 0, 0), 0) << name << " top-left corner is not transparent";
    EXPECT_EQ(AlphaAt(s, kSize - 1, 0), 0) << name << " top-right corner is not transparent";
    EXPECT_EQ(AlphaAt(s, 0, kSize - 1), 0) << name << " bottom-left corner is not transparent";
    EXPECT_EQ(AlphaAt(s, kSize - 1, kSize - 1), 0) << name << " bottom-right corner is not transparent";
    EXPECT_TRUE(AnyVisiblePixel(s)) << name << " is empty";
}

class TileSetArt : public ::testing::TestWithParam<const char*> {};

TEST_P(TileSetArt, every_picture_loads_and_all_differ) {
    const std::string set = GetParam();
    std::vector<Surface> pictures;
    for (int n = 1; n <= kPicturesPerSet; ++n) {
        const std::string name = "Images/Tiles/" + set + "/img_" + set + "_" + std::to_string(n);
        Surface s = LoadRgba(name);
        ASSERT_NE(s, nullptr) << name;
        ExpectDrawnOnTransparency(*s, name);
        pictures.push_back(std::move(s));
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_FALSE(SamePixels(*pictures[i], *pictures[j]))
                << set << " pictures " << i + 1 << " and " << j + 1 << " are identical";
}

INSTANTIATE_TEST_SUITE_P(AllSets, TileSetArt,
                         ::testing::Values("fruit", "animal", "sweet", "gem", "sea", "space"),
                         [](const auto& info) { return std::string(info.param); });

TEST(TileArt, special_tiles_background_and_bomb_marks_load) {
    const char* names[] = {"rocket", "blackHole", "item_bg", "item_bg_select", "bomb", "bombProgress", "bombHint"};
    std::vector<Surface> pictures;
    for (const char* n : names) {
        const std::string name = std::string("Images/ItemBg/") + n;
        Surface s = LoadRgba(name);
        ASSERT_NE(s, nullptr) << name;
        ExpectDrawnOnTransparency(*s, name);
        pictures.push_back(std::move(s));
    }
    // The selected background must look different from the plain one.
    EXPECT_FALSE(SamePixels(*pictures[2], *pictures[3]));
    EXPECT_FALSE(SamePixels(*pictures[0], *pictures[1]));
}

}  // namespace
