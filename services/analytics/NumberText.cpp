// Padding and rounding done by hand where printf differs from the texts the
// collector already receives (sign before the zeros, halves away from zero).
#include "services/analytics/NumberText.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Fixed2(double value) {
    char buffer[400];  // the widest double in fixed notation fits
    const int n = std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return n > 0 && n < static_cast<int>(sizeof buffer) ? std::string(buffer, static_cast<std::size_t>(n)) : "";
}

}  // namespace

std::string NumberText::Digits(long long value) { return std::to_string(value); }

std::string NumberText::Padded(long long value, int width) {
    const bool negative = value < 0;
    // Through unsigned so the most negative value has a magnitude too.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string NumberText::TwoDecimals(double value) {
    if (!std::isfinite(value)) return Fixed2(value);
    // Only multiples of 1/8 can sit exactly on a half hundredth (0.125, 0.375, ...);
    // printf would round those to even.
    const double eighths = value * 8.0;
    if (std::fabs(value) < 1e12 && eighths == std::floor(eighths)) {
        const double thousandths = std::fabs(value) * 1000.0;
        if (std::fmod(thousandths, 10.0) == 5.0) {
            const double up = (std::floor(std::fabs(value) * 100.0) + 1.0) / 100.0;
            return Fixed2(value < 0 ? -up : up);
        }
    }
    return Fixed2(value);
}

std::string NumberText::Bool(bool value) { return value ? "True" : "False"; }
