// The software target's frame reuse: a scripted run of frames (still ones,
// moving tiles over a still picture, changes early and late in the frame,
// draws added and taken away, clips, turned and scaled pictures, radial
// fills, replaced textures) and seeded random runs come out pixel for pixel
// as drawing every frame whole; a frame equal to the last draws nothing;
// a moving tile draws again only the cells it was and is on.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderTarget.h"

using namespace engine;

namespace {

constexpr int kW = 200, kH = 160;

std::shared_ptr<Texture> Picture(int w, int h, Uint8 seed, bool withHoles) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 7 + seed);
            p[1] = static_cast<Uint8>(y * 5 + seed * 3);
            p[2] = static_cast<Uint8>((x ^ y) + seed);
            // Rounded-corner art: clear corners, a soft rim, an opaque middle.
            const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            p[3] = !withHoles ? 255 : (x + y < 4 ? 0 : edge < 2 ? 120 : 255);
        }
    }
    return Texture::FromSurface(s, "picture" + std::to_string(seed));
}

std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> t) { return Sprite::Whole(std::move(t)); }

// What one frame of the script shows.
struct Scene {
    std::shared_ptr<Sprite> photo = Whole(Picture(kW, kH, 1, false));
    std::shared_ptr<Sprite> bar = Whole(Picture(24, 24, 2, true));
    std::shared_ptr<Sprite> tile = Whole(Picture(20, 20, 3, true));
    std::shared_ptr<Sprite> label = Whole(Picture(40, 12, 4, true));
    std::shared_ptr<Sprite> newLabel = Whole(Picture(40, 12, 5, true));

    Scene() {
        for (int& b : bar->border) b = 8;
    }

    void Draw(RenderTarget& t, int f) {
        t.Clear(f >= 7 && f < 9 ? Color{0.2f, 0.1f, 0.1f, 1} : Color::Black());
        if (f != 8) t.DrawSprite(*photo, Placement::Box(0, 0, kW, kH), Color::White());
        t.FillRect(Placement::Box(0, 0, kW, kH), Color{0.05f, 0.1f, 0.2f, 0.35f});
        t.DrawSliced(*bar, Placement::Box(2, 2, kW - 4, 30), Color::White(), 1.0f);
        t.DrawSprite(f >= 13 ? *newLabel : *label, Placement::Box(10.5f, 10.5f, 40, 12), Color{1, 0.9f, 0.2f, 1});
        // Tiles, sliding in frames 3 to 6 and 15 to 17.
        const float shift = (f >= 3 && f <= 6) ? (f - 2) * 3.5f : (f >= 15 && f <= 17) ? (f - 14) * 2.0f : 0;
        t.PushClip(SDL_Rect{10, 40, 180, 100});
        for (int i = 0; i < 12; ++i) {
            if (f == 11 && i == 5) continue;  // one taken away
            const float x = 5.0f + (i % 6) * 32 + shift, y = 45.0f + (i / 6) * 40;
            t.DrawSprite(*tile, Placement::Box(x, y, 20, 20), i == 3 ? Color{1, 1, 1, 0.5f} : Color::White());
        }
        t.PopClip();
        // Scaled, turned and radial pieces.
        t.DrawSprite(*tile, Placement::Box(150, 120, f >= 9 ? 33.0f : 30.0f, 30), Color::White());
        Placement turned = Placement::Box(100, 110, 30, 20);
        turned.angle = f >= 12 ? 15.0f : 0.0f;
        t.DrawSprite(*tile, turned, Color::White());
        Placement mirrored = Placement::Box(60, 120, 20, 20);
        mirrored.flipX = true;
        t.DrawSprite(*tile, mirrored, Color::White());
        t.DrawFilled(*tile, Placement::Box(20, 120, 24, 24), Color::White(), FillMethod::Radial360,
                     f >= 10 && f <= 12 ? 0.2f * (f - 9) : 0.5f);
        // A pop-up over everything in frames 8 and 14.
        if (f == 8 || f == 14) {
            t.FillRect(Placement::Box(0, 0, kW, kH), Color{0, 0, 0, 0.6f});
            t.DrawSliced(*bar, Placement::Box(40, 50, 120, 60), Color::White(), 1.0f);
        }
        t.Present();
    }
};

