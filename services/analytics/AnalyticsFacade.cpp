/*
 * Passes events, the user id and user properties unchanged to the platform's static analytics
 * service, through one stateless object that is built on the first call of DeviceAnalytics and
 * shared by later callers.
 */
#include "services/analytics/AnalyticsFacade.h"

#include "platform/analytics/AnalyticsService.h"

namespace {

class Device final : public AnalyticsFacade {
public:
    void LogEvent(const platform::AnalyticsEvent& event) override { platform::AnalyticsService::LogEvent(event); }
    void SetUserId(const std::string& userId) override { platform::AnalyticsService::SetUserId(userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        platform::AnalyticsService::SetUserProperty(name, value);
    }
};

}  // namespace

AnalyticsFacade& DeviceAnalytics() {
    static Device analytics;
    return analytics;
}
