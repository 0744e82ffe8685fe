// The desktop stand-in for the social SDK's app events: in-process, so
// initialising succeeds at once; every app event (activation included) is
// written to the log and counted by name.
//
// One object per run, built and owned by the start-up, holds what the SDK
// knows; the static operations are its doors.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ServiceObject.h"

namespace platform {

class SocialSdk : public engine::ServiceObject<SocialSdk> {
public:
    SocialSdk();
    ~SocialSdk();

    // The app event an activation is counted under.
    static constexpr const char* kActivateAppEvent = "fb_mobile_activate_app";

    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static bool IsInitialized();
    // Calls `onInitComplete` (when given) once initialised.
    static void Init(std::function<void()> onInitComplete = {});
    static void ActivateApp();
    static void LogAppEvent(const std::string& eventName, std::optional<double> valueToSum = std::nullopt,
                            const Parameters& parameters = {});

    static int EventCount(std::string_view eventName);
    static int Activations() { return EventCount(kActivateAppEvent); }

    // A fresh run: not initialised, nothing counted.
    static void Reset();

private:
    struct State;
    static State& Held();
    std::unique_ptr<State> state_;
};

}  // namespace platform
