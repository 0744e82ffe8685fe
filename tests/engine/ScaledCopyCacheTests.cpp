// A region at a new size is drawn straight from its texture, quick in the
// frame that first draws that size; drawn again later, it is fine, from a copy
// made band by band as it is drawn. A region drawn at a new size keeps the
// copies of only the sizes drawn in that frame. Sizes are kept under the memory cap
// least-recently-used first out and never outlive their texture. Drawn in
// pieces, straight or from a copy, the pixels are the same. A clear region is
// neither drawn nor copied.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/ScaledCopyCache.h"

using namespace engine;

namespace {

std::shared_ptr<Texture> Solid(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return Texture::FromSurface(s, "solid");
}

// Every pixel different, alpha included; some fully clear unless opaque.
std::shared_ptr<Texture> Noise(int w, int h, bool opaque) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    Uint32 seed = 12345;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int i = 0; i < w * 4; ++i) {
            seed = seed * 1103515245u + 12345u;
            row[i] = static_cast<Uint8>(seed >> 16);
            if (i % 4 == 3 && (opaque || row[i] > 230)) row[i] = opaque ? 255 : 0;
        }
    }
    return Texture::FromSurface(s, "noise");
}

SDL_Surface* Canvas(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 80, 120, 255));
    return s;
}

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0)
            return false;
    }
    return true;
}

using Filter = ResizeFilter;

// Looks the size up and draws it whole, as the canvas would.
ScaledCopyCache::Source Use(ScaledCopyCache& cache, Texture& texture, const SDL_Rect& region, int w, int h) {
    const auto source = cache.Get(texture, region, w, h);
    SDL_Surface* canvas = Canvas(w, h);
    EXPECT_TRUE(cache.Draw(canvas, {0, 0, w, h}, texture, region, {0, 0, w, h}, Rgba8{}, source));
    SDL_FreeSurface(canvas);
    return source;
}

TEST(ScaledCopyCacheTest, quick_in_its_first_frame_fine_after_and_a_copy_only_at_rest) {
    ScaledCopyCache cache;
    auto texture = Solid(16, 16, 255, 0, 0);
    const SDL_Rect all{0, 0, 16, 16};
    ASSERT_TRUE(cache.Resizes(*texture, all, 10, 10));
    EXPECT_FALSE(cache.Has(*texture, all, 10, 10));
    auto first = cache.Get(*texture, all, 10, 10);
    EXPECT_EQ(first.copy, nullptr);
    EXPECT_EQ(first.filter, Filter::Quick);
    EXPECT_FALSE(cache.DrawsFine(*texture, all, 10, 10)) << "another piece of the same frame stays quick";
    EXPECT_EQ(cache.Get(*texture, all, 10, 10).filter, Filter::Quick);
    EXPECT_EQ(cache.Bytes(), 0u);

    cache.DropExpired();
    EXPECT_TRUE(cache.DrawsFine(*texture, all, 10, 10));
    auto second = cache.Get(*texture, all, 10, 10);
    ASSERT_NE(second.copy, nullptr) << "drawn again in a later frame";
    EXPECT_EQ(cache.Bytes(), 0u) << "nothing of it drawn yet";
    SDL_Surface* canvas = Canvas(10, 10);
    ASSERT_TRUE(cache.Draw(canvas, {0, 0, 10, 3}, *texture, all, {0, 0, 10, 10}, Rgba8{}, second));
    EXPECT_EQ(cache.Bytes(), 10 * std::min(10, ScaledCopyCache::kBandRows) * 4u) << "the band drawn";
    ASSERT_TRUE(cache.Draw(canvas, {0, 0, 10, 10}, *texture, all, {0, 0, 10, 10}, Rgba8{}, second));
    SDL_FreeSurface(canvas);
    EXPECT_EQ(second.copy->pixels->w, 10);
    EXPECT_TRUE(second.copy->opaque);
    EXPECT_TRUE(cache.HoldsCopy(*texture, all, 10, 10));
    EXPECT_EQ(cache.Get(*texture, all, 10, 10).copy, second.copy);
    EXPECT_EQ(cache.Bytes(), 10 * 10 * 4u);

    // Another size drawn in the same frame, then again later, gets a copy of its own; the region keeps both.
    EXPECT_EQ(cache.Get(*texture, all, 12, 10).filter, Filter::Quick);
    cache.DropExpired();
    Use(cache, *texture, all, 10, 10);
    cache.DropExpired();
    Use(cache, *texture, all, 10, 10);
    const auto again = Use(cache, *texture, all, 12, 10);
    EXPECT_NE(again.copy, nullptr);
    EXPECT_EQ(again.filter, Filter::Fine);
    EXPECT_EQ(cache.Bytes(), (10 * 10 + 12 * 10) * 4u);
    EXPECT_EQ(cache.Misses(), 2u);
    EXPECT_EQ(cache.CopiesMade(), 2u);
    // A frame drawing only some of the sizes on screen (a few cells drawn again) keeps the others' copies.
    cache.DropExpired();
    Use(cache, *texture, all, 10, 10);
    cache.DropExpired();
    EXPECT_TRUE(cache.HoldsCopy(*texture, all, 12, 10));
    // A frame that draws the region at a new size lets the copies of the sizes it did not draw go.
    Use(cache, *texture, all, 10, 10);
    Use(cache, *texture, all, 14, 10);
    cache.DropExpired();
    EXPECT_FALSE(cache.HoldsCopy(*texture, all, 12, 10));
    EXPECT_EQ(cache.Bytes(), 10 * 10 * 4u);
    EXPECT_EQ(cache.Count(), 3u);
}

