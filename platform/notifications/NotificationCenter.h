// The desktop stand-in for the device's notification service, in-process:
// channels, notifications shown at once or scheduled for a local time, and a
// tray of the shown ones. A scheduled notification is shown once the engine's
// clock has run from the call to its fire time, so the virtual clock of the
// tests moves it like any wait. Showing one writes its channel and title to
// the log. The player opening the game through a shown notification is
// Respond(id); it stays the last responded notification of the run until
// another one opens the game.
//
// One object per run, built and owned by the start-up, holds what the stand-in
// knows; the static operations are its doors.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ServiceObject.h"
#include "engine/base/WallClock.h"

namespace platform {

// The service's levels; High is its level 4.
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    // Unset: shown at once.
    std::optional<engine::WallClock::TimePoint> fireTime;
    // Handed back when the notification opens the game.
    std::string intentData;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

struct RespondedNotification {
    int id = 0;
    std::string channel;
    std::string intentData;
};

class NotificationCenter : public engine::ServiceObject<NotificationCenter> {
public:
    NotificationCenter();
    ~NotificationCenter();

    // A channel of an id already registered takes the new name, description and importance.
    static void RegisterChannel(const NotificationChannel& channel);
    static const NotificationChannel* FindChannel(std::string_view id);
    static std::size_t ChannelCount();

    // The notification's id, counting from 1; 0 (and an error line) when the
    // channel is not registered. A fire time in the future needs a live engine
    // to come due.
    static int SendNotification(const Notification& notification, const std::string& channelId);
    static NotificationStatus Status(int id);
    // A scheduled notification is dropped; any other is left as it is.
    static void CancelScheduled(int id);
    // A shown notification leaves the tray; any other is left as it is.
    static void CancelDisplayed(int id);

    // The player taps a shown notification: it becomes the last responded one.
    // False when no shown notification has that id.
    static bool Respond(int id);
    static std::optional<RespondedNotification> GetLastRespondedNotification();

    // The shown notifications in the order they were shown.
    static std::vector<int> Tray();
    static const Notification* Find(int id);
    static std::string ChannelOf(int id);

    // A fresh run: no channels, nothing scheduled or shown; a notification
    // still waiting to come due from an earlier run stays away.
    static void Reset();

    // What one object holds; only the stand-in's own file looks inside.
    struct Data;
    static Data& Held();

private:
    std::unique_ptr<Data> data_;
};

}  // namespace platform
