// Both log front ends: exact tags, levels, and their switches.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/log/LDebug.h"
#include "core/log/LogUtils.h"
#include "engine/base/Log.h"

using engine::LogLevel;

namespace {

struct Line {
    LogLevel level;
    std::string text;
    bool operator==(const Line& o) const { return level == o.level && text == o.text; }
};

// GoogleTest finds this overload through the type's namespace and uses it to print a mismatch; the
// level appears as its number.
void PrintTo(const Line& line, std::ostream* os) { *os << static_cast<int>(line.level) << " \"" << line.text << '"'; }

class LoggingTest : public ::testing::Test {
protected:
    // Both switches are static and outlive the test, so they are turned on again here; the switch
    // test begins by checking that they are on.
    void TearDown() override {
        LDebug::Open = true;
        LogUtils::EnableDebug = true;
    }
    std::vector<Line> lines;
    // Declared after lines, so it is destroyed first and cannot write to a vector that is gone.
    // The text is copied because a string_view does not own its characters.
    engine::ScopedLogSink sink{[this](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); }};
};

struct Case {
    const char* name;
    std::function<void()> write;
    Line expected;
};

TEST_F(LoggingTest, lines_carry_the_exact_tags_and_levels) {
    // The expected strings are literal: LDebug tags have no # before the colour, the coloured
    // LogUtils tags do, and an LDebug call with no title still writes the colon inside its tag.
    const Case cases[] = {
        {"LDebug title-less", [] { LDebug::Log("hello"); }, {LogLevel::Info, "<color=00FF2FF>:</color> hello"}},
        {"LDebug titled", [] { LDebug::Log("IStatic", "login_start"); },
         {LogLevel::Info, "<color=00FF2FF>IStatic:</color> login_start"}},
        {"LDebug error", [] { LDebug::LogError("Ads", "no fill"); },
         {LogLevel::Error, "<color=00FF2FF>Ads:</color> no fill"}},
        {"LDebug warning", [] { LDebug::LogWarning("Push", "late"); },
         {LogLevel::Warning, "<color=FFF700>Push:</color> late"}},
        {"LogUtils plain", [] { LogUtils::Log("tap"); }, {LogLevel::Info, "tap"}},
        {"LogUtils warning", [] { LogUtils::LogWarning("odd"); }, {LogLevel::Warning, "odd"}},
        {"LogUtils error", [] { LogUtils::LogError("bad"); }, {LogLevel::Error, "bad"}},
        {"LogUtils red", [] { LogUtils::LogRed("x"); }, {LogLevel::Info, "<color=#E50000>x</color>"}},
        {"LogUtils green", [] { LogUtils::LogGreen("x"); }, {LogLevel::Info, "<color=#1BA614>x</color>"}},
        {"LogUtils yellow", [] { LogUtils::LogYellow("x"); }, {LogLevel::Info, "<color=#FFFF00>x</color>"}},
    };
    for (const auto& c : cases) {
        lines.clear();
        c.write();
        // Comparing the whole vector also shows that the call wrote exactly one line.
        EXPECT_EQ(lines, (std::vector<Line>{c.expected})) << c.name;
    }
}

TEST_F(LoggingTest, switches_silence_each_front_end_alone) {
    EXPECT_TRUE(LDebug::Open);
    EXPECT_TRUE(LogUtils::EnableDebug);

    LDebug::Open = false;
    LDebug::Log("a");
    LDebug::Log("t", "a");
    LDebug::LogError("t", "a");
    LDebug::LogWarning("t", "a");
    // This line from the other front end shows that the sink still works and that the switch
    // reaches LDebug alone.
    LogUtils::Log("still");
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Info, "still"}}));

    lines.clear();
    LDebug::Open = true;
    LogUtils::EnableDebug = false;
    LogUtils::Log("a");
    LogUtils::LogWarning("a");
    LogUtils::LogError("a");
    LogUtils::LogRed("a");
    LogUtils::LogGreen("a");
    LogUtils::LogYellow("a");
    LDebug::Log("t", "still");
    EXPECT_EQ(lines, (std::vector<Line>{{LogLevel::Info, "<color=00FF2FF>t:</color> still"}}));
}

}  // namespace
