// Resizing a region: shrinking averages every pixel it covers, growing blends
// neighbours, and transparent pixels lend no colour.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <vector>

#include "engine/render/Resample.h"

using namespace engine;

namespace {

using Rgba = std::array<int, 4>;

SDL_Surface* Make(int w, int h, const std::vector<Rgba>& pixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < w * h; ++i) {
        Uint8* p = static_cast<Uint8*>(s->pixels) + (i / w) * s->pitch + (i % w) * 4;
        for (int c = 0; c < 4; ++c) p[c] = static_cast<Uint8>(pixels[i][c]);
    }
    return s;
}

Rgba At(SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void ExpectNear(const Rgba& got, const Rgba& want, int tolerance, const char* what) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], want[c], tolerance) << what << ", channel " << c;
}

const Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
const Rgba kClearGreen{0, 255, 0, 0};

TEST(ResampleTest, sizes_and_regions) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<Rgba> pixels;
        SDL_Rect region;
        int toW, toH;
        std::vector<std::pair<SDL_Point, Rgba>> expect;
    };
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
        for (const auto& [at, want] : c.expect) ExpectNear(At(to, at.x, at.y), want, 1, c.what);
        SDL_FreeSurface(to);
        SDL_FreeSurface(from);
    }
}

TEST(ResampleTest, refuses_a_region_outside_the_picture_or_another_format) {
    SDL_Surface* from = Make(2, 2, {kRed, kRed, kRed, kRed});
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_FALSE(Resample(from, {1, 1, 2, 2}, to));
    EXPECT_FALSE(Resample(from, {-1, 0, 2, 2}, to));
    EXPECT_FALSE(Resample(from, {0, 0, 0, 2}, to));
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_FALSE(Resample(from, {0, 0, 2, 2}, other));
    EXPECT_FALSE(Resample(nullptr, {0, 0, 2, 2}, to));
    SDL_FreeSurface(other);
    SDL_FreeSurface(to);
    SDL_FreeSurface(from);
}

}  // namespace