// The side of the squares the canvas draws again, measured: a one-pixel change costs one.
size_t SoftwareCanvasCell() {
    auto target = RenderTarget::CreateSoftware(256, 256);
    for (float x : {0.0f, 1.0f}) {
        target->Clear(Color::Black());
        target->FillRect(Placement::Box(100, 100, 1, 1), Color{x, 1, 1, 1});
        target->FillRect(Placement::Box(0, 0, 1, 1), Color::White());
        target->Present();
    }
    // The first frame is drawn as it comes and counts no redraw.
    size_t side = 0;
    while (side * side < target->Canvas()->Stats().pixelsRedrawn) ++side;
    return side;
}

int Differing(const RenderTarget& a, const RenderTarget& b) {
    SDL_Surface* pa = a.ReadPixels();
    SDL_Surface* pb = b.ReadPixels();
    int count = 0;
    for (int y = 0; y < pa->h; ++y) {
        const auto* ra = static_cast<const Uint32*>(pa->pixels) + y * pa->pitch / 4;
        const auto* rb = static_cast<const Uint32*>(pb->pixels) + y * pb->pitch / 4;
        for (int x = 0; x < pa->w; ++x) count += ra[x] != rb[x];
    }
    SDL_FreeSurface(pa);
    SDL_FreeSurface(pb);
    return count;
}

}  // namespace

TEST(SoftwareCanvasTest, reused_frames_equal_frames_drawn_whole) {
    auto reused = RenderTarget::CreateSoftware(kW, kH);
    auto whole = RenderTarget::CreateSoftware(kW, kH);
    whole->Canvas()->SetFrameReuse(false);
    Scene scene;
    for (int f = 0; f < 20; ++f) {
        scene.Draw(*reused, f);
        scene.Draw(*whole, f);
        ASSERT_EQ(Differing(*reused, *whole), 0) << "frame " << f;
    }
    const auto& stats = reused->Canvas()->Stats();
    EXPECT_EQ(stats.frames, 20u);
    // Frame 1 repeats frame 0 but draws its scaled tile from the finer copy made then.
    EXPECT_GE(stats.framesUnchanged, 2u) << "frames 2 and 19 repeat the one before";
    EXPECT_GE(stats.partialRedraws, 3u);
    EXPECT_EQ(stats.fullRedraws, 3u) << "frame 0 and the two changes of the clear's colour";
    EXPECT_EQ(whole->Canvas()->Stats().framesUnchanged, 0u);
}

TEST(SoftwareCanvasTest, a_frame_equal_to_the_last_draws_nothing) {
    auto target = RenderTarget::CreateSoftware(kW, kH);
    Scene scene;
    // The second frame draws the scaled tile again from its finer copy.
    scene.Draw(*target, 0);
    scene.Draw(*target, 0);
    const auto drawn = target->Canvas()->Stats().commandsDrawn;
    for (int k = 0; k < 3; ++k) scene.Draw(*target, 0);
    EXPECT_EQ(target->Canvas()->Stats().commandsDrawn, drawn);
    EXPECT_EQ(target->Canvas()->Stats().framesUnchanged, 3u);
}

TEST(SoftwareCanvasTest, moving_tiles_are_drawn_again_only_where_they_change) {
    auto target = RenderTarget::CreateSoftware(kW, kH);
    Scene scene;
    // Frames 3 to 6 slide the tiles over a still photo, shade, bar and label.
    for (int f = 0; f <= 6; ++f) scene.Draw(*target, f);
    const auto& stats = target->Canvas()->Stats();
    EXPECT_EQ(stats.fullRedraws, 1u) << "frame 0";
    EXPECT_EQ(stats.partialRedraws, 5u) << "frame 1 (the finer scaled copy), frames 3 to 6";
    EXPECT_EQ(stats.framesUnchanged, 1u) << "frame 2";
}

