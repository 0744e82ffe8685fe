// Where a widget lands on a render target.
#pragma once

#include <SDL.h>

#include <cmath>

namespace engine {

// Its unrotated rectangle in target pixels (y down), turned by `angle` degrees
// clockwise about `pivot` (absolute pixels), mirrored by negative scales.
struct Placement {
    SDL_FRect rect{0, 0, 0, 0};
    float angle = 0;
    SDL_FPoint pivot{0, 0};
    bool flipX = false;
    bool flipY = false;

    static Placement Box(float x, float y, float w, float h) { return {{x, y, w, h}, 0, {x + w / 2, y + h / 2}}; }
    bool Straight() const { return angle == 0 && !flipX && !flipY; }
};

// The point of the placement at (u, v) of its rectangle, mirrored and turned about the pivot.
inline SDL_FPoint Corner(const Placement& at, float u, float v) {
    float x = at.rect.x + at.rect.w * (at.flipX ? 1 - u : u);
    float y = at.rect.y + at.rect.h * (at.flipY ? 1 - v : v);
    if (at.angle == 0) return {x, y};
    float rad = at.angle * static_cast<float>(M_PI) / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    float dx = x - at.pivot.x, dy = y - at.pivot.y;
    return {at.pivot.x + dx * c - dy * s, at.pivot.y + dx * s + dy * c};
}

enum class FillMethod { Horizontal, Vertical, Radial360 };

}  // namespace engine
