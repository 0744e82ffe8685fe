// A flag that stays set for the rest of the engine run in which it was set and
// reads clear again in the next run (tests and the headless harness boot
// several engines in one process). It rides on a no-op frame-loop hook, which
// lives exactly as long as that engine's loop.
#pragma once

#include "engine/runtime/FrameLoop.h"

namespace Pavane::Quillet::Base {

class RunScopedFlag {
public:
    // Ignored without a live engine.
    void Set();
    bool IsSet() const { return static_cast<bool>(mark_); }
    void Clear() { mark_.Reset(); }

private:
    engine::FrameLoop::Registration mark_;
};

}  // namespace Pavane::Quillet::Base
