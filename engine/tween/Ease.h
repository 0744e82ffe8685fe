// Easing curves: progress 0..1 in, eased progress out (may overshoot for back curves).
#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutSine, OutCubic };

// The curve a tween gets when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace engine
