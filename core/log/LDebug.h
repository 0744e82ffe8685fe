// Titled log lines of the service wrappers, marked with the colour tags the
// console renders, behind one switch.
#pragma once

#include <string_view>

class LDebug {
public:
    // On from the start; while false nothing is written.
    static inline bool Open = true;

    // As Log with an empty title.
    static void Log(std::string_view text);
    // "<color=00FF2FF>" + title + ":</color> " + text at information level.
    static void Log(std::string_view title, std::string_view text);
    // The same line at error level.
    static void LogError(std::string_view title, std::string_view text);
    // "<color=FFF700>" + title + ":</color> " + text at warning level.
    static void LogWarning(std::string_view title, std::string_view text);
};
