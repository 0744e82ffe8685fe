// The software target's pixel loops against the rounded source-over they
// promise: every channel value, every alpha, tint and fade, and the fast
// paths (opaque rows copied, clear pixels skipped) giving what blending would.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <random>

#include "engine/render/PixelOps.h"

using namespace engine;

namespace {

// Holds the pixel loops to a slow reference worked out in floating point. Over and Tinted give the
// expected pixel from Round255, while RandomPair supplies source and destination surfaces. The
// blending tests copy the destination first, run the loop in place and compare pixel by pixel
// through Get. The loops must match the reference exactly, with no tolerance, so a change in
// rounding or in the order of rounding fails here.
struct Px {
    int r, g, b, a;
    bool operator==(const Px&) const = default;
};

// GoogleTest prints values through this operator, so a failed comparison shows four channels and
// not raw bytes.
std::ostream& operator<<(std::ostream& os, const Px& p) {
    return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

// Halves go up, but for whole v none occurs, as 255 is odd: 127 gives 0 and 128 gives 1.
int Round255(double v) { return static_cast<int>(std::floor(v / 255.0 + 0.5)); }

// Source over destination with straight alpha, rounded once per channel.
Px Over(Px s, Px d) {
    // Both products are summed before the one rounding. A value of 200 at alpha 128 over 100 is
    // (25600 + 12700) / 255 = 150.2, so 150. The destination's alpha doesn't weigh its colour; it
    // counts only in the resulting alpha, which can't pass 255.
    return {Round255(s.r * s.a + d.r * (255.0 - s.a)), Round255(s.g * s.a + d.g * (255.0 - s.a)),
            Round255(s.b * s.a + d.b * (255.0 - s.a)), s.a + Round255(d.a * (255.0 - s.a))};
}

Px Tinted(Px s, Rgba8 t) {
    // The tint is rounded before blending, so a tinted pixel is rounded twice in all. Alpha 1
    // under a tint alpha of 77 becomes 0 and the pixel vanishes; alpha 3 becomes 1.
    return {Round255(s.r * t.r), Round255(s.g * t.g), Round255(s.b * t.b), Round255(s.a * t.a)};
}

SDL_Surface* Surface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32); }

Px Get(const SDL_Surface* s, int x, int y) {
    // RGBA32 names the order of the bytes in memory, so index 0 is red whatever the machine's byte
    // order.
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Set(SDL_Surface* s, int x, int y, Px v) {
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    p[0] = static_cast<Uint8>(v.r);
    p[1] = static_cast<Uint8>(v.g);
    p[2] = static_cast<Uint8>(v.b);
    p[3] = static_cast<Uint8>(v.a);
}

struct Surfaces {
    SDL_Surface* src;
    SDL_Surface* dst;
    ~Surfaces() {
        SDL_FreeSurface(src);
        SDL_FreeSurface(dst);
    }
};

// Random pixels; every alpha from 0 to 255 appears in each row of 256.
Surfaces RandomPair(unsigned seed) {
    std::mt19937 rng(seed);
    Surfaces s{Surface(256, 8), Surface(256, 8)};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 256; ++x) {
            // The column is the source alpha. The generator's sequence is fixed for a seed and a
            // braced list is evaluated left to right, so a failure comes back with the same
            // pixels.
            Set(s.src, x, y, {int(rng() % 256), int(rng() % 256), int(rng() % 256), x});
            Set(s.dst, x, y, {int(rng() % 256), int(rng() % 256), int(rng() % 256), int(rng() % 256)});
        }
    }
    return s;
}

}  // namespace

TEST(PixelOpsTest, division_by_255_is_rounded_exactly_over_the_whole_range) {
    // 255 * 255 is the largest product of two bytes, and also the largest sum a blend can reach,
    // since its two weights add up to 255.
    for (std::uint32_t x = 0; x <= 255 * 255; ++x) ASSERT_EQ(pixels::Div255(x), static_cast<std::uint32_t>(Round255(x))) << x;
}

TEST(PixelOpsTest, copies_blend_every_alpha_tint_and_fade_as_source_over) {
    // No tint, a half fade, the weakest fade, a colour alone, and colour with fade. Under alpha 1,
    // source alphas up to 127 round to 0 and those from 128 to 1, so half of each row must be left
    // alone.
    const Rgba8 tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {255, 255, 255, 1},
                           {200, 100, 50, 255},  {10, 250, 128, 77}};
    for (const Rgba8& tint : tints) {
        Surfaces s = RandomPair(7);
        // Copy blends in place, so the old destination has to be saved to work out the expected
        // pixels.
        SDL_Surface* before = SDL_ConvertSurface(s.dst, s.dst->format, 0);
        pixels::Copy(s.dst, SDL_Rect{0, 0, 256, 8}, s.src, SDL_Rect{0, 0, 256, 8}, tint, false);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 256; ++x) {
                const Px src = Tinted(Get(s.src, x, y), tint);
                // At alpha 0 Over would return the destination too, so skipping a clear pixel must
                // not be visible in any channel.
                const Px want = src.a == 0 ? Get(before, x, y) : Over(src, Get(before, x, y));
                ASSERT_EQ(Get(s.dst, x, y), want) << "tint " << int(tint.r) << "," << int(tint.a) << " at " << x;
            }
        }
        SDL_FreeSurface(before);
    }
}