TEST(ScaledCopyCacheTest, a_copy_with_a_clear_pixel_is_not_opaque) {
    ScaledCopyCache cache;
    auto texture = Solid(8, 8, 10, 20, 30);
    static_cast<Uint32*>(texture->Surface()->pixels)[0] = 0;
    cache.Get(*texture, {0, 0, 8, 8}, 16, 16);
    cache.DropExpired();
    auto source = Use(cache, *texture, {0, 0, 8, 8}, 16, 16);
    ASSERT_NE(source.copy, nullptr);
    EXPECT_FALSE(source.copy->opaque);
}

// Drawn straight in pieces (the cells a frame draws again) or whole, or from the copy: the same bytes.
TEST(ScaledCopyCacheTest, drawn_straight_in_pieces_it_gives_the_pixels_drawn_whole_or_from_the_copy) {
    struct Case {
        const char* what;
        bool opaque;
        SDL_Rect region;
        int w, h;
        Rgba8 tint;
    };
    const Case cases[] = {
        {"shrunk, translucent", false, {3, 5, 90, 70}, 61, 47, {}},
        {"grown, opaque", true, {0, 0, 40, 30}, 97, 71, {}},
        {"shrunk one way, grown the other, faded", false, {10, 0, 80, 20}, 33, 59, {255, 255, 255, 140}},
        {"grown, tinted", false, {0, 10, 20, 20}, 50, 45, {200, 100, 50, 255}},
    };
    for (const Case& c : cases) {
        auto texture = Noise(100, 80, c.opaque);
        const SDL_Rect dst{7, 9, c.w, c.h};
        ScaledCopyCache cache;
        for (Filter filter : {Filter::Quick, Filter::Fine}) {
            SDL_Surface* whole = Canvas(120, 100);
            SDL_Surface* pieces = Canvas(120, 100);
            ASSERT_TRUE(cache.Draw(whole, dst, *texture, c.region, dst, c.tint, {nullptr, filter})) << c.what;
            // Cells of 32 pixels as the canvas cuts them.
            for (int y = 0; y < 100; y += 32) {
                for (int x = 0; x < 120; x += 32) {
                    SDL_Rect cell{x, y, 32, 32}, to;
                    if (!SDL_IntersectRect(&cell, &dst, &to)) continue;
                    ASSERT_TRUE(cache.Draw(pieces, to, *texture, c.region, dst, c.tint, {nullptr, filter})) << c.what;
                }
            }
            EXPECT_TRUE(SamePixels(whole, pieces)) << c.what;
            if (filter == Filter::Fine) {
                cache.Get(*texture, c.region, c.w, c.h);
                cache.DropExpired();
                auto source = cache.Get(*texture, c.region, c.w, c.h);
                ASSERT_NE(source.copy, nullptr) << c.what;
                // Its bands made by the cells that drew them, then the whole drawn from it.
                SDL_Surface* copied = Canvas(120, 100);
                for (int y = 0; y < 100; y += 32) {
                    SDL_Rect cell{0, y, 120, 32}, to;
                    if (!SDL_IntersectRect(&cell, &dst, &to)) continue;
                    ASSERT_TRUE(cache.Draw(copied, to, *texture, c.region, dst, c.tint, source)) << c.what;
                }
                EXPECT_TRUE(SamePixels(whole, copied)) << c.what;
                SDL_Surface* again = Canvas(120, 100);
                ASSERT_TRUE(cache.Draw(again, dst, *texture, c.region, dst, c.tint, source)) << c.what;
                EXPECT_TRUE(SamePixels(whole, again)) << c.what;
                SDL_FreeSurface(again);
                SDL_FreeSurface(copied);
            }
            SDL_FreeSurface(whole);
            SDL_FreeSurface(pieces);
        }
    }
}

