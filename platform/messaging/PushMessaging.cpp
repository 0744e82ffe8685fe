// The install's id, the token of the run in both modes, subscriptions and
// message delivery. Deliveries and waits check the object's generation, so a
// service reset in the meantime raises nothing, and one gone is not made again.
#include "platform/messaging/PushMessaging.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/UrlForLog.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Wait.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Settings.h"

namespace platform {
namespace {

enum class Registration { Off, Waiting, Done, Failed };

struct ServiceState {
    std::vector<PushMessaging::TokenListener> tokenListeners;
    std::vector<PushMessaging::MessageListener> messageListeners;
    bool registrationEnabled = false;
    Registration registration = Registration::Off;
    // Never logged.
    std::optional<std::string> token;
    int tokenEvents = 0;
    std::vector<std::string> topics;
    engine::HttpClient* client = nullptr;
};

}  // namespace

struct PushMessaging::Data : ServiceState {};

namespace {

ServiceState& State() { return PushMessaging::Held(); }
unsigned LiveGeneration() { return PushMessaging::Live().Generation(); }

}  // namespace

PushMessaging::PushMessaging() : data_(std::make_unique<Data>()) {}
PushMessaging::~PushMessaging() = default;

PushMessaging::Data& PushMessaging::Held() { return *Live().data_; }

namespace {

engine::HttpClient& Client() {
    auto* client = State().client;
    return client ? *client : engine::HttpClient::Shared();
}

void RequireEngine(const char* what) {
    if (engine::Engine::TryGet() == nullptr)
        throw std::logic_error(std::string("push messaging: ") + what + " needs a running engine");
}

bool HttpMode() {
    const std::string mode = engine::Settings::GetString(PushMessaging::kModeKey, "embedded");
    if (mode == "http") return true;
    if (mode != "embedded") engine::LogError("Push messaging: unknown mode \"" + mode + "\"; working in-process");
    return false;
}

std::string ServiceUrl(const char* path) {
    std::string url = engine::Settings::GetString(PushMessaging::kServiceUrlKey);
    if (url.empty()) return url;
    if (url.back() == '/') url.pop_back();
    return url + path;
}

// Tokens and install ids: letters, digits and the few marks real tokens carry.
bool PlausibleToken(const std::string& text) {
    if (text.empty() || text.size() > PushMessaging::kMaxTokenLength) return false;
    return std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '-' || c == '_' || c == ':' || c == '.';
    });
}

// The service's own topic names: 1 to 900 of these characters.
bool PlausibleTopic(const std::string& topic) {
    if (topic.empty() || topic.size() > 900) return false;
    return std::all_of(topic.begin(), topic.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~' || c == '%';
    });
}

std::string NewInstallId() {
    std::random_device device;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 8; ++i) {
        const unsigned value = device();
        for (int shift = 28; shift >= 0; shift -= 4) id += hex[(value >> shift) & 15];
    }
    return id;
}

// The install's id: read from the data folder, made and kept there the first time.
std::string InstallId() {
    const auto file = PushMessaging::InstallFile();
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        const auto parsed = nlohmann::json::parse(in, nullptr, false);
        if (parsed.is_object() && parsed.contains("install_id") && parsed["install_id"].is_string() &&
            PlausibleToken(parsed["install_id"].get<std::string>())) {
            return parsed["install_id"].get<std::string>();
        }
        engine::LogWarning("Push messaging: " + file.string() + " cannot be read; this install gets a new id");
    }
    const std::string id = NewInstallId();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"install_id", id}}.dump();
        if (!out) engine::LogWarning("Push messaging: cannot write " + file.string() + "; the id lasts for this run");
    }
    // The player's own folder; nobody else needs to read it.
    ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
    return id;
}

void RaiseToken(unsigned generation, const std::string& token) {
    if (!PushMessaging::IsLive(generation)) return;
    auto& s = State();
    s.token = token;
    s.registration = Registration::Done;
    ++s.tokenEvents;
    engine::LogInfo("Push messaging: registration token ready");
    const auto listeners = s.tokenListeners;
    for (const auto& listener : listeners) {
        if (listener) listener(token);
    }
}

void FailRegistration(unsigned generation, const std::string& why) {
    if (!PushMessaging::IsLive(generation)) return;
    auto& s = State();
    s.registration = Registration::Failed;
    engine::LogWarning("Push messaging: no registration token: " + why);
}

engine::Task<void> RaiseTokenNextFrame(unsigned generation, std::string token) {
    co_await engine::NextFrame();
    RaiseToken(generation, token);
}

// Both calls of the service: a JSON body, the configured time-out, and an
// answer taken no larger than any answer of the service can be.
engine::HttpRequest PostTo(const std::string& url, const nlohmann::json& body) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = body.dump();
    request.timeoutSeconds = engine::Settings::GetDouble(PushMessaging::kTimeoutKey, 30.0);
    request.maxBodyBytes = PushMessaging::kMaxAnswerBytes;
    return request;
}

// The service's answer {"token"}, or why it is none.
std::optional<std::string> TokenOfAnswer(const engine::HttpResponse& response, std::string& why) {
    if (!response.Ok()) {
        why = response.error;
        return std::nullopt;
    }
    const auto answer = nlohmann::json::parse(response.body, nullptr, false);
    if (!answer.is_object() || !answer.contains("token") || !answer["token"].is_string() ||
        !PlausibleToken(answer["token"].get<std::string>())) {
        why = "the answer holds no token";
        return std::nullopt;
    }
    return answer["token"].get<std::string>();
}

