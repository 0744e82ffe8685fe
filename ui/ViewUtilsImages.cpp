// Grey images, resized and blank pictures, raw images and forced layout of the view utilities.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/util/ObjectExtentions.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "ui/ViewUtils.h"
#include "ui/effects/UIGray.h"

namespace {

// The source's colour at (u, v) in 0..1, blended from the four nearest texel
// centres, the edges clamped.
void SampleBilinear(const SDL_Surface& source, float u, float v, Uint8 out[4]) {
    // Texel centres lie half a unit in, hence the -0.5. With source.w 4, u = 0.375 gives x = 1.0,
    // the centre of texel 1, so fx is 0 and no neighbour blends in.
    const float x = u * static_cast<float>(source.w) - 0.5f;
    const float y = v * static_cast<float>(source.h) - 0.5f;
    // floor rather than a plain cast keeps fx in 0..1 left of the first centre: u = 0 gives x =
    // -0.5, x0 = -1 and fx = 0.5, where a cast would give 0 and -0.5.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto texel = [&source](int px, int py) {
        px = std::clamp(px, 0, source.w - 1);
        py = std::clamp(py, 0, source.h - 1);
        // Rows are stepped by pitch, which may exceed w * 4. A pixel is taken as four bytes, so
        // the source must be a 32-bit surface.
        return static_cast<const Uint8*>(source.pixels) + py * source.pitch + px * 4;
    };
    const Uint8* a = texel(x0, y0);
    const Uint8* b = texel(x0 + 1, y0);
    const Uint8* c = texel(x0, y0 + 1);
    const Uint8* d = texel(x0 + 1, y0 + 1);
    for (int k = 0; k < 4; ++k) {
        const float top = a[k] + (b[k] - a[k]) * fx;
        const float bottom = c[k] + (d[k] - c[k]) * fx;
        // The cast cuts off the fraction, so 0.5 is added first to round: 127.6 becomes 128. The
        // clamp keeps 255.5 within a byte.
        out[k] = static_cast<Uint8>(std::clamp(top + (bottom - top) * fy + 0.5f, 0.0f, 255.0f));
    }
}

// RGBA32 puts the bytes in the order R, G, B, A on any machine. Null when SDL cannot make the
// surface, so callers check.
SDL_Surface* NewPicture(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

void ViewUtils::SetGrayScale(const engine::Node* node, std::string_view path, float grayScale) {
    auto* image = ObjectExtentions::FindAChild<engine::Image>(node, path);
    if (image == nullptr) return;
    // Without the grey material the flag keeps its former value, even when the call was meant to
    // switch grey off.
    if (!UIGray::GetGrayMat()) return;
    // There is no partial grey: 0.2 and 1 both turn it on, 0 and negative values turn it off.
    image->grayscale = grayScale > 0;
}

std::shared_ptr<engine::Texture> ViewUtils::ScaleTexture(const engine::Texture& source, int width, int height) {
    SDL_Surface* from = source.Surface();
    // An empty source is refused too: in SampleBilinear, w - 1 = -1 would give std::clamp an upper
    // bound below its lower one.
    if (width <= 0 || height <= 0 || from == nullptr || from->w <= 0 || from->h <= 0) {
        engine::LogWarning("ViewUtils.ScaleTexture: cannot make a " + std::to_string(width) + "x" +
                           std::to_string(height) + " copy of " + source.Name());
        return nullptr;
    }
    SDL_Surface* to = NewPicture(width, height);
    if (to == nullptr) return nullptr;
    SDL_LockSurface(from);
    SDL_LockSurface(to);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(to->pixels) + y * to->pitch;
        for (int x = 0; x < width; ++x) {
            SampleBilinear(*from, static_cast<float>(x) / width, static_cast<float>(y) / height, row + x * 4);
        }
    }
    SDL_UnlockSurface(to);
    SDL_UnlockSurface(from);
    return engine::Texture::FromSurface(to, source.Name() + "_scaled");
}

std::shared_ptr<engine::Texture> ViewUtils::CreateRenderTexture(int width, int height, int) {
    // A size of 0 or less skips NewPicture, so a bad size and a failed allocation end in the same
    // warning.
    SDL_Surface* surface = width > 0 && height > 0 ? NewPicture(width, height) : nullptr;
    if (surface == nullptr) {
        engine::LogWarning("ViewUtils.CreateRenderTexture: cannot make a " + std::to_string(width) + "x" +
                           std::to_string(height) + " picture");
        return nullptr;
    }
    // Four zero bytes per pixel are fully transparent black.
    SDL_FillRect(surface, nullptr, 0);
    return engine::Texture::FromSurface(surface, "RenderTexture");
}

void ViewUtils::SetVideoRenderTexture(const engine::Node*, std::string_view path, std::shared_ptr<engine::Texture>) {
    engine::LogWarning("ViewUtils.SetVideoRenderTexture: no video player on this platform (\"" + std::string(path) +
                       "\")");
}

void ViewUtils::SetRawImage(const engine::Node* parent, std::string_view path, std::shared_ptr<engine::Texture> texture) {
    engine::Node* node = parent != nullptr ? parent->Find(path) : nullptr;
    auto* raw = node != nullptr ? node->GetComponent<engine::RawImage>() : nullptr;
    if (raw == nullptr) {
        engine::LogWarning("ViewUtils.SetRawImage: no raw image at \"" + std::string(path) + "\"");
        return;
    }
    // A null texture is stored as well and leaves the image without one.
    raw->texture = std::move(texture);
}

void ViewUtils::ForceLayout(engine::Node* obj) {
    if (obj != nullptr) engine::UiSystem::ForceLayout(*obj);
}
