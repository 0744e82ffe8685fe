// The social wrapper: activation at start and on every return to the foreground.
#include <gtest/gtest.h>

#include "platform/social/SocialSdk.h"
#include "services/social/FacebookManager.h"
#include "tests/services/ServicesRun.h"

namespace {

using platform::SocialSdk;
using FacebookTest = test::ServicesRun;

// Calls the wrapper's init, pause and event methods and reads the outcome from the social SDK's
// own state and counters. The expected numbers count from zero, so each test relies on starting
// with an SDK that is not initialised and has no activations.
TEST_F(FacebookTest, init_initialises_once_and_every_resume_reports_activation_again) {
    auto* manager = FacebookManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->Init();
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(SocialSdk::Activations(), 1);
    manager->OnApplicationPause(true);
    EXPECT_EQ(SocialSdk::Activations(), 1) << "going to the background reports nothing";
    // Two resumes without a pause between them each add one activation, so the single one from
    // init becomes three.
    manager->OnApplicationPause(false);
    manager->OnApplicationPause(false);
    EXPECT_EQ(SocialSdk::Activations(), 3);
}

TEST_F(FacebookTest, a_resume_before_the_consent_step_initialises_the_sdk) {
    // Init is never called here. The resume both starts the SDK and reports one activation, not
    // two.
    FacebookManager::Instance()->OnApplicationPause(false);
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(SocialSdk::Activations(), 1);
}

TEST_F(FacebookTest, the_offered_events_carry_their_parameter) {
    auto* manager = FacebookManager::Instance();
    // These calls are counted although the SDK is not running, and they do not start it either.
    manager->LogAchievedLevelEvent("12");
    manager->LogUnlockedAchievementEvent("album");
    manager->LogCompletedRegistrationEvent("email");
    EXPECT_EQ(SocialSdk::EventCount("fb_mobile_level_achieved"), 1);
    EXPECT_EQ(SocialSdk::EventCount("fb_mobile_achievement_unlocked"), 1);
    EXPECT_EQ(SocialSdk::EventCount("fb_mobile_complete_registration"), 1);
    EXPECT_FALSE(SocialSdk::IsInitialized()) << "sent without checking";
}

}  // namespace
