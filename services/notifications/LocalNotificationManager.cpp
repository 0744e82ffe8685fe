// Which reminder to send, scheduling and cancelling it, and a game opened
// through a notification.
#include "services/notifications/LocalNotificationManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/log/LDebug.h"
#include "core/profile/LocalPlayer.h"
#include "engine/base/Random.h"
#include "services/analytics/StaticModule.h"
#include "services/notifications/LocalNotificationAndroid.h"
#include "services/notifications/LocalNotificationCommon.h"

namespace {

using Pavane::Quillet::Model::LocalPlayer;
using Pavane::Quillet::Util::DateTime;

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Gives text such as "2024-03-05 07:08:09" for the log; fractions of a second are dropped.
std::string DateTimeText(DateTime moment) {
    using namespace std::chrono;
    const auto day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss time{moment - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// A completed mission wins over a nearly completed one, and without a player the general list is
// used. Each of the three lists holds at least one text, which BackgroundLogic needs for its
// random index.
const std::vector<LocalNotificationData>& ReminderList() {
    auto* player = LocalPlayer::Instance();
    if (player && player->HaveMissionCompleted()) return LocalNotificationCommon::taskFinishPushData();
    if (player && player->HaveMissionNearCompleted()) return LocalNotificationCommon::taskNearFinishPushData();
    return LocalNotificationCommon::gamePushData();
}

}  // namespace

// Written out because a unique_ptr member cannot be copied. The platform stays null, so sending
// from the copy returns nothing until OnStart has run on it.
LocalNotificationManager::LocalNotificationManager(const LocalNotificationManager& other)
    : Singleton(other),
      scheduledNotificationInfo(other.scheduledNotificationInfo),
      lastRespondedNotificationInfo(other.lastRespondedNotificationInfo),
      nowBackgroundNotificationIdentifier(other.nowBackgroundNotificationIdentifier) {}

void LocalNotificationManager::OnStart() { platformNotification = std::make_unique<LocalNotificationAndroid>(); }

// Pause and resume are a pair: the pause schedules one reminder and remembers its id, the resume
// uses that id to cancel it.
void LocalNotificationManager::OnApplicationPause(bool paused) {
    const std::string now = DateTimeText(Pavane::Quillet::Util::LocalNow());
    if (paused) {
        LDebug::Log("暂停 time:" + now);
        BackgroundLogic();
    } else {
        LDebug::Log("运行 time:" + now);
        ComeBackLogic();
    }
}

std::optional<std::string> LocalNotificationManager::SendNotification(const std::string& title,
                                                                      const std::string& bodyText) {
    // The fire time is the present moment, so the notification is due at once.
    return SendNotification(title, bodyText, Pavane::Quillet::Util::LocalNow());
}

std::optional<std::string> LocalNotificationManager::SendNotification(const std::string& title,
                                                                      const std::string& bodyText,
                                                                      DateTime dateTime) {
    // No value means there is no platform. A platform that could not schedule answers with empty
    // text instead, so a caller has to tell both from a real id.
    if (!platformNotification) return std::nullopt;
    return platformNotification->SendNotification(LocalNotificationCommon::GenerateChannelID(), title, bodyText,
                                                  dateTime);
}

void LocalNotificationManager::BackgroundLogic() {
    const auto& list = ReminderList();
    // The index needs Range to leave out its upper end: for the nine general texts the arguments
    // are 0 and 9, and list[9] would be past the end.
    const auto& entry = list[static_cast<std::size_t>(engine::Random::Cosmetics().Range(0, static_cast<int>(list.size())))];
    // A pause at 10:00:00 schedules for 10:01:00. A missing platform and a failed send both end up
    // as an empty id here.
    const std::string id =
        SendNotification(entry.title, entry.content,
                         Pavane::Quillet::Util::LocalNow() + std::chrono::minutes(kReminderMinutes))
            .value_or(std::string());
    StaticModule::LocalNofificationScheduled();
    LDebug::Log("SendNotification identifier:" + id);
    // Stored even when empty, so the next return does not try to cancel the reminder of an earlier
    // pause.
    nowBackgroundNotificationIdentifier = id;
    if (!id.empty() && !Contains(scheduledNotificationInfo, id)) scheduledNotificationInfo.push_back(id);
}

void LocalNotificationManager::ComeBackLogic() {
    // Clearing the id makes a second resume without a pause in between skip the cancelling. The
    // check for an opened notification runs either way.
    if (!nowBackgroundNotificationIdentifier.empty()) {
        CancelScheduledNotification(nowBackgroundNotificationIdentifier);
        nowBackgroundNotificationIdentifier.clear();
    }
    CheckLastNotification();
}

void LocalNotificationManager::CancelScheduledNotification(const std::string& identifier) {
    // Only ids on this manager's list are handled, so cancelling one twice is counted once.
    if (!Contains(scheduledNotificationInfo, identifier)) return;
    // The Android platform ignores a reminder that has already fired; its id still leaves the list
    // below.
    if (platformNotification) platformNotification->CancelScheduledNotification(identifier);
    std::erase(scheduledNotificationInfo, identifier);
    StaticModule::LocalNofificationCancel();
}

void LocalNotificationManager::CheckLastNotification() {
    if (!platformNotification) return;
    std::string identifier, data;
    if (!platformNotification->GetLastRespondedNotification(identifier, data)) return;
    LDebug::Log("CheckLastNotification identifier:" + identifier + ",data:" + data);
    // The platform can report the same notification at every resume. This list lets one id be
    // counted and removed from the tray only once.
    if (Contains(lastRespondedNotificationInfo, identifier)) return;
    StaticModule::LocalNofificationInvokeApp();
    platformNotification->CancelNotification(identifier);
    lastRespondedNotificationInfo.push_back(identifier);
}
