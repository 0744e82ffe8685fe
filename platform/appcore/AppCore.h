// The desktop stand-in for the service core that analytics, push messaging and
// remote configuration share. Its dependency check is asynchronous like the
// device's: the answer arrives on the main thread in a later frame, never
// inside the call, and the services send nothing before it has come.
//
// The core counts as configured when the setting "services.configured" is
// true, which it is unless a settings layer says otherwise.
#pragma once

#include "engine/runtime/Task.h"
#include "platform/appcore/DependencyStatus.h"

namespace platform {

class AppCore {
public:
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
};

}  // namespace platform
