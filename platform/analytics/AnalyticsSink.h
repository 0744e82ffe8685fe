// Where accepted analytics records go: a file of JSON lines or a collector.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Write(nlohmann::ordered_json record) = 0;
    // Hands on whatever is held back now.
    virtual void Flush() {}
};

}  // namespace platform