TEST(SoftwareCanvasTest, a_small_change_on_a_large_screen_costs_its_cells) {
    constexpr int w = 640, h = 480;
    auto reused = RenderTarget::CreateSoftware(w, h);
    auto whole = RenderTarget::CreateSoftware(w, h);
    whole->Canvas()->SetFrameReuse(false);
    auto photo = Whole(Picture(w, h, 7, false));
    auto tile = Whole(Picture(20, 20, 8, true));
    auto draw = [&](RenderTarget& t, int f) {
        t.Clear(Color::Black());
        t.DrawSprite(*photo, Placement::Box(0, 0, w, h), Color::White());
        // A tile sliding inside one cell, under a shade over the whole screen and a tile that blinks.
        t.DrawSprite(*tile, Placement::Box(70.0f + f * 3, 70, 20, 20), Color::White());
        t.FillRect(Placement::Box(0, 0, w, h), Color{0, 0, 0.1f, 0.5f});
        t.DrawSprite(*tile, Placement::Box(400, 300, 20, 20), Color{1, 1, 1, f % 2 ? 1.0f : 0.4f});
        t.Present();
    };
    for (int f = 0; f < 8; ++f) {
        draw(*reused, f);
        draw(*whole, f);
        ASSERT_EQ(Differing(*reused, *whole), 0) << "frame " << f;
    }
    const auto& stats = reused->Canvas()->Stats();
    EXPECT_EQ(stats.fullRedraws, 1u);
    EXPECT_EQ(stats.partialRedraws, 7u);
    // The first frame whole, then at most two cells for each tile in every frame.
    const size_t cell = 64 * 64;
    EXPECT_LE(stats.pixelsRedrawn, size_t{w} * h + 7 * 4 * cell);
}

// A tile gone from the middle of a long list, or one added there, shifts
// every command after it; only the tile's own cells are drawn again.
TEST(SoftwareCanvasTest, a_draw_taken_from_or_added_to_the_middle_costs_its_own_cells) {
    constexpr int w = 640, h = 480;
    auto reused = RenderTarget::CreateSoftware(w, h);
    auto whole = RenderTarget::CreateSoftware(w, h);
    whole->Canvas()->SetFrameReuse(false);
    auto photo = Whole(Picture(w, h, 7, false));
    auto tile = Whole(Picture(20, 20, 8, true));
    const auto draw = [&](RenderTarget& t, int gone, int added) {
        t.Clear(Color::Black());
        t.DrawSprite(*photo, Placement::Box(0, 0, w, h), Color::White());
        for (int i = 0; i < 96; ++i) {
            if (i == gone) continue;
            t.DrawSprite(*tile, Placement::Box(8.0f + (i % 12) * 52, 20.0f + (i / 12) * 56, 20, 20), Color::White());
            if (i == added) t.DrawSprite(*tile, Placement::Box(300, 450, 20, 20), Color{1, 1, 1, 0.5f});
        }
        t.Present();
    };
    struct Step {
        const char* what;
        int gone, added;
    } steps[] = {{"all tiles", -1, -1}, {"the tenth taken away", 9, -1}, {"and one drawn after the fortieth", 9, 40},
                 {"the tenth back", -1, 40}, {"both gone", 9, -1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const size_t before = reused->Canvas()->Stats().pixelsRedrawn;
        draw(*reused, step.gone, step.added);
        draw(*whole, step.gone, step.added);
        ASSERT_EQ(Differing(*reused, *whole), 0);
        if (step.gone == -1 && step.added == -1) continue;
        // A tile lies in at most four cells.
        const size_t cell = SoftwareCanvasCell() * SoftwareCanvasCell();
        EXPECT_LE(reused->Canvas()->Stats().pixelsRedrawn - before, 2 * 4 * cell);
    }
}

TEST(SoftwareCanvasTest, a_picture_drawn_twice_at_a_new_size_is_refined_in_both_places) {
    // Stripes one pixel wide: the quick and the finer copy at a third of the size differ plainly.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, (x % 2) ? 255 : 0, (x % 2) ? 255 : 0, 0, 255);
        }
    }
    auto stripes = Sprite::Whole(Texture::FromSurface(s, "stripes"));
    auto reused = RenderTarget::CreateSoftware(kW, kH);
    auto whole = RenderTarget::CreateSoftware(kW, kH);
    whole->Canvas()->SetFrameReuse(false);
    for (int f = 0; f < 4; ++f) {
        for (RenderTarget* t : {reused.get(), whole.get()}) {
            t->Clear(Color::Black());
            t->DrawSprite(*stripes, Placement::Box(10, 10, 16, 16), Color::White());
            t->DrawSprite(*stripes, Placement::Box(100, 10, 16, 16), Color::White());
            t->Present();
        }
        ASSERT_EQ(Differing(*reused, *whole), 0) << "frame " << f;
    }
}