// Every source alpha at every fade, in rows that start and end off a multiple of four pixels.
TEST(PixelOpsTest, copies_at_every_fade_match_source_over) {
    for (int fade = 1; fade <= 255; ++fade) {
        const Rgba8 tint{255, 255, 255, static_cast<Uint8>(fade)};
        Surfaces s = RandomPair(static_cast<unsigned>(fade));
        SDL_Surface* before = SDL_ConvertSurface(s.dst, s.dst->format, 0);
        // The areas start at columns 1 and 2, so destination column x takes source column x + 1. A
        // width of 253 is 63 groups of four and one pixel over.
        pixels::Copy(s.dst, SDL_Rect{1, 0, 253, 8}, s.src, SDL_Rect{2, 0, 253, 8}, tint, false);
        for (int y = 0; y < 8; ++y) {
            for (int x = 1; x < 254; ++x) {
                const Px src = Tinted(Get(s.src, x + 1, y), tint);
                const Px want = src.a == 0 ? Get(before, x, y) : Over(src, Get(before, x, y));
                ASSERT_EQ(Get(s.dst, x, y), want) << "fade " << fade << " at " << x << "," << y;
            }
        }
        SDL_FreeSurface(before);
    }
}

TEST(PixelOpsTest, an_opaque_region_is_copied_as_it_is) {
    Surfaces s = RandomPair(3);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 256; ++x) {
            Px p = Get(s.src, x, y);
            p.a = 255;
            Set(s.src, x, y, p);
        }
    }
    ASSERT_TRUE(pixels::IsOpaque(s.src));
    // A region of 100x4 from (20, 2) lands at (50, 3).
    pixels::Copy(s.dst, SDL_Rect{50, 3, 100, 4}, s.src, SDL_Rect{20, 2, 100, 4}, Rgba8{}, true);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 100; ++x) ASSERT_EQ(Get(s.dst, 50 + x, 3 + y), Get(s.src, 20 + x, 2 + y));
    }
    // One pixel a single step below full alpha is enough to make the surface count as not opaque;
    // copied as opaque it would replace the destination and not blend.
    Set(s.src, 5, 5, {1, 2, 3, 254});
    EXPECT_FALSE(pixels::IsOpaque(s.src));
}

// Every translucent alpha, over every kind of pixel, in rows that do not end on a multiple of four.
TEST(PixelOpsTest, a_blended_fill_matches_source_over_at_every_alpha) {
    for (int alpha = 1; alpha < 255; ++alpha) {
        // The casts wrap, which spreads the colours: alpha 100 gives 188, 20 and 84.
        const Rgba8 color{static_cast<Uint8>(alpha * 7), static_cast<Uint8>(alpha * 13), static_cast<Uint8>(alpha * 29),
                          static_cast<Uint8>(alpha)};
        Surfaces s = RandomPair(static_cast<unsigned>(alpha));
        SDL_Surface* before = SDL_ConvertSurface(s.dst, s.dst->format, 0);
        const SDL_Rect area{3, 1, 251, 6};
        pixels::BlendFill(s.dst, area, color);
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                const Px c{color.r, color.g, color.b, color.a};
                ASSERT_EQ(Get(s.dst, x, y), Over(c, Get(before, x, y))) << alpha << " at " << x << "," << y;
            }
        }
        SDL_FreeSurface(before);
    }
}

TEST(PixelOpsTest, fills_set_or_blend_only_their_area) {
    // Opaque, translucent, the weakest alpha, and alpha 0, which has to change nothing.
    const Rgba8 colors[] = {{10, 20, 30, 255}, {200, 100, 50, 90}, {255, 255, 255, 1}, {9, 9, 9, 0}};
    for (const Rgba8& color : colors) {
        Surfaces s = RandomPair(11);
        SDL_Surface* before = SDL_ConvertSurface(s.dst, s.dst->format, 0);
        const SDL_Rect area{30, 2, 200, 5};
        pixels::BlendFill(s.dst, area, color);
        // The whole surface is scanned, not just the area, so a write past its edge is caught.
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 256; ++x) {
                const SDL_Point p{x, y};
                const Px old = Get(before, x, y);
                const Px c{color.r, color.g, color.b, color.a};
                // The right and bottom edges don't belong to the rectangle: column 229 is filled
                // and column 230 keeps its old value. The condition is the whole of the part
                // before the question mark.
                const Px want = !SDL_PointInRect(&p, &area) || color.a == 0 ? old : Over(c, old);
                ASSERT_EQ(Get(s.dst, x, y), want) << int(color.a) << " at " << x << "," << y;
            }
        }
        SDL_FreeSurface(before);
    }
}
