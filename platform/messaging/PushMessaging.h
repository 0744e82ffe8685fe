// The desktop stand-in for the push-messaging service: a registration token
// for this install, topic subscriptions and the messages received. Its events
// and the ends of its tasks come on the main thread in a later frame.
//
// Settings:
//   "push.mode"             "embedded" (default): the token is the install's
//                           own id, made once and kept in the data folder's
//                           "push_install.json"; subscriptions are taken at once
//   "push.service_url"      "http": the install's id is POSTed as
//                           {"install_id"} to <url>/register, whose answer
//                           {"token"} is the token, and each subscription is
//                           POSTed as {"token", "topic"} to <url>/subscribe
//   "push.timeout_seconds"  HTTP mode, default 30
//
// Messages come to this device through Deliver, in-process in both modes.
// The token and the install's id are never written to the log.
//
// One object per run, built and owned by the start-up, holds what the stand-in
// knows; the static operations are its doors.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ServiceObject.h"
#include "engine/runtime/Task.h"
#include "platform/messaging/MessagingError.h"
#include "platform/messaging/PushMessage.h"

namespace engine {
class HttpClient;
}

namespace platform {

class PushMessaging : public engine::ServiceObject<PushMessaging> {
public:
    PushMessaging();
    ~PushMessaging();

    static constexpr const char* kModeKey = "push.mode";
    static constexpr const char* kServiceUrlKey = "push.service_url";
    static constexpr const char* kTimeoutKey = "push.timeout_seconds";
    static constexpr const char* kInstallFileName = "push_install.json";
    // A token is a few hundred characters; so is the service's answer.
    static constexpr std::size_t kMaxTokenLength = 1024;
    static constexpr std::size_t kMaxAnswerBytes = 4 * 1024;

    using TokenListener = std::function<void(const std::string& token)>;
    using MessageListener = std::function<void(const PushMessage& message)>;

    static void AddTokenListener(TokenListener listener);
    static void AddMessageListener(MessageListener listener);

    // Turned on, the service makes this run's token and raises the token event
    // with it (once per run). Needs a live engine: throws std::logic_error.
    static void SetTokenRegistrationOnInitEnabled(bool enabled);
    static bool TokenRegistrationOnInitEnabled();

    // Ends when the device is registered for the topic; fails with a
    // MessagingException (a bad topic name, no token, the service refused or
    // could not be reached) or MessagingCanceled (the service was reset).
    // Needs a live engine.
    static engine::Task<void> SubscribeAsync(std::string topic);
    static std::vector<std::string> Topics();

    // A message sent to this device: the message event comes in the next frame.
    static void Deliver(PushMessage message);

    // This run's token once the event was raised.
    static std::optional<std::string> Token();
    static int TokenEvents();
    static std::filesystem::path InstallFile();
    // The client HTTP mode posts through; null means engine::HttpClient::Shared().
    static void UseHttpClient(engine::HttpClient* client);
    // A fresh run: no listeners, no token, no topics.
    static void Reset();

    // What one object holds; only the stand-in's own file looks inside.
    struct Data;
    static Data& Held();

private:
    std::unique_ptr<Data> data_;
};

}  // namespace platform
