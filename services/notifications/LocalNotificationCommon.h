// The reminders' texts, in lists by what they remind of, and the channel id
// each notification gets.
#pragma once

#include <string>
#include <vector>

#include "services/notifications/LocalNotificationData.h"

class LocalNotificationCommon {
public:
    // A daily task is done and its gift not claimed.
    static const std::vector<LocalNotificationData>& taskFinishPushData();
    // A daily task is one game away.
    static const std::vector<LocalNotificationData>& taskNearFinishPushData();
    // Kept with its placeholder unfilled; nothing picks it.
    static const std::vector<LocalNotificationData>& neverPlayGamePushData();
    // The general list.
    static const std::vector<LocalNotificationData>& gamePushData();

    // The local time now as "yyMMddHHmmssffffff", hashed, within 31 bits, in decimal.
    static std::string GenerateChannelID();
    // The hash of one time text (the part of GenerateChannelID after the clock).
    static std::string ChannelIdOf(const std::string& timeText);
};
