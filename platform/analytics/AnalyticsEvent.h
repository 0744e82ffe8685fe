// An analytics event: a name and its parameters in the order they were given.
#pragma once

#include <string>
#include <vector>

#include "platform/analytics/AnalyticsParameter.h"

namespace platform {

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace platform
