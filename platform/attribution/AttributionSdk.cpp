// The start and its answer, the install file, and the counters. Deliveries
// check the object's generation and the listener when they arrive, so a
// listener forgotten, an object reset or gone in the meantime gets nothing.
#include "platform/attribution/AttributionSdk.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/UrlForLog.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Wait.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Settings.h"

namespace platform {
namespace {

// All the SDK remembers during a run. It is a plain value with defaults, so Reset can clear it
// with one assignment and a new field is covered without further code.
struct SdkState {
    bool debug = false;
    bool initialized = false;
    int starts = 0;
    // Never logged.
    std::string devKey;
    std::string appId;
    // Neither listener is owned. An owner must call ForgetListener before destroying one, or a
    // later delivery would call a dead object. Null means that nobody is told.
    ConversionDataListener* listener = nullptr;
    InviteLinkListener* inviteListener = nullptr;
    AttributionConsent consent;
    std::string inviteTemplateId;
    // The transparent comparator lets EventCount search with a string_view without building a
    // string.
    std::map<std::string, int, std::less<>> events;
    int adRevenues = 0;
    engine::HttpClient* client = nullptr;
};

}  // namespace

// Adds no fields, which lets the free helpers work on the base and lets Reset assign only the base
// without missing anything.
struct AttributionSdk::Data : SdkState {};

namespace {

SdkState& State() { return AttributionSdk::Held(); }
unsigned LiveGeneration() { return AttributionSdk::Live().Generation(); }

}  // namespace

AttributionSdk::AttributionSdk() : data_(std::make_unique<Data>()) {}
AttributionSdk::~AttributionSdk() = default;

AttributionSdk::Data& AttributionSdk::Held() { return *Live().data_; }

namespace {

// Texts from callers may hold invalid UTF-8; it is replaced here, since the default handler would
// throw.
std::string Dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json ValuesJson(const AttributionSdk::Values& values) {
    // Starting from an object makes empty values come out as {} and not null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}

std::string UtcNowText() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    char fraction[8];
    // The milliseconds are padded to three digits: 7 gives ".007", where an unpadded ".7" would
    // read as 700.
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(ms));
    return std::string(text) + fraction;
}

struct Install {
    bool firstLaunch = false;
    std::string installTime;
};

// The first start ever writes the install file; every later one reads it.
Install ReadOrWriteInstall() {
    const auto file = AttributionSdk::InstallFile();
    std::error_code ec;
    Install install;
    // Existence alone decides the first launch: a damaged file still counts as a later start, only
    // with an empty install time.
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        // Parsing without exceptions yields a discarded value on bad input, which fails the
        // is_object test and ends in the warning.
        const auto parsed = nlohmann::json::parse(in, nullptr, false);
        if (parsed.is_object() && parsed.contains("install_time") && parsed["install_time"].is_string()) {
            install.installTime = parsed["install_time"].get<std::string>();
        } else {
            engine::LogWarning("Attribution: " + file.string() + " cannot be read; the install time is unknown");
        }
        return install;
    }
    install.firstLaunch = true;
    install.installTime = UtcNowText();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Dump({{"install_time", install.installTime}});
    if (!out) engine::LogWarning("Attribution: cannot write " + file.string() + "; the next start counts as first");
    return install;
}

// Only "http" asks a server. An unknown mode is logged and treated as embedded, so the game still
// gets an answer.
bool HttpMode() {
    const std::string mode = engine::Settings::GetString(AttributionSdk::kModeKey, "embedded");
    if (mode == "http") return true;
    if (mode != "embedded") engine::LogError("Attribution: unknown mode \"" + mode + "\"; answering organic data");
    return false;
}

// ---- deliveries ----

// A delivery of an object gone makes no object of its own.
void DeliverConversion(unsigned generation, bool success, const std::string& text) {
    if (!AttributionSdk::IsLive(generation)) return;
    // State is fetched only after the generation check, because reaching it goes through the live
    // object. The listener is looked up now and not when the answer was requested, so one
    // forgotten in between is not called.
    auto& s = State();
    if (!s.listener) return;
    if (success) {
        s.listener->onConversionDataSuccess(text);
    } else {
        s.listener->onConversionDataFail(text);
    }
}

// The text is taken by value because the coroutine outlives the call; a reference to the caller's
// temporary would dangle after the wait.
engine::Task<void> DeliverNextFrame(unsigned generation, bool success, std::string text) {
    co_await engine::NextFrame();
    DeliverConversion(generation, success, text);
}

