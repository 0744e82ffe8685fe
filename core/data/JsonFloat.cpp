// Shortest round-trip decimal of a float, carried as a double for the JSON writer.
#include "core/data/JsonFloat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

double JsonFloat(float value) {
    if (!std::isfinite(value)) return std::numeric_limits<double>::quiet_NaN();
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    // The JSON writer prints the shortest text of this double, which is the
    // decimal just parsed, and adds ".0" to whole numbers.
    return std::strtod(buffer, nullptr);
}
