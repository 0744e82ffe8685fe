// The software target draws what the window would: solid and textured quads,
// tint and alpha, mirrored regions, fills, nine-slice and clips, read back by
// pixel probes; the software target's resized copies land where the renderer
// would draw them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/render/RenderTarget.h"

using namespace engine;

namespace {

// Draws small scenes with known geometry and checks chosen pixels of the result. Software targets
// cover the drawing calls themselves, and SdlReference draws the same copies with SDL's renderer
// for comparison. Resized copies are cached from one frame to the next, and Clear marks where a
// frame begins, so several tests draw the same thing more than once. Window tests go on to count
// presented frames and to follow pixels and clicks between canvas and window.
struct Rgba {
    int r, g, b, a;
};

// ReadPixels hands over a surface that has to be freed here, so the four bytes are copied out
// first. The coordinates aren't checked and must lie inside the target. Each call reads the whole
// picture back, which is fine for a few probes but slow for a full scan.
Rgba Probe(const RenderTarget& target, int x, int y) {
    SDL_Surface* s = target.ReadPixels();
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Rgba out{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return out;
}

Placement Box(float x, float y, float w, float h) { return Placement::Box(x, y, w, h); }

// A 2x1 texture: left red, right blue.
std::shared_ptr<Sprite> RedBlue() {
    // The surface isn't freed here after FromSurface has taken it, unlike those from ReadPixels.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* p = static_cast<Uint32*>(s->pixels);
    p[0] = SDL_MapRGBA(s->format, 255, 0, 0, 255);
    p[1] = SDL_MapRGBA(s->format, 0, 0, 255, 255);
    return Sprite::Whole(Texture::FromSurface(s, "redblue"));
}

std::shared_ptr<Sprite> White() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return Sprite::Whole(Texture::FromSurface(s, "white"));
}

class RenderTargetTest : public ::testing::Test {
protected:
    std::unique_ptr<RenderTarget> target = RenderTarget::CreateSoftware(100, 100);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the target
    // without checking it again.
    void SetUp() override {
        ASSERT_TRUE(target);
        target->Clear(Color::Black());
    }
};

TEST_F(RenderTargetTest, solid_quad_with_alpha_blends_over_the_background) {
    target->FillRect(Box(10, 10, 30, 30), Color{1, 0, 0, 1});
    target->FillRect(Box(50, 50, 30, 30), Color{1, 1, 1, 0.5f});
    Rgba red = Probe(*target, 20, 20);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    Rgba grey = Probe(*target, 60, 60);
    // Half of white over black is 127.5; the tolerance leaves room for either rounding.
    EXPECT_NEAR(grey.r, 128, 2);
    EXPECT_EQ(Probe(*target, 5, 5).r, 0);
}

TEST_F(RenderTargetTest, sprite_region_tint_and_mirror) {
    auto sprite = RedBlue();
    target->DrawSprite(*sprite, Box(0, 0, 40, 20), Color::White());
    // The probes sit well away from column 20, where the two texture pixels meet and enlarging may
    // mix them. Hence a threshold and not an exact value.
    EXPECT_GT(Probe(*target, 5, 10).r, 200);
    EXPECT_GT(Probe(*target, 35, 10).b, 200);
    Placement mirrored = Box(0, 30, 40, 20);
    mirrored.flipX = true;
    target->DrawSprite(*sprite, mirrored, Color{0.5f, 0.5f, 0.5f, 1});
    Rgba left = Probe(*target, 5, 40);
    // Mirroring brings the blue half to the left, and the tint takes 255 down to about 128. Blue
    // in this range with hardly any red proves both at once.
    EXPECT_GT(left.b, 100);
    EXPECT_LT(left.b, 140) << "tinted to half";
    EXPECT_LT(left.r, 10);
}

TEST_F(RenderTargetTest, fill_methods_cover_the_expected_part) {
    auto sprite = White();
    // Half of 40 pixels is columns 0 to 19, so the probes at 10 and 30 fall on either side of the
    // cut.
    target->DrawFilled(*sprite, Box(0, 0, 40, 40), Color::White(), FillMethod::Horizontal, 0.5f);
    EXPECT_EQ(Probe(*target, 10, 20).r, 255);
    EXPECT_EQ(Probe(*target, 30, 20).r, 0);
    // Without a clear, the white of the previous fill would still be there and the probes for
    // black would fail.
    target->Clear(Color::Black());
    // A quarter of 40 rows counted from the bottom is rows 30 to 39.
    target->DrawFilled(*sprite, Box(0, 0, 40, 40), Color::White(), FillMethod::Vertical, 0.25f);
    EXPECT_EQ(Probe(*target, 20, 35).r, 255) << "vertical fills from the bottom";
    EXPECT_EQ(Probe(*target, 20, 10).r, 0);
    target->Clear(Color::Black());
    // The sweep turns about (20, 20), so a quarter covers x above 20 and y below 20. The other two
    // probes lie in quadrants it has not reached.
    target->DrawFilled(*sprite, Box(0, 0, 40, 40), Color::White(), FillMethod::Radial360, 0.25f);
    EXPECT_EQ(Probe(*target, 30, 10).r, 255) << "a quarter turn clockwise from the top covers the top right";
    EXPECT_EQ(Probe(*target, 10, 10).r, 0);
    EXPECT_EQ(Probe(*target, 30, 30).r, 0);
}

TEST_F(RenderTargetTest, nested_clips_intersect_and_an_empty_clip_hides_everything) {
    // Columns 0 to 49 and 25 to 74 meet in 25 to 49. The probe at 60 lies in the inner clip alone,
    // so it would turn white if a new clip replaced the outer one and did not narrow it.
    target->PushClip(SDL_Rect{0, 0, 50, 100});
    target->PushClip(SDL_Rect{25, 0, 50, 100});
    target->FillRect(Box(0, 0, 100, 100), Color::White());
    target->PopClip();
    target->PopClip();
    EXPECT_EQ(Probe(*target, 10, 10).r, 0);
    EXPECT_EQ(Probe(*target, 30, 10).r, 255);
    EXPECT_EQ(Probe(*target, 60, 10).r, 0);
    // These two don't meet at all. The empty result must hide everything and not be taken for
    // having no clip; either probe lies in just one of the two rectangles, and both are still
    // black from the first half.
    target->PushClip(SDL_Rect{0, 0, 10, 10});
    target->PushClip(SDL_Rect{50, 50, 10, 10});
    target->FillRect(Box(0, 0, 100, 100), Color{0, 1, 0, 1});
    target->PopClip();
    target->PopClip();
    EXPECT_EQ(Probe(*target, 55, 55).g, 0);
    EXPECT_EQ(Probe(*target, 5, 5).g, 0);
}

TEST_F(RenderTargetTest, nine_slice_keeps_the_borders) {
    // 3x3 texture: a red ring around a white centre, borders of one pixel.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    // Index 4 is row 1, column 1: a row is three pixels with no padding, so 1 * 3 + 1.
    static_cast<Uint32*>(s->pixels)[4] = SDL_MapRGBA(s->format, 255, 255, 255, 255);
    auto sprite = Sprite::Whole(Texture::FromSurface(s, "ring"));
    for (int& b : sprite->border) b = 1;
    // The last argument scales the borders: one texture pixel becomes 10 on the target. That
    // leaves columns and rows 10 to 79 for the white centre.
    target->DrawSliced(*sprite, Box(0, 0, 90, 90), Color::White(), 10.0f);
    EXPECT_EQ(Probe(*target, 45, 45).g, 255) << "centre stretches";
    Rgba edge = Probe(*target, 5, 45);
    EXPECT_EQ(edge.r, 255);
    EXPECT_EQ(edge.g, 0) << "border stays 10 px wide";
}

TEST_F(RenderTargetTest, rotation_turns_about_the_pivot) {
    // A 60x10 bar centred at (50, 50), turned a quarter: now 10 wide and 60 tall.
    Placement bar = Box(20, 45, 60, 10);
    // The angle is in degrees. The turned bar covers about x 45 to 55 and y 20 to 80, so (50, 25)
    // is inside only after the turn and (25, 50) only before it.
    bar.angle = 90;
    target->DrawSprite(*White(), bar, Color::White());
    EXPECT_EQ(Probe(*target, 50, 25).r, 255);
    EXPECT_EQ(Probe(*target, 25, 50).r, 0);
}

TEST_F(RenderTargetTest, screenshot_is_a_png_that_reads_back) {
    target->FillRect(Box(0, 0, 100, 100), Color{0, 0, 1, 1});
    auto file = std::filesystem::temp_directory_path() / "render_target_shot.png";
    // Reading back makes sense only if the file was written, so a failed save ends the test here.
    ASSERT_TRUE(target->SavePng(file));
    auto back = Texture::FromFile(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 100);
    std::filesystem::remove(file);
}

TEST_F(RenderTargetTest, grayscale_copy_keeps_alpha) {
    // The copy has to stay alive in a variable, because the pointer below goes into its pixels.
    // The first pixel was pure red, so equal channels show that the colour is gone.
    auto gray = RedBlue()->texture->Grayscale();
    auto* p = static_cast<Uint8*>(gray->Surface()->pixels);
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[1], p[2]);
    EXPECT_EQ(p[3], 255);
}

}  // namespace

