// The social stand-in: initialising calls back, and app events are logged and counted.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "platform/social/SocialSdk.h"

namespace {

using platform::SocialSdk;

// Takes the static SocialSdk through one run with a log sink in place, and resets it at both ends
// because its state belongs to the class, not to an object.
TEST(SocialSdkTest, init_calls_back_and_events_are_logged_and_counted) {
    SocialSdk::Reset();
    std::vector<std::string> log;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    EXPECT_FALSE(SocialSdk::IsInitialized());
    int called = 0;
    // The callback has to run before Init returns, since the count is read straight after.
    SocialSdk::Init([&] { ++called; });
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(called, 1);

    SocialSdk::ActivateApp();
    SocialSdk::ActivateApp();
    SocialSdk::LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", "7"}});
    SocialSdk::LogAppEvent("purchase", 2.5);
    EXPECT_EQ(SocialSdk::Activations(), 2);
    EXPECT_EQ(SocialSdk::EventCount("fb_mobile_level_achieved"), 1);
    EXPECT_EQ(SocialSdk::EventCount("purchase"), 1);
    // An event without a value ends in its parameters as JSON, while one with a value alone, like
    // the purchase below, ends in the value.
    EXPECT_NE(std::find(log.begin(), log.end(), R"(Social SDK event: fb_mobile_level_achieved {"fb_level":"7"})"),
              log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Social SDK event: purchase value 2.5"), log.end());
    SocialSdk::Reset();
    EXPECT_EQ(SocialSdk::Activations(), 0);
}

}  // namespace
