// The number texts of analytics parameters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/analytics/GameType.h"
#include "services/analytics/NumberText.h"

namespace {

// Pins the exact number texts that analytics parameters carry, by comparing tables of values with
// literal strings. Padding, rounding, booleans and mode names each have their own edge cases, and
// a changed text would change what is reported.
TEST(NumberTextTest, padding_puts_zeros_after_the_sign) {
    struct Case {
        long long value;
        int width;
        const char* text;
    };
    // The width counts digits without the sign, so -7 at width 4 takes five characters, and 12345
    // is longer than its width and is not cut. The last row is the smallest long long, whose
    // magnitude has no positive long long; it is written as a subtraction because its digits do
    // not fit the type as a literal.
    for (const Case& c : std::vector<Case>{{7, 4, "0007"},
                                           {0, 4, "0000"},
                                           {12345, 4, "12345"},
                                           {7, 5, "00007"},
                                           {-7, 4, "-0007"},
                                           {-9223372036854775807LL - 1, 4, "-9223372036854775808"}}) {
        EXPECT_EQ(NumberText::Padded(c.value, c.width), c.text) << c.value;
    }
}

TEST(NumberTextTest, two_decimals_round_exact_halves_away_from_zero) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.125 is stored exactly, so it is a true half; rounding halves to even would give 0.12 here.
    for (const Case& c : std::vector<Case>{{3.0, "3.00"},
                                           {1.5, "1.50"},
                                           {0.125, "0.13"},   // exactly half: away from zero
                                           {0.375, "0.38"},
                                           {-0.125, "-0.13"},
                                           {2.675, "2.67"},   // stored just below the half
                                           {0.004, "0.00"},
                                           {1234.5678, "1234.57"}}) {
        EXPECT_EQ(NumberText::TwoDecimals(c.value), c.text) << c.value;
    }
    EXPECT_EQ(NumberText::TwoDecimals(static_cast<double>(0.1f)), "0.10");
}

TEST(NumberTextTest, booleans_and_mode_names) {
    EXPECT_EQ(NumberText::Bool(true), "True");
    EXPECT_EQ(NumberText::Bool(false), "False");
    EXPECT_EQ(NumberText::Digits(-42), "-42");
    EXPECT_EQ(GameTypeName(GameType::normal), "normal");
    EXPECT_EQ(GameTypeName(GameType::daily), "daily");
    // A value without a name falls back to its number.
    EXPECT_EQ(GameTypeName(static_cast<GameType>(5)), "5");
}

}  // namespace