namespace {

// A texture whose every pixel differs from its neighbours, with a transparent corner.
std::shared_ptr<Texture> Pattern(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // At a width of 64 the ramp rises by 3 or 4 levels per column, so a copy one pixel off
            // is noticed even with a tolerance of 0 to 2.
            p[0] = static_cast<Uint8>(x * 255 / w);
            p[1] = static_cast<Uint8>(y * 255 / h);
            p[2] = ((x / 4 + y / 4) % 2) ? 200 : 40;
            // At 64 pixels this clears the triangle where x + y is below 16, so the comparison
            // covers pixels that must leave the background alone.
            p[3] = (x + y < w / 4) ? 0 : 255;
        }
    }
    return Texture::FromSurface(s, "pattern");
}

std::shared_ptr<Texture> Solid(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return Texture::FromSurface(s, "solid");
}

// SDL's own software renderer on a surface of its own: the generic copy.
class SdlReference {
public:
    // Members are set up in the order they are declared, so surface_ has to stay above renderer_,
    // which draws into it.
    SdlReference(int w, int h)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
    // The order matters: destroying a renderer also destroys its textures, so they go first, and
    // the surface goes last because the renderer draws into it.
    ~SdlReference() {
        for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void Clear(Color c) {
        SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
        SDL_RenderClear(renderer_);
    }
    void Clip(const SDL_Rect& r) { SDL_RenderSetClipRect(renderer_, &r); }
    void Copy(Texture& texture, const SDL_FRect& dst, Color c) {
        SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, texture.Surface());
        // Textures are kept until the destructor, not freed after their copy.
        textures_.push_back(tex);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // Tint and fade are given as modulation on the texture, so the source pixels stay the same
        // for both renderers.
        SDL_SetTextureColorMod(tex, c.R8(), c.G8(), c.B8());
        SDL_SetTextureAlphaMod(tex, c.A8());
        const SDL_Rect src{0, 0, texture.Width(), texture.Height()};
        const SDL_FPoint centre{dst.w / 2, dst.h / 2};
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, &centre, SDL_FLIP_NONE);
    }
    SDL_Surface* Pixels() const { return surface_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
};

