// The core's dependency check: answered in a later frame on the main thread,
// decided by the "services.configured" setting.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/storage/Settings.h"
#include "platform/appcore/AppCore.h"

namespace {

using platform::AppCore;
using platform::DependencyStatus;

// Runs the dependency check against state that AppCore keeps for the whole process. A test starts
// the check, steps the engine by one frame, then compares the returned task with the HasAnswered
// and IsAvailable flags. Settings and core state are cleared before and after a test, so a service
// switched off in one does not decide the answer in the next.
class AppCoreTest : public ::testing::Test {
protected:
    AppCoreTest() {
        engine::Settings::Reset();
        AppCore::Reset();
    }
    ~AppCoreTest() override {
        // Ends the engine before the resets; left to member destruction, it would go only after
        // this body.
        engine_.reset();
        AppCore::Reset();
        engine::Settings::Reset();
    }
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
};

TEST_F(AppCoreTest, answers_in_a_later_frame_not_inside_the_call) {
    auto check = AppCore::CheckAndFixDependenciesAsync();
    EXPECT_FALSE(check.IsDone());
    EXPECT_FALSE(AppCore::HasAnswered());
    EXPECT_FALSE(AppCore::IsAvailable());
    engine_->StepFrames(1, 0.016);
    ASSERT_TRUE(check.IsDone());
    EXPECT_EQ(check.Result(), DependencyStatus::Available);
    EXPECT_TRUE(AppCore::IsAvailable());
}

TEST_F(AppCoreTest, services_switched_off_answer_disabled) {
    engine::Settings::Set(AppCore::kConfiguredKey, false);
    auto check = AppCore::CheckAndFixDependenciesAsync();
    engine_->StepFrames(1, 0.016);
    ASSERT_TRUE(check.IsDone());
    EXPECT_EQ(check.Result(), DependencyStatus::UnavailableDisabled);
    // HasAnswered tells a refusal from a check still pending: IsAvailable is false in both.
    EXPECT_TRUE(AppCore::HasAnswered());
    EXPECT_FALSE(AppCore::IsAvailable());
}

TEST_F(AppCoreTest, a_check_begun_before_a_reset_does_not_open_the_new_run) {
    auto check = AppCore::CheckAndFixDependenciesAsync();
    AppCore::Reset();
    engine_->StepFrames(1, 0.016);
    // The old task still completes, so its holder is not left waiting; the shared flags ignore its
    // answer.
    EXPECT_TRUE(check.IsDone());
    EXPECT_FALSE(AppCore::HasAnswered());
    EXPECT_FALSE(AppCore::IsAvailable());
}

TEST_F(AppCoreTest, without_an_engine_a_check_cannot_start) {
    engine_.reset();
    EXPECT_THROW(AppCore::CheckAndFixDependenciesAsync(), std::logic_error);
}

}  // namespace
