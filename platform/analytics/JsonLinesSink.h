// The embedded default: every record appended as one JSON line to a file,
// flushed line by line so a crash loses at most the line being written.
#pragma once

#include <filesystem>
#include <fstream>

#include "platform/analytics/AnalyticsSink.h"

namespace platform {

class JsonLinesSink : public AnalyticsSink {
public:
    explicit JsonLinesSink(std::filesystem::path file);

    void Write(nlohmann::ordered_json record) override;

private:
    std::filesystem::path file_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace platform
