// The tags are written exactly as the console expects them, odd seven-digit colour included.
#include "core/log/LDebug.h"

#include <string>

#include "engine/base/Log.h"

namespace {

// Joins tag, title, closing tag and text into one line and hands it to the engine log at the level
// of the method called. Errors share the title tag; warnings have their own.
constexpr std::string_view kTitleTag = "<color=00FF2FF>";
constexpr std::string_view kWarningTag = "<color=FFF700>";
constexpr std::string_view kClose = ":</color> ";

std::string Line(std::string_view tag, std::string_view title, std::string_view text) {
    std::string line;
    // The exact sum of the four parts, so the appends never reallocate.
    line.reserve(tag.size() + title.size() + kClose.size() + text.size());
    line.append(tag).append(title).append(kClose).append(text);
    return line;
}

}  // namespace

void LDebug::Log(std::string_view text) { Log("", text); }

void LDebug::Log(std::string_view title, std::string_view text) {
    // Open is tested first, so no line is built while it is off.
    if (Open) engine::LogInfo(Line(kTitleTag, title, text));
}

void LDebug::LogError(std::string_view title, std::string_view text) {
    if (Open) engine::LogError(Line(kTitleTag, title, text));
}

void LDebug::LogWarning(std::string_view title, std::string_view text) {
    if (Open) engine::LogWarning(Line(kWarningTag, title, text));
}
