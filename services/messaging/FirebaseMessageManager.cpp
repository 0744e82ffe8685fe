// The hooks, the upload and its answer, the message log lines and the
// topic registration's outcome.
#include "services/messaging/FirebaseMessageManager.h"

#include <exception>

#include "core/log/LDebug.h"
#include "core/net/TarnNetworkManager.h"
#include "engine/base/Log.h"
#include "engine/runtime/Wait.h"
#include "engine/storage/Settings.h"
#include "platform/messaging/MessagingError.h"
#include "platform/messaging/PushMessaging.h"
#include "services/analytics/StaticModule.h"
#include "services/messaging/FirebaseToken.h"

// The live object's hooks, made once per run.
bool& Hooked() { return FirebaseMessageManager::Live().hooked_; }

namespace {

using Pavane::Quillet::Util::TarnNetworkManager;
using platform::PushMessaging;


engine::WaitAwaiter Finished(engine::Task<void> task) {
    return engine::WaitUntil([task] { return task.IsDone(); });
}

// The continuation on the main thread once the task has ended.
engine::Task<void> LogWhenDone(engine::Task<void> task, std::string operation) {
    co_await Finished(task);
    FirebaseMessageManager::LogTaskCompletion(task, operation);
}

void OnUploadAnswer(const FirebaseMessageManager::TokenCallBack& callBack, bool isError, const std::string& text) {
    LDebug::Log("PostFirebaseUserToken response:" + text);
    if (isError) {
        engine::LogError("PostFirebaseUserToken fetch video reward error");
        return;
    }
    std::string error;
    const auto answer = FirebaseTokenCallBack::FromJson(text, error);
    if (!answer) {
        engine::LogError("[Exception]PostFirebaseUserToken ex:" + error);
        return;
    }
    if (callBack) callBack(answer->success);
}

}  // namespace

void FirebaseMessageManager::Init() {
    if (Hooked()) return;
    try {
        PushMessaging::AddTokenListener(&FirebaseMessageManager::OnTokenReceived);
        PushMessaging::AddMessageListener(&FirebaseMessageManager::OnMessageReceived);
        Hooked() = true;
        PushMessaging::SetTokenRegistrationOnInitEnabled(true);
        LogWhenDone(PushMessaging::SubscribeAsync(kTopic), "SubscribeAsync");
        LDebug::Log("FirebaseMessageManager Init。。。。。。。");
    } catch (const std::exception& e) {
        engine::LogError(std::string("[Exception]FirebaseMessagManager Init ex:") + e.what());
    }
}

void FirebaseMessageManager::OnTokenReceived(const std::string& token) {
    LDebug::Log("Received a registration token");
    PostFirebaseUserToken(token);
}

void FirebaseMessageManager::PostFirebaseUserToken(const std::string& userToken, TokenCallBack callBack) {
    const std::string url = TokenUploadUrl();
    if (url.empty()) {
        engine::LogError(std::string("PostFirebaseUserToken: no game server address (") +
                         TarnNetworkManager::kServerSetting + "); the token is not uploaded");
        return;
    }
    auto* network = TarnNetworkManager::Instance();
    if (network == nullptr) {
        engine::LogError("PostFirebaseUserToken: no HTTP component; the token is not uploaded");
        return;
    }
    network->Post(url, FirebaseToken{userToken}.ToJson(),
                  [callBack = std::move(callBack)](bool isError, const std::string& text) {
                      OnUploadAnswer(callBack, isError, text);
                  });
}

void FirebaseMessageManager::OnMessageReceived(const platform::PushMessage& message) {
    engine::LogInfo("Received a new message from: " + message.from);
    if (message.notification) {
        LDebug::Log("title: " + message.notification->title);
        LDebug::Log("body: " + message.notification->body);
        if (message.notification->androidChannelId) {
            LDebug::Log("android channel_id: " + *message.notification->androidChannelId);
        }
        StaticModule::Network_ReceiveTUISONG();
    }
    if (!message.from.empty()) LDebug::Log("from: " + message.from);
    if (!message.link.empty()) LDebug::Log("link: " + message.link);
    if (!message.data.empty()) {
        std::string text;
        for (const auto& [key, value] : message.data) text += "item key:" + key + ",value:" + value + ";";
        LDebug::Log("Count:" + std::to_string(message.data.size()) + ",data:" + text);
    }
}

bool FirebaseMessageManager::LogTaskCompletion(const engine::Task<void>& task, const std::string& operation) {
    if (!task.IsDone()) return false;
    try {
        task.Result();
    } catch (const platform::MessagingCanceled&) {
        LDebug::Log(operation + " canceled.");
        return false;
    } catch (const platform::MessagingException& e) {
        LDebug::Log(operation + " encounted an error.");
        LDebug::Log(std::string("Error.") + platform::MessagingErrorName(e.Code()) + ": " + e.what());
        return false;
    } catch (const std::exception& e) {
        LDebug::Log(operation + " encounted an error.");
        LDebug::Log(std::string("Error.: ") + e.what());
        return false;
    }
    LDebug::Log(operation + " completed");
    return true;
}

std::string FirebaseMessageManager::TokenUploadUrl() {
    std::string base = engine::Settings::GetString(TarnNetworkManager::kServerSetting);
    if (base.empty()) return base;
    if (base.back() != '/') base += '/';
    return base + kTokenPath;
}

void FirebaseMessageManager::Reset() { Renew(); }