TEST(ScaledCopyCacheTest, the_cap_forgets_the_least_recently_used) {
    // Room for four 8x8 copies; one copy may take at most a quarter.
    ScaledCopyCache cache(4 * 8 * 8 * 4);
    auto texture = Solid(4, 4, 0, 255, 0);
    const SDL_Rect all{0, 0, 4, 4};
    const SDL_Point sizes[] = {{8, 8}, {8, 7}, {7, 8}, {7, 7}};
    for (SDL_Point s : sizes) cache.Get(*texture, all, s.x, s.y);
    cache.DropExpired();
    cache.Get(*texture, all, 8, 8);  // the first is now the most recent, with a copy
    cache.Get(*texture, all, 8, 6);  // so the second goes to make room
    EXPECT_EQ(cache.Count(), 4u);
    EXPECT_LE(cache.Bytes(), cache.Capacity());
    EXPECT_TRUE(cache.HoldsCopy(*texture, all, 8, 8));
    EXPECT_TRUE(cache.DrawsFine(*texture, all, 7, 8)) << "kept";
    EXPECT_FALSE(cache.Has(*texture, all, 8, 7)) << "forgotten";
    EXPECT_EQ(cache.Get(*texture, all, 8, 7).filter, Filter::Quick) << "seen anew";
}

TEST(ScaledCopyCacheTest, refuses_what_it_cannot_keep) {
    ScaledCopyCache cache(4 * 16 * 16 * 4);
    auto texture = Solid(8, 8, 0, 0, 255);
    EXPECT_FALSE(cache.Resizes(*texture, {0, 0, 8, 8}, 17, 16)) << "over a quarter of the cap";
    EXPECT_TRUE(cache.Resizes(*texture, {0, 0, 8, 8}, 16, 16));
    EXPECT_FALSE(cache.Resizes(*texture, {4, 4, 8, 8}, 4, 4)) << "region past the texture";
    EXPECT_FALSE(cache.Resizes(*texture, {0, 0, 8, 8}, 0, 4));
    EXPECT_EQ(cache.Get(*texture, {4, 4, 8, 8}, 4, 4).copy, nullptr);
    EXPECT_EQ(cache.Count(), 0u);
}

TEST(ScaledCopyCacheTest, sizes_go_with_their_texture) {
    ScaledCopyCache cache;
    auto kept = Solid(8, 8, 1, 2, 3);
    auto freed = Solid(8, 8, 4, 5, 6);
    for (int frame = 0; frame < 2; ++frame) {
        cache.DropExpired();
        Use(cache, *kept, {0, 0, 8, 8}, 4, 4);
        Use(cache, *freed, {0, 0, 8, 8}, 4, 4);
    }
    ASSERT_EQ(cache.Bytes(), 2 * 4 * 4 * 4u);
    freed.reset();
    cache.DropExpired();
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Bytes(), 4 * 4 * 4u);
}

