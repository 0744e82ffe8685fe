// What the reminders need of the device's notification service.
#pragma once

#include <string>

#include "core/util/DateTime.h"

class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;

    // Registers the channel and schedules the notification at `dateTime`
    // (local time); the service's id as text.
    virtual std::string SendNotification(const std::string& channelID, const std::string& title,
                                         const std::string& bodyText, Pavane::Quillet::Util::DateTime dateTime) = 0;
    // Only while it is still scheduled; an id that is no int is ignored.
    virtual void CancelScheduledNotification(const std::string& identifier) = 0;
    // Only while it is shown; an id that is no int is ignored.
    virtual void CancelNotification(const std::string& identifier) = 0;
    // The notification the game was last opened through: false when none.
    virtual bool GetLastRespondedNotification(std::string& identifier, std::string& data) = 0;
};
