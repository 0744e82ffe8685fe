// One message of the push-messaging service as the game receives it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct PushNotificationPart {
    std::string title;
    std::string body;
    // Set when the notification carries Android parameters.
    std::optional<std::string> androidChannelId;
};

struct PushMessage {
    // The sender id; may be empty.
    std::string from;
    std::optional<PushNotificationPart> notification;
    std::string link;
    // Key-value pairs in the order the sender gave them.
    std::vector<std::pair<std::string, std::string>> data;
};

}  // namespace platform
