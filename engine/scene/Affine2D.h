// A 2D affine map (rotation, scale, translation) from a node's local space to
// its parent's or the world's.
#pragma once

#include "engine/scene/Vector.h"

namespace engine {

struct Affine2D {
    // x' = a*x + c*y + tx,  y' = b*x + d*y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale first, then rotate counter-clockwise by `degrees`, then translate.
    static Affine2D TRS(Vec2 translation, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The map that applies `inner` first, then this one.
    Affine2D operator*(const Affine2D& inner) const;
    float Determinant() const { return a * d - b * c; }
    // The identity when the map is singular (a zero scale).
    Affine2D Inverse() const;
};

}  // namespace engine
