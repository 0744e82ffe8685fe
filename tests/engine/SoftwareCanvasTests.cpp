// The software target's frame reuse: a scripted run of frames (still ones,
// moving tiles over a still picture, changes early and late in the frame,
// draws added and taken away, clips, turned and scaled pictures, radial
// fills, replaced textures) comes out pixel for pixel as drawing every frame
// whole; a frame equal to the last draws nothing; moving tiles start from
// the cached layer.
#include <gtest/gtest.h>

#include <SDL.h>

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
    EXPECT_GE(stats.layerRestores, 3u);
    EXPECT_GE(stats.fullRedraws, 3u);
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

TEST(SoftwareCanvasTest, moving_tiles_start_from_the_layer_of_what_stayed) {
    auto target = RenderTarget::CreateSoftware(kW, kH);
    Scene scene;
    // Frames 3 to 6 slide the tiles over a still photo, shade, bar and label.
    for (int f = 0; f <= 6; ++f) scene.Draw(*target, f);
    const auto& stats = target->Canvas()->Stats();
    EXPECT_EQ(stats.fullRedraws, 3u) << "frame 0, frame 1 (the finer scaled copy), frame 3 (keeps the layer)";
    EXPECT_EQ(stats.layerRestores, 3u) << "frames 4 to 6";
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
