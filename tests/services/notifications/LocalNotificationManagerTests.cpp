// The reminder of a trip to the background on the virtual clock: scheduled a
// minute ahead on a channel of its own, cancelled on a return in time, left
// in the tray after it fired, and a game opened through it counted once.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/base/WallClock.h"
#include "engine/runtime/Application.h"
#include "platform/notifications/NotificationCenter.h"
#include "services/notifications/LocalNotificationCommon.h"
#include "services/notifications/LocalNotificationManager.h"
#include "tests/services/ServicesRun.h"
#include "tests/services/analytics/AnalyticsRun.h"

namespace {

using platform::NotificationCenter;
using platform::NotificationStatus;

class LocalNotificationManagerTest : public test::ServicesRun {
protected:
    LocalNotificationManagerTest() {
        // Notifications, channels and the paused state are static and outlive a test, so they are
        // reset before and after each one. The channel counts below rely on starting at zero.
        NotificationCenter::Reset();
        engine::Application::Reset();
        // The wall clock follows the virtual one, from a fixed moment.
        engine::WallClock::SetForTesting([this] {
            const auto elapsed = std::chrono::duration<double>(engine_->Time().RealtimeSinceStartup());
            return kStart + std::chrono::duration_cast<std::chrono::microseconds>(elapsed);
        });
        IStaticDelegate::_statics().push_back(std::make_unique<test::RecordingStatic>(calls));
    }
    ~LocalNotificationManagerTest() override {
        // The clock function holds this fixture and reads engine_. It is taken out here, before
        // the base class and its members are destroyed.
        engine::WallClock::SetForTesting({});
        engine::Application::Reset();
        NotificationCenter::Reset();
    }

    LocalNotificationManager& Manager() {
        auto* manager = LocalNotificationManager::Instance();
        Frames(1);  // its first frame gives it the platform
        return *manager;
    }
    // Reports the change and lets one frame pass, after which the tests read the manager's fields
    // and the event counts.
    void Away(bool paused) {
        engine::Application::ReportPaused(paused);
        Frames(1);
    }
    // Steps of a tenth of a second: Seconds(58) makes 580 frames. Adding 0.5 rounds to the nearest
    // frame, so a product just under a whole number does not lose one.
    void Seconds(double seconds) { engine_->StepFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
    // Wraps the event name as the delegate records it. The name must match letter for letter,
    // including the spelling "Nofification".
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), "LogEvent(" + event + ")"));
    }
    // Gives 0 for an empty text or one that does not start with a number, since from_chars leaves
    // id untouched when it fails.
    static int IdOf(const std::string& text) {
        int id = 0;
        std::from_chars(text.data(), text.data() + text.size(), id);
        return id;
    }

    // The 123,456 microseconds past the whole second give the clock a fraction that is not zero.
    static constexpr engine::WallClock::TimePoint kStart{std::chrono::microseconds{1'710'000'000'123'456}};
    std::vector<std::string> calls;
};

TEST_F(LocalNotificationManagerTest, a_return_within_the_minute_cancels_the_reminder_before_it_shows) {
    auto& manager = Manager();
    Away(true);
    // A copy, because the manager empties this field on the return, as checked further down.
    const std::string id = manager.nowBackgroundNotificationIdentifier;
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Count("LocalNofification_Scheduled"), 1);
    EXPECT_EQ(NotificationCenter::Status(IdOf(id)), NotificationStatus::Scheduled);
    const auto* channel = NotificationCenter::FindChannel(NotificationCenter::ChannelOf(IdOf(id)));
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->name, "Android_" + channel->id);
    EXPECT_EQ(channel->description, "Generic notifications");
    EXPECT_EQ(channel->importance, platform::NotificationImportance::High);

    // Fifty seconds leave a margin below the minute, so the return comes while the reminder is
    // still only scheduled.
    Seconds(50);
    Away(false);
    EXPECT_EQ(Count("LocalNofification_Cancel"), 1);
    EXPECT_TRUE(manager.nowBackgroundNotificationIdentifier.empty());
    EXPECT_TRUE(manager.scheduledNotificationInfo.empty());
    // Runs well past the moment the reminder was due. An empty tray before that would only show
    // that it had not fired yet.
    Seconds(120);
    EXPECT_TRUE(NotificationCenter::Tray().empty()) << "no notification is shown";
    EXPECT_EQ(Count("LocalNofification_InvokeApp"), 0);
}

TEST_F(LocalNotificationManagerTest, a_reminder_that_fired_stays_in_the_tray_and_its_cancel_is_still_counted) {
    auto& manager = Manager();
    Away(true);
    const int id = IdOf(manager.nowBackgroundNotificationIdentifier);
    // The two waits, 58 and then 62 seconds, lie on either side of the minute, so together they
    // pin down when the reminder appears.
    Seconds(58);
    EXPECT_TRUE(NotificationCenter::Tray().empty()) << "a minute ahead, not sooner";
    Seconds(62);
    EXPECT_EQ(NotificationCenter::Tray(), std::vector<int>{id});
    const auto* shown = NotificationCenter::Find(id);
    ASSERT_TRUE(shown);
    // Which entry is used is left open, so any will do, but title and text have to come from the
    // same one.
    const auto& general = LocalNotificationCommon::gamePushData();
    EXPECT_TRUE(std::any_of(general.begin(), general.end(),
                            [&](const auto& entry) { return entry.title == shown->title && entry.content == shown->text; }))
        << "one entry of the general list";

    // Coming back after the reminder has fired still records the cancel event, yet the
    // notification stays delivered and is not taken from the tray.
    Away(false);
    EXPECT_EQ(Count("LocalNofification_Cancel"), 1);
    EXPECT_EQ(NotificationCenter::Status(id), NotificationStatus::Delivered);
    EXPECT_EQ(Count("LocalNofification_InvokeApp"), 0);
}

