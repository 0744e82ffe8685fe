// Resizing a region: shrinking averages every pixel it covers, growing blends
// neighbours, and transparent pixels lend no colour.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <vector>

#include "engine/render/Resample.h"

using namespace engine;

namespace {

using Rgba = std::array<int, 4>;

// `pixels` lists the picture row by row from the top left and must hold at least `w * h` entries,
// as each is read by index with no check. The caller owns the surface and frees it.
SDL_Surface* Make(int w, int h, const std::vector<Rgba>& pixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < w * h; ++i) {
        // Rows are found through the pitch, since a surface may pad its rows beyond `w * 4` bytes.
        // With `w` 2, entry 3 lands in row 1, column 1, at byte `pitch + 4`.
        Uint8* p = static_cast<Uint8*>(s->pixels) + (i / w) * s->pitch + (i % w) * 4;
        for (int c = 0; c < 4; ++c) p[c] = static_cast<Uint8>(pixels[i][c]);
    }
    return s;
}

// RGBA32 keeps its bytes in the order red, green, blue, alpha on either endianness, so they can be
// read one by one. The point must lie inside the surface.
Rgba At(SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void ExpectNear(const Rgba& got, const Rgba& want, int tolerance, const char* what) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], want[c], tolerance) << what << ", channel " << c;
}

const Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
// Carries a full green under zero alpha, so a filter that averaged colours without weighing them
// by alpha would show green in the result.
const Rgba kClearGreen{0, 255, 0, 0};

TEST(ResampleTest, sizes_and_regions) {
    // `expect` names just the pixels worth checking; the others of the target are not looked at.
    struct Case {
        const char* what;
        int w, h;
        std::vector<Rgba> pixels;
        SDL_Rect region;
        int toW, toH;
        std::vector<std::pair<SDL_Point, Rgba>> expect;
    };
    // Growing 2 to 4, target pixel 1 has its centre at 1.5 * 2 / 4 - 0.5 = 0.25 between the
    // sources: three quarters red, one quarter blue, so 191 and 64. Pixel 0 falls at -0.25 and is
    // held to the end colour. Shrinking 3 to 2, each target covers 1.5 sources, one black and half
    // of the white: 255 * 0.5 / 1.5 = 85.
    const std::vector<Case> cases = {
        {"a checker shrunk to one pixel is its average", 2, 2, {kBlack, kWhite, kWhite, kBlack}, {0, 0, 2, 2}, 1, 1,
         {{{0, 0}, {128, 128, 128, 255}}}},
        {"the same size copies exactly", 2, 1, {kRed, kBlue}, {0, 0, 2, 1}, 2, 1, {{{0, 0}, kRed}, {{1, 0}, kBlue}}},
        {"a transparent neighbour thins alpha but lends no colour", 2, 1, {kRed, kClearGreen}, {0, 0, 2, 1}, 1, 1,
         {{{0, 0}, {255, 0, 0, 128}}}},
        {"growing keeps the ends and blends between them", 2, 1, {kRed, kBlue}, {0, 0, 2, 1}, 4, 1,
         {{{0, 0}, kRed}, {{1, 0}, {191, 0, 64, 255}}, {{2, 0}, {64, 0, 191, 255}}, {{3, 0}, kBlue}}},
        {"only the region is read", 3, 1, {kRed, kBlue, kWhite}, {1, 0, 1, 1}, 3, 2,
         {{{0, 0}, kBlue}, {{2, 1}, kBlue}}},
        {"a shrink by a third weighs partly covered pixels by their share", 3, 1, {kBlack, kWhite, kBlack},
         {0, 0, 3, 1}, 2, 1, {{{0, 0}, {85, 85, 85, 255}}, {{1, 0}, {85, 85, 85, 255}}}},
    };
    for (const auto& c : cases) {
        SDL_Surface* from = Make(c.w, c.h, c.pixels);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, c.toW, c.toH, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(Resample(from, c.region, to)) << c.what;
        // A tolerance of 1 admits either rounding of a half, such as the checker's 510 / 4 =
        // 127.5.
        for (const auto& [at, want] : c.expect) ExpectNear(At(to, at.x, at.y), want, 1, c.what);
        SDL_FreeSurface(to);
        SDL_FreeSurface(from);
    }
}

