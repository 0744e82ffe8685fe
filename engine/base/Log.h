// Engine log: levelled lines to stderr and, once a file is set, to the log file
// in the data folder. Tests add a sink to read what was logged. A line's colour
// tags ("<color=#E50000>..</color>") are the console's: a terminal shows them as
// colours, the file and a piped stderr get the plain text, sinks the line as written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The longest line written; the rest of a longer one is left out, and the
// line says how many bytes were.
inline constexpr std::size_t kMaxLogLineBytes = 4096;

using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { Log(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log(LogLevel::Error, text); }

// How large the log file may grow: past `maxBytes` it becomes "<name>.1" (the
// older ones "<name>.2" ... up to `keep` files, the oldest dropped) and a new
// file starts. Checked when the file is set and after every line.
struct LogFileLimits {
    std::uintmax_t maxBytes = 4u << 20;
    int keep = 3;
};

// Appends every later line to `file` (created with its folder). An empty path stops the file.
bool SetLogFile(const std::filesystem::path& file, LogFileLimits limits = {});
// Lines below `level` are dropped from stderr (the file and the sinks get every line).
void SetStderrLevel(LogLevel level);

// Sinks see every line; the id removes the sink again.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

// Adds a sink for its lifetime: the usual way for a test to read the log.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink sink) : id_(AddLogSink(std::move(sink))) {}
    ~ScopedLogSink() { RemoveLogSink(id_); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    int id_;
};

}  // namespace engine
