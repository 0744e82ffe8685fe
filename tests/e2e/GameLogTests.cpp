// The log of a level played to its win, as written: colour tags only in the
// forms the log front ends write and always closed, none in the log file, and
// the tile set named as played.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/DataDir.h"
#include "play/model/Board.h"
#include "play/win/WinUI.h"
#include "tests/e2e/GameScreenFixture.h"
#include "ui/framework/UIManager.h"

namespace play::test {
namespace {

// The titled lines' tags are written as they stand ("<color=00FF2FF>", "<color=FFF700>"); every
// other tag names its colour as "#RRGGBB". Each tag is closed.
bool WellFormed(const std::string& line) {
    static const std::regex titled(R"(^<color=(00FF2FF|FFF700)>[^<]*:</color> )");
    std::string rest = std::regex_replace(line, titled, "", std::regex_constants::format_first_only);
    static const std::regex tag(R"(<color=#[0-9A-Fa-f]{6}>|</color>)");
    int depth = 0;
    for (std::sregex_iterator it(rest.begin(), rest.end(), tag), end; it != end; ++it) {
        depth += it->str() == "</color>" ? -1 : 1;
        if (depth < 0) return false;
    }
    // No tag of another form is left.
    return depth == 0 && std::regex_replace(rest, tag, "").find("<color") == std::string::npos;
}

TEST(GameLogFormTest, the_front_ends_forms_pass_and_raw_or_unclosed_tags_do_not) {
    struct Case {
        const char* line;
        bool ok;
    } cases[] = {
        {"<color=00FF2FF>IStatic:</color> login_start", true},
        {"<color=FFF700>Push:</color> late", true},
        {"<color=#E50000>====> FlyAnim startValue:3, endValue:9</color>", true},
        {"plain", true},
        {"<color=FF0000>====> score:3</color>", false},
        {"<color=#E50000>never closed", false},
        {"</color> stray", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WellFormed(c.line), c.ok) << c.line;
}

TEST_F(GameScreenTest, a_won_level_logs_no_malformed_colour_tag_and_names_its_tile_set) {
    std::vector<std::string> lines;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    Boot();
    OpenLevel(2);
    auto ui = Screen();
    for (int matches = 0; !ui->BoardModel().LinkablePairs().empty() && matches < 100; ++matches) {
        const auto pair = ui->BoardModel().LinkablePairs().front();
        TapPair(pair);
    }
    Run(4.0);
    std::shared_ptr<WinUI> win;
    ASSERT_TRUE(UIManager::TryGetAView(win));
    Run(3.0);
    win->OnClickClaim();
    Run(3.0);

    bool scoreLine = false, flyLine = false, tileSet = false;
    for (const std::string& line : lines) {
        EXPECT_TRUE(WellFormed(line)) << line;
        EXPECT_EQ(line.find("galleryId -1"), std::string::npos) << line;
        scoreLine = scoreLine || line.find("====> score:") != std::string::npos;
        flyLine = flyLine || line.find("====> FlyAnim startValue:") != std::string::npos;
        tileSet = tileSet || line.rfind("galleryId ", 0) == 0;
    }
    EXPECT_TRUE(scoreLine && flyLine && tileSet);
    std::ifstream file(engine::DataDir::Get() / "game.log");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("====> score:"), std::string::npos);
    EXPECT_EQ(text.str().find("<color"), std::string::npos) << "the file holds plain lines";
    UIManager::ClearAllCache();
}

}  // namespace
}  // namespace play::test
