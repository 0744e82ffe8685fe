// The desktop stand-in for the service core that analytics, push messaging and
// remote configuration share. Its dependency check is asynchronous like the
// device's: the answer arrives on the main thread in a later frame, never
// inside the call, and the services send nothing before it has come.
//
// The core counts as configured when the setting "services.configured" is
// true, which it is unless a settings layer says otherwise.
//
// One object per run, built and owned by the start-up, holds the answer; the
// static operations are its doors. A check still pending when its object goes
// keeps its answer to itself.
#pragma once

#include "engine/base/ServiceObject.h"
#include "engine/runtime/Task.h"
#include "platform/appcore/DependencyStatus.h"

namespace platform {

class AppCore : public engine::ServiceObject<AppCore> {
public:
    AppCore() = default;

    static constexpr const char* kConfiguredKey = "services.configured";

    // Answers in the next frame's routine phase. Needs a live engine (starting
    // a task without one throws std::logic_error).
    static engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();

    // Whether a check has answered, and what the last answer was.
    static bool HasAnswered();
    static DependencyStatus Status();
    static bool IsAvailable();
    // Checks started so far.
    static int ChecksStarted();

    // Back to a fresh run: no answer yet. A check still pending keeps its own
    // answer to itself.
    static void Reset();

private:
    bool answered_ = false;
    DependencyStatus status_ = DependencyStatus::UnavailableOther;
    int checks_ = 0;
    // Moves on with every Reset, so a check begun before it cannot answer into the new run.
    unsigned run_ = 0;
};

}  // namespace platform