// Pixels of the two pictures whose channels differ by more than `tolerance`.
int Differing(const SDL_Surface* pa, const SDL_Surface* pb, int tolerance) {
    // Counts pixels, not channels: a pixel that is off in all four still adds one. Both surfaces
    // must have the same size, as the loops follow the first.
    int count = 0;
    for (int y = 0; y < pa->h; ++y) {
        const auto* ra = static_cast<const Uint8*>(pa->pixels) + y * pa->pitch;
        const auto* rb = static_cast<const Uint8*>(pb->pixels) + y * pb->pitch;
        for (int x = 0; x < pa->w * 4; x += 4) {
            bool differs = false;
            for (int k = 0; k < 4; ++k) differs |= std::abs(ra[x + k] - rb[x + k]) > tolerance;
            count += differs;
        }
    }
    return count;
}

TEST(RenderTargetCopyTest, straight_copies_land_where_the_generic_copy_does) {
    struct Case {
        const char* what;
        SDL_FRect dst;
        Color color;
        bool clip;
    };
    const Case cases[] = {
        {"own size at a fraction", {10.3f, 20.7f, 64, 64}, Color::White(), false},
        {"own size, tinted, off the top left", {-10.5f, -3.7f, 64, 64}, Color{0.5f, 0.8f, 1, 0.6f}, false},
        {"own size, clipped", {70.5f, 80.2f, 64, 64}, Color::White(), true},
        {"fractional size rounding to its own", {10.9f, 20.2f, 64.4f, 64.6f}, Color::White(), false},
        {"grown", {10.3f, 20.7f, 90, 90}, Color::White(), false},
        {"shrunk", {10.3f, 20.7f, 40.5f, 40.5f}, Color{1, 1, 1, 0.5f}, false},
        {"stretched, half transparent, clipped", {-20.3f, 50.7f, 120, 33}, Color{1, 0.5f, 1, 0.5f}, true},
        {"grown past the bottom right", {100.6f, 100.6f, 90.9f, 90.9f}, Color::White(), false},
    };
    // A pattern compares exactly where nothing is resampled or blended; a
    // solid texture shows the covered pixels, tint and alpha of the resized
    // ones. SDL's blitter truncates where ours rounds: a few levels apart.
    const auto pattern = Pattern(64, 64);
    const auto solid = Solid(64, 64, 250, 240, 200);
    const Color background{0.1f, 0.2f, 0.3f, 1};
    for (const Case& c : cases) {
        // The casts cut off the fraction, so 64.4 by 64.6 counts as the texture's own size and
        // gets the pattern, while 90 or 40.5 gets the solid texture.
        const bool ownSize = static_cast<int>(c.dst.w) == 64 && static_cast<int>(c.dst.h) == 64;
        const bool plain = c.color == Color::White();
        Texture& texture = ownSize ? *pattern : *solid;
        SdlReference generic(160, 160);
        auto straight = RenderTarget::CreateSoftware(160, 160);
        generic.Clear(background);
        straight->Clear(background);
        // Both sides get the same clip, columns and rows 30 to 119. It is never popped, as both
        // targets are made anew for the next case.
        if (c.clip) {
            generic.Clip(SDL_Rect{30, 30, 90, 90});
            straight->PushClip(SDL_Rect{30, 30, 90, 90});
        }
        generic.Copy(texture, c.dst, c.color);
        straight->DrawTexture(texture, Placement::Box(c.dst.x, c.dst.y, c.dst.w, c.dst.h), c.color);
        SDL_Surface* ours = straight->ReadPixels();
        // A plain copy at its own size must match exactly. Tinted or resized ones may differ by 3
        // levels in a channel, but no pixel may go beyond that, which also catches an edge placed
        // one pixel off.
        EXPECT_EQ(Differing(generic.Pixels(), ours, ownSize && plain ? 0 : 3), 0) << c.what;
        SDL_FreeSurface(ours);
    }
}

