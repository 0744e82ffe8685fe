// The reminder of the game going to the background: one notification a
// minute after the player left, from the general list at random, cancelled
// when the player comes back before it fires. A game opened through a
// notification is counted in analytics once, and that notification leaves
// the tray. The player's notification switch is not consulted.
//
// A persistent service component, made at start-up; it has its device
// platform from its first frame on, and hears the game's pause and resume.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "core/util/DateTime.h"
#include "services/notifications/ILocalNotification.h"

class LocalNotificationManager : public Pavane::Quillet::Base::Singleton<LocalNotificationManager> {
public:
    LocalNotificationManager() = default;
    // A copy has no platform of its own until its first frame.
    LocalNotificationManager(const LocalNotificationManager& other);

    static constexpr int kReminderMinutes = 1;

    // Unset until the first frame.
    std::unique_ptr<ILocalNotification> platformNotification;
    // Reminders scheduled and not yet cancelled by this manager.
    std::vector<std::string> scheduledNotificationInfo;
    // Notifications that have already opened the game in this run.
    std::vector<std::string> lastRespondedNotificationInfo;
    // The reminder of the last trip to the background.
    std::string nowBackgroundNotificationIdentifier;

    // Each with a channel of its own; the identifier, or none without a platform.
    std::optional<std::string> SendNotification(const std::string& title, const std::string& bodyText);
    std::optional<std::string> SendNotification(const std::string& title, const std::string& bodyText,
                                                Pavane::Quillet::Util::DateTime dateTime);

    void BackgroundLogic();
    void ComeBackLogic();
    void CancelScheduledNotification(const std::string& identifier);
    void CheckLastNotification();

    void OnApplicationPause(bool paused) override;

protected:
    void OnStart() override;
};
