// The rewarded-video request on the virtual clock, on both networks: a video
// ready at once, one that becomes ready while the checks run, none at all, a
// video that fails to show, a second request meanwhile, and a wait that stops
// with the screen that asked.
#include "tests/services/ads/AdsRun.h"

namespace ads_test {
namespace {

using Strings = std::vector<std::string>;

// Sends requests through Ask on both networks and reads the outcome from what the fixture records:
// the answers, the ad events, the video and the overlay. A test starts with a video ready
// (StartWithVideo), with a load still running (StartLoading), or with the network not started at
// all. Time moves through Step and Seconds, so the checks at whole seconds can be timed to a
// frame. An empty answers list means the request is still open, and a second entry would be a
// double answer.
class RewardedVideoTest : public AdsRun {
protected:
    // Starts the chosen network with its first load under way.
    void StartLoading(double fillSeconds) {
        // Has to be set before InitGDPR, which starts the first load.
        engine::Settings::Set(AdNetworkSettings::kFillSecondsKey, fillSeconds);
        Choose(GetParam());
        SDKManager::InitGDPR();
        Step();
        ASSERT_TRUE(SDKManager::InitSuccessFlag());
        // A video ready already would send the test down the path without a wait. A fatal failure
        // here leaves only this helper, not the test that called it.
        ASSERT_FALSE(SDKManager::IsRewardedAdReady());
    }
    std::string Src(const char* event) const { return std::string(event) + " adsrc=" + GetParam().adsrc; }
    // The show and, on the mediation network, its own report.
    void ExpectShow(Strings& expected) const {
        expected.push_back(Src("ADReward_Show"));
        if (GetParam().max) expected.push_back("ADReal_max_reward");
    }
};

TEST_P(RewardedVideoTest, a_ready_video_shows_at_once_and_answers_true_once_it_is_closed) {
    StartWithVideo(GetParam());
    // Drops the events of the start, so the lists compared below hold this request alone.
    events.clear();
    const int countBefore = SDKManager::GetShowADRewardCount();

    Ask("ig_prop_hint");
    Strings expected;
    ExpectShow(expected);
    expected.push_back("ADReward_Triger pos=ig_prop_hint");
    // Compared before any frame has run, so these events are sent within the call. The show comes
    // before the trigger here; a request that has to wait sends its trigger first.
    EXPECT_EQ(AdEvents(), expected);
    Step();
    EXPECT_FALSE(OverlayUp()) << "the overlay closes at once";
    ASSERT_TRUE(Video());
    EXPECT_TRUE(answers.empty()) << "no answer while the video plays";
    EXPECT_TRUE(SDKManager::RewardPending());

    WatchVideo();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_FALSE(Video());
    EXPECT_EQ(AdEvents().back(), "ADReward_Completed");
    EXPECT_FALSE(SDKManager::RewardPending());
    EXPECT_EQ(SDKManager::GetShowADRewardCount(), countBefore + 1);
    Seconds(1.5);
    EXPECT_TRUE(SDKManager::IsRewardedAdReady()) << "the next video is loaded after a close";
}

TEST_P(RewardedVideoTest, a_video_ready_after_two_and_a_half_seconds_shows_at_the_check_of_second_three) {
    StartLoading(2.5);
    events.clear();
    const double asked = Now();
    Ask();
    EXPECT_TRUE(OverlayUp());
    double shownAt = -1;
    // Steps frame by frame to catch the moment of showing, and gives up after six seconds of 32
    // frames each.
    for (int i = 0; i < 6 * 32 && shownAt < 0; ++i) {
        Step(1, kFrame);
        if (Video()) shownAt = Now();
    }
    ASSERT_GE(shownAt, 0) << "the video never showed";
    // The video is ready at 2.5 s, so the checks at seconds 1 and 2 miss it and the third finds
    // it. The tolerance is one and a half frames, about 0.047 s.
    EXPECT_NEAR(shownAt - asked, 3.0, 1.5 * kFrame);
    EXPECT_TRUE(OverlayUp()) << "the overlay stays while the video plays";
    Strings expected{"ADReward_Loading", "ADReward_Triger pos=test_pos", Src("ADReward_LoadingYes")};
    ExpectShow(expected);
    EXPECT_EQ(AdEvents(), expected);
    WatchVideo();
    EXPECT_FALSE(OverlayUp()) << "the overlay closes when the video is dismissed";
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_P(RewardedVideoTest, without_a_video_the_answer_is_false_after_five_seconds_with_one_toast) {
    engine::Settings::Set(AdNetworkSettings::kFailLoadsKey, true);
    Choose(GetParam());
    SDKManager::InitGDPR();
    Step();
    ASSERT_TRUE(SDKManager::InitSuccessFlag());
    events.clear();

    std::vector<std::shared_ptr<HintUI>> toasts;
    const double asked = Now();
    Ask();
    // Looks at every frame, so that a toast that came and went would still be caught, and runs two
    // seconds past the expected answer. Keeping the shared pointers counts a lasting toast once
    // and stops a new one from reusing an old address.
    for (int i = 0; i < 7 * 32; ++i) {
        Step(1, kFrame);
        auto toast = Toast();
        if (toast && std::find(toasts.begin(), toasts.end(), toast) == toasts.end()) toasts.push_back(toast);
    }
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_NEAR(answeredAt - asked, 5.0, 1.5 * kFrame);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->content, "Video not ready. Try again later.");
    EXPECT_FLOAT_EQ(toasts[0]->delay, 3);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(SDKManager::RewardPending());
    EXPECT_EQ(AdEvents(), (Strings{"ADReward_Loading", "ADReward_Triger pos=test_pos", "ADReward_LoadingNo",
                                   "ADReward_LoadingReplaceNo"}));
}

TEST_P(RewardedVideoTest, the_first_request_starts_the_chosen_network_and_gets_its_first_video) {
    // InitGDPR is left out on purpose: Ask itself has to start the network.
    Choose(GetParam());
    Ask();
    EXPECT_EQ(AdEvents().front(), "ADReward_Skip_NoInit");
    EXPECT_TRUE(OverlayUp());
    // Just past the check of second 2, the first one at which the video is sure to be loaded, as
    // StartWithVideo allows 1.5 s for it.
    Seconds(2.1);
    ASSERT_TRUE(Video()) << "shown at the check after the first fill";
    WatchVideo();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST_P(RewardedVideoTest, a_ready_video_that_fails_to_show_answers_false_once) {
    StartWithVideo(GetParam());
    // Set only after the video has loaded, so that the showing fails and not the load.
    engine::Settings::Set(AdNetworkSettings::kFailDisplaysKey, true);
    events.clear();
    Ask();
    Step(2);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(Video());
    EXPECT_EQ(AdEvents().back(), "ADReward_Cancel");
    EXPECT_FALSE(SDKManager::RewardPending());
    // Longer than the five seconds a request waits, so checks left running would have added a
    // second answer by now.
    Seconds(8);
    EXPECT_EQ(answers.size(), 1u) << "answered once";
    EXPECT_TRUE(SDKManager::IsRewardedAdReady()) << "the adapter loads a new video after the failure";
}

TEST_P(RewardedVideoTest, a_video_the_checks_found_that_fails_to_show_takes_the_overlay_down) {
    // Ready at 1.5 s, so the check of second 1 misses it and the request is already waiting under
    // the overlay when the video fails.
    StartLoading(1.5);
    engine::Settings::Set(AdNetworkSettings::kFailDisplaysKey, true);
    Ask();
    Seconds(2.2);  // found at the check of second 2, failed a frame later
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_FALSE(OverlayUp()) << "the screen is not left blocked";
    EXPECT_FALSE(SDKManager::RewardPending());
    Seconds(8);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_P(RewardedVideoTest, a_second_request_while_one_is_served_is_answered_false_at_once) {
    StartWithVideo(GetParam());
    Ask("first");
    std::vector<bool> second;
    SDKManager::ShowRewardAndRetry(*host, "second", [&](bool watched) { second.push_back(watched); });
    // Checked before the next frame, so the refusal comes within the call itself.
    EXPECT_EQ(second, (std::vector<bool>{false}));
    Step();
    WatchVideo();
    EXPECT_EQ(answers, (std::vector<bool>{true})) << "the first request still gets its video";
    // Still one entry after the first video was closed: its answer did not reach the second
    // callback as well.
    EXPECT_EQ(second.size(), 1u);
}

TEST_P(RewardedVideoTest, a_wait_stopped_with_the_screen_that_asked_closes_the_overlay_without_an_answer) {
    StartLoading(2.5);
    Ask();
    // Past the first check but before the video is ready at 2.5 s, so the wait is still running
    // when the screen closes.
    Seconds(1.2);
    ASSERT_TRUE(OverlayUp());
    host->Close();
    Step(2);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(SDKManager::RewardPending());
    // Covers both the end of the load and the checks that would have been left.
    Seconds(5);
    EXPECT_FALSE(Video()) << "the video found later is not shown to a screen that is gone";
    EXPECT_TRUE(answers.empty());

    // Ask needs a screen that is open. The load has finished meanwhile, so the video shows within
    // a frame, provided the stopped request no longer blocks new ones.
    host = ui_test::TestScreen::Normal();
    Step();
    Ask();
    Step();
    EXPECT_TRUE(Video()) << "the next request is served";
}

INSTANTIATE_TEST_SUITE_P(BothNetworks, RewardedVideoTest, ::testing::ValuesIn(kNetworks), NetworkName);

// Run with TEST_F, so there is no network parameter and GetParam must not be called here.
class InterstitialTest : public AdsRun {};

TEST_F(InterstitialTest, the_interstitial_request_answers_true_at_once_and_sends_nothing) {
    std::vector<bool> got;
    SDKManager::ShowInterstitialAds("ig_game_win", [&](bool shown) { got.push_back(shown); });
    EXPECT_EQ(got, (std::vector<bool>{true}));
    // The callback may be left out. The event check below covers both calls.
    SDKManager::ShowInterstitialAds("ig_game_win");
    EXPECT_TRUE(AdEvents().empty());
}

}  // namespace
}  // namespace ads_test
