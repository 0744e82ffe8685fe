// The dependency check: one frame of delay, then the settings decide.
#include "platform/appcore/AppCore.h"

#include "engine/runtime/Wait.h"
#include "engine/storage/Settings.h"

namespace platform {
namespace {

struct CoreState {
    bool answered = false;
    DependencyStatus status = DependencyStatus::UnavailableOther;
    int checks = 0;
    // Moves on with every Reset, so a check begun before it cannot answer into the new run.
    unsigned run = 0;
};

CoreState& State() {
    static CoreState state;
    return state;
}

}  // namespace

engine::Task<DependencyStatus> AppCore::CheckAndFixDependenciesAsync() {
    const unsigned run = State().run;
    ++State().checks;
    co_await engine::NextFrame();
    const DependencyStatus status = engine::Settings::GetBool(kConfiguredKey, true)
                                        ? DependencyStatus::Available
                                        : DependencyStatus::UnavailableDisabled;
    if (State().run == run) {
        State().answered = true;
        State().status = status;
    }
    co_return status;
}

bool AppCore::HasAnswered() { return State().answered; }
DependencyStatus AppCore::Status() { return State().status; }
bool AppCore::IsAvailable() { return State().answered && State().status == DependencyStatus::Available; }
int AppCore::ChecksStarted() { return State().checks; }

void AppCore::Reset() {
    auto& s = State();
    const unsigned run = s.run + 1;
    s = CoreState{};
    s.run = run;
}

}  // namespace platform