TEST(ResampleTest, refuses_a_region_outside_the_picture_or_another_format) {
    SDL_Surface* from = Make(2, 2, {kRed, kRed, kRed, kRed});
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    // Starts inside the 2x2 picture but ends at 3, so checking the corner alone would not catch
    // it.
    EXPECT_FALSE(Resample(from, {1, 1, 2, 2}, to));
    EXPECT_FALSE(Resample(from, {-1, 0, 2, 2}, to));
    EXPECT_FALSE(Resample(from, {0, 0, 0, 2}, to));
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    // This target also has four bytes a pixel and the region is valid, so the channel order alone
    // must cause the refusal.
    EXPECT_FALSE(Resample(from, {0, 0, 2, 2}, other));
    EXPECT_FALSE(Resample(nullptr, {0, 0, 2, 2}, to));
    SDL_FreeSurface(other);
    SDL_FreeSurface(to);
    SDL_FreeSurface(from);
}

// Random pixels, alpha included, some fully clear.
SDL_Surface* Noise(int w, int h, unsigned seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Seeded by the caller, the generator gives the same bytes on every run, so a failing size can
    // be reproduced.
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int i = 0; i < w * 4; ++i) row[i] = static_cast<Uint8>(random());
        // Clears the alpha of every fifth column but leaves its colour bytes random, so hidden
        // colour that leaked into a blend would change the result.
        for (int x = 0; x < w; x += 5) row[x * 4 + 3] = 0;
    }
    return s;
}

// Compares `w * 4` bytes of each row, leaving out padding and letting the pitches differ. The size
// comes from `a`, so `b` must be at least as large.
int DifferingRows(const SDL_Surface* a, const SDL_Surface* b) {
    int differing = 0;
    for (int y = 0; y < a->h; ++y) {
        differing += std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                                 static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0;
    }
    return differing;
}

// The sizes a tween passes through and the odd ones: one pixel wide, one axis kept, big steps either way.
const SDL_Point kSizes[][2] = {
    {{40, 30}, {37, 29}}, {{40, 30}, {41, 33}}, {{40, 30}, {97, 71}}, {{90, 70}, {13, 11}}, {{1, 30}, {1, 61}},
    {{1, 1}, {7, 5}},     {{30, 1}, {29, 3}},   {{24, 24}, {24, 50}}, {{64, 9}, {200, 9}}, {{3, 3}, {2, 2}},
    {{1000, 7}, {1057, 5}}, {{17, 23}, {16, 40}},
};

TEST(ResampleTest, the_quick_filter_gives_the_bytes_of_sdls_linear_stretch) {
    // One resampler serves all the sizes, so anything it keeps from one size must not affect the
    // next.
    Resampler resampler;
    unsigned seed = 1;
    for (const auto& [from, to] : kSizes) {
        // The source is larger than the region, leaving two columns to its left, one to its right
        // and a row above and below. Noise read from that margin would alter the bytes.
        SDL_Surface* source = Noise(from.x + 3, from.y + 2, seed++);
        const SDL_Rect region{2, 1, from.x, from.y};
        SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, to.x, to.y, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, to.x, to.y, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect r = region;
        ASSERT_EQ(SDL_SoftStretchLinear(source, &r, theirs, nullptr), 0) << SDL_GetError();
        ASSERT_TRUE(resampler.Make(source, region, to.x, to.y, {0, 0, to.x, to.y}, static_cast<Uint8*>(ours->pixels),
                                   ours->pitch, ResizeFilter::Quick));
        EXPECT_EQ(DifferingRows(theirs, ours), 0) << from.x << "x" << from.y << " to " << to.x << "x" << to.y;
        for (SDL_Surface* s : {source, theirs, ours}) SDL_FreeSurface(s);
    }
}