// Random runs: pictures, shades, turned and scaled draws and clips, a few of
// them changed, added or taken away each frame.
TEST(SoftwareCanvasTest, random_runs_equal_frames_drawn_whole) {
    constexpr int w = 300, h = 220;
    const std::shared_ptr<Sprite> art[] = {Whole(Picture(w, h, 11, false)), Whole(Picture(30, 30, 12, true)),
                                           Whole(Picture(48, 20, 13, true)), Whole(Picture(64, 64, 14, false))};
    struct Item {
        int art, kind;  // kind 0: straight, 1: scaled, 2: turned, 3: a shade, 4: clipped
        float x, y, size, alpha;
    };
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        std::srand(seed);
        auto rnd = [](int n) { return std::rand() % n; };
        auto fresh = [&] {
            return Item{1 + rnd(3), rnd(5), static_cast<float>(rnd(w + 40) - 20), static_cast<float>(rnd(h + 40) - 20),
                        static_cast<float>(10 + rnd(70)), rnd(3) ? 1.0f : 0.3f + rnd(6) * 0.1f};
        };
        std::vector<Item> items;
        for (int i = 0; i < 14; ++i) items.push_back(fresh());
        auto reused = RenderTarget::CreateSoftware(w, h);
        auto whole = RenderTarget::CreateSoftware(w, h);
        whole->Canvas()->SetFrameReuse(false);
        for (int f = 0; f < 30; ++f) {
            for (RenderTarget* t : {reused.get(), whole.get()}) {
                t->Clear(f == 17 ? Color{0.3f, 0, 0, 1} : Color::Black());
                if (f % 9 != 4) t->DrawSprite(*art[0], Placement::Box(0, 0, w, h), Color::White());
                for (const Item& it : items) {
                    const Sprite& s = *art[it.art];
                    Placement at = Placement::Box(it.x, it.y, it.kind == 1 ? it.size : s.w, it.kind == 1 ? it.size : s.h);
                    const Color tint{1, 1, 1, it.alpha};
                    switch (it.kind) {
                        case 2: at.angle = it.size; [[fallthrough]];
                        case 0:
                        case 1: t->DrawSprite(s, at, tint); break;
                        case 3: t->FillRect(Placement::Box(it.x, it.y, it.size * 2, it.size), Color{0.2f, 0.4f, 0.1f, it.alpha * 0.5f}); break;
                        case 4:
                            t->PushClip(SDL_Rect{static_cast<int>(it.x), static_cast<int>(it.y), 40, 30});
                            t->DrawSprite(s, Placement::Box(it.x - 10, it.y - 5, s.w, s.h), tint);
                            t->PopClip();
                            break;
                    }
                }
                t->Present();
            }
            ASSERT_EQ(Differing(*reused, *whole), 0) << "seed " << seed << ", frame " << f;
            // Move, change, add or take away a few.
            for (int k = rnd(4); k > 0; --k) {
                Item& it = items[rnd(static_cast<int>(items.size()))];
                switch (rnd(5)) {
                    case 0: it.x += rnd(9) - 4; break;
                    case 1: it.y += rnd(9) - 4; break;
                    case 2: it.alpha = it.alpha < 1 ? 1.0f : 0.5f; break;
                    case 3: items.push_back(fresh()); break;
                    case 4:
                        if (items.size() > 3) items.erase(items.begin() + rnd(static_cast<int>(items.size())));
                        break;
                }
            }
        }
        EXPECT_GT(reused->Canvas()->Stats().partialRedraws, 10u) << "seed " << seed;
    }
}