TEST_F(LocalNotificationManagerTest, opening_the_game_through_the_reminder_is_counted_once_and_clears_it) {
    auto& manager = Manager();
    Away(true);
    const std::string id = manager.nowBackgroundNotificationIdentifier;
    Seconds(70);
    // Answering comes after 70 seconds, when the reminder has fired, and before the return, so the
    // manager finds the response when the game resumes.
    ASSERT_TRUE(NotificationCenter::Respond(IdOf(id)));
    Away(false);
    EXPECT_EQ(Count("LocalNofification_InvokeApp"), 1);
    EXPECT_EQ(NotificationCenter::Status(IdOf(id)), NotificationStatus::Unknown) << "gone from the tray";
    EXPECT_EQ(manager.lastRespondedNotificationInfo, std::vector<std::string>{id});

    // A second short trip without a new response. It adds one scheduled and one cancelled event,
    // which makes two of each, while the count of openings stays at 1.
    Away(true);
    Seconds(5);
    Away(false);
    EXPECT_EQ(Count("LocalNofification_InvokeApp"), 1) << "the same last notification is not counted again";
    EXPECT_EQ(Count("LocalNofification_Scheduled"), 2);
    EXPECT_EQ(Count("LocalNofification_Cancel"), 2);
}

TEST_F(LocalNotificationManagerTest, going_away_before_the_first_frame_schedules_nothing_but_is_counted) {
    // Uses Instance() directly, because Manager() would pass the frame that this test has to do
    // without.
    auto* manager = LocalNotificationManager::Instance();
    engine::Application::ReportPaused(true);
    Frames(1);
    EXPECT_FALSE(manager->platformNotification == nullptr) << "it has its platform after that frame";
    // The event is recorded although there is neither an identifier nor a channel, so it counts
    // the trips and not the notifications made.
    EXPECT_EQ(Count("LocalNofification_Scheduled"), 1);
    EXPECT_TRUE(manager->nowBackgroundNotificationIdentifier.empty());
    EXPECT_EQ(NotificationCenter::ChannelCount(), 0u);
    // With an empty identifier there is nothing to cancel, so the return records no cancel event,
    // unlike the one after a normal trip.
    Away(false);
    EXPECT_EQ(Count("LocalNofification_Cancel"), 0);
}

TEST_F(LocalNotificationManagerTest, every_reminder_has_a_channel_of_its_own) {
    auto& manager = Manager();
    std::set<std::string> channels;
    for (int trip = 0; trip < 3; ++trip) {
        Away(true);
        // Read while the game is away, because the return empties the identifier. The set drops
        // duplicates, so it reaches three only if all the channels differ.
        channels.insert(NotificationCenter::ChannelOf(IdOf(manager.nowBackgroundNotificationIdentifier)));
        Seconds(1);
        Away(false);
    }
    EXPECT_EQ(channels.size(), 3u);
    EXPECT_EQ(NotificationCenter::ChannelCount(), 3u) << "channels are never deleted";
}

TEST_F(LocalNotificationManagerTest, channel_ids_are_non_negative_ints_and_differ_by_time_text) {
    std::set<std::string> ids;
    for (int micro = 0; micro < 2000; ++micro) {
        char text[32];
        // The largest number is 1999 * 487 = 973513, which still fits the six digits. So each text
        // has 18 characters, and no two are the same.
        std::snprintf(text, sizeof text, "240309230000%06d", micro * 487);
        const std::string id = LocalNotificationCommon::ChannelIdOf(text);
        // Read into a wider type than int, so an id above INT_MAX fails the range check with its
        // value instead of failing to parse.
        long long value = -1;
        const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
        ASSERT_EQ(error, std::errc()) << id;
        // The number must use up the whole id, with no other characters after it.
        ASSERT_EQ(end, id.data() + id.size()) << id;
        EXPECT_GE(value, 0) << text;
        EXPECT_LE(value, INT_MAX) << text;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 2000u);
    // The same text has to give the same id again, so the difference between ids comes from the
    // text alone.
    EXPECT_EQ(LocalNotificationCommon::ChannelIdOf("240309230000000001"),
              LocalNotificationCommon::ChannelIdOf("240309230000000001"));
}

TEST_F(LocalNotificationManagerTest, the_general_list_names_the_game) {
    const auto& general = LocalNotificationCommon::gamePushData();
    // An ASSERT, since entries 3 and 6 are read by position below. They show both forms: one
    // repeats its title as the text, the other has a text of its own.
    ASSERT_EQ(general.size(), 9u);
    EXPECT_EQ(general[3].title, "You've been chosen by Vorn Tessel Bright Muse");
    EXPECT_EQ(general[3].content, general[3].title);
    EXPECT_NE(general[6].title, general[6].content);
    EXPECT_EQ(LocalNotificationCommon::taskFinishPushData().size(), 2u);
    EXPECT_EQ(LocalNotificationCommon::taskNearFinishPushData().size(), 1u);
}

}  // namespace
