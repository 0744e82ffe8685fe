// Colour tags of log lines as the console shows them: colours on a terminal,
// plain text in the log file; no tag is ever shown as written.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/ColourTags.h"
#include "engine/base/Log.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine::test {
namespace {

// Checks that RenderColourTags turns one tagged line into two forms, plain text and terminal text,
// and that logging uses the plain one for the file while a sink gets the raw line. The first test
// runs a table through both forms, with expected escapes built by Rgb and kReset. The second sends
// a line through LogInfo with a file and a sink attached, then compares what arrived at either
// end.
const std::string kReset = "\x1b[0m";
// The 38;2 form sets a 24-bit foreground colour from decimal channels, so E50000 is expected as
// 229, 0, 0.
std::string Rgb(int r, int g, int b) {
    return "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) + "m";
}

TEST(ColourTagsTest, tags_become_colours_on_a_terminal_and_nothing_elsewhere) {
    struct Case {
        std::string line, plain, ansi;
    } cases[] = {
        {"<color=#E50000>x</color>", "x", Rgb(229, 0, 0) + "x" + kReset},
        // The titled lines' tags: seven digits and no number sign name their first six.
        {"<color=00FF2FF>IStatic:</color> login_start", "IStatic: login_start",
         Rgb(0, 255, 47) + "IStatic:" + kReset + " login_start"},
        {"<color=FFF700>Push:</color> late", "Push: late", Rgb(255, 247, 0) + "Push:" + kReset + " late"},
        {"<color=#ff0000>2</color> turns", "2 turns", Rgb(255, 0, 0) + "2" + kReset + " turns"},
        {"<color=red>x</color>", "x", kReset + "x" + kReset},
        {"<color=#12>x</color>", "x", kReset + "x" + kReset},
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>", "abc",
         Rgb(255, 0, 0) + "a" + Rgb(0, 255, 0) + "b" + Rgb(255, 0, 0) + "c" + kReset},
        {"<color=#FF0000>never closed", "never closed", Rgb(255, 0, 0) + "never closed" + kReset},
        {"a stray </color>close", "a stray close", "a stray " + kReset + "close"},
        {"a < b and <color= without an end", "a < b and <color= without an end",
         "a < b and <color= without an end"},
        {"", "", ""},
    };
    // Both forms are checked for the same input, so a tag dropped from one and kept in the other
    // shows up under its own trace.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RenderColourTags(c.line, false), c.plain);
        EXPECT_EQ(RenderColourTags(c.line, true), c.ansi);
    }
}

TEST(ColourTagsTest, the_log_file_gets_the_plain_line_and_sinks_the_line_as_written) {
    storage_test::TempFolder dir;
    const auto file = dir.Path() / "game.log";
    ASSERT_TRUE(SetLogFile(file));
    std::string seen;
    {
        // The sink fills a string declared outside this block, which therefore outlives it.
        ScopedLogSink sink([&](LogLevel, std::string_view text) { seen = text; });
        LogInfo("<color=#E50000>====> FlyAnim startValue:3, endValue:9</color>");
    }
    // The log is pointed away from the file before reading, so the comparison doesn't hang on when
    // an open log writes its text out.
    SetLogFile({});
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[info] ====> FlyAnim startValue:3, endValue:9\n");
    EXPECT_EQ(seen, "<color=#E50000>====> FlyAnim startValue:3, endValue:9</color>");
}

}  // namespace
}  // namespace engine::test
