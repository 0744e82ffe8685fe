// The mediation stand-in as its adapter uses it: the start with a key, one
// video per unit, the display's events in their order, a used-up video, and
// displays that fail.
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/platform/ads/AdStandInRun.h"

namespace {

using platform::AdNetworkSettings;
using platform::MediationAdInfo;
using platform::MediationErrorInfo;
using platform::MediationSdk;

constexpr const char* kUnit = "6b2e9f41c0d7a853";

class MediationSdkTest : public test::AdStandInRun {
protected:
    // The base constructor has already reset the SDK, so the handlers set here come after that
    // reset and stay in place for the test.
    MediationSdkTest() {
        auto& e = MediationSdk::Rewarded();
        e.OnAdLoadedEvent = [this](const std::string& unit, const MediationAdInfo&) { Note("loaded " + unit); };
        e.OnAdLoadFailedEvent = [this](const std::string&, const MediationErrorInfo& error) {
            Note("load failed " + std::to_string(error.Code));
        };
        e.OnAdDisplayedEvent = [this](const std::string&, const MediationAdInfo& info) { Note("displayed " + info.NetworkName); };
        e.OnAdDisplayFailedEvent = [this](const std::string&, const MediationErrorInfo& error, const MediationAdInfo&) {
            Note("display failed " + std::to_string(error.Code));
        };
        e.OnAdClickedEvent = [this](const std::string&, const MediationAdInfo&) { Note("clicked"); };
        e.OnAdHiddenEvent = [this](const std::string&, const MediationAdInfo&) { Note("hidden"); };
        e.OnAdReceivedRewardEvent = [this](const std::string&, const platform::MediationReward&, const MediationAdInfo&) {
            Note("reward");
        };
        e.OnAdRevenuePaidEvent = [this](const std::string&, const MediationAdInfo& info) {
            Note("paid " + info.AdFormat + " " + info.Placement);
            // The amount is kept as a number beside the journal, so it can be compared without
            // going through text formatting.
            paid = info.Revenue;
        };
        MediationSdk::OnSdkInitializedEvent() = [this](const platform::MediationSdkConfiguration& c) {
            Note("initialised " + c.CountryCode);
        };
    }
    void Note(std::string what) { journal.push_back(std::move(what)); }
    // One frame is enough for the start to finish and its event to arrive.
    void Start() {
        MediationSdk::SetSdkKey("a-key");
        MediationSdk::InitializeSdk();
        Frames(1);
    }
    // Needs a started SDK and the default fill delay: 1.1 s is 70 frames, and the one-second delay
    // takes 64. A failed assertion leaves only this helper, and the calling test goes on.
    void LoadOne() {
        MediationSdk::LoadRewardedAd(kUnit);
        Seconds(1.1);
        ASSERT_TRUE(MediationSdk::IsRewardedAdReady(kUnit));
    }

    std::vector<std::string> journal;
    // Revenue of the last paid event; -1 until there is one.
    double paid = -1;
};

TEST_F(MediationSdkTest, it_starts_once_with_its_key_and_raises_the_initialised_event_in_a_later_frame) {
    std::vector<std::string> errors;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    MediationSdk::InitializeSdk();
    Frames(2);
    EXPECT_FALSE(MediationSdk::IsInitialized()) << "no key, no start";
    // The refused start reports itself with exactly one error line.
    ASSERT_EQ(errors.size(), 1u);

    engine::Settings::Set(AdNetworkSettings::kCountryCodeKey, "DE");
    MediationSdk::SetSdkKey("Hq3ZvXpR8nWk2Lc");
    MediationSdk::InitializeSdk();
    EXPECT_TRUE(journal.empty()) << "not inside the call";
    // A second call while the first start is still pending must not add a second event; the single
    // journal line below shows it.
    MediationSdk::InitializeSdk();
    Frames(2);
    EXPECT_TRUE(MediationSdk::IsInitialized());
    EXPECT_EQ(journal, (std::vector<std::string>{"initialised DE"}));
    for (const auto& line : errors) EXPECT_EQ(line.find("Hq3ZvXpR8nWk2Lc"), std::string::npos) << "the key is never logged";
}

TEST_F(MediationSdkTest, a_load_before_the_start_fails_and_a_load_after_it_fills_the_unit) {
    MediationSdk::LoadRewardedAd(kUnit);
    Frames(1);
    // The refusal arrives through the failure event one frame later, carrying the same code that a
    // show without a ready video gives.
    EXPECT_EQ(journal, (std::vector<std::string>{"load failed " + std::to_string(MediationSdk::kErrorNotReady)}));
    journal.clear();
    Start();
    journal.clear();
    LoadOne();
    EXPECT_EQ(journal, (std::vector<std::string>{std::string("loaded ") + kUnit}));
    // Readiness belongs to the unit that was loaded, not to the SDK as a whole.
    EXPECT_FALSE(MediationSdk::IsRewardedAdReady("another-unit"));
}

TEST_F(MediationSdkTest, a_shown_video_raises_displayed_paid_reward_and_hidden_in_order_and_is_used_up) {
    engine::Settings::Set(AdNetworkSettings::kVideoSecondsKey, 4.0);
    engine::Settings::Set(AdNetworkSettings::kRevenueKey, 0.031);
    Start();
    LoadOne();
    journal.clear();
    MediationSdk::ShowRewardedAd(kUnit, "gold");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_DOUBLE_EQ(videos[0].seconds, 4.0);
    EXPECT_EQ(videos[0].network, "Simulated");
    EXPECT_FALSE(MediationSdk::IsRewardedAdReady(kUnit)) << "the video is used up by its show";

    // One shown callback accounts for two journal lines, displayed and then paid; the click made
    // in the same frame comes after both.
    videos[0].onShown();
    videos[0].onClicked();
    EXPECT_TRUE(journal.empty()) << "events come in a later frame";
    Frames(1);
    // The player may repeat itself: two completions give one reward, two closes give one hidden
    // event, and the click after the close gives nothing. Eight callbacks thus end as five journal
    // lines.
    videos[0].onCompleted();
    videos[0].onCompleted();
    Frames(1);
    videos[0].onClosed();
    videos[0].onClosed();
    videos[0].onClicked();
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"displayed Simulated", "paid REWARDED gold", "clicked", "reward", "hidden"}));
    EXPECT_DOUBLE_EQ(paid, 0.031);

    journal.clear();
    // Nothing was loaded since the last show, so this one fails without asking the player for
    // another video.
    MediationSdk::ShowRewardedAd(kUnit);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"display failed " + std::to_string(MediationSdk::kErrorNotReady)}));
    EXPECT_EQ(videos.size(), 1u);
}

