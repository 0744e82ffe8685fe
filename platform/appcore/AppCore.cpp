// The dependency check: one frame of delay, then the settings decide.
#include "platform/appcore/AppCore.h"

#include "engine/runtime/Wait.h"
#include "engine/storage/Settings.h"

namespace platform {

engine::Task<DependencyStatus> AppCore::CheckAndFixDependenciesAsync() {
    const unsigned generation = Live().Generation();
    const unsigned run = Live().run_;
    ++Live().checks_;
    co_await engine::NextFrame();
    const DependencyStatus status = engine::Settings::GetBool(kConfiguredKey, true)
                                        ? DependencyStatus::Available
                                        : DependencyStatus::UnavailableDisabled;
    // An object let go meanwhile (or a shut-down) is not answered, nor made again.
    if (IsLive(generation) && Live().run_ == run) {
        Live().answered_ = true;
        Live().status_ = status;
    }
    co_return status;
}

bool AppCore::HasAnswered() { return Live().answered_; }
DependencyStatus AppCore::Status() { return Live().status_; }
bool AppCore::IsAvailable() { return Live().answered_ && Live().status_ == DependencyStatus::Available; }
int AppCore::ChecksStarted() { return Live().checks_; }

void AppCore::Reset() {
    auto& core = Live();
    core.answered_ = false;
    core.status_ = DependencyStatus::UnavailableOther;
    core.checks_ = 0;
    ++core.run_;
}

}  // namespace platform
