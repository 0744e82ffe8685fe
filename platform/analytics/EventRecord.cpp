// Events to JSON and back, with each parameter's type spelled out so a double
// that happens to be whole never reads back as an integer.
#include "platform/analytics/EventRecord.h"

namespace platform {

nlohmann::ordered_json EventRecord::Make(const AnalyticsEvent& event, const std::string& userId,
                                         const UserProperties& userProperties, std::int64_t timeMs) {
    // Created as an array so that an event without parameters stores [] and not null.
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const auto& p : event.parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = p.name;
        // The tag comes from the alternative held, not from the number's look: a double 3.0 is
        // tagged "double". A fourth type in Value would fall into the last branch and be tagged
        // "double" too.
        std::visit(
            [&entry](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) entry["type"] = "string";
                else if constexpr (std::is_same_v<V, std::int64_t>) entry["type"] = "int";
                else entry["type"] = "double";
                entry["value"] = v;
            },
            p.value);
        params.push_back(std::move(entry));
    }
    nlohmann::ordered_json record;
    record["time_ms"] = timeMs;
    record["event"] = event.name;
    record["params"] = std::move(params);
    if (!userId.empty()) record["user_id"] = userId;
    if (!userProperties.empty()) {
        nlohmann::ordered_json props = nlohmann::ordered_json::object();
        for (const auto& [key, value] : userProperties) props[key] = value;
        record["user_properties"] = std::move(props);
    }
    return record;
}

std::vector<AnalyticsParameter> EventRecord::Parameters(const nlohmann::ordered_json& record) {
    std::vector<AnalyticsParameter> out;
    auto it = record.find("params");
    // A record without a "params" array gives an empty list, the same result as an event that had
    // no parameters.
    if (it == record.end() || !it->is_array()) return out;
    for (const auto& entry : *it) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("value"))
            continue;
        const std::string name = entry["name"].get<std::string>();
        const std::string type = entry.value("type", "");
        const auto& value = entry["value"];
        // Tag and JSON type must agree. A 2.5 tagged "int" is skipped, while a 3 tagged "double"
        // is accepted and comes back as 3.0. An unknown tag matches no branch. A NaN is written to
        // text as null, so its entry is skipped when that text is parsed and read back.
        if (type == "string" && value.is_string()) out.push_back(AnalyticsParameter::Text(name, value.get<std::string>()));
        else if (type == "int" && value.is_number_integer()) out.push_back(AnalyticsParameter::Integer(name, value.get<std::int64_t>()));
        else if (type == "double" && value.is_number()) out.push_back(AnalyticsParameter::Double(name, value.get<double>()));
    }
    return out;
}

}  // namespace platform
