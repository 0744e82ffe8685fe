// The desktop stand-in for the analytics service. Events, the user id and user
// properties are accepted only once the service core has answered its
// dependency check with "available"; before that, and after any other answer,
// they are dropped and the calls answer false.
//
// Settings:
//   "analytics.mode"            "file" (default): one JSON line per event in
//                               the data folder's "analytics_events.jsonl";
//                               "http": batched POSTs to the collector
//   "analytics.collector_url"   the collector's address (HTTP mode)
//   "analytics.batch_size"      events per POST, default 20
//   "analytics.flush_seconds"   longest wait of a queued event, default 10
// The sink is chosen from the settings at the first accepted call.
//
// One object per run, built and owned by the start-up, holds the sink, the
// user id and the properties; the static operations are its doors.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/ServiceObject.h"
#include "platform/analytics/AnalyticsEvent.h"

namespace engine {
class HttpClient;
}

namespace platform {

class AnalyticsService : public engine::ServiceObject<AnalyticsService> {
public:
    AnalyticsService();
    ~AnalyticsService();

    static constexpr const char* kModeKey = "analytics.mode";
    static constexpr const char* kCollectorUrlKey = "analytics.collector_url";
    static constexpr const char* kBatchSizeKey = "analytics.batch_size";
    static constexpr const char* kFlushSecondsKey = "analytics.flush_seconds";
    static constexpr const char* kEventFileName = "analytics_events.jsonl";

    static bool LogEvent(const AnalyticsEvent& event);
    static bool SetUserId(const std::string& userId);
    // Later events carry the property; setting a key again replaces its value.
    static bool SetUserProperty(const std::string& name, const std::string& value);

    // HTTP mode: posts what is queued now. Nothing in file mode.
    static void Flush();

    // The client HTTP mode posts through; null means engine::HttpClient::Shared().
    // Takes effect when the sink is next made.
    static void UseHttpClient(engine::HttpClient* client);

    // The file of the embedded default.
    static std::filesystem::path EventFile();

    // Forgets the sink, the user id and the properties (a fresh run).
    static void Reset();

private:
    struct State;
    static State& Held();
    std::unique_ptr<State> state_;
};

}  // namespace platform
