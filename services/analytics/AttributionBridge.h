// Where the analytics facade hands reports meant for the attribution SDK: ad
// revenue and plain attribution events. The attribution wrapper fills these
// when it starts; while a hook is empty its reports go nowhere.
#pragma once

#include <functional>
#include <string_view>

#include "services/analytics/AdRevenueReport.h"

class AttributionBridge {
public:
    static inline std::function<void(const AdRevenueReport&)> adRevenue;
    static inline std::function<void(std::string_view eventName)> sendEvent;

    static void ReportAdRevenue(const AdRevenueReport& report) {
        if (adRevenue) adRevenue(report);
    }
    static void SendEvent(std::string_view eventName) {
        if (sendEvent) sendEvent(eventName);
    }
};
