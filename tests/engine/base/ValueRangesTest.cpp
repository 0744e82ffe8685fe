// Named ranges: what is refused, and that a refusal is logged once per name and source.
#include "engine/base/ValueRanges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

using engine::ValueRange;
using engine::ValueRanges;

struct Lines {
    std::vector<std::string> all;
    engine::ScopedLogSink sink{[this](engine::LogLevel, std::string_view text) { all.emplace_back(text); }};
    int Count(std::string_view part) const {
        int n = 0;
        for (const auto& line : all) n += line.find(part) != std::string::npos;
        return n;
    }
};

class ValueRangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ValueRanges::Clear();
        ValueRanges::Define("unit", {0.5, 10});
        ValueRanges::Define("count", {1, 1000, true});
        ValueRanges::Define("label", {0, 0, false, 8});
    }
    void TearDown() override { ValueRanges::Clear(); }
};

TEST_F(ValueRangesTest, values_outside_or_not_numbers_are_refused_and_the_ends_belong_to_the_range) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        double value;
        bool admitted;
    };
    const Row rows[] = {
        {"unit", 0.5, true},    {"unit", 10, true},      {"unit", 3.5, true},   {"unit", 1e30, false},
        {"unit", -1, false},    {"unit", 0, false},      {"unit", NAN, false},  {"unit", inf, false},
        {"unit", -inf, false},  {"unit", 10.0001, false}, {"count", 1000, true}, {"count", 2.5, false},
        {"count", 1e300, false}, {"count", 0, false},
        // A name without a range takes any finite number.
        {"free", -1e300, true}, {"free", NAN, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ValueRanges::Admit(row.name, row.value, "a test"), row.admitted) << row.name << " " << row.value;

    EXPECT_TRUE(ValueRanges::AdmitText("label", "8 bytes!", "a test"));
    EXPECT_FALSE(ValueRanges::AdmitText("label", "nine byte", "a test"));
    EXPECT_TRUE(ValueRanges::AdmitText("free", std::string(100000, 'x'), "a test"));
}

TEST_F(ValueRangesTest, a_refusal_is_logged_once_per_name_and_source_however_often_it_comes) {
    Lines log;
    for (int i = 0; i < 100; ++i) {
        ValueRanges::Admit("unit", 1e30, "the remote configuration");
        ValueRanges::Admit("unit", -1, "the remote configuration");
    }
    ValueRanges::Admit("unit", 1e30, "settings");
    ValueRanges::Admit("count", 0, "settings");
    EXPECT_EQ(log.Count("Refused from the remote configuration: \"unit\" 1e+30 is out of range (0.5 to 10)"), 1);
    EXPECT_EQ(log.Count("Refused from"), 3);
    EXPECT_EQ(log.Count("\"count\" 0 is out of range (1 to 1000, whole numbers)"), 1);
}

}  // namespace
