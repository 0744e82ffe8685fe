// The desktop stand-in for the attribution SDK: initialised with the
// developer key and a conversion-data listener, started with consent data,
// and answering the install's conversion data once per run, in a later frame.
// Events and ad-revenue reports are written to the log and counted.
//
// Settings:
//   "attribution.mode"              "embedded" (default): the answer is organic
//                                   conversion data
//   "attribution.url"               "http": the start is POSTed here and the
//                                   answer body is the conversion data
//   "attribution.timeout_seconds"   HTTP mode, default 30
//
// The developer key rides only in the "authentication" header of the start
// request; it never reaches the log, a body or a file. Whether this is the
// install's first launch is kept in the data folder's
// "attribution_install.json".
//
// One object per run, built and owned by the start-up, holds what the stand-in
// knows; the static operations are its doors.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ServiceObject.h"
#include "platform/attribution/AttributionConsent.h"
#include "platform/attribution/AttributionListeners.h"

namespace engine {
class HttpClient;
}

namespace platform {

class AttributionSdk : public engine::ServiceObject<AttributionSdk> {
public:
    AttributionSdk();
    ~AttributionSdk();

    static constexpr const char* kModeKey = "attribution.mode";
    static constexpr const char* kUrlKey = "attribution.url";
    static constexpr const char* kTimeoutKey = "attribution.timeout_seconds";
    static constexpr const char* kKeyHeader = "authentication";
    static constexpr const char* kInstallFileName = "attribution_install.json";
    // Conversion data is a few hundred bytes.
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

    using Values = std::vector<std::pair<std::string, std::string>>;

    static void SetIsDebug(bool on);
    // A second call keeps the first key and listener.
    static void InitSDK(std::string devKey, std::string appId, ConversionDataListener* listener);
    static void SetConsentData(const AttributionConsent& consent);
    // Needs InitSDK and a live engine. The first start of a run asks for the
    // conversion data; later starts only take the new consent data.
    static void StartSDK();
    static void SetAppInviteOneLinkID(std::string templateId);

    static void SendEvent(const std::string& eventName, const Values& eventValues);
    static void LogAdRevenue(const std::string& monetizationNetwork, int mediationNetwork, double revenue,
                             const std::string& currency, const Values& additionalParameters);
    // Answers the listener in a later frame: a link built on the invite-link
    // template, or a failure when no template id is set.
    static void GenerateUserInviteLink(const Values& parameters, InviteLinkListener* listener);

    // The listener is going away: nothing more is delivered to it.
    static void ForgetListener(const ConversionDataListener* listener);
    static void ForgetListener(const InviteLinkListener* listener);

    // The SDK's own log line for one of its callbacks.
    static void LogCallback(std::string_view method, std::string_view text);

    // What it has been told so far.
    static bool IsDebug();
    static bool IsInitialized();
    static bool IsStarted();
    static int StartCount();
    static const AttributionConsent& Consent();
    static const std::string& InviteTemplateId();
    static int EventCount(std::string_view eventName);
    static int AdRevenueCount();

    static std::filesystem::path InstallFile();
    // The client HTTP mode posts through; null means engine::HttpClient::Shared().
    static void UseHttpClient(engine::HttpClient* client);
    // A fresh run: not initialised, nothing counted, no listeners.
    static void Reset();

    // What one object holds; only the stand-in's own file looks inside.
    struct Data;
    static Data& Held();

private:
    std::unique_ptr<Data> data_;
};

}  // namespace platform
