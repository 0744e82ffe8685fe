// Where the analytics facade hands reports meant for the attribution SDK: ad
// revenue and attribution events (with their text values, in order). The
// attribution wrapper fills these when it starts; while a hook is empty its
// reports go nowhere.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/analytics/AdRevenueReport.h"

class AttributionBridge {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    static inline std::function<void(const AdRevenueReport&)> adRevenue;
    static inline std::function<void(std::string_view eventName, const Values& values)> sendEvent;

    static void ReportAdRevenue(const AdRevenueReport& report) {
        if (adRevenue) adRevenue(report);
    }
    static void SendEvent(std::string_view eventName, const Values& values = {}) {
        if (sendEvent) sendEvent(eventName, values);
    }
};
