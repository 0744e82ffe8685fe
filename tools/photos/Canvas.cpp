// Canvas storage, blends, blur, scale-down and encoding through SDL2_image.
#include "tools/photos/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "tools/photos/Noise.h"

namespace art {
namespace {

// Does the pixel work behind Canvas and hands finished pictures to SDL. Painters change the float
// pixels through blends that skip out-of-range coordinates, Blur runs BoxBlurLine over rows and
// then columns, and Downscaled returns a new canvas. Saving makes the folder, converts to 8-bit
// RGB in ToSurface and then encodes; the first step that fails is logged and ends the save with
// false. SurfacePtr frees the surface on each way out.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Blurs one row (stride 1) or one column (stride of the width) in place with a sliding sum, so a
// step costs the same at a larger radius. Edge pixels repeat beyond the ends: the values 3, 6, 9
// with radius 1 become 4, 6, 8. count must be at least 1.
void BoxBlurLine(Color* data, int count, int stride, int radius, std::vector<Color>& scratch) {
    scratch.resize(count);
    // The window reads from this copy because data behind the current position has already been
    // overwritten with blurred values.
    for (int i = 0; i < count; ++i) scratch[i] = data[static_cast<size_t>(i) * stride];
    Color sum{};
    const float inv = 1.0f / (2 * radius + 1);
    for (int i = -radius; i <= radius; ++i) sum = sum + scratch[std::clamp(i, 0, count - 1)];
    for (int i = 0; i < count; ++i) {
        data[static_cast<size_t>(i) * stride] = sum * inv;
        sum = sum + scratch[std::min(i + radius + 1, count - 1)] - scratch[std::max(i - radius, 0)];
    }
}

}  // namespace

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Color Canvas::Sample(float x, float y) const {
    // Clamping first makes the casts below act as floor and keeps the indexes valid. An x of 2.25
    // then mixes pixels 2 and 3 in shares of 0.75 and 0.25.
    x = std::clamp(x, 0.0f, static_cast<float>(width_ - 1));
    y = std::clamp(y, 0.0f, static_cast<float>(height_ - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
    const float tx = x - x0, ty = y - y0;
    const Color top = Mix(At(x0, y0), At(x1, y0), tx);
    const Color bottom = Mix(At(x0, y1), At(x1, y1), tx);
    return Mix(top, bottom, ty);
}

void Canvas::Blend(int x, int y, Color c, float alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
    Color& p = At(x, y);
    p = Mix(p, c, std::min(alpha, 1.0f));
}

void Canvas::AddLight(int x, int y, Color c, float amount) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || amount <= 0) return;
    Color& p = At(x, y);
    // Screen blend: brightens without blowing out to flat white.
    p.r = 1 - (1 - p.r) * (1 - Clamp01(c.r * amount));
    p.g = 1 - (1 - p.g) * (1 - Clamp01(c.g * amount));
    p.b = 1 - (1 - p.b) * (1 - Clamp01(c.b * amount));
}

void Canvas::Glow(float cx, float cy, float radius, Color c, float strength) {
    const float reach = radius * 3.0f;
    const int x0 = std::max(0, static_cast<int>(cx - reach)), x1 = std::min(width_ - 1, static_cast<int>(cx + reach));
    const int y0 = std::max(0, static_cast<int>(cy - reach)), y1 = std::min(height_ - 1, static_cast<int>(cy + reach));
    const float inv = 1.0f / (radius * radius);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float dx = x - cx, dy = y - cy;
            const float f = std::exp(-(dx * dx + dy * dy) * inv);
            // The cutoff is reached at about 2.5 radii, inside the box of 3, so no square border
            // shows. AddLight brightens pixels that lie within 0 to 1 and does not darken them.
            if (f > 0.002f) AddLight(x, y, c, f * strength);
        }
    }
}

void Canvas::Disc(float cx, float cy, float radius, Color c, float alpha, float soft) {
    const float reach = radius + soft + 1;
    const int x0 = std::max(0, static_cast<int>(cx - reach)), x1 = std::min(width_ - 1, static_cast<int>(cx + reach));
    const int y0 = std::max(0, static_cast<int>(cy - reach)), y1 = std::min(height_ - 1, static_cast<int>(cy + reach));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius;
            // Coverage is one half at the radius and ramps over soft pixels: radius 10 with soft 4
            // is full up to 8 and gone from 12. soft is a divisor and must be above zero.
            const float cover = Clamp01(0.5f - d / soft);
            if (cover > 0) Blend(x, y, c, cover * alpha);
        }
    }
}

void Canvas::Blur(int radius) {
    if (radius <= 0) return;
    std::vector<Color> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height_; ++y) BoxBlurLine(&At(0, y), width_, 1, radius, scratch);
        for (int x = 0; x < width_; ++x) BoxBlurLine(&At(x, 0), height_, width_, radius, scratch);
    }
}

Canvas Canvas::Downscaled(int factor) const {
    // Integer division drops leftover columns and rows: a width of 1001 at factor 2 gives 500.
    Canvas out(width_ / factor, height_ / factor);
    const float inv = 1.0f / (factor * factor);
    for (int y = 0; y < out.height_; ++y) {
        for (int x = 0; x < out.width_; ++x) {
            Color sum{};
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) sum = sum + At(x * factor + i, y * factor + j);
            out.At(x, y) = sum * inv;
        }
    }
    return out;
}

namespace {

SurfacePtr ToSurface(const Canvas& canvas) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) return surface;
    for (int y = 0; y < canvas.Height(); ++y) {
        // SDL may pad rows, so each one starts at a multiple of pitch, not of three times the
        // width.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < canvas.Width(); ++x) {
            const Color c = canvas.At(x, y);
            // Triangular dither of about one level keeps soft skies free of bands.
            const float d = Hash2(x, y, 0xD17E) + Hash2(x, y, 0xBEEF) - 1.0f;
            const float ch[3] = {c.r, c.g, c.b};
            for (int k = 0; k < 3; ++k) {
                // The same dither goes to all three channels, so it adds no colour speckle. It can
                // push v outside 0 to 255, hence the clamp before the cast.
                const float v = Clamp01(ch[k]) * 255.0f + d;
                row[x * 3 + k] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
            }
        }
    }
    return surface;
}

bool PrepareFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) engine::LogError("photo painter: cannot make the folder of " + path + ": " + ec.message());
    // create_directories returns false for a folder that already exists, so success is read from
    // ec.
    return !ec;
}

}  // namespace

bool Canvas::SaveJpg(const std::string& path, int quality) const {
    if (!PrepareFolder(path)) return false;
    SurfacePtr surface = ToSurface(*this);
    // The null test comes first so that the encoder is not called without a surface.
    if (!surface || IMG_SaveJPG(surface.get(), path.c_str(), quality) != 0) {
        engine::LogError("photo painter: cannot write " + path + ": " + SDL_GetError());
        return false;
    }
    return true;
}

bool Canvas::SavePng(const std::string& path) const {
    if (!PrepareFolder(path)) return false;
    SurfacePtr surface = ToSurface(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        engine::LogError("photo painter: cannot write " + path + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace art
