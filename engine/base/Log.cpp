#include "engine/base/Log.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>

#include "engine/base/ColourTags.h"

namespace engine {
namespace {

struct LogState {
    std::ofstream file;
    LogLevel stderrLevel = LogLevel::Info;
    // A terminal shows the lines' colour tags as colours; a pipe gets plain text.
    bool stderrIsTerminal = ::isatty(STDERR_FILENO) == 1;
    std::map<int, LogSink> sinks;
    int nextId = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    auto& s = State();
    if (level >= s.stderrLevel) {
        const std::string shown = RenderColourTags(text, s.stderrIsTerminal);
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(shown.size()), shown.data());
    }
    if (s.file.is_open()) {
        s.file << '[' << LevelName(level) << "] " << RenderColourTags(text, false) << '\n';
        s.file.flush();
    }
    // A sink may remove itself while it runs: walk a copy.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(level, text);
}

bool SetLogFile(const std::filesystem::path& file) {
    auto& s = State();
    s.file.close();
    if (file.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    s.file.open(file, std::ios::app);
    return s.file.is_open();
}

void SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

int AddLogSink(LogSink sink) {
    auto& s = State();
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveLogSink(int id) { State().sinks.erase(id); }

}  // namespace engine