TEST(SoftwareCanvasTest, a_new_texture_where_a_freed_one_was_is_drawn) {
    auto target = RenderTarget::CreateSoftware(8, 8);
    for (Uint8 red : {255, 0, 255, 0}) {
        // Freed before the next is made, so the allocator may hand out the same address.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 0, 0, 255));
        auto sprite = Sprite::Whole(Texture::FromSurface(s, "solid"));
        target->Clear(Color::Black());
        target->DrawSprite(*sprite, Placement::Box(0, 0, 8, 8), Color::White());
        target->Present();
        SDL_Surface* shown = target->ReadPixels();
        EXPECT_EQ(static_cast<Uint8*>(shown->pixels)[0], red);
        SDL_FreeSurface(shown);
    }
}

TEST(SoftwareCanvasTest, fills_cover_the_pixels_whose_centres_they_hold) {
    auto target = RenderTarget::CreateSoftware(20, 20);
    target->Clear(Color::Black());
    target->FillRect(Placement::Box(2.4f, 3.6f, 5, 4), Color::White());
    SDL_Surface* s = target->ReadPixels();
    auto lit = [&](int x, int y) { return static_cast<Uint8*>(s->pixels)[y * s->pitch + x * 4] == 255; };
    // Centres x + 0.5 in [2.4, 7.4): x = 2..6; y + 0.5 in [3.6, 7.6): y = 4..7.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) EXPECT_EQ(lit(x, y), x >= 2 && x <= 6 && y >= 4 && y <= 7) << x << "," << y;
    }
    SDL_FreeSurface(s);
}