void DeliverInvite(unsigned generation, InviteLinkListener* listener, bool success, const std::string& text) {
    if (!AttributionSdk::IsLive(generation)) return;
    auto& s = State();
    // The pointer is compared before it is used, so a forgotten listener is never dereferenced. A
    // newer request with another listener also silences the older one's answer, while two requests
    // from the same listener are both answered.
    if (!listener || s.inviteListener != listener) return;
    if (success) {
        listener->onInviteLinkGenerated(text);
    } else {
        listener->onInviteLinkGeneratedFailure(text);
    }
}

engine::Task<void> DeliverInviteNextFrame(unsigned generation, InviteLinkListener* listener, bool success,
                                          std::string text) {
    co_await engine::NextFrame();
    DeliverInvite(generation, listener, success, text);
}

// ---- the two ways to the conversion data ----

std::string OrganicData(const Install& install) {
    nlohmann::ordered_json data;
    data["af_status"] = "Organic";
    data["af_message"] = "organic install";
    data["is_first_launch"] = install.firstLaunch;
    data["install_time"] = install.installTime;
    return Dump(data);
}

// Posts the install facts and the consent to the configured server and passes the outcome to the
// conversion listener. The answer's body is handed on as it came, without being parsed.
void AskServer(const Install& install) {
    auto& s = State();
    const unsigned generation = LiveGeneration();
    const std::string url = engine::Settings::GetString(AttributionSdk::kUrlKey);
    // Both gaps are reported through the next frame, so the listener is not called from inside
    // StartSDK. If the address and the key are both missing, the address is the one named.
    if (url.empty() || s.devKey.empty()) {
        const std::string why = url.empty() ? std::string("HTTP mode without ") + AttributionSdk::kUrlKey
                                            : std::string("no developer key");
        engine::LogError("Attribution: " + why + "; no conversion data");
        DeliverNextFrame(generation, false, why);
        return;
    }
    nlohmann::ordered_json body;
    body["app_id"] = s.appId;
    body["is_first_launch"] = install.firstLaunch;
    body["install_time"] = install.installTime;
    // Consent is copied into the request here, so SetConsentData has to come before the first
    // StartSDK to be part of it.
    body["consent"] = {{"gdpr_applies", s.consent.gdprApplies},
                       {"data_usage", s.consent.dataUsage},
                       {"ad_personalization", s.consent.adPersonalization}};
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}, {AttributionSdk::kKeyHeader, s.devKey}};
    request.body = Dump(body);
    request.timeoutSeconds = engine::Settings::GetDouble(AttributionSdk::kTimeoutKey, 30.0);
    request.maxBodyBytes = AttributionSdk::kMaxAnswerBytes;
    engine::LogInfo("Attribution: asking " + engine::UrlForLog(url) + " for the conversion data");
    auto& client = s.client ? *s.client : engine::HttpClient::Shared();
    // The callback captures only the generation number and no reference to the state, which may be
    // gone or reset by the time the answer arrives.
    client.Send(std::move(request), [generation](const engine::HttpResponse& response) {
        // DeliverConversion checks this as well; checking here also keeps an outdated failure out
        // of the log.
        if (!AttributionSdk::IsLive(generation)) return;
        if (!response.Ok()) {
            engine::LogWarning("Attribution: no conversion data: " + response.error);
            DeliverConversion(generation, false, response.error);
        } else {
            DeliverConversion(generation, true, response.body);
        }
    });
}

