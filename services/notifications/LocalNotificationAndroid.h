// The device's notification service behind the reminders (here the desktop
// stand-in): every notification gets a channel of its own, "Android_" + id,
// "Generic notifications", importance high. No fields.
#pragma once

#include "services/notifications/ILocalNotification.h"

class LocalNotificationAndroid : public ILocalNotification {
public:
    std::string SendNotification(const std::string& channelID, const std::string& title, const std::string& bodyText,
                                 Pavane::Quillet::Util::DateTime dateTime) override;
    void CancelScheduledNotification(const std::string& identifier) override;
    void CancelNotification(const std::string& identifier) override;
    bool GetLastRespondedNotification(std::string& identifier, std::string& data) override;
};
