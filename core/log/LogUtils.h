// Plain and coloured trace lines of the screens, behind one switch.
#pragma once

#include <string_view>

class LogUtils {
public:
    // On from the start; while false nothing is written, coloured lines included.
    static inline bool EnableDebug = true;

    static constexpr std::string_view RedColor = "E50000";
    static constexpr std::string_view GreenColor = "1BA614";
    static constexpr std::string_view YellowColor = "FFFF00";

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // Log of "<color=#" + colour + ">" + text + "</color>".
    static void LogRed(std::string_view text);
    static void LogGreen(std::string_view text);
    static void LogYellow(std::string_view text);
};
