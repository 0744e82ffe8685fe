/*
 * Sends each log line to stderr, then to the log file, then to the registered sinks, all held in
 * one shared state. The level threshold applies to stderr alone; the file and the sinks get every
 * line. Over-long lines are shortened first, for all three. Colour tags are rendered or removed
 * for stderr and removed for the file, while sinks receive them as written. The file's size is
 * counted as lines are added, and reaching the limit rotates it.
 */
#include "engine/base/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/base/ColourTags.h"

namespace engine {
namespace {

struct LogState {
    std::ofstream file;
    std::filesystem::path path;
    LogFileLimits limits;
    std::uintmax_t bytes = 0;
    LogLevel stderrLevel = LogLevel::Info;
    // A terminal shows the lines' colour tags as colours; a pipe gets plain text.
    bool stderrIsTerminal = ::isatty(STDERR_FILENO) == 1;
    // Ordered by id, so sinks run in the order they were added.
    std::map<int, LogSink> sinks;
    int nextId = 1;
};

// Built on first use, so logging works even from the constructors of other static objects.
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

std::filesystem::path Numbered(const std::filesystem::path& file, int n) {
    return file.string() + "." + std::to_string(n);
}

// "<name>" becomes "<name>.1", "<name>.1" becomes "<name>.2" and so on; the oldest goes.
void Rotate(LogState& s) {
    s.file.close();
    // Errors are ignored here because numbered files that do not exist yet are normal.
    std::error_code ec;
    // `keep` includes the live file. With 3, ".2" is removed, ".1" becomes ".2" and the live file
    // becomes ".1"; with 1 or less the live file is simply deleted.
    const int kept = std::max(0, s.limits.keep - 1);
    std::filesystem::remove(Numbered(s.path, std::max(1, kept)), ec);
    for (int n = kept - 1; n >= 1; --n) std::filesystem::rename(Numbered(s.path, n), Numbered(s.path, n + 1), ec);
    if (kept >= 1) {
        std::filesystem::rename(s.path, Numbered(s.path, 1), ec);
    } else {
        std::filesystem::remove(s.path, ec);
    }
    s.file.open(s.path, std::ios::app);
    s.bytes = 0;
}

// A line longer than the cap keeps its head, cut at a character boundary, and
// says how much was left out.
std::string_view Capped(std::string_view text, std::string& storage) {
    // The result points into either `text` or `storage`, so both must outlive it. Bytes of the
    // form 10xxxxxx continue a UTF-8 character, and the cut steps back over them to the
    // character's first byte.
    if (text.size() <= kMaxLogLineBytes) return text;
    std::size_t cut = kMaxLogLineBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    storage.assign(text.substr(0, cut));
    storage += "... (" + std::to_string(text.size() - cut) + " more bytes)";
    return storage;
}

}  // namespace

void Log(LogLevel level, std::string_view whole) {
    auto& s = State();
    std::string storage;
    const std::string_view text = Capped(whole, storage);
    if (level >= s.stderrLevel) {
        const std::string shown = RenderColourTags(text, s.stderrIsTerminal);
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(shown.size()), shown.data());
    }
    if (s.file.is_open()) {
        const std::string line = RenderColourTags(text, false);
        s.file << '[' << LevelName(level) << "] " << line << '\n';
        // Flushed per line, so the last lines are in the file even if the process dies.
        s.file.flush();
        // The 4 covers the brackets, the space and the newline: "[info] hello" counts 5 + 4 + 4 =
        // 13 bytes.
        s.bytes += line.size() + std::strlen(LevelName(level)) + 4;
        if (s.bytes >= s.limits.maxBytes) Rotate(s);
    }
    // A sink may remove itself while it runs: walk a copy.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(level, text);
}

// An empty path turns file logging off and counts as success. Otherwise the result tells whether
// the file is open.
bool SetLogFile(const std::filesystem::path& file, LogFileLimits limits) {
    auto& s = State();
    s.file.close();
    s.path = file;
    s.limits = limits;
    s.bytes = 0;
    if (file.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    s.file.open(file, std::ios::app);
    // Opening appends to what an earlier run left, so counting starts from the existing size, and
    // a file already at its limit rotates at once.
    const auto size = std::filesystem::file_size(file, ec);
    s.bytes = ec ? 0 : size;
    if (s.file.is_open() && s.bytes >= s.limits.maxBytes) Rotate(s);
    return s.file.is_open();
}

void SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

int AddLogSink(LogSink sink) {
    auto& s = State();
    // Ids count up and are not handed out again after removal, so an old id cannot remove a newer
    // sink.
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveLogSink(int id) { State().sinks.erase(id); }

}  // namespace engine
