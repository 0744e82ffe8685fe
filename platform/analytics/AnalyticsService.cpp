// The gate on the core's answer, the user state stamped on every record, and
// the choice of sink.
#include "platform/analytics/AnalyticsService.h"

#include <chrono>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/UrlForLog.h"
#include "engine/net/HttpClient.h"
#include "engine/net/PlainHttp.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Settings.h"
#include "platform/analytics/EventRecord.h"
#include "platform/analytics/HttpBatchSink.h"
#include "platform/analytics/JsonLinesSink.h"
#include "platform/appcore/AppCore.h"

namespace platform {

struct AnalyticsService::State {
    // Null until the first accepted event; SetUserId and SetUserProperty leave it null.
    std::unique_ptr<AnalyticsSink> sink;
    std::string userId;
    EventRecord::UserProperties properties;
    // Borrowed. HttpBatchSink keeps a reference to it, so it must outlive a sink made with it.
    engine::HttpClient* client = nullptr;
};

AnalyticsService::AnalyticsService() : state_(std::make_unique<State>()) {}
AnalyticsService::~AnalyticsService() = default;

AnalyticsService::State& AnalyticsService::Held() { return *Live().state_; }

namespace {

// Never returns null: HTTP mode without a collector address and an unknown mode both end at the
// file sink below.
std::unique_ptr<AnalyticsSink> MakeSink(engine::HttpClient* chosen) {
    using engine::Settings;
    const std::string mode = Settings::GetString(AnalyticsService::kModeKey, "file");
    if (mode == "http") {
        const std::string url = Settings::GetString(AnalyticsService::kCollectorUrlKey);
        if (!url.empty()) {
            const int batch = Settings::GetInt(AnalyticsService::kBatchSizeKey, 20);
            const double wait = Settings::GetDouble(AnalyticsService::kFlushSecondsKey, 10.0);
            auto& client = chosen ? *chosen : engine::HttpClient::Shared();
            engine::LogInfo("Analytics: posting batches to " + engine::UrlForLog(url));
            engine::WarnOnceIfPlainHttp(AnalyticsService::kCollectorUrlKey, url);
            // The test comes before the cast because a negative setting such as -1 would turn into
            // a huge std::size_t that the queue could never reach; 0 and below become 1.
            return std::make_unique<HttpBatchSink>(url, client, batch > 0 ? static_cast<std::size_t>(batch) : 1,
                                                   wait);
        }
        engine::LogError(std::string("Analytics: HTTP mode without ") + AnalyticsService::kCollectorUrlKey +
                         "; writing events to the file instead");
    } else if (mode != "file") {
        engine::LogError("Analytics: unknown mode \"" + mode + "\"; writing events to the file");
    }
    return std::make_unique<JsonLinesSink>(AnalyticsService::EventFile());
}


std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// The gate comes first, so a dropped event neither makes a sink nor reads the settings. The record
// takes the user id and properties as they stand now; changing them later does not touch records
// already queued.
bool AnalyticsService::LogEvent(const AnalyticsEvent& event) {
    if (!AppCore::IsAvailable()) return false;
    auto& s = Held();
    // The settings are read only here, so a change of mode or batch size waits until Reset has
    // removed the sink.
    if (!s.sink) s.sink = MakeSink(s.client);
    s.sink->Write(EventRecord::Make(event, s.userId, s.properties, NowMs()));
    return true;
}

bool AnalyticsService::SetUserId(const std::string& userId) {
    if (!AppCore::IsAvailable()) return false;
    Held().userId = userId;
    return true;
}

bool AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    if (!AppCore::IsAvailable()) return false;
    auto& props = Held().properties;
    // A linear search keeps names unique and in order of first use: setting "tier" to "gold" and
    // then "silver" leaves one entry, "silver", in its old place.
    for (auto& [key, old] : props) {
        if (key == name) {
            old = value;
            return true;
        }
    }
    props.emplace_back(name, value);
    return true;
}

// Needs no gate of its own, since a sink exists only after an accepted event.
void AnalyticsService::Flush() {
    if (Held().sink) Held().sink->Flush();
}

void AnalyticsService::UseHttpClient(engine::HttpClient* client) { Held().client = client; }

std::filesystem::path AnalyticsService::EventFile() { return engine::DataDir::Get() / kEventFileName; }

void AnalyticsService::Reset() {
    auto& s = Held();
    // Destroying an HTTP sink aborts its request and discards the records still queued.
    s.sink.reset();
    s.userId.clear();
    s.properties.clear();
    s.client = nullptr;
}

}  // namespace platform