TEST(ScaledCopyCacheTest, sizes_no_frame_uses_go_after_a_while) {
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

// A pop-up growing in: its art at a new size every frame, another region of it and its icon at one size throughout.
TEST(ScaledCopyCacheTest, a_tween_holds_no_copies) {
    ScaledCopyCache cache;
    auto art = Solid(64, 64, 1, 2, 3);
    auto icon = Solid(16, 16, 4, 5, 6);
    const size_t still = (20 * 20 + 24 * 24) * 4;
    for (int frame = 0; frame < 30; ++frame) {
        cache.DropExpired();
        const int size = 40 + frame;
        const auto tween = cache.Get(*art, {0, 0, 64, 64}, size, size);
        EXPECT_EQ(tween.copy, nullptr) << "frame " << frame;
        EXPECT_EQ(tween.filter, Filter::Quick) << "frame " << frame;
        Use(cache, *art, {0, 0, 32, 32}, 20, 20);
        Use(cache, *icon, {0, 0, 16, 16}, 24, 24);
        EXPECT_EQ(cache.Bytes(), frame == 0 ? 0u : still) << "frame " << frame;
    }
    // A size passed earlier and drawn again is drawn fine, from a copy.
    cache.DropExpired();
    const auto back = Use(cache, *art, {0, 0, 64, 64}, 50, 50);
    EXPECT_NE(back.copy, nullptr);
    EXPECT_EQ(back.filter, Filter::Fine);
    EXPECT_EQ(cache.Misses(), 32u) << "thirty sizes and the two at rest, each seen once";
    // Drawn at a new size in the next frame, the region lets that copy go.
    cache.DropExpired();
    cache.Get(*art, {0, 0, 64, 64}, 80, 80);
    cache.DropExpired();
    EXPECT_FALSE(cache.HoldsCopy(*art, {0, 0, 64, 64}, 50, 50));
    EXPECT_EQ(cache.Bytes(), still) << "the other region's and the icon's, still within their idle second";
}

// A frame's art: an opaque border round a middle whose pixels are all clear (their colours not black).
std::shared_ptr<Texture> Frame(int w, int h, int border, bool dotInMiddle) {
    auto noise = Noise(w, h, true);
    SDL_Surface* s = SDL_DuplicateSurface(noise->Surface());
    for (int y = border; y < h - border; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = border; x < w - border; ++x) row[x * 4 + 3] = 0;
    }
    if (dotInMiddle) static_cast<Uint8*>(s->pixels)[(h / 2) * s->pitch + (w / 2) * 4 + 3] = 255;
    return Texture::FromSurface(s, "frame");
}

// The clear middle drawn at any size, in its quick frame or a fine one, tinted or not, leaves
// the canvas as the filters would have: untouched. It is never copied; a middle with one pixel
// that shows is drawn and copied as before.
TEST(ScaledCopyCacheTest, a_clear_region_draws_nothing_and_holds_no_copy) {
    const SDL_Rect middle{3, 3, 10, 14};
    struct Case {
        int w, h;
        Rgba8 tint;
    };
    const Case cases[] = {{5, 7, Rgba8{}}, {25, 40, Rgba8{}}, {25, 40, Rgba8{255, 255, 255, 128}},
                          {10, 30, Rgba8{200, 100, 50, 255}}};
    for (bool dot : {false, true}) {
        auto texture = Frame(16, 20, 3, dot);
        for (const Case& c : cases) {
            ScaledCopyCache cache;
            Resampler resampler;
            for (Filter filter : {Filter::Quick, Filter::Fine}) {
                cache.DropExpired();
                const auto source = cache.Get(*texture, middle, c.w, c.h);
                EXPECT_EQ(source.filter, filter);
                EXPECT_EQ(source.clear, !dot);
                SDL_Surface* drawn = Canvas(c.w + 4, c.h + 4);
                const SDL_Rect dst{2, 2, c.w, c.h};
                ASSERT_TRUE(cache.Draw(drawn, dst, *texture, middle, dst, c.tint, source));
                SDL_Surface* resized = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGBA32);
                ASSERT_TRUE(resampler.Make(texture->Surface(), middle, c.w, c.h, {0, 0, c.w, c.h},
                                           static_cast<Uint8*>(resized->pixels), resized->pitch, filter));
                SDL_Surface* expected = Canvas(c.w + 4, c.h + 4);
                pixels::Copy(expected, dst, resized, {0, 0, c.w, c.h}, c.tint, false);
                SDL_Surface* untouched = Canvas(c.w + 4, c.h + 4);
                EXPECT_TRUE(SamePixels(drawn, expected)) << c.w << "x" << c.h << " dot " << dot;
                EXPECT_EQ(SamePixels(drawn, untouched), !dot) << c.w << "x" << c.h;
                EXPECT_EQ(cache.HoldsCopy(*texture, middle, c.w, c.h), dot && filter == Filter::Fine);
                for (SDL_Surface* s : {drawn, resized, expected, untouched}) SDL_FreeSurface(s);
            }
        }
    }
}

}  // namespace
