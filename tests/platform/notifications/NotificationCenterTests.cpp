// The notification stand-in: channels, notifications coming due on the
// engine's (virtual) clock, the two cancels that each touch only their own
// state, and the notification that opened the game.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/base/WallClock.h"
#include "engine/runtime/Engine.h"
#include "platform/notifications/NotificationCenter.h"

namespace {

using platform::Notification;
using platform::NotificationCenter;
using platform::NotificationStatus;
using namespace std::chrono_literals;

// Gives each test a center with the one channel "c1", a fixed wall clock and a fresh engine. Time
// passes through the frames that Seconds steps.
class NotificationCenterTest : public ::testing::Test {
protected:
    // The member initializers run before this body, so the engine already exists here. Reset comes
    // first so that a channel or notification from an earlier test cannot reach this one.
    NotificationCenterTest() {
        NotificationCenter::Reset();
        engine::WallClock::SetForTesting([] { return kNow; });
        NotificationCenter::RegisterChannel({"c1", "Android_c1", "Generic notifications",
                                             platform::NotificationImportance::High});
    }
    // Runs while engine_ is still alive, since members are destroyed after this body. The empty
    // function takes the place of the fixed clock, which would otherwise stay set for later tests.
    ~NotificationCenterTest() override {
        NotificationCenter::Reset();
        engine::WallClock::SetForTesting({});
    }

