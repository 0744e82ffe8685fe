// Typed readings of remote values: what reads, what does not, and the
// static value of a key nobody defined.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/remoteconfig/ConfigValue.h"

namespace {

using platform::ConfigValue;
using platform::ValueSource;

// A text and what it must give in each form; nullopt means that the form refuses the text.
struct Reading {
    const char* text;
    std::optional<std::int64_t> asLong;
    std::optional<double> asDouble;
    std::optional<bool> asBool;
};

// The forms are judged separately. "4.0" is a double but no long, although its value is whole, and
// "8" is no boolean, as 0 and 1 are the numbers that read as one. Twenty nines exceed the 64-bit
// maximum of about 9.22e18, so the long is refused while the double rounds to 1e20.
TEST(ConfigValueTest, texts_read_in_each_form_only_when_they_are_of_it) {
    const Reading table[] = {
        {"8", 8, 8.0, std::nullopt},
        {" 8\n", 8, 8.0, std::nullopt},
        {"+12", 12, 12.0, std::nullopt},
        {"-3", -3, -3.0, std::nullopt},
        {"0", 0, 0.0, false},
        {"1", 1, 1.0, true},
        {"4.0", std::nullopt, 4.0, std::nullopt},
        {"3.5", std::nullopt, 3.5, std::nullopt},
        {"1e3", std::nullopt, 1000.0, std::nullopt},
        {"V110", std::nullopt, std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt, std::nullopt},
        {"4,5", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, 1e20, std::nullopt},
        {"TRUE", std::nullopt, std::nullopt, true},
        {"false", std::nullopt, std::nullopt, false},
    };
    for (const auto& row : table) {
        const ConfigValue value(row.text, ValueSource::RemoteValue);
        EXPECT_EQ(value.LongValue(), row.asLong) << '"' << row.text << '"';
        EXPECT_EQ(value.DoubleValue(), row.asDouble) << '"' << row.text << '"';
        EXPECT_EQ(value.BooleanValue(), row.asBool) << '"' << row.text << '"';
        // The text comes back as it was given: " 8\n" reads as the number 8 but keeps its blank
        // and line break here.
        EXPECT_EQ(value.StringValue(), row.text);
    }
}

// NaN is unequal even to itself, so it could not be checked by the table's comparison.
TEST(ConfigValueTest, inf_and_nan_read_as_themselves_for_the_caller_to_judge) {
    EXPECT_TRUE(std::isinf(*ConfigValue("inf", ValueSource::RemoteValue).DoubleValue()));
    EXPECT_TRUE(std::isnan(*ConfigValue("nan", ValueSource::RemoteValue).DoubleValue()));
}

// The numbers must be present and zero: an optional without a value does not equal 0, so nullopt
// would fail these checks.
TEST(ConfigValueTest, a_key_nobody_defined_reads_as_empty_false_and_zero) {
    const ConfigValue none;
    EXPECT_EQ(none.Source(), ValueSource::StaticValue);
    EXPECT_EQ(none.StringValue(), "");
    EXPECT_EQ(none.LongValue(), 0);
    EXPECT_EQ(none.DoubleValue(), 0.0);
    EXPECT_EQ(none.BooleanValue(), false);
    // A default or remote empty text is not a number.
    EXPECT_EQ(ConfigValue("", ValueSource::DefaultValue).LongValue(), std::nullopt);
}

}  // namespace
