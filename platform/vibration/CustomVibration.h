// The vibrator. A desktop has none, so this stand-in keeps a record of every
// pulse the game asks for and logs it; tests and the debug log read the record.
#pragma once

#include <cstdint>
#include <vector>

class CustomVibration {
public:
    struct Pulse {
        enum class Kind { Default, Length, Pattern };
        Kind kind = Kind::Default;
        std::int64_t milliseconds = 0;       // Length
        std::vector<std::int64_t> pattern;   // Pattern: off/on lengths in milliseconds
        int repeat = -1;                     // Pattern: index to repeat from, -1 once
    };

    // The device's default handheld pulse.
    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    // The stand-in counts as a vibrator.
    static bool HasVibrator();
    static void Cancel();
    // Whether the game runs on a phone player; never on the desktop.
    static bool IsOnMobile();

    // ---- the record ----
    static const std::vector<Pulse>& Pulses();
    static int CancelCount();
    // Set by the first call of any operation above.
    static bool IsInitialised();
    // Forgets the record and the set-up (tests).
    static void Reset();

private:
    static void EnsureInitialised();
};