// The steepest blends: bytes jumping between 0 and 255 from one column and one row to the next, at
// sizes whose weights reach both ends of their range.
TEST(ResampleTest, the_quick_filter_keeps_sdls_bytes_across_the_sharpest_edges) {
    Resampler resampler;
    const SDL_Point sizes[][2] = {{{9, 8}, {64, 61}}, {{33, 17}, {35, 128}}, {{128, 5}, {127, 9}},
                                  {{2, 2}, {255, 3}}, {{128, 5}, {40, 9}},   {{99, 17}, {13, 128}}};
    for (const auto& [from, to] : sizes) {
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, from.x, from.y, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < from.y; ++y) {
            auto* row = static_cast<Uint8*>(source->pixels) + y * source->pitch;
            // Red and green move together, blue and alpha opposite to them: pixel (0, 0) is 0, 0,
            // 255, 255 and its neighbours across and down are 255, 255, 0, 0.
            for (int i = 0; i < from.x * 4; ++i) row[i] = ((i / 4 + y + i % 4 / 2) % 2) ? 255 : 0;
        }
        SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, to.x, to.y, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, to.x, to.y, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(SDL_SoftStretchLinear(source, nullptr, theirs, nullptr), 0) << SDL_GetError();
        ASSERT_TRUE(resampler.Make(source, {0, 0, from.x, from.y}, to.x, to.y, {0, 0, to.x, to.y},
                                   static_cast<Uint8*>(ours->pixels), ours->pitch, ResizeFilter::Quick));
        EXPECT_EQ(DifferingRows(theirs, ours), 0) << from.x << "x" << from.y << " to " << to.x << "x" << to.y;
        for (SDL_Surface* s : {source, theirs, ours}) SDL_FreeSurface(s);
    }
}

// A part made on its own equals that part of the whole, for both filters: a picture may be drawn cell by cell.
TEST(ResampleTest, a_part_equals_the_same_part_of_the_whole) {
    Resampler resampler;
    unsigned seed = 100;
    for (ResizeFilter filter : {ResizeFilter::Quick, ResizeFilter::Fine}) {
        for (const auto& [from, to] : kSizes) {
            SDL_Surface* source = Noise(from.x, from.y, seed++);
            const SDL_Rect region{0, 0, from.x, from.y};
            SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, to.x, to.y, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_Surface* pieces = SDL_CreateRGBSurfaceWithFormat(0, to.x, to.y, 32, SDL_PIXELFORMAT_RGBA32);
            ASSERT_TRUE(resampler.Make(source, region, to.x, to.y, {0, 0, to.x, to.y},
                                       static_cast<Uint8*>(whole->pixels), whole->pitch, filter));
            // The free function is held to the fine filter alone, byte for byte.
            if (filter == ResizeFilter::Fine) {
                SDL_Surface* resampled = SDL_CreateRGBSurfaceWithFormat(0, to.x, to.y, 32, SDL_PIXELFORMAT_RGBA32);
                ASSERT_TRUE(Resample(source, region, resampled));
                EXPECT_EQ(DifferingRows(whole, resampled), 0);
                SDL_FreeSurface(resampled);
            }
            // Uneven pieces, each made in a fresh resampler or the same one.
            const int stepX = std::max(1, to.x / 3 + 1), stepY = std::max(1, to.y / 2 + 1);
            for (int y = 0; y < to.y; y += stepY) {
                for (int x = 0; x < to.x; x += stepX) {
                    // The last piece on each axis is cut to what remains: a width of 37 gives
                    // steps of 13 and pieces of 13, 13 and 11.
                    const SDL_Rect part{x, y, std::min(stepX, to.x - x), std::min(stepY, to.y - y)};
                    // `Make` writes the part's first pixel at `out`, so the pointer is moved to
                    // the part's corner while the pitch stays that of the whole picture.
                    auto* out = static_cast<Uint8*>(pieces->pixels) + y * pieces->pitch + x * 4;
                    Resampler fresh;
                    // Odd corners use a resampler with no past, even ones the shared one that last
                    // made something else; both must give the same bytes.
                    ASSERT_TRUE(((x + y) % 2 ? fresh : resampler)
                                    .Make(source, region, to.x, to.y, part, out, pieces->pitch, filter));
                }
            }
            EXPECT_EQ(DifferingRows(whole, pieces), 0)
                << (filter == ResizeFilter::Fine ? "fine " : "quick ") << from.x << "x" << from.y << " to " << to.x
                << "x" << to.y;
            for (SDL_Surface* s : {source, whole, pieces}) SDL_FreeSurface(s);
        }
    }
    // Room for a single pixel, enough because both calls below must refuse before writing.
    Uint8 pixel[4];
    SDL_Surface* source = Noise(4, 4, 7);
    // Columns 4 to 8 are asked of a picture whose last column is 7.
    EXPECT_FALSE(resampler.Make(source, {0, 0, 4, 4}, 8, 8, {4, 4, 5, 1}, pixel, 4)) << "a part past the picture";
    EXPECT_FALSE(resampler.Make(source, {0, 0, 4, 4}, 8, 8, {0, 0, 0, 1}, pixel, 4));
    SDL_FreeSurface(source);
}

}  // namespace
