// The debug-log sink: one titled line per report.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "services/analytics/EditorStatic.h"

namespace {

// Runs each report of EditorStatic through a table of closures and compares the text that reaches
// the engine log. The capture is set up anew for every row, so a row sees its own output alone,
// and the line count is asserted first so that reading lines[0] is valid.
TEST(EditorStaticTest, each_slot_writes_its_line) {
    EditorStatic sink;
    struct Case {
        std::function<void()> report;
        const char* text;
    };
    // The int and string overloads differ in the text only by the word before "value". The
    // FailedStage row passes the cause "moves", yet its expected line ends at the stage id.
    const std::vector<Case> cases = {
        {[&] { sink.LogEvent("hm_play"); }, "hm_play"},
        {[&] { sink.LogEvent("Coin", "Num", 5); }, "name:Coin parameter:Num int value:5"},
        {[&] { sink.LogEvent("DL_photo", "pos", "cat"); }, "name:DL_photo parameter:pos string value:cat"},
        {[&] { sink.BeginStage("daily", "daily_00007"); }, "BeginStage daily daily_00007"},
        {[&] { sink.CompletedStage("normal", "normal_00001"); }, "CompletedStage normal normal_00001"},
        {[&] { sink.FailedStage("normal", "normal_00001", "moves"); }, "FailedStage normal normal_00001"},
        {[&] { sink.LevelUp(12); }, "LevelUp 12"},
        {[&] { sink.SetAccount("acc"); }, "SetAccount acc"},
        {[&] { sink.SetUserProperty("tier", "gold"); }, "SetUserProperty tier, gold"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        engine::ScopedLogSink capture([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        c.report();
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0], std::string("<color=00FF2FF>IStatic:</color> ") + c.text);
    }
}

}  // namespace
