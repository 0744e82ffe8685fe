// 2D affine maps of the rect-transform model.
#include "engine/scene/Affine2D.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::TRS(Vec2 translation, float degrees, Vec2 scale) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const auto cs = static_cast<float>(std::cos(radians));
    const auto sn = static_cast<float>(std::sin(radians));
    // The first two values are the image of the x axis, the next two that of the y axis. 90
    // degrees with scale (2, 3) gives about (0, 2) and (-3, 0).
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,
            a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone through the inverted linear part: scale 2 with tx 6 gives 0.5 and
    // -3, so 8 maps back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
