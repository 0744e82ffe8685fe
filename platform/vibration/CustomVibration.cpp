// Desktop vibrator stand-in: records and logs each pulse.
#include "platform/vibration/CustomVibration.h"

#include <string>

#include "engine/base/Log.h"

namespace {

struct State {
    bool initialised = false;
    std::vector<CustomVibration::Pulse> pulses;
    int cancels = 0;
};

// One state for the whole process, built on first use.
State& TheState() {
    static State state;
    return state;
}

}  // namespace

void CustomVibration::EnsureInitialised() {
    State& state = TheState();
    // Later calls stop here, so the ready line is logged once until the next Reset.
    if (state.initialised) return;
    state.initialised = true;
    engine::LogInfo("CustomVibration: desktop vibrator stand-in ready");
}

void CustomVibration::Vibrate() {
    EnsureInitialised();
    // The order is kind, milliseconds, pattern, repeat; fields that a kind does not use keep their
    // default values.
    TheState().pulses.push_back({Pulse::Kind::Default, 0, {}, -1});
    engine::LogInfo("CustomVibration: vibrate (default)");
}

void CustomVibration::Vibrate(std::int64_t milliseconds) {
    EnsureInitialised();
    TheState().pulses.push_back({Pulse::Kind::Length, milliseconds, {}, -1});
    engine::LogInfo("CustomVibration: vibrate " + std::to_string(milliseconds) + " ms");
}

void CustomVibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    EnsureInitialised();
    TheState().pulses.push_back({Pulse::Kind::Pattern, 0, pattern, repeat});
    std::string text;
    for (auto length : pattern) {
        // The comma goes before every length but the first: {0, 200, 100} is logged as
        // [0,200,100], and an empty pattern as [].
        if (!text.empty()) text += ',';
        text += std::to_string(length);
    }
    engine::LogInfo("CustomVibration: vibrate pattern [" + text + "] repeat " + std::to_string(repeat));
}

bool CustomVibration::HasVibrator() {
    EnsureInitialised();
    return true;
}

void CustomVibration::Cancel() {
    EnsureInitialised();
    ++TheState().cancels;
    engine::LogInfo("CustomVibration: cancel");
}

bool CustomVibration::IsOnMobile() {
    EnsureInitialised();
    return false;
}

// The queries skip EnsureInitialised, so reading the record does not count as use of the vibrator.
const std::vector<CustomVibration::Pulse>& CustomVibration::Pulses() { return TheState().pulses; }
int CustomVibration::CancelCount() { return TheState().cancels; }
bool CustomVibration::IsInitialised() { return TheState().initialised; }
// Assigns into the same object, so a reference obtained from Pulses stays valid and shows an empty
// list. The next operation logs the ready line again.
void CustomVibration::Reset() { TheState() = State{}; }
