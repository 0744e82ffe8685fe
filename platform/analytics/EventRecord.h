// The stored and sent form of one event, shared by the file and the collector:
//   {"time_ms": 1767000000000, "event": "Level_Up",
//    "params": [{"name": "level", "type": "int", "value": 40}],
//    "user_id": "u1", "user_properties": {"tier": "gold"}}
// "type" is "string", "int" or "double"; "user_id" and "user_properties" are
// left out while unset. Parameters keep their order.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsEvent.h"

namespace platform {

class EventRecord {
public:
    using UserProperties = std::vector<std::pair<std::string, std::string>>;

    static nlohmann::ordered_json Make(const AnalyticsEvent& event, const std::string& userId,
                                       const UserProperties& userProperties, std::int64_t timeMs);
    // The parameters of a record read back; a malformed entry is skipped.
    static std::vector<AnalyticsParameter> Parameters(const nlohmann::ordered_json& record);
};

}  // namespace platform
