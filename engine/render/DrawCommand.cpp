/*
 * Builds drawing commands, works out which target pixels each may change, and tells whether two of
 * them would draw the same. The factories fill in only what their kind reads and leave the clip,
 * `resizedFine` and the bounds at their defaults. ComputeBounds reads the placement, the vertices
 * and the clip, so it has to run after these are set and again if they change. The comparison
 * ignores the bounds, and knows textures by serial number, so it still works when a command no
 * longer holds its texture.
 */
#include "engine/render/DrawCommand.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SamePlacement(const Placement& a, const Placement& b) {
    return SameRect(a.rect, b.rect) && a.angle == b.angle && a.pivot.x == b.pivot.x && a.pivot.y == b.pivot.y &&
           a.flipX == b.flipX && a.flipY == b.flipY;
}

// The box around points, grown a pixel each way for the rasterisers' rounding.
struct Box {
    // The limits start inside out, so the first point sets both ends, and a box that got no points
    // is recognised by x0 > x1.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(float x, float y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    SDL_Rect Pixels() const {
        if (x0 > x1 || !std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
            return SDL_Rect{0, 0, 0, 0};
        }
        // Clamping to 16,777,216 keeps the casts to int in range; floats hold whole numbers
        // exactly up to there.
        const float limit = 1 << 24;
        // A span from 10.2 to 20.5 gives 10 - 1 = 9 and 21 + 1 = 22, so a width of 13.
        const int l = static_cast<int>(std::floor(std::clamp(x0, -limit, limit))) - 1;
        const int t = static_cast<int>(std::floor(std::clamp(y0, -limit, limit))) - 1;
        const int r = static_cast<int>(std::ceil(std::clamp(x1, -limit, limit))) + 1;
        const int b = static_cast<int>(std::ceil(std::clamp(y1, -limit, limit))) + 1;
        return SDL_Rect{l, t, r - l, b - t};
    }
};

void AddTurned(Box& box, const Placement& at, const SDL_FRect& r) {
    const float rad = at.angle * static_cast<float>(M_PI) / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    for (float u : {0.0f, 1.0f}) {
        for (float v : {0.0f, 1.0f}) {
            const float x = r.x + r.w * u, y = r.y + r.h * v;
            // Without a turn the corners are taken as they are, as going through the pivot and
            // back could round them.
            if (at.angle == 0) {
                box.Add(x, y);
            } else {
                const float dx = x - at.pivot.x, dy = y - at.pivot.y;
                // Y points down, so a positive angle turns clockwise: at 90 degrees about (0, 0),
                // the corner (10, 0) lands on (0, 10).
                box.Add(at.pivot.x + dx * c - dy * s, at.pivot.y + dx * s + dy * c);
            }
        }
    }
}

}  // namespace

DrawCommand DrawCommand::Clear(Color color) {
    DrawCommand c;
    c.kind = Kind::Clear;
    c.color = color;
    return c;
}

DrawCommand DrawCommand::Fill(const Placement& at, Color color) {
    DrawCommand c;
    c.kind = Kind::Fill;
    c.at = at;
    c.color = color;
    return c;
}

DrawCommand DrawCommand::Copy(Texture& texture, const SDL_Rect& src, const SDL_FRect& piece, const Placement& at,
                              Color color) {
    DrawCommand c;
    c.kind = Kind::Copy;
    // shared_from_this needs a texture that a shared_ptr already owns; one on the stack would
    // throw.
    c.texture = texture.shared_from_this();
    c.textureSerial = texture.Serial();
    c.src = src;
    c.piece = piece;
    c.at = at;
    c.color = color;
    return c;
}

DrawCommand DrawCommand::Triangles(Texture* texture, std::vector<SDL_Vertex> vertices) {
    DrawCommand c;
    c.kind = Kind::Triangles;
    // Without a texture the serial stays 0 and the triangles show their vertex colours alone.
    if (texture) {
        c.texture = texture->shared_from_this();
        c.textureSerial = texture->Serial();
    }
    c.vertices = std::move(vertices);
    return c;
}

SDL_Rect DrawCommand::StraightDestination() const {
    // The casts cut towards zero: 10.9 becomes 10, and -0.5 becomes 0.
    return SDL_Rect{static_cast<int>(piece.x), static_cast<int>(piece.y), static_cast<int>(piece.w),
                    static_cast<int>(piece.h)};
}

void DrawCommand::ComputeBounds(int w, int h) {
    const SDL_Rect target{0, 0, w, h};
    Box box;
    switch (kind) {
        case Kind::Clear: bounds = target; return;
        case Kind::Fill: AddTurned(box, at, at.rect); break;
        case Kind::Copy: {
            // A mirrored piece lands mirrored inside the whole rectangle.
            SDL_FRect r = piece;
            // The gap on the right becomes the gap on the left. For a rectangle from 100 to 150
            // and a piece from 110 to 120, x becomes 100 + (150 - 120) = 130.
            if (at.flipX) r.x = at.rect.x + (at.rect.x + at.rect.w - (piece.x + piece.w));
            if (at.flipY) r.y = at.rect.y + (at.rect.y + at.rect.h - (piece.y + piece.h));
            AddTurned(box, at, r);
            break;
        }
        case Kind::Triangles:
            for (const SDL_Vertex& v : vertices) box.Add(v.position.x, v.position.y);
            break;
    }
    SDL_Rect r = box.Pixels();
    SDL_Rect out{0, 0, 0, 0};
    // When nothing overlaps, the bounds are set to an empty rectangle at the origin, whatever SDL
    // left in the output.
    if (!SDL_IntersectRect(&r, &target, &out)) out = SDL_Rect{0, 0, 0, 0};
    if (clipped) {
        SDL_Rect inside{0, 0, 0, 0};
        if (!SDL_IntersectRect(&out, &clip, &inside)) inside = SDL_Rect{0, 0, 0, 0};
        out = inside;
    }
    bounds = out;
}

bool DrawCommand::SameBesidesColor(const DrawCommand& o) const {
    if (kind != o.kind || clipped != o.clipped) return false;
    // The clip rectangle counts only while clipping is on; a stale one makes no difference.
    if (clipped && !SameRect(clip, o.clip)) return false;
    switch (kind) {
        case Kind::Clear: return true;
        case Kind::Fill: return SamePlacement(at, o.at);
        case Kind::Copy:
            return textureSerial == o.textureSerial && SameRect(src, o.src) && SameRect(piece, o.piece) &&
                   SamePlacement(at, o.at) && resizedFine == o.resizedFine;
        case Kind::Triangles:
            // Vertex colours are part of these bytes, so triangles that differ only in tint count
            // as different here. The empty case is kept away from memcmp, as data() may then be
            // null.
            return textureSerial == o.textureSerial && vertices.size() == o.vertices.size() &&
                   (vertices.empty() ||
                    std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0);
    }
    return false;
}

}  // namespace engine
