// Run-scoped flag on the live engine's frame loop.
#include "core/base/RunScopedFlag.h"

#include "engine/runtime/Engine.h"

namespace Pavane::Quillet::Base {

void RunScopedFlag::Set() {
    if (IsSet()) return;
    if (engine::Engine* live = engine::Engine::TryGet()) {
        mark_ = live->Loop().Add(engine::FramePhase::Render, "run-scoped flag", [] {});
    }
}

}  // namespace Pavane::Quillet::Base