TEST_F(MediationSdkTest, displays_switched_off_or_without_a_player_fail_without_a_video) {
    // Each row has one cause of failure. The first switches displays off while the player works;
    // the second leaves them on and has the player return false, before it records the request.
    struct Case {
        const char* what;
        bool switchedOff;
        bool playerWorks;
    } cases[] = {{"switched off", true, true}, {"the player cannot open it", false, false}};
    Start();
    for (const Case& c : cases) {
        // Written in every round, so the second row also undoes the switch of the first.
        engine::Settings::Set(AdNetworkSettings::kFailDisplaysKey, c.switchedOff);
        playerWorks = c.playerWorks;
        LoadOne();
        // Cleared after the load, whose loaded line would otherwise stand before the failure.
        journal.clear();
        videos.clear();
        MediationSdk::ShowRewardedAd(kUnit);
        EXPECT_TRUE(journal.empty()) << c.what;
        Frames(1);
        // Both causes give the same error code.
        EXPECT_EQ(journal, (std::vector<std::string>{"display failed " + std::to_string(MediationSdk::kErrorDisplay)}))
            << c.what;
        EXPECT_TRUE(videos.empty()) << c.what;
    }
}

TEST_F(MediationSdkTest, a_reset_sdk_hears_nothing_of_the_old_ones_loads) {
    Start();
    MediationSdk::LoadRewardedAd(kUnit);
    MediationSdk::Reset();
    int heard = 0;
    // Set after the reset, so a fill left over from the earlier load would be counted here if it
    // still got through.
    MediationSdk::Rewarded().OnAdLoadedEvent = [&](const std::string&, const MediationAdInfo&) { ++heard; };
    // 128 frames, twice the default fill delay.
    Seconds(2);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(MediationSdk::IsInitialized());
}

TEST_F(MediationSdkTest, a_load_of_an_sdk_let_go_meanwhile_does_nothing_and_makes_no_sdk_of_its_own) {
    // Declared outside the block because the handler refers to it and may outlive the block.
    bool heard = false;
    unsigned gone = 0;
    {
        // Destroyed at the end of the block while its load is still waiting, so the fill falls due
        // with that SDK gone.
        MediationSdk owned;
        // Copied out now, since the object cannot be asked once the block has ended.
        gone = owned.Generation();
        MediationSdk::Rewarded().OnAdLoadedEvent = [&](const std::string&, const MediationAdInfo&) { heard = true; };
        Start();
        ASSERT_TRUE(MediationSdk::IsInitialized());
        MediationSdk::LoadRewardedAd(kUnit);
    }
    Seconds(2);
    EXPECT_FALSE(heard);
    MediationSdk next;
    // Every SDK built takes the next number. If the lost one was 5, this one must be 6; a spare
    // built by the late fill would have made it 7.
    EXPECT_EQ(next.Generation(), gone + 1) << "the late fill built no spare SDK in between";
}

}  // namespace

TEST_F(MediationSdkTest, the_mediation_debugger_logs_the_sdk_state_without_its_key) {
    std::vector<std::string> lines;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    MediationSdk::ShowMediationDebugger();
    // The whole report is one log line, whatever the number of units.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not started"), std::string::npos) << lines[0];

    Start();
    LoadOne();
    // No frame is stepped after this, so the unit is still loading when the report is made.
    MediationSdk::LoadRewardedAd("another-unit");
    // Drops what the start and the loads logged, leaving the report alone to be counted.
    lines.clear();
    MediationSdk::ShowMediationDebugger();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(std::string("unit ") + kUnit + ": video ready"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("unit another-unit: loading"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("a-key"), std::string::npos) << "the key is never logged";
}
