// Resized copies are made once per region and size, kept under the memory
// cap least-recently-used first out, and never outlive their texture.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/ScaledCopyCache.h"

using namespace engine;

namespace {

std::shared_ptr<Texture> Solid(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return Texture::FromSurface(s, "solid");
}

TEST(ScaledCopyCacheTest, one_copy_per_region_and_size) {
    ScaledCopyCache cache;
    auto texture = Solid(16, 16, 255, 0, 0);
    EXPECT_FALSE(cache.Has(*texture, {0, 0, 16, 16}, 10, 10));
    const ScaledCopy* a = cache.Get(*texture, {0, 0, 16, 16}, 10, 10);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(cache.Has(*texture, {0, 0, 16, 16}, 10, 10));
    EXPECT_EQ(a->pixels->w, 10);
    EXPECT_TRUE(a->opaque);
    EXPECT_EQ(cache.Get(*texture, {0, 0, 16, 16}, 10, 10), a);
    EXPECT_NE(cache.Get(*texture, {0, 0, 16, 16}, 12, 10), a);
    EXPECT_NE(cache.Get(*texture, {0, 0, 8, 16}, 10, 10), a);
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.Misses(), 3u);
    EXPECT_EQ(cache.Bytes(), (10 * 10 + 12 * 10 + 10 * 10) * 4u);
}

TEST(ScaledCopyCacheTest, a_copy_with_a_clear_pixel_is_not_opaque) {
    ScaledCopyCache cache;
    auto texture = Solid(8, 8, 10, 20, 30);
    static_cast<Uint32*>(texture->Surface()->pixels)[0] = 0;
    const ScaledCopy* copy = cache.Get(*texture, {0, 0, 8, 8}, 16, 16);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->opaque);
}

TEST(ScaledCopyCacheTest, the_cap_evicts_the_least_recently_used) {
    // Room for four 8x8 copies; one copy may take at most a quarter.
    ScaledCopyCache cache(4 * 8 * 8 * 4);
    auto texture = Solid(4, 4, 0, 255, 0);
    const SDL_Rect all{0, 0, 4, 4};
    const SDL_Point sizes[] = {{8, 8}, {8, 7}, {7, 8}, {7, 7}};
    for (SDL_Point s : sizes) ASSERT_NE(cache.Get(*texture, all, s.x, s.y), nullptr);
    cache.Get(*texture, all, 8, 8);  // the first is now the most recent
    cache.Get(*texture, all, 8, 6);  // so the second goes to make room
    EXPECT_EQ(cache.Count(), 4u);
    EXPECT_LE(cache.Bytes(), cache.Capacity());
    const size_t misses = cache.Misses();
    cache.Get(*texture, all, 8, 8);
    EXPECT_EQ(cache.Misses(), misses) << "kept";
    cache.Get(*texture, all, 8, 7);
    EXPECT_EQ(cache.Misses(), misses + 1) << "evicted";
}

TEST(ScaledCopyCacheTest, refuses_what_it_cannot_keep) {
    ScaledCopyCache cache(4 * 16 * 16 * 4);
    auto texture = Solid(8, 8, 0, 0, 255);
    EXPECT_EQ(cache.Get(*texture, {0, 0, 8, 8}, 17, 16), nullptr) << "over a quarter of the cap";
    EXPECT_NE(cache.Get(*texture, {0, 0, 8, 8}, 16, 16), nullptr);
    EXPECT_EQ(cache.Get(*texture, {4, 4, 8, 8}, 4, 4), nullptr) << "region past the texture";
    EXPECT_EQ(cache.Get(*texture, {0, 0, 8, 8}, 0, 4), nullptr);
    EXPECT_EQ(cache.Count(), 1u);
}

TEST(ScaledCopyCacheTest, copies_go_with_their_texture) {
    ScaledCopyCache cache;
    auto kept = Solid(8, 8, 1, 2, 3);
    auto freed = Solid(8, 8, 4, 5, 6);
    cache.Get(*kept, {0, 0, 8, 8}, 4, 4);
    cache.Get(*freed, {0, 0, 8, 8}, 4, 4);
    freed.reset();
    cache.DropExpired();
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Bytes(), 4 * 4 * 4u);
}

}  // namespace

namespace {

TEST(ScaledCopyCacheTest, copies_no_frame_uses_go_after_a_while) {
    ScaledCopyCache cache;
    auto texture = Solid(8, 8, 7, 8, 9);
    cache.Get(*texture, {0, 0, 8, 8}, 4, 4);
    cache.Get(*texture, {0, 0, 8, 8}, 5, 5);
    for (std::uint64_t frame = 0; frame <= ScaledCopyCache::kIdleFrames; ++frame) {
        cache.DropExpired();
        EXPECT_TRUE(cache.Has(*texture, {0, 0, 8, 8}, 4, 4)) << "drawn every frame";
    }
    EXPECT_EQ(cache.Count(), 1u) << "the one left unused is gone";
}

// A pop-up growing in: its art at a new size every frame, its icon at one size throughout.
TEST(ScaledCopyCacheTest, a_tween_holds_the_pixels_of_one_size_per_region_not_of_every_size_it_passed) {
    ScaledCopyCache cache;
    auto art = Solid(64, 64, 1, 2, 3);
    auto icon = Solid(16, 16, 4, 5, 6);
    const size_t still = (20 * 20 + 24 * 24) * 4;
    for (int frame = 0; frame < 30; ++frame) {
        cache.DropExpired();
        const int size = 40 + frame;
        cache.Get(*art, {0, 0, 64, 64}, size, size);
        cache.Get(*art, {0, 0, 32, 32}, 20, 20);  // another region of it, at rest
        cache.Get(*icon, {0, 0, 16, 16}, 24, 24);
        EXPECT_LE(cache.Bytes(), still + size_t(size * size + (size - 1) * (size - 1)) * 4) << "frame " << frame;
    }
    cache.DropExpired();
    EXPECT_EQ(cache.Bytes(), still + 69u * 69 * 4) << "the last size, which the next frame may draw again";
    // A size passed earlier, drawn again, comes back as the finer copy it would have been had it been kept.
    EXPECT_TRUE(cache.DrawsFine(*art, {0, 0, 64, 64}, 50, 50));
    const ScaledCopy* again = cache.Get(*art, {0, 0, 64, 64}, 50, 50);
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->pixels, nullptr);
    EXPECT_EQ(again->pixels->w, 50);
    EXPECT_EQ(cache.Misses(), 32u) << "thirty sizes and the two at rest, each made once";
    // Drawn at two sizes in one frame, a region keeps both.
    cache.Get(*icon, {0, 0, 16, 16}, 30, 30);
    const size_t both = cache.Bytes();
    cache.DropExpired();
    cache.Get(*icon, {0, 0, 16, 16}, 24, 24);
    cache.Get(*icon, {0, 0, 16, 16}, 30, 30);
    EXPECT_EQ(cache.Bytes(), both);
}

}  // namespace