TEST(RenderTargetCopyTest, a_region_drawn_again_at_its_size_settles_to_the_average) {
    // 1-pixel stripes of black and white shrunk four times: the finer copy is a flat grey.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The pitch is in bytes and the index in 32-bit pixels, hence the division by 4.
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                (x % 2) ? SDL_MapRGBA(s->format, 255, 255, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255);
        }
    }
    auto stripes = Sprite::Whole(Texture::FromSurface(s, "stripes"));
    auto target = RenderTarget::CreateSoftware(20, 20);
    // The first frame asks for the size and the second, asking for it again, gets the averaged
    // copy. Only the result of the second is probed.
    for (int frame = 0; frame < 2; ++frame) {
        target->Clear(Color::Black());
        target->DrawSprite(*stripes, Box(0, 0, 8, 8), Color::White());
    }
    // Each target pixel stands for 4x4 source pixels, two black columns and two white: 255 / 2 =
    // 127.5.
    for (int x = 0; x < 8; ++x) EXPECT_NEAR(Probe(*target, x, 4).r, 128, 1) << x;
    // Both frames draw at 8x8, so they share a single copy.
    EXPECT_EQ(target->ScaledCopies()->Count(), 1u);
}

TEST(RenderTargetCopyTest, a_new_texture_never_shows_a_freed_ones_copy) {
    auto target = RenderTarget::CreateSoftware(20, 20);
    target->Clear(Color::Black());
    // Red and blue swap with every turn, so a copy left over from the texture before would show 0
    // where 255 is due, or the reverse. There is no Clear inside the loop; all four draws belong
    // to one frame.
    for (Uint8 red : {255, 0, 255, 0}) {
        // Freed before the next is made, within one frame, so the allocator may hand out the same address.
        auto sprite = Sprite::Whole(Solid(4, 4, red, 0, 255 - red));
        target->DrawSprite(*sprite, Box(0, 0, 10, 10), Color::White());
        EXPECT_EQ(Probe(*target, 5, 5).r, red);
    }
    // Starting the next frame is what drops the copies of textures that no longer exist.
    target->Clear(Color::Black());
    EXPECT_EQ(target->ScaledCopies()->Count(), 0u) << "a freed texture's copies go at the next frame";
}

}  // namespace

