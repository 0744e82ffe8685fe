// Collects the log lines written while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace storage_test {

// Registers a log sink for its own lifetime and keeps a copy of each line with its level, so tests
// can search them afterwards by text.
struct LoggedLine {
    engine::LogLevel level;
    std::string text;
};

class LogCapture {
public:
    LogCapture() : sink_([this](engine::LogLevel level, std::string_view text) {
        lines.push_back({level, std::string(text)});
    }) {}

    bool Contains(engine::LogLevel level, std::string_view part) const {
        for (const auto& line : lines) {
            if (line.level == level && line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    bool AnyContains(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<LoggedLine> lines;

private:
    // Declared after lines, so it is destroyed first: the callback writes to lines through this
    // and must stop before they go.
    engine::ScopedLogSink sink_;
};

}  // namespace storage_test
