// The command line of the game binary: every flag, and clear refusals.
#include <gtest/gtest.h>

#include "app/GameOptions.h"

namespace game {
namespace {

TEST(GameOptions, reads_every_flag) {
    auto p = ParseOptions({"--data-dir", "/tmp/d", "--seed", "42", "--headless", "--frames", "10", "--frame-ms", "20",
                           "--screenshot", "a.png", "--screenshot-frame", "3", "--screen", "1080x2340", "--notch",
                           "--scene", "Hall", "--resource-root", "extra", "--set", "ads.enabled=false", "--set", "host=example"});
    // An ASSERT, because the fields below mean nothing once parsing has failed.
    ASSERT_EQ(p.error, "");
    const auto& o = p.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
    // The flag is in milliseconds and the option in seconds: 20 / 1000 = 0.02.
    EXPECT_DOUBLE_EQ(o.frameSeconds, 0.02);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.screenshotFrame, 3);
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 2340);
    EXPECT_TRUE(o.notch);
    EXPECT_EQ(o.scene, "Hall");
    ASSERT_EQ(o.resourceRoots.size(), 1u);
    EXPECT_EQ(o.resourceRoots[0], "extra");
    // A repeated --set adds an entry instead of replacing the last one, and the entries keep
    // command-line order. The text false parses as JSON and becomes a boolean, while example does
    // not and stays a string.
    ASSERT_EQ(o.settings.size(), 2u);
    EXPECT_EQ(o.settings[0].second, false) << "JSON values stay typed";
    EXPECT_EQ(o.settings[1].second, "example") << "anything else is text";
}

TEST(GameOptions, refuses_what_it_cannot_read) {
    // Covers a missing value, a wrong type, a negative seed and an unknown flag. 10x10 has the
    // right form and is still refused.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "x"}, {"--seed", "-1"}, {"--screen", "big"}, {"--screen", "10x10"},
        {"--set", "novalue"}, {"--frame-ms", "0"}, {"--what"},
    };
    for (const auto& args : bad) EXPECT_NE(ParseOptions(args).error, "") << args[0];
    EXPECT_TRUE(ParseOptions({"--help"}).showHelp);
}

}  // namespace
}  // namespace game
