// How long an ad adapter waits before it loads again after failed loads:
// 2, 4, 8, 16, 32 seconds, then 64 for every further failure, and back to 2
// once a load succeeds. `failures` counts the failures before this one.
#pragma once

#include <algorithm>

inline float RewardedRetryDelaySeconds(int failures) {
    const int exponent = std::clamp(failures, 0, 5) + 1;
    return static_cast<float>(1 << exponent);
}