// A pop-up's shade fading in over a still screen, its pop-up scaling in
// above it, what lies under it changing midway, a rest, and the shade fading
// out, or a large picture pulsing over a still shade: every frame equals the
// frame drawn whole; while the shade fades, the pixels under it are put back
// instead of drawn again, and they go once it rests and once it is gone.
TEST(SoftwareCanvasTest, a_fading_shade_keeps_what_lies_under_it_only_while_it_changes) {
    constexpr int w = 320, h = 240;
    auto photo = Whole(Picture(w, h, 21, false));
    auto tile = Whole(Picture(20, 20, 22, true));
    auto panel = Whole(Picture(90, 60, 23, true));
    auto shadeArt = Whole(Picture(8, 8, 24, true));
    struct Case {
        const char* what;
        bool asPicture;  // a stretched picture faded by its tint, else a fill
        bool pulse;      // the shade still (nothing kept), the pop-up above it pulsing large until frame 15
        SDL_Rect shade;  // may reach past the screen
    } cases[] = {{"a fill over the whole screen fading", false, false, {-10, -10, w + 20, h + 20}},
                 {"a faded picture over part of the screen fading", true, false, {40, 30, 250, 190}},
                 {"a pulse over a still shade", false, true, {0, 0, w, h}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto reused = RenderTarget::CreateSoftware(w, h);
        auto whole = RenderTarget::CreateSoftware(w, h);
        whole->Canvas()->SetFrameReuse(false);
        // Frames 1 to 8 fade in (the pop-up scales in from 4 on), 9 to 15 rest, 16 to 27 fade out;
        // a tile under the shade steps in frames 20 and 21, one in the corner in 6.
        const auto alpha = [&](int f) {
            if (c.pulse) return f >= 1 && f <= 27 ? 0.6f : 0.0f;
            return f < 1 ? 0.0f : f <= 8 ? 0.08f * f : f <= 15 ? 0.64f : f <= 27 ? 0.64f - 0.05f * (f - 15) : 0.0f;
        };
        const auto scale = [&](int f) {
            if (f < 4) return 0.0f;
            if (c.pulse) return f <= 15 ? 2.6f + 0.2f * (f % 3) : 2.6f;
            return f >= 10 ? 1.0f : 0.4f + 0.1f * (f - 4);
        };
        const auto draw = [&](RenderTarget& t, int f) {
            t.Clear(Color::Black());
            t.DrawSprite(*photo, Placement::Box(0, 0, w, h), Color::White());
            t.DrawSprite(*tile, Placement::Box(120.0f + 5 * std::clamp(f - 19, 0, 2), 100, 20, 20), Color::White());
            t.DrawSprite(*tile, Placement::Box(f >= 6 ? 4.0f : 2.0f, 4, 20, 20), Color{1, 1, 1, 0.7f});
            if (f >= 1 && f <= 27) {
                const SDL_Rect& r = c.shade;
                const Placement at = Placement::Box(r.x, r.y, r.w, r.h);
                if (c.asPicture) {
                    t.DrawSprite(*shadeArt, at, Color{0.2f, 0.2f, 0.3f, alpha(f)});
                } else {
                    t.FillRect(at, Color{0, 0, 0, alpha(f)});
                }
                if (const float k = scale(f); k > 0) {
                    t.DrawSprite(*panel, Placement::Box(160 - 45 * k, 120 - 30 * k, 90 * k, 60 * k), Color::White());
                }
            }
            t.Present();
        };
        size_t keptWhileResting = 0;
        for (int f = 0; f < 32; ++f) {
            draw(*reused, f);
            draw(*whole, f);
            ASSERT_EQ(Differing(*reused, *whole), 0) << "frame " << f;
            if (f == 15) keptWhileResting = reused->Canvas()->UnderlayBytes();
        }
        const auto& stats = reused->Canvas()->Stats();
        if (c.pulse) {
            EXPECT_EQ(stats.underlaysKept, 0u) << "a still shade costs what changes over it, as before";
        } else {
            EXPECT_GE(stats.underlaysKept, 2u) << "for the fade in and again for the fade out";
            EXPECT_GE(stats.underlayRestores, 5u);
        }
        EXPECT_EQ(keptWhileResting, 0u) << "given back while the shade rests";
        EXPECT_EQ(reused->Canvas()->UnderlayBytes(), 0u) << "given back once the shade is gone";
        EXPECT_LE(stats.underlayPeakBytes, size_t{4} * w * h);
    }
}

// SDL's renderer turns the whole picture for each area it draws a turned
// copy in: changes far apart around one are drawn again as one area there.
TEST(SoftwareCanvasTest, changes_around_a_turned_picture_are_drawn_as_one_area_there) {
    constexpr int w = 320, h = 320;
    auto reused = RenderTarget::CreateSoftware(w, h);
    auto whole = RenderTarget::CreateSoftware(w, h);
    whole->Canvas()->SetFrameReuse(false);
    auto photo = Whole(Picture(w, h, 31, false));
    auto tile = Whole(Picture(20, 20, 32, true));
    auto star = Whole(Picture(64, 64, 33, true));
    Placement turned = Placement::Box(80, 80, 160, 160);
    turned.pivot = SDL_FPoint{160, 160};
    const auto draw = [&](RenderTarget& t, int f) {
        t.Clear(Color::Black());
        t.DrawSprite(*photo, Placement::Box(0, 0, w, h), Color::White());
        // Tiles stepping in the top and bottom rows and one far from the star.
        t.DrawSprite(*tile, Placement::Box(100.0f + 3 * f, 90, 20, 20), Color::White());
        t.DrawSprite(*tile, Placement::Box(180.0f - 3 * f, 210, 20, 20), Color::White());
        t.DrawSprite(*tile, Placement::Box(10, 290.0f - f, 20, 20), Color::White());
        turned.angle = f < 3 ? 10.0f : 10.0f + 7 * f;
        t.DrawSprite(*star, turned, Color{1, 1, 1, 0.8f});
        t.Present();
    };
    for (int f = 0; f < 6; ++f) {
        draw(*reused, f);
        draw(*whole, f);
        ASSERT_EQ(Differing(*reused, *whole), 0) << "frame " << f;
        if (f == 0) continue;
        const SDL_Rect star{80, 80, 160, 160};
        int areas = 0;
        for (const SDL_Rect& r : reused->Canvas()->DrawnAreas()) {
            SDL_Rect inside;
            areas += SDL_IntersectRect(&r, &star, &inside);
        }
        EXPECT_EQ(areas, 1) << "frame " << f;
    }
}