// Percent-encodes byte by byte, leaving letters, digits and - _ . ~ alone. A slash, byte 0x2F,
// becomes %2F from its high half 2 and low half 15; a two-byte UTF-8 character becomes two such
// groups.
std::string Escaped(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: a negative char is not valid input for isalnum and would index
    // outside the hex digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

void AttributionSdk::SetIsDebug(bool on) { State().debug = on; }

void AttributionSdk::InitSDK(std::string devKey, std::string appId, ConversionDataListener* listener) {
    auto& s = State();
    // The first call wins. A second one changes nothing, so its key and its listener are ignored
    // until Reset.
    if (s.initialized) {
        engine::LogWarning("Attribution: already initialised");
        return;
    }
    s.initialized = true;
    s.devKey = std::move(devKey);
    s.appId = std::move(appId);
    s.listener = listener;
    engine::LogInfo(std::string("Attribution: initialised") + (s.devKey.empty() ? " without a developer key" : ""));
}

void AttributionSdk::SetConsentData(const AttributionConsent& consent) { State().consent = consent; }

// Needs InitSDK first. The first start settles the install data and asks for conversion data once,
// by server or embedded answer; in embedded mode the listener hears in a later frame.
void AttributionSdk::StartSDK() {
    auto& s = State();
    if (!s.initialized) {
        engine::LogError("Attribution: started before it was initialised; nothing happens");
        return;
    }
    // Later starts are counted but do not read the install file or request conversion data again.
    // A start refused above is not counted.
    if (++s.starts > 1) {
        engine::LogInfo("Attribution: started again with new consent data");
        return;
    }
    const Install install = ReadOrWriteInstall();
    if (HttpMode()) {
        AskServer(install);
    } else {
        DeliverNextFrame(LiveGeneration(), true, OrganicData(install));
    }
}

void AttributionSdk::SetAppInviteOneLinkID(std::string templateId) { State().inviteTemplateId = std::move(templateId); }

void AttributionSdk::SendEvent(const std::string& eventName, const Values& eventValues) {
    // A new name starts at zero, so its first event makes the count 1. Events are counted and
    // logged here, not sent.
    ++State().events[eventName];
    std::string line = "Attribution event: " + eventName;
    if (!eventValues.empty()) {
        line += ' ';
        line += Dump(ValuesJson(eventValues));
    }
    engine::LogInfo(line);
}

void AttributionSdk::LogAdRevenue(const std::string& monetizationNetwork, int mediationNetwork, double revenue,
                                  const std::string& currency, const Values& additionalParameters) {
    ++State().adRevenues;
    nlohmann::ordered_json report;
    report["network"] = monetizationNetwork;
    report["mediation"] = mediationNetwork;
    report["revenue"] = revenue;
    report["currency"] = currency;
    report["parameters"] = ValuesJson(additionalParameters);
    engine::LogInfo("Attribution ad revenue: " + Dump(report));
}

void AttributionSdk::GenerateUserInviteLink(const Values& parameters, InviteLinkListener* listener) {
    auto& s = State();
    // Stored before the template check, because the failure answer also has to match the current
    // listener to be delivered.
    s.inviteListener = listener;
    if (s.inviteTemplateId.empty()) {
        DeliverInviteNextFrame(LiveGeneration(), listener, false, "no invite-link template id");
        return;
    }
    std::string link = "https://go.invalid/" + Escaped(s.inviteTemplateId);
    // The first parameter follows '?', the others '&'. Template "T1" with a = "x y" and b = "1"
    // ends in /T1?a=x%20y&b=1.
    char separator = '?';
    for (const auto& [key, value] : parameters) {
        link += separator + Escaped(key) + "=" + Escaped(value);
        separator = '&';
    }
    DeliverInviteNextFrame(LiveGeneration(), listener, true, link);
}

void AttributionSdk::ForgetListener(const ConversionDataListener* listener) {
    // Clears only a matching pointer, so an old listener going away late does not unhook its
    // successor.
    if (State().listener == listener) State().listener = nullptr;
}

void AttributionSdk::ForgetListener(const InviteLinkListener* listener) {
    // A link answer still waiting for its frame is dropped too, since DeliverInvite finds a
    // different listener.
    if (State().inviteListener == listener) State().inviteListener = nullptr;
}

void AttributionSdk::LogCallback(std::string_view method, std::string_view text) {
    engine::LogInfo("Attribution: " + std::string(method) + ": " + std::string(text));
}

bool AttributionSdk::IsDebug() { return State().debug; }
bool AttributionSdk::IsInitialized() { return State().initialized; }
bool AttributionSdk::IsStarted() { return State().starts > 0; }
int AttributionSdk::StartCount() { return State().starts; }
const AttributionConsent& AttributionSdk::Consent() { return State().consent; }
const std::string& AttributionSdk::InviteTemplateId() { return State().inviteTemplateId; }

int AttributionSdk::EventCount(std::string_view eventName) {
    const auto& events = State().events;
    // Uses find and not operator[], so asking about an unknown event adds no zero entry.
    const auto it = events.find(eventName);
    return it == events.end() ? 0 : it->second;
}

int AttributionSdk::AdRevenueCount() { return State().adRevenues; }

std::filesystem::path AttributionSdk::InstallFile() { return engine::DataDir::Get() / kInstallFileName; }

// Read when the request is built, so it must be set before the first StartSDK; null selects the
// shared client.
void AttributionSdk::UseHttpClient(engine::HttpClient* client) { State().client = client; }

void AttributionSdk::Reset() {
    State() = SdkState{};
    // The new generation turns away answers still pending from before the reset. The install file
    // is left in place, so the next start is not a first launch if that file exists.
    Live().NewGeneration();
}

}  // namespace platform