// A window presents a frame only when it differs from the one on its display,
// or when the display may have lost it; a screenshot shows the frame presented.
TEST(WindowTargetTest, an_unchanged_frame_is_neither_drawn_nor_presented_again) {
    auto window = RenderTarget::CreateWindow("frames", 64, 64);
    ASSERT_TRUE(window);
    auto sprite = RedBlue();
    // The event is taken off the queue again right after the push, before anything polls for it,
    // so the window has to notice it while it is being pushed. The window ID says which window was
    // exposed.
    const auto expose = [&] {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window->Window());
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&e);
        SDL_FlushEvent(SDL_WINDOWEVENT);
    };
    // Steps depend on their order, since each frame is judged against the one before it. In the
    // second step the calls are the same, yet the pixels change because the stretched sprite
    // switches to its finer copy.
    struct Step {
        const char* what;
        float x;
        Color colour;
        std::function<void()> before;
        bool presented;
    } steps[] = {
        {"the first frame", 0, Color{1, 0, 0, 1}, {}, true},
        {"the same, the stretched sprite now from its finer copy", 0, Color{1, 0, 0, 1}, {}, true},
        {"the same frame", 0, Color{1, 0, 0, 1}, {}, false},
        {"a quad moved", 10, Color{1, 0, 0, 1}, {}, true},
        {"the same again", 10, Color{1, 0, 0, 1}, {}, false},
        {"a colour changed", 10, Color{0, 1, 0, 1}, {}, true},
        {"unchanged but invalidated", 10, Color{0, 1, 0, 1}, [&] { window->Invalidate(); }, true},
        {"unchanged after an expose", 10, Color{0, 1, 0, 1}, expose, true},
        {"unchanged once more", 10, Color{0, 1, 0, 1}, {}, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.before) s.before();
        // The count is taken after the step's own action and before drawing, so the difference
        // belongs to this one frame.
        const auto presented = window->PresentedFrames();
        window->Clear(Color::Black());
        window->FillRect(Box(s.x, 0, 32, 32), s.colour);
        window->DrawSprite(*sprite, Box(0, 40, 20, 10), Color::White());
        window->Present();
        EXPECT_EQ(window->PresentedFrames() - presented, s.presented ? 1u : 0u);
        // Column x + 30 is inside the quad at both positions. Once it has moved to 10 the probe is
        // at 40, beyond the old quad's last column 31, so a canvas that kept the old picture would
        // fail. The probe runs for skipped frames too.
        const Rgba quad = Probe(*window, static_cast<int>(s.x) + 30, 10);
        EXPECT_EQ(quad.r, s.colour.R8());
        EXPECT_EQ(quad.g, s.colour.G8());
        EXPECT_EQ(Probe(*window, 15, 45).b, 255) << "the sprite's right half";
    }
    // The three steps marked as not presented.
    EXPECT_EQ(window->UnchangedFrames(), 3u);
}

