/*
 * Maps linear progress to the shape of an easing curve, as a pure function that keeps no state.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

float Evaluate(Ease ease, float t) {
    // Each curve ends on exactly 0 and 1, so rounding cannot leave a tween short of its target.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            // At t = 0.5, u is -0.5 and the result about 1.088, past the target before it settles
            // at 1.
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutSine: return -0.5f * (std::cos(static_cast<float>(M_PI) * t) - 1);
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
    }
    return t;
}

}  // namespace engine
