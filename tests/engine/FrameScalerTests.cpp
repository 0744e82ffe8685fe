// A canvas fitted into a window: letterboxed in the middle, pointer positions
// mapped back, and a part of the window resampled again equal to resampling
// all of it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/render/FrameScaler.h"

using namespace engine;

namespace {

// Exercises FrameScaler in both directions: canvas to window when scaling pixels, window to canvas
// when mapping a pointer. Paint fills canvases with position-dependent colours and Same compares
// two results byte for byte. The second test keeps one window picture up to date piece by piece
// and makes another afresh after each change; the two have to stay identical. Fit comes first in
// both tests, since the viewport and the mappings follow from it.
SDL_Surface* Rgba(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32); }

// Values wrap modulo 256 in the casts. Neighbouring pixels get different colours, so a copy
// shifted by one pixel can't pass for the right one, and another seed moves all three colour
// channels.
void Paint(SDL_Surface* s, const SDL_Rect& r, int seed) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 13 + seed);
            p[1] = static_cast<Uint8>(y * 7 + seed);
            p[2] = static_cast<Uint8>((x ^ y) * 3 + seed);
            p[3] = 255;
        }
    }
}

// Rows are compared one at a time over w * 4 bytes, because the pitch may be wider and padding
// bytes mean nothing. The size is taken from the first surface, so both must have the same one.
bool Same(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
            return false;
    }
    return true;
}

TEST(FrameScalerTest, the_canvas_is_letterboxed_in_the_middle_and_the_pointer_mapped_back) {
    struct Case {
        int windowW, windowH;
        SDL_Rect viewport;
        bool exact;
    } cases[] = {
        {108, 192, {0, 0, 108, 192}, true},
        {54, 96, {0, 0, 54, 96}, false},
        {100, 96, {23, 0, 54, 96}, false},   // wider: bars left and right
        {54, 200, {0, 52, 54, 96}, false},   // taller: bars above and below
    };
    // The smaller of the two ratios sets the scale. For 100x96 that is 96/192 = 0.5, giving 54x96
    // and a left bar of (100 - 54) / 2 = 23.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
        FrameScaler fit;
        fit.Fit(108, 192, c.windowW, c.windowH);
        const SDL_Rect& v = fit.Viewport();
        EXPECT_EQ(v.x, c.viewport.x);
        EXPECT_EQ(v.y, c.viewport.y);
        EXPECT_EQ(v.w, c.viewport.w);
        EXPECT_EQ(v.h, c.viewport.h);
        EXPECT_EQ(fit.Exact(), c.exact);
        const SDL_FPoint corner = fit.CanvasPointOf(static_cast<float>(v.x), static_cast<float>(v.y));
        // This is the corner just past the last viewport pixel, so it maps to the full canvas
        // size, 108x192, and not to the last canvas pixel.
        const SDL_FPoint far = fit.CanvasPointOf(static_cast<float>(v.x + v.w), static_cast<float>(v.y + v.h));
        EXPECT_FLOAT_EQ(corner.x, 0);
        EXPECT_FLOAT_EQ(corner.y, 0);
        EXPECT_FLOAT_EQ(far.x, 108);
        EXPECT_FLOAT_EQ(far.y, 192);
    }
}

TEST(FrameScalerTest, a_changed_part_resampled_again_equals_the_whole_resampled) {
    // A single corner pixel, a tiny patch inside, a patch ending exactly at the canvas's bottom
    // right (100 + 8, 180 + 12) and a strip of full height.
    const SDL_Rect changes[] = {{0, 0, 1, 1}, {40, 61, 3, 2}, {100, 180, 8, 12}, {17, 0, 60, 192}};
    // The first two sizes shrink the canvas and the third enlarges it; none has its proportions,
    // so there are bars as well.
    for (const auto& [w, h] : {std::pair{61, 97}, std::pair{150, 100}, std::pair{200, 400}}) {
        FrameScaler fit;
        fit.Fit(108, 192, w, h);
        SDL_Surface* canvas = Rgba(108, 192);
        Paint(canvas, SDL_Rect{0, 0, 108, 192}, 0);
        SDL_Surface* piecewise = Rgba(w, h);
        SDL_Surface* whole = Rgba(w, h);
        fit.Scale(canvas, piecewise, SDL_Rect{0, 0, w, h}, 0, 1, 2);
        // Seeds 50, 100, 150 and 200 follow the initial 0, so each repainted pixel really changes,
        // even where two changes overlap.
        int seed = 1;
        for (const SDL_Rect& change : changes) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", change at " + std::to_string(change.x) +
                         "," + std::to_string(change.y));
            Paint(canvas, change, 50 * seed++);
            // WindowRectOf has to cover every window pixel the change has a share in, including
            // those blended with neighbours. A rectangle one pixel too small would leave an old
            // pixel that Same then finds.
            fit.Scale(canvas, piecewise, fit.WindowRectOf(change), 0, 1, 2);
            fit.Scale(canvas, whole, SDL_Rect{0, 0, w, h}, 0, 1, 2);
            EXPECT_TRUE(Same(piecewise, whole));
        }
        // A part resampled on its own, its corner at the part's first pixel, equals that part of the whole.
        const SDL_Rect part{w / 3, h / 4, w / 2, h / 2};
        SDL_Surface* alone = Rgba(part.w, part.h);
        // The last argument tells which window position the first pixel of the small surface
        // stands for. At 61x97 the part is 30x48 from (20, 24).
        fit.Scale(canvas, alone, part, 0, 1, 2, SDL_Point{part.x, part.y});
        for (int y = 0; y < part.h; ++y) {
            EXPECT_EQ(std::memcmp(static_cast<const Uint8*>(alone->pixels) + y * alone->pitch,
                                  static_cast<const Uint8*>(whole->pixels) + (part.y + y) * whole->pitch + part.x * 4,
                                  static_cast<size_t>(part.w) * 4),
                      0)
                << "row " << y;
        }
        SDL_FreeSurface(alone);
        // Other channel orders put the same values in other bytes.
        SDL_Surface* bgr = Rgba(w, h);
        fit.Scale(canvas, bgr, SDL_Rect{0, 0, w, h}, 2, 1, 0);
        // The middle of the window lies inside the picture, never in a bar, so real canvas colours
        // are compared.
        const Uint8* a = static_cast<const Uint8*>(whole->pixels) + (h / 2) * whole->pitch + (w / 2) * 4;
        const Uint8* b = static_cast<const Uint8*>(bgr->pixels) + (h / 2) * bgr->pitch + (w / 2) * 4;
        EXPECT_EQ(a[0], b[2]);
        EXPECT_EQ(a[2], b[0]);
        EXPECT_EQ(b[3], 255);
        for (SDL_Surface* s : {canvas, piecewise, whole, bgr}) SDL_FreeSurface(s);
    }
}

}  // namespace
