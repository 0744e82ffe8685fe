// Channels, the notifications by id, their coming due on the engine's clock,
// and the tray.
#include "platform/notifications/NotificationCenter.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Wait.h"

namespace platform {
namespace {

struct Entry {
    Notification notification;
    std::string channel;
    NotificationStatus status = NotificationStatus::Scheduled;
};

struct CenterState {
    std::map<std::string, NotificationChannel, std::less<>> channels;
    std::map<int, Entry> notifications;
    std::vector<int> tray;
    std::optional<RespondedNotification> lastResponded;
    int nextId = 1;
};

}  // namespace

struct NotificationCenter::Data : CenterState {};

namespace {

CenterState& State() { return NotificationCenter::Held(); }

}  // namespace

NotificationCenter::NotificationCenter() : data_(std::make_unique<Data>()) {}
NotificationCenter::~NotificationCenter() = default;

NotificationCenter::Data& NotificationCenter::Held() { return *Live().data_; }

namespace {

void Show(int id) {
    auto& s = State();
    auto it = s.notifications.find(id);
    if (it == s.notifications.end() || it->second.status != NotificationStatus::Scheduled) return;
    it->second.status = NotificationStatus::Delivered;
    s.tray.push_back(id);
    engine::LogInfo("Notification " + std::to_string(id) + " shown on channel " + it->second.channel + ": " +
                    it->second.notification.title);
}

// Shown only by the object that scheduled it, not reset since: a wait that
// outlives its object shows nothing and makes no object of its own.
engine::Task<void> ShowWhenDue(unsigned generation, int id, double seconds) {
    co_await engine::WaitForRealSeconds(seconds);
    if (NotificationCenter::IsLive(generation)) Show(id);
}

}  // namespace

void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    State().channels[channel.id] = channel;
}

const NotificationChannel* NotificationCenter::FindChannel(std::string_view id) {
    const auto& channels = State().channels;
    const auto it = channels.find(id);
    return it == channels.end() ? nullptr : &it->second;
}

std::size_t NotificationCenter::ChannelCount() { return State().channels.size(); }

int NotificationCenter::SendNotification(const Notification& notification, const std::string& channelId) {
    auto& s = State();
    if (!FindChannel(channelId)) {
        engine::LogError("Notifications: no channel \"" + channelId + "\"; the notification is dropped");
        return 0;
    }
    const int id = s.nextId++;
    s.notifications[id] = Entry{notification, channelId, NotificationStatus::Scheduled};
    double seconds = 0;
    if (notification.fireTime) {
        const auto ahead = *notification.fireTime - engine::WallClock::LocalNow();
        seconds = std::max(0.0, std::chrono::duration<double>(ahead).count());
    }
    if (seconds <= 0) {
        Show(id);
    } else if (engine::Engine::TryGet() == nullptr) {
        engine::LogWarning("Notifications: no engine; notification " + std::to_string(id) + " never comes due");
    } else {
        ShowWhenDue(Live().Generation(), id, seconds);
    }
    return id;
}

NotificationStatus NotificationCenter::Status(int id) {
    const auto& notifications = State().notifications;
    const auto it = notifications.find(id);
    return it == notifications.end() ? NotificationStatus::Unknown : it->second.status;
}

void NotificationCenter::CancelScheduled(int id) {
    auto& notifications = State().notifications;
    const auto it = notifications.find(id);
    if (it != notifications.end() && it->second.status == NotificationStatus::Scheduled) notifications.erase(it);
}

void NotificationCenter::CancelDisplayed(int id) {
    auto& s = State();
    const auto it = s.notifications.find(id);
    if (it == s.notifications.end() || it->second.status != NotificationStatus::Delivered) return;
    s.notifications.erase(it);
    std::erase(s.tray, id);
}

bool NotificationCenter::Respond(int id) {
    auto& s = State();
    const auto it = s.notifications.find(id);
    if (it == s.notifications.end() || it->second.status != NotificationStatus::Delivered) return false;
    s.lastResponded = RespondedNotification{id, it->second.channel, it->second.notification.intentData};
    return true;
}

std::optional<RespondedNotification> NotificationCenter::GetLastRespondedNotification() {
    return State().lastResponded;
}

std::vector<int> NotificationCenter::Tray() { return State().tray; }

const Notification* NotificationCenter::Find(int id) {
    const auto& notifications = State().notifications;
    const auto it = notifications.find(id);
    return it == notifications.end() ? nullptr : &it->second.notification;
}

std::string NotificationCenter::ChannelOf(int id) {
    const auto& notifications = State().notifications;
    const auto it = notifications.find(id);
    return it == notifications.end() ? std::string() : it->second.channel;
}

void NotificationCenter::Reset() {
    State() = CenterState{};
    Live().NewGeneration();
}

}  // namespace platform