void Register() {
    auto& s = State();
    s.registration = Registration::Waiting;
    const unsigned generation = LiveGeneration();
    const std::string installId = InstallId();
    if (!HttpMode()) {
        RaiseTokenNextFrame(generation, installId);
        return;
    }
    const std::string url = ServiceUrl("/register");
    if (url.empty()) {
        FailRegistration(generation, std::string("HTTP mode without ") + PushMessaging::kServiceUrlKey);
        return;
    }
    engine::LogInfo("Push messaging: registering with " + engine::UrlForLog(url));
    Client().Send(PostTo(url, nlohmann::json{{"install_id", installId}}),
                  [generation](const engine::HttpResponse& response) {
                      std::string why;
                      if (const auto token = TokenOfAnswer(response, why)) {
                          RaiseToken(generation, *token);
                      } else {
                          FailRegistration(generation, why);
                      }
                  });
}

engine::Task<void> RaiseMessageNextFrame(unsigned generation, PushMessage message) {
    co_await engine::NextFrame();
    if (!PushMessaging::IsLive(generation)) co_return;
    const auto listeners = State().messageListeners;
    for (const auto& listener : listeners) {
        if (listener) listener(message);
    }
}

void AddTopic(const std::string& topic) {
    auto& topics = State().topics;
    if (std::find(topics.begin(), topics.end(), topic) == topics.end()) topics.push_back(topic);
}

struct Answer {
    std::optional<engine::HttpResponse> response;
};

// Waits built outside the coroutines: their predicates must not live in a coroutine frame.
// They ask every frame, so they ask after the object without ever making one.
engine::WaitAwaiter RegistrationEnded(unsigned generation) {
    return engine::WaitUntil([generation] {
        return !PushMessaging::IsLive(generation) || State().registration != Registration::Waiting;
    });
}

engine::WaitAwaiter Arrival(std::shared_ptr<Answer> answer, unsigned generation) {
    return engine::WaitUntil(
        [answer, generation] { return answer->response.has_value() || !PushMessaging::IsLive(generation); });
}

engine::Task<void> FailedTask(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return;
}

void Send(engine::HttpRequest request, std::shared_ptr<Answer> answer) {
    Client().Send(std::move(request), [answer](const engine::HttpResponse& response) { answer->response = response; });
}

// The subscription over HTTP, once the token is known.
engine::Task<void> SubscribeOverHttp(unsigned generation, std::string topic) {
    co_await RegistrationEnded(generation);
    if (!PushMessaging::IsLive(generation)) throw MessagingCanceled("the service was reset");
    if (!State().token) throw MessagingException(MessagingErrorCode::NoToken, "this install has no registration token");
    const std::string url = ServiceUrl("/subscribe");
    if (url.empty()) {
        throw MessagingException(MessagingErrorCode::Internal,
                                 std::string("HTTP mode without ") + PushMessaging::kServiceUrlKey);
    }
    const auto answer = std::make_shared<Answer>();
    Send(PostTo(url, nlohmann::json{{"token", *State().token}, {"topic", topic}}), answer);
    co_await Arrival(answer, generation);
    if (!PushMessaging::IsLive(generation)) throw MessagingCanceled("the service was reset");
    const engine::HttpResponse& response = *answer->response;
    if (response.status >= 400 && response.status < 500) {
        throw MessagingException(MessagingErrorCode::InvalidArgument, "the service refused the subscription");
    }
    if (!response.Ok()) throw MessagingException(MessagingErrorCode::ServerUnavailable, response.error);
    AddTopic(topic);
}

engine::Task<void> SubscribeInProcess(unsigned generation, std::string topic) {
    co_await engine::NextFrame();
    if (!PushMessaging::IsLive(generation)) throw MessagingCanceled("the service was reset");
    AddTopic(topic);
}

}  // namespace

void PushMessaging::AddTokenListener(TokenListener listener) { State().tokenListeners.push_back(std::move(listener)); }

void PushMessaging::AddMessageListener(MessageListener listener) {
    State().messageListeners.push_back(std::move(listener));
}

void PushMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    RequireEngine("token registration");
    auto& s = State();
    s.registrationEnabled = enabled;
    if (enabled && s.registration == Registration::Off) Register();
}

bool PushMessaging::TokenRegistrationOnInitEnabled() { return State().registrationEnabled; }

engine::Task<void> PushMessaging::SubscribeAsync(std::string topic) {
    RequireEngine("a subscription");
    if (!PlausibleTopic(topic)) {
        return FailedTask(std::make_exception_ptr(
            MessagingException(MessagingErrorCode::InvalidArgument, "\"" + topic + "\" is no topic name")));
    }
    if (!HttpMode()) return SubscribeInProcess(LiveGeneration(), std::move(topic));
    if (State().registration == Registration::Off) {
        return FailedTask(
            std::make_exception_ptr(MessagingException(MessagingErrorCode::NoToken, "token registration is off")));
    }
    return SubscribeOverHttp(LiveGeneration(), std::move(topic));
}

std::vector<std::string> PushMessaging::Topics() { return State().topics; }

void PushMessaging::Deliver(PushMessage message) {
    RequireEngine("a message");
    RaiseMessageNextFrame(LiveGeneration(), std::move(message));
}

std::optional<std::string> PushMessaging::Token() { return State().token; }
int PushMessaging::TokenEvents() { return State().tokenEvents; }
std::filesystem::path PushMessaging::InstallFile() { return engine::DataDir::Get() / kInstallFileName; }
void PushMessaging::UseHttpClient(engine::HttpClient* client) { State().client = client; }

void PushMessaging::Reset() {
    State() = ServiceState{};
    Live().NewGeneration();
}

}  // namespace platform
