// Push messages on the open service core: the registration token goes to the
// game server (POST <server.base_url>/user/firebaseUserToken with {"token"},
// answered {"success"}), every received message is written to the log and
// counted in analytics, and the device is registered for the topic "daily".
// Nothing in the game acts on a message beyond that. The token itself is
// never logged. One object per run, built and owned by the start-up, which
// knows whether its hooks are made; the static operations are its doors.
#pragma once

#include <functional>
#include <string>

#include "engine/base/ServiceObject.h"
#include "engine/runtime/Task.h"
#include "platform/messaging/PushMessage.h"

class FirebaseMessageManager : public engine::ServiceObject<FirebaseMessageManager> {
public:
    FirebaseMessageManager() = default;

    static constexpr const char* kTokenPath = "user/firebaseUserToken";
    static constexpr const char* kTopic = "daily";

    using TokenCallBack = std::function<void(bool success)>;

    // Hooks the token and message events, turns token registration on and
    // registers for the topic. A second call in a run hooks nothing more.
    static void Init();
    static void OnTokenReceived(const std::string& token);
    // No retry: a failed upload waits for the next token. `callBack` hears
    // the server's answer only when one that reads came.
    static void PostFirebaseUserToken(const std::string& userToken, TokenCallBack callBack = {});
    static void OnMessageReceived(const platform::PushMessage& message);
    // Logs how a finished service task ended; true only when it completed.
    static bool LogTaskCompletion(const engine::Task<void>& task, const std::string& operation);

    // The game server's base address joined with the token path; empty when
    // the base address is not set.
    static std::string TokenUploadUrl();

    // A fresh run: nothing hooked.
    static void Reset();

private:
    friend bool& Hooked();
    bool hooked_ = false;
};