    // Builds a notification due the given time after kNow. In(0s) is due at kNow itself, and the
    // tests expect it to be shown at once.
    static Notification In(std::chrono::seconds ahead, std::string title = "t") {
        Notification n;
        n.title = std::move(title);
        n.fireTime = kNow + ahead;
        return n;
    }
    // Steps frames of 0.1 s; adding 0.5 before the cast rounds to the nearest frame. Seconds(1)
    // gives 10.5, cut to 10 frames, and Seconds(59.5) gives 595.
    void Seconds(double seconds) { engine_->StepFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

    // Static, so the clock's lambda can return it without capturing the fixture.
    static constexpr engine::WallClock::TimePoint kNow{std::chrono::microseconds{1'700'000'000'000'000}};
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
};

// The checks fall at 59.5 s and 60.5 s, half a second either side of the due time, so rounding in
// the sum of 0.1 s steps cannot decide the result.
TEST_F(NotificationCenterTest, a_scheduled_notification_is_shown_when_the_clock_reaches_its_time) {
    const int id = NotificationCenter::SendNotification(In(60s, "later"), "c1");
    // Zero is the id of a refused notification, so going on with it would make the later checks
    // meaningless.
    ASSERT_GT(id, 0);
    Seconds(59.5);
    EXPECT_EQ(NotificationCenter::Status(id), NotificationStatus::Scheduled);
    EXPECT_TRUE(NotificationCenter::Tray().empty());
    Seconds(1);
    EXPECT_EQ(NotificationCenter::Status(id), NotificationStatus::Delivered);
    EXPECT_EQ(NotificationCenter::Tray(), std::vector<int>{id});
    EXPECT_EQ(NotificationCenter::ChannelOf(id), "c1");

    Notification now;
    now.title = "now";
    const int shown = NotificationCenter::SendNotification(now, "c1");
    EXPECT_EQ(NotificationCenter::Status(shown), NotificationStatus::Delivered) << "no fire time: shown at once";
}

// The cancels are first given the wrong notification, which must change nothing, and then the
// right one, after which the status of both is Unknown.
TEST_F(NotificationCenterTest, each_cancel_acts_only_on_its_own_state) {
    const int scheduled = NotificationCenter::SendNotification(In(60s), "c1");
    const int shown = NotificationCenter::SendNotification(In(0s), "c1");
    ASSERT_EQ(NotificationCenter::Status(shown), NotificationStatus::Delivered);

    NotificationCenter::CancelDisplayed(scheduled);
    NotificationCenter::CancelScheduled(shown);
    EXPECT_EQ(NotificationCenter::Status(scheduled), NotificationStatus::Scheduled);
    EXPECT_EQ(NotificationCenter::Status(shown), NotificationStatus::Delivered);

    NotificationCenter::CancelScheduled(scheduled);
    NotificationCenter::CancelDisplayed(shown);
    // Twice the 60 s delay, so a cancelled notification whose wait was still running would have
    // appeared by now.
    Seconds(120);
    EXPECT_EQ(NotificationCenter::Status(scheduled), NotificationStatus::Unknown) << "a cancelled one never shows";
    EXPECT_EQ(NotificationCenter::Status(shown), NotificationStatus::Unknown);
    EXPECT_TRUE(NotificationCenter::Tray().empty());
}

// Respond fails while the notification is only scheduled, and that failed try must leave no last
// response behind.
TEST_F(NotificationCenterTest, only_a_shown_notification_can_open_the_game_and_it_stays_the_last_one) {
    const int scheduled = NotificationCenter::SendNotification(In(60s), "c1");
    EXPECT_FALSE(NotificationCenter::Respond(scheduled));
    EXPECT_FALSE(NotificationCenter::GetLastRespondedNotification());
    Seconds(61);
    ASSERT_TRUE(NotificationCenter::Respond(scheduled));
    // Taking the notification out of the tray after the response must not lose the response: its
    // id and channel are still read below.
    NotificationCenter::CancelDisplayed(scheduled);
    const auto last = NotificationCenter::GetLastRespondedNotification();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->id, scheduled);
    EXPECT_EQ(last->channel, "c1");
}

// Id 0 marks the refusal, and the refused send must not create the channel. Registering "c1" again
// replaces its entry, so the count stays at 1 while the name changes.
TEST_F(NotificationCenterTest, a_channel_that_is_not_registered_takes_no_notification) {
    EXPECT_EQ(NotificationCenter::SendNotification(In(60s), "nobody"), 0);
    EXPECT_EQ(NotificationCenter::ChannelCount(), 1u);
    NotificationCenter::RegisterChannel({"c1", "renamed", "d", platform::NotificationImportance::Low});
    EXPECT_EQ(NotificationCenter::ChannelCount(), 1u);
    EXPECT_EQ(NotificationCenter::FindChannel("c1")->name, "renamed");
}

// The channel is registered again so that a missing channel cannot be the reason for the empty
// tray. The 20 s go well past the 10 s the old notification had left.
TEST_F(NotificationCenterTest, a_reset_keeps_a_pending_notification_of_the_last_run_away) {
    NotificationCenter::SendNotification(In(10s), "c1");
    NotificationCenter::Reset();
    NotificationCenter::RegisterChannel({"c1", "Android_c1", "", platform::NotificationImportance::High});
    Seconds(20);
    EXPECT_TRUE(NotificationCenter::Tray().empty());
}

// The first block lets the wait end while its object lives; the second destroys the object with
// the wait still running.
TEST_F(NotificationCenterTest, a_notification_comes_due_only_while_its_object_lives_and_makes_none_after_it_is_gone) {
    const auto schedule = [this] {
        NotificationCenter::RegisterChannel({"c1", "Android_c1", "", platform::NotificationImportance::High});
        return NotificationCenter::SendNotification(In(10s), "c1");
    };
    {
        NotificationCenter owned;
        const int id = schedule();
        Seconds(11);
        EXPECT_EQ(NotificationCenter::Status(id), NotificationStatus::Delivered) << "the live object shows it";
    }
    unsigned gone = 0;
    {
        NotificationCenter owned;
        // Read while the object still exists, to be compared with the generation of the next one.
        gone = owned.Generation();
        schedule();
    }
    // Runs past the 10 s delay with no object declared here, the moment when a late wait could
    // bring one into being.
    Seconds(11);
    NotificationCenter next;
    // Were gone 5, next must be 6; a spare object built by the late wait would have taken 6 and
    // pushed next to 7.
    EXPECT_EQ(next.Generation(), gone + 1) << "the late wait built no spare object in between";
    EXPECT_TRUE(NotificationCenter::Tray().empty());
}

}  // namespace
