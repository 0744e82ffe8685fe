// Pictures decoded in slices come out as the whole decode would give them,
// and the warm-up hands a picture decoded ahead to Sprites::Load, finishing
// it at once when asked for early, and lets go of one nobody takes.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/render/PngSlices.h"
#include "engine/render/SpriteWarmup.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"
#include "support/ResourceRoot.h"

using namespace engine;

namespace {

// Rows are compared one by one through each surface's own pitch, so padding at the row ends never
// counts. The w * 4 bytes per row fit only four-byte pixel formats. Size and format are checked
// first, as otherwise memcmp could read past the smaller picture.
bool SamePixels(const Texture& a, const Texture& b) {
    const SDL_Surface* x = a.Surface();
    const SDL_Surface* y = b.Surface();
    if (x->w != y->w || x->h != y->h || x->format->format != y->format->format) return false;
    for (int row = 0; row < x->h; ++row) {
        if (std::memcmp(static_cast<const char*>(x->pixels) + row * x->pitch,
                        static_cast<const char*>(y->pixels) + row * y->pitch, std::size_t(x->w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// Decodes a file through PngSlices with a budget of `pixels` a step and returns what Take gives,
// which the damaged-file test expects to be null. The cap of 100,000 steps turns a decoder that
// never reports Done into a failed test instead of a hang.
std::shared_ptr<Texture> InSlices(const std::filesystem::path& file, long pixels, int* steps = nullptr) {
    PngSlices slices(file);
    int count = 0;
    while (!slices.Done() && count < 100000) {
        slices.Step(pixels);
        ++count;
    }
    if (steps) *steps = count;
    return slices.Take();
}

class SpriteWarmupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // IMG_SavePNG creates no folders, so names such as "Images/panel" need this one in place
        // before Write.
        std::filesystem::create_directories(dir / "Images");
        // The sprite cache is static and outlives a test, so it is emptied on both sides: a
        // picture left there would be answered without any decoding.
        Sprites::ClearCache();
    }
    void TearDown() override {
        Sprites::ClearCache();
    }
    // Noise, so the file neither compresses to nothing nor has one filter throughout.
    std::filesystem::path Write(const std::string& name, int w, int h, Uint32 format) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format);
        // Seeded from the size alone, so a failure repeats with the same picture; two pictures of
        // equal size and format get the same bytes.
        std::mt19937 random(static_cast<unsigned>(w * 31 + h));
        for (int row = 0; row < h; ++row) {
            auto* bytes = static_cast<unsigned char*>(s->pixels) + row * s->pitch;
            // Every seventh byte is random, the rest a slow ramp that wraps at 256. As 7 and 4
            // share no factor, the noise visits all channels of a four-byte pixel: bytes 0, 7, 14
            // and 21 are channels 0, 3, 2 and 1.
            for (int k = 0; k < s->pitch; ++k) bytes[k] = static_cast<unsigned char>(k % 7 == 0 ? random() : row + k / 5);
        }
        // Only indexed formats have a palette. SDL starts it all white, which would hide a wrong
        // index; here neighbouring entries differ, and even ones are partly transparent.
        if (s->format->palette) {
            for (int k = 0; k < s->format->palette->ncolors; ++k) {
                s->format->palette->colors[k] = {Uint8(k), Uint8(255 - k), Uint8(k * 3), Uint8(k % 2 ? 255 : 90)};
            }
        }
        const auto file = dir / (name + ".png");
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
        return file;
    }
    test::ResourceRoot dir{"warmup"};
};

}  // namespace

TEST_F(SpriteWarmupTest, a_picture_in_slices_has_the_bytes_of_a_whole_decode) {
    struct Case {
        const char* name;
        int w, h;
        Uint32 format;
        long slice;
    };
    const Case cases[] = {
        {"rgba", 300, 217, SDL_PIXELFORMAT_RGBA32, 5000},
        {"rgba_one_row_a_step", 64, 50, SDL_PIXELFORMAT_RGBA32, 1},
        {"rgba_in_one_step", 120, 90, SDL_PIXELFORMAT_RGBA32, 1L << 30},
        {"rgb", 257, 131, SDL_PIXELFORMAT_RGB24, 3000},
        {"palette", 90, 70, SDL_PIXELFORMAT_INDEX8, 500},  // left to SDL_image
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = Write(c.name, c.w, c.h, c.format);
        const auto whole = Texture::FromFile(file);
        ASSERT_NE(whole, nullptr);
        int steps = 0;
        const auto sliced = InSlices(file, c.slice, &steps);
        ASSERT_NE(sliced, nullptr);
        EXPECT_TRUE(SamePixels(*whole, *sliced));
        // The slice size picks out the first case: 300 * 217 is 65,100 pixels, about 13 steps of
        // 5,000. Changing that number in the table alone would silently skip this check.
        if (c.slice == 5000) {
            EXPECT_GT(steps, 5) << "a slice decodes a part of the picture";
        }
    }
}

TEST_F(SpriteWarmupTest, packed_art_in_slices_has_the_bytes_of_a_whole_decode) {
    const std::filesystem::path art = std::filesystem::path(GAME_GENERATED_RESOURCE_DIR) / "Images" / "Common";
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(art)) {
        if (entry.path().extension() != ".png") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const auto whole = Texture::FromFile(entry.path());
        const auto sliced = InSlices(entry.path(), SpriteWarmup::kPixelsPerStep);
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(sliced, nullptr);
        EXPECT_TRUE(SamePixels(*whole, *sliced));
        ++compared;
    }
    // Without a count, a folder holding no PNG files would pass with nothing compared.
    EXPECT_GT(compared, 10);
}

