// What the analytics gate sends through once it is open: events, the user id
// and user properties. The game hands the gate the device's analytics
// service; a unit under test may hand one that records.
#pragma once

#include <string>

#include "platform/analytics/AnalyticsEvent.h"

class AnalyticsFacade {
public:
    virtual ~AnalyticsFacade() = default;

    virtual void LogEvent(const platform::AnalyticsEvent& event) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// The device's analytics service; it lives as long as the program.
AnalyticsFacade& DeviceAnalytics();
