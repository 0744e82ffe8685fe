/*
 * Translates between the reminders' text identifiers and the notification service's int ids.
 * Sending registers the channel first and then posts to it, and the id that comes back as text is
 * what the two cancel methods take. Each cancel asks the service for the notification's status, so
 * a call that comes too late or too early does nothing.
 */
#include "services/notifications/LocalNotificationAndroid.h"

#include <charconv>
#include <optional>

#include "engine/base/Log.h"
#include "platform/notifications/NotificationCenter.h"

namespace {

using platform::NotificationCenter;
using platform::NotificationStatus;

// The whole text has to be a decimal int: "12" gives 12, while "12a", " 12", "+12" and a number
// too large for int give nothing.
std::optional<int> IdOf(const std::string& identifier) {
    int id = 0;
    const char* end = identifier.data() + identifier.size();
    const auto [last, error] = std::from_chars(identifier.data(), end, id);
    // from_chars reports success when it stops early, as at the "a" of "12a", so the end position
    // is compared too.
    if (identifier.empty() || error != std::errc() || last != end) return std::nullopt;
    return id;
}

}  // namespace

std::string LocalNotificationAndroid::SendNotification(const std::string& channelID, const std::string& title,
                                                       const std::string& bodyText,
                                                       Pavane::Quillet::Util::DateTime dateTime) {
    NotificationCenter::RegisterChannel({channelID, "Android_" + channelID, "Generic notifications",
                                         platform::NotificationImportance::High});
    platform::Notification notification;
    notification.title = title;
    notification.text = bodyText;
    notification.fireTime = std::chrono::time_point_cast<std::chrono::microseconds>(dateTime);
    const int id = NotificationCenter::SendNotification(notification, channelID);
    // An id of zero or less becomes empty text, which the manager reads as nothing scheduled.
    return id > 0 ? std::to_string(id) : std::string();
}

void LocalNotificationAndroid::CancelScheduledNotification(const std::string& identifier) {
    const auto id = IdOf(identifier);
    if (id && NotificationCenter::Status(*id) == NotificationStatus::Scheduled) NotificationCenter::CancelScheduled(*id);
}

void LocalNotificationAndroid::CancelNotification(const std::string& identifier) {
    const auto id = IdOf(identifier);
    if (id && NotificationCenter::Status(*id) == NotificationStatus::Delivered) NotificationCenter::CancelDisplayed(*id);
}

bool LocalNotificationAndroid::GetLastRespondedNotification(std::string& identifier, std::string& data) {
    // Cleared first, so a false return never leaves the caller's earlier values behind.
    identifier.clear();
    data.clear();
    const auto last = NotificationCenter::GetLastRespondedNotification();
    if (!last) return false;
    identifier = std::to_string(last->id);
    data = last->intentData;
    engine::LogInfo("GetLastRespondedNotification Id:" + identifier + ",Channel:" + last->channel + ",data:" + data);
    return true;
}
