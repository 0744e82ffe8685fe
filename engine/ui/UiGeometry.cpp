/*
 * Converts between the node tree's y-up world space and the y-down pixels of a render target.
 * PlacementOf splits the world matrix into size, angle and mirroring, while ScreenBoxOf takes the
 * extremes of the node's corners. No state is kept, so callers must pass the height of the target
 * they mean.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Placement PlacementOf(const Node& node, const Rect& local, int screenHeight) {
    Affine2D m = node.WorldMatrix();
    float xLen = std::hypot(m.a, m.b);
    float yLen = std::hypot(m.c, m.d);
    // Mirroring on either axis is expressed as flipX: a node flipped only in y comes out as flipX
    // plus half a turn, which looks the same.
    bool mirrored = m.Determinant() < 0;
    // With a mirror the unmirrored x axis points the other way.
    float angle = mirrored ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
    Vec2 centreLocal{local.x + local.width / 2, local.y + local.height / 2};
    Vec2 centre = m.Apply(centreLocal);
    float w = std::fabs(local.width) * xLen;
    float h = std::fabs(local.height) * yLen;
    Placement p;
    float cx = centre.x, cy = static_cast<float>(screenHeight) - centre.y;
    p.rect = SDL_FRect{cx - w / 2, cy - h / 2, w, h};
    p.pivot = SDL_FPoint{cx, cy};
    // Counter-clockwise in y-up space is clockwise degrees negated on a y-down target.
    p.angle = -angle * 180.0f / static_cast<float>(M_PI);
    // Snaps rounding noise to exactly zero for unrotated nodes.
    if (std::fabs(p.angle) < 1e-4f) p.angle = 0;
    p.flipX = mirrored;
    return p;
}

SDL_Rect ScreenBoxOf(const Node& node, int screenHeight) {
    auto corners = node.WorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Rounds outwards so that partly covered pixels stay inside: 10.2 to 20.5 becomes 10 to 21.
    // The world's top, maxY, gives the smaller target y.
    int x0 = static_cast<int>(std::floor(minX));
    int x1 = static_cast<int>(std::ceil(maxX));
    int y0 = static_cast<int>(std::floor(screenHeight - maxY));
    int y1 = static_cast<int>(std::ceil(screenHeight - minY));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Vec2 ScreenToWorld(Vec2 screen, int screenHeight) { return {screen.x, static_cast<float>(screenHeight) - screen.y}; }
Vec2 WorldToScreen(Vec2 world, int screenHeight) { return {world.x, static_cast<float>(screenHeight) - world.y}; }

// Uses the rectangle's centre, wherever the node's pivot lies.
Vec2 ScreenPointOf(const Node& node, int screenHeight) {
    Rect r = node.LocalRect();
    Vec2 centre = node.WorldMatrix().Apply({r.x + r.width / 2, r.y + r.height / 2});
    return WorldToScreen(centre, screenHeight);
}

}  // namespace engine
