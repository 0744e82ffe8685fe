// Screens opened by name from below: the record reaches the opener, a missing
// or mismatched opener is a logged false, and an opener may replace itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "ui/framework/ScreenOpeners.h"

namespace {

// Registers callbacks under names in the static ScreenOpeners registry, opens them by name and
// checks the answer. An opener registered for WinArgs runs when Open is given that type of record.
// The registry is shared by the whole process, so the fixture clears it before and after a test.
// Its log sink collects lines as text, which lets a refused open be checked by its message too.
struct WinArgs {
    int score = 0;
    std::string photo;
};

class ScreenOpenersTest : public ::testing::Test {
protected:
    void SetUp() override { ScreenOpeners::Clear(); }
    void TearDown() override { ScreenOpeners::Clear(); }

    std::vector<std::string> logged;
    // Declared after logged because it writes there: members are destroyed in reverse order, so
    // the sink goes first.
    engine::ScopedLogSink sink{[this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); }};

    bool Logged(const std::string& text) const {
        for (const auto& line : logged)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ScreenOpenersTest, the_record_reaches_the_opener_of_its_name) {
    WinArgs seen;
    int lobbies = 0;
    ScreenOpeners::Register<WinArgs>("WinUI", [&](const WinArgs& args) { seen = args; });
    ScreenOpeners::Register("MainUI", [&] { ++lobbies; });

    EXPECT_TRUE(ScreenOpeners::Open("WinUI", WinArgs{42, "p7"}));
    EXPECT_TRUE(ScreenOpeners::Open("MainUI"));
    EXPECT_EQ(seen.score, 42);
    EXPECT_EQ(seen.photo, "p7");
    EXPECT_EQ(lobbies, 1);
}

TEST_F(ScreenOpenersTest, a_missing_or_mismatched_opener_answers_false_and_logs) {
    int opened = 0;
    ScreenOpeners::Register<WinArgs>("WinUI", [&](const WinArgs&) { ++opened; });

    EXPECT_FALSE(ScreenOpeners::Open("PauseUI"));
    EXPECT_TRUE(Logged("No screen opener for PauseUI"));
    EXPECT_FALSE(ScreenOpeners::Open("WinUI")) << "asked without its record";
    EXPECT_FALSE(ScreenOpeners::Open("WinUI", 5));
    EXPECT_TRUE(Logged("The screen opener for WinUI takes other arguments"));
    EXPECT_EQ(opened, 0);
}

TEST_F(ScreenOpenersTest, a_later_registration_replaces_and_an_empty_one_removes) {
    std::string last;
    ScreenOpeners::Register("GetGoldUI", [&] { last = "first"; });
    ScreenOpeners::Register("GetGoldUI", [&] { last = "second"; });
    ScreenOpeners::Open("GetGoldUI");
    EXPECT_EQ(last, "second");

    // An empty function counts as a removal, not as an opener that would throw when called.
    ScreenOpeners::Register("GetGoldUI", std::function<void()>{});
    EXPECT_FALSE(ScreenOpeners::Has("GetGoldUI"));
}

TEST_F(ScreenOpenersTest, an_opener_that_replaces_itself_runs_to_its_end) {
    int runs = 0;
    std::string kept = "kept";
    // kept is captured by value and so lives inside the closure that the inner Register replaces
    // while it is still running. The first Open adds 4, the length of "kept"; the second runs the
    // replacement and adds 100, giving 104.
    ScreenOpeners::Register("Self", [&, kept] {
        ScreenOpeners::Register("Self", [&] { runs += 100; });
        runs += static_cast<int>(kept.size());  // the replaced closure's capture is still alive
    });
    ScreenOpeners::Open("Self");
    ScreenOpeners::Open("Self");
    EXPECT_EQ(runs, 104);
}

}  // namespace