TEST_F(SpriteWarmupTest, a_damaged_or_missing_file_gives_no_picture) {
    const auto file = Write("cut", 200, 200, SDL_PIXELFORMAT_RGBA32);
    std::vector<char> bytes(std::filesystem::file_size(file));
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto cut = dir / "Images" / "cut_short.png";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // file is opened for decoding.
    std::ofstream(cut, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
    auto garbled = bytes;
    // Starting at byte 100 leaves the PNG signature and the header chunk, 33 bytes together,
    // intact, so the damage is met after the size has been read. XOR with a nonzero value changes
    // every byte it touches.
    for (std::size_t k = 100; k < garbled.size(); k += 3) garbled[k] = static_cast<char>(garbled[k] ^ 0x5a);
    const auto broken = dir / "Images" / "garbled.png";
    std::ofstream(broken, std::ios::binary).write(garbled.data(), static_cast<std::streamsize>(garbled.size()));

    for (const auto& path : {cut, broken, dir / "Images" / "absent.png"}) {
        SCOPED_TRACE(path.filename().string());
        EXPECT_EQ(InSlices(path, 1000), nullptr);
    }
}

TEST_F(SpriteWarmupTest, a_sprite_decoded_ahead_is_what_load_answers) {
    const auto file = Write("Images/panel", 400, 300, SDL_PIXELFORMAT_RGBA32);
    const auto whole = Texture::FromFile(file);
    SpriteWarmup::Ask("Images/panel");
    SpriteWarmup::Ask("Images/panel");
    EXPECT_EQ(SpriteWarmup::Waiting(), 1) << "asked twice, queued once";
    // 400 * 300 is 120,000 pixels, so the second step of 100,000 finishes the picture and the
    // third has none of it left to decode.
    for (int k = 0; k < 3; ++k) SpriteWarmup::Step(100'000);

    auto sprite = Sprites::Load("Images/panel");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(SpriteWarmup::Waiting(), 0) << "taken";
    EXPECT_EQ(sprite->w, 400);
    EXPECT_EQ(sprite->name, "panel");
    EXPECT_TRUE(SamePixels(*whole, *sprite->texture));
    EXPECT_EQ(Sprites::Load("Images/panel"), sprite) << "held by Sprites as any large picture";

    // A large picture a screen holds is held here too, so it outlives that screen until taken.
    SpriteWarmup::Ask("Images/panel");
    EXPECT_EQ(SpriteWarmup::Waiting(), 1);
    // The serial is compared rather than the address, since a new texture could be given the
    // address of a freed one.
    const std::uint64_t serial = sprite->texture->Serial();
    sprite.reset();
    EXPECT_EQ(Sprites::Load("Images/panel")->texture->Serial(), serial) << "not decoded again";
    EXPECT_EQ(SpriteWarmup::Waiting(), 0);

    Write("Images/icon", 8, 8, SDL_PIXELFORMAT_RGBA32);
    // The returned pointer is dropped at once, so only the cache can be holding the icon when it
    // is asked for below.
    ASSERT_NE(Sprites::Load("Images/icon"), nullptr);
    SpriteWarmup::Ask("Images/icon");
    SpriteWarmup::Ask("Images/none");
    EXPECT_EQ(SpriteWarmup::Waiting(), 0) << "interface art stays anyway; a missing picture is not queued";
}

TEST_F(SpriteWarmupTest, a_sprite_asked_for_before_its_slices_are_done_is_finished_at_once) {
    const auto file = Write("Images/big", 500, 400, SDL_PIXELFORMAT_RGBA32);
    const auto whole = Texture::FromFile(file);
    SpriteWarmup::Ask("Images/big");
    // A tenth of the 200,000 pixels; Load has to complete the other 180,000 itself.
    SpriteWarmup::Step(20'000);
    auto sprite = Sprites::Load("Images/big");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(SamePixels(*whole, *sprite->texture));
}

TEST_F(SpriteWarmupTest, the_queue_decodes_in_order_within_a_step_and_lets_go_of_what_nobody_takes) {
    Write("Images/a", 100, 100, SDL_PIXELFORMAT_RGBA32);
    Write("Images/b", 100, 100, SDL_PIXELFORMAT_RGBA32);
    SpriteWarmup::Ask("Images/a");
    SpriteWarmup::Ask("Images/b");
    SpriteWarmup::Step(SpriteWarmup::kPixelsPerStep);  // both fit in one step
    // Decoded pictures still count as waiting until they are taken or let go.
    EXPECT_EQ(SpriteWarmup::Waiting(), 2);
    for (int k = 0; k < SpriteWarmup::kHoldSteps; ++k) SpriteWarmup::Step();
    EXPECT_EQ(SpriteWarmup::Waiting(), 0);
    // Checked before the Load below, which would bring the picture in by itself.
    EXPECT_FALSE(Sprites::IsCached("Images/a"));
    EXPECT_NE(Sprites::Load("Images/a"), nullptr) << "decoded as usual";
}

TEST_F(SpriteWarmupTest, what_the_next_screen_has_not_taken_soon_after_the_asking_one_went_is_let_go) {
    Write("Images/shown", 100, 100, SDL_PIXELFORMAT_RGBA32);
    Write("Images/hidden", 100, 100, SDL_PIXELFORMAT_RGBA32);
    bool up = true;
    // The callback tells the warm-up whether the asking screen is still up. It captures `up` by
    // reference, so `up` has to outlive the queue entries.
    SpriteWarmup::Ask("Images/shown", [&up] { return up; });
    SpriteWarmup::Ask("Images/hidden", [&up] { return up; });
    // Ten steps beyond the usual hold, which would have emptied the queue had no asker been given.
    for (int k = 0; k < SpriteWarmup::kHoldSteps + 10; ++k) SpriteWarmup::Step();
    EXPECT_EQ(SpriteWarmup::Waiting(), 2) << "held while the asking screen is up";

    up = false;
    // The first step after the asker has gone; it must not drop anything yet.
    SpriteWarmup::Step();
    ASSERT_NE(Sprites::Load("Images/shown"), nullptr);
    EXPECT_EQ(SpriteWarmup::Waiting(), 1) << "still there for the frame that opens the next screen";
    for (int k = 0; k < SpriteWarmup::kStepsAfterAsker; ++k) SpriteWarmup::Step();
    EXPECT_EQ(SpriteWarmup::Waiting(), 0);
}

TEST_F(SpriteWarmupTest, a_screen_that_opens_lets_go_of_what_was_asked_for_another_one) {
    Write("Images/for_level", 100, 100, SDL_PIXELFORMAT_RGBA32);
    Write("Images/for_lobby", 100, 100, SDL_PIXELFORMAT_RGBA32);
    Write("Images/half", 400, 400, SDL_PIXELFORMAT_RGBA32);
    SpriteWarmup::Ask("Images/for_level", {}, "Level");
    SpriteWarmup::Ask("Images/for_lobby", {}, "Lobby");
    SpriteWarmup::Ask("Images/half", {}, "Album");
    // The first two take 10,000 pixels each, leaving 10,000 for the third, which has 160,000.
    SpriteWarmup::Step(30'000);  // the first two decoded, the third begun
    SpriteWarmup::Opening("Level");
    // No Step runs between the two calls, and the second must not drop the level's picture
    // although it names another screen.
    SpriteWarmup::Opening("Guide");  // opening with the level, in the same frame
    EXPECT_EQ(SpriteWarmup::Waiting(), 1);
    ASSERT_NE(Sprites::Load("Images/for_level"), nullptr);
    EXPECT_EQ(SpriteWarmup::Waiting(), 0);
    EXPECT_NE(Sprites::Load("Images/half"), nullptr) << "decoded as usual";
}
