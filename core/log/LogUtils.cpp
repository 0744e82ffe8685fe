// Screens' trace lines through the engine log.
#include "core/log/LogUtils.h"

#include <string>

#include "engine/base/Log.h"

namespace {

// Passes text to the engine log while EnableDebug is on. Coloured lines are wrapped in a tag here
// and go through LogUtils::Log, which tests the switch and writes at information level.
void LogColoured(std::string_view colour, std::string_view text) {
    std::string line;
    // The markup takes 23 characters with a six-digit colour: 8 + 6 + 1 + 8.
    line.reserve(text.size() + 24);
    line.append("<color=#").append(colour).append(">").append(text).append("</color>");
    LogUtils::Log(line);
}

}  // namespace

void LogUtils::Log(std::string_view text) {
    if (EnableDebug) engine::LogInfo(text);
}

void LogUtils::LogWarning(std::string_view text) {
    if (EnableDebug) engine::LogWarning(text);
}

void LogUtils::LogError(std::string_view text) {
    if (EnableDebug) engine::LogError(text);
}

void LogUtils::LogRed(std::string_view text) { LogColoured(RedColor, text); }

void LogUtils::LogGreen(std::string_view text) { LogColoured(GreenColor, text); }

void LogUtils::LogYellow(std::string_view text) { LogColoured(YellowColor, text); }
