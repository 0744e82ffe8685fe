// A stand-in's object is one run: what an object that has gone still had
// scheduled never reaches the object of the next run, even though both number
// their runs from the same start.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/WallClock.h"
#include "engine/runtime/Engine.h"
#include "platform/ads/MediationSdk.h"
#include "platform/ads/MobileAdsSdk.h"
#include "platform/notifications/NotificationCenter.h"

namespace {

using namespace std::chrono_literals;
using platform::MediationSdk;
using platform::NotificationCenter;
using platform::mobileads::MobileAds;

constexpr engine::WallClock::TimePoint kNow{std::chrono::microseconds{1'700'000'000'000'000}};

class StandInRunsTest : public ::testing::Test {
protected:
    StandInRunsTest() { engine::WallClock::SetForTesting([] { return kNow; }); }
    ~StandInRunsTest() override { engine::WallClock::SetForTesting({}); }

    // `start` on a first object, which then goes; the second object's run
    // lasts `seconds` and must stay `quiet`.
    template <class StandIn>
    void AcrossTwoRuns(const std::function<void()>& start, double seconds, const std::function<void()>& second,
                       const std::function<bool()>& quiet) {
        {
            StandIn first;
            start();
        }
        StandIn next;
        second();
        engine_->StepFrames(static_cast<int>(seconds * 10 + 0.5), 0.1);
        EXPECT_TRUE(quiet());
    }

    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    bool heard = false;
};

TEST_F(StandInRunsTest, a_notification_scheduled_by_a_run_that_ended_never_shows_in_the_next) {
    const auto channel = [] {
        NotificationCenter::RegisterChannel({"c1", "Android_c1", "", platform::NotificationImportance::High});
    };
    // Both runs count their ids from 1: the next run's first notification has
    // the id the late one of the last run would show.
    const auto schedule = [](std::chrono::seconds ahead) {
        platform::Notification n;
        n.fireTime = kNow + ahead;
        return NotificationCenter::SendNotification(n, "c1");
    };
    int next = 0;
    AcrossTwoRuns<NotificationCenter>(
        [&] {
            channel();
            schedule(5s);
        },
        10,
        [&] {
            channel();
            next = schedule(60s);
        },
        [&] {
            return NotificationCenter::Tray().empty() &&
                   NotificationCenter::Status(next) == platform::NotificationStatus::Scheduled;
        });
}

TEST_F(StandInRunsTest, a_start_begun_by_a_run_that_ended_never_answers_into_the_next) {
    AcrossTwoRuns<MobileAds>([&] { MobileAds::Initialize([&](const auto&) { heard = true; }); }, 1, [] {},
                             [&] { return !heard && !MobileAds::IsInitialized(); });
    AcrossTwoRuns<MediationSdk>(
        [&] {
            MediationSdk::OnSdkInitializedEvent() = [&](const auto&) { heard = true; };
            MediationSdk::SetSdkKey("key");
            MediationSdk::InitializeSdk();
        },
        1, [] {}, [&] { return !heard && !MediationSdk::IsInitialized(); });
}

}  // namespace
