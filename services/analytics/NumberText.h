// The number texts that analytics parameters carry: zero-padded stage numbers
// ("0000", "00000"), money with two decimals ("0.00") and "True"/"False".
#pragma once

#include <string>

class NumberText {
public:
    // Plain decimal digits.
    static std::string Digits(long long value);
    // At least `width` digits, zeros in front; the sign stands before them ("-0007").
    static std::string Padded(long long value, int width);
    // Two decimals; a value exactly halfway between two hundredths rounds away from zero.
    static std::string TwoDecimals(double value);
    static std::string Bool(bool value);
};
