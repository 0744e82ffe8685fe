// Seconds given as float, widened to the double the engine's clock runs on.
// A plain widening keeps the float's rounding (0.1f is 0.100000001...), which
// would push a 0.1 s wait one frame past ten 0.01 s frames; the shortest
// decimal that reads back as the same float is what the caller wrote.
#pragma once

#include <charconv>

namespace Pavane::Quillet::Util {

inline double FloatSeconds(float seconds) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    double out = seconds;
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, out);
    return out;
}

}  // namespace Pavane::Quillet::Util