// A hidden or minimised window sends nothing to its display; shown again it
// presents the frame of that time whole, though the canvas drew only what changed.
TEST(WindowTargetTest, a_hidden_window_presents_nothing_and_shows_the_current_frame_when_back) {
    auto window = RenderTarget::CreateWindow("hidden", 48, 48, 96, 64);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Width(), 96) << "the canvas's size, not the window's";
    EXPECT_EQ(window->Height(), 64);
    // One whole frame, from Clear to Present, with a red square whose place is the only thing that
    // varies.
    const auto frame = [&](float x) {
        window->Clear(Color::Black());
        window->FillRect(Box(x, 0, 16, 16), Color{1, 0, 0, 1});
        window->Present();
    };
    frame(0);
    EXPECT_TRUE(window->Showing());
    SDL_HideWindow(window->Window());
    EXPECT_FALSE(window->Showing());
    // Taken after hiding, so the two frames below must leave it as it is, although both differ
    // from the one last presented.
    const auto presented = window->PresentedFrames();
    frame(40);
    frame(70);
    EXPECT_EQ(window->PresentedFrames(), presented);
    SDL_ShowWindow(window->Window());
    // Pumping lets the events of the window's return be handled before the next frame.
    SDL_PumpEvents();
    // The same picture as the last one drawn while hidden. Comparing with the canvas alone would
    // call it unchanged, but the display last got the square at 0, so it has to be presented.
    frame(70);
    EXPECT_EQ(window->PresentedFrames(), presented + 1) << "the frame on the display is stale";
    EXPECT_EQ(Probe(*window, 75, 5).r, 255);
    EXPECT_EQ(Probe(*window, 5, 5).r, 0);
    // Now the display has this picture, and a repeat is skipped again.
    frame(70);
    EXPECT_EQ(window->PresentedFrames(), presented + 1);
}

// A window half the canvas's size shows it whole, and a click lands where it
// points on the canvas.
TEST(WindowTargetTest, a_smaller_window_shows_the_whole_canvas_and_maps_the_pointer_onto_it) {
    auto window = RenderTarget::CreateWindow("half", 54, 96, 108, 192);
    ASSERT_TRUE(window);
    window->Clear(Color::Black());
    // The canvas's bottom right quarter. At half size it lands on window columns 27 to 53 and rows
    // 48 to 95, so (40, 80) is blue and (10, 10) is not.
    window->FillRect(Box(54, 96, 54, 96), Color{0, 0, 1, 1});
    window->Present();
    // Probe reads the canvas, so the scaled picture has to be taken from the window's own surface,
    // and after Present, which puts it there.
    SDL_Surface* screen = SDL_GetWindowSurface(window->Window());
    ASSERT_TRUE(screen);
    Uint8 r = 0, g = 0, b = 0;
    const auto at = [&](int x, int y) {
        // The window's channel order is up to the platform, so SDL_GetRGB decodes the pixel by the
        // surface's format. The reading itself assumes four bytes per pixel.
        SDL_GetRGB(*reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch + x * 4),
                   screen->format, &r, &g, &b);
        return b;
    };
    EXPECT_EQ(at(40, 80), 255) << "the blue quarter, halved";
    EXPECT_EQ(at(10, 10), 0);
    // Older mouse events are cleared out first, so the one taken from the queue below is the click
    // pushed here.
    SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(window->Window());
    click.button.x = 27;
    click.button.y = 72;
    SDL_PushEvent(&click);
    SDL_Event got{};
    // SDL_PeepEvents takes the event from the queue without pumping new ones. The position is
    // already mapped by then: 27 and 72 in a window of half size become 54 and 144 on the canvas.
    ASSERT_EQ(SDL_PeepEvents(&got, 1, SDL_GETEVENT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONDOWN), 1);
    EXPECT_EQ(got.button.x, 54);
    EXPECT_EQ(got.button.y, 144);
}
