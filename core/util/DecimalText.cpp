// Decimal rounding on the 15 significant digits of a double.
#include "core/util/DecimalText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Pavane::Quillet::Util {

std::string DecimalText(double value, int maxDecimals, int minDecimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    maxDecimals = std::clamp(maxDecimals, 0, 15);
    minDecimals = std::clamp(minDecimals, 0, maxDecimals);

    const bool negative = std::signbit(value);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    // "d.dddddddddddddde+XX": fifteen digits and the exponent of the first.
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits += *p;
    }
    int intDigits = std::atoi(p + 1) + 1;
    if (value == 0) intDigits = 1;

    // Keep the digits up to the last decimal shown and round on the next one.
    const int keep = intDigits + maxDecimals;
    if (keep < 0) {
        digits.clear();
    } else if (keep < static_cast<int>(digits.size())) {
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++intDigits;
            }
        }
    }

    // Place the digits around the decimal point.
    auto digitAt = [&](int position) {  // position 0 = first significant digit
        return position >= 0 && position < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(position)]
                                                                            : '0';
    };
    std::string whole;
    for (int i = 0; i < intDigits; ++i) whole += digitAt(i);
    const auto firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    std::string fraction;
    for (int i = 0; i < maxDecimals; ++i) fraction += digitAt(intDigits + i);
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') fraction.pop_back();

    std::string out;
    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    if (negative && !zero) out += '-';
    out += whole;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

}  // namespace Pavane::Quillet::Util
