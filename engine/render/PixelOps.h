// The software target's own pixel loops on RGBA32 surfaces: solid and
// translucent fills, and copies of a picture region at its own size, tinted
// and faded. SDL's renderer blends every pixel of every draw through its
// generic blitter; these write opaque pixels straight, skip transparent ones
// and blend the rest with a rounded source-over:
//   colour = (src * a + dst * (255 - a)) / 255, alpha = a + dst_alpha * (255 - a) / 255.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace engine {

// A colour in 8-bit channels, as the loops use it.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool IsWhite() const { return r == 255 && g == 255 && b == 255; }
    bool operator==(const Rgba8&) const = default;
};

namespace pixels {

// x / 255 rounded, exact for 0 <= x <= 255 * 255.
inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Whether every pixel of the surface has alpha 255.
bool IsOpaque(const SDL_Surface* surface);

// Sets the pixels of `area` (inside the surface) to the colour, alpha included.
void Fill(SDL_Surface* dst, const SDL_Rect& area, Rgba8 color);

// Blends the colour over the pixels of `area` (inside the surface).
void BlendFill(SDL_Surface* dst, const SDL_Rect& area, Rgba8 color);

// Draws `from` (a region of `src`, same size as `to`, both inside their
// surfaces) at `to` on `dst`, each source pixel's colour scaled by the tint's
// and its alpha by the tint's alpha. `srcOpaque` tells that the region has
// no pixel below alpha 255.
void Copy(SDL_Surface* dst, const SDL_Rect& to, const SDL_Surface* src, const SDL_Rect& from, Rgba8 tint,
          bool srcOpaque);

// Copies `area` of `src` to the same place of `dst` (two surfaces of one size).
void CopyArea(SDL_Surface* dst, const SDL_Surface* src, const SDL_Rect& area);

}  // namespace pixels
}  // namespace engine
