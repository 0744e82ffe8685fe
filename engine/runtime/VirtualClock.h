// A clock that moves only when told: tests step frames of a chosen length
// without sleeping. The default clock of the engine.
#pragma once

#include "engine/runtime/Clock.h"

namespace engine {

class VirtualClock final : public Clock {
public:
    double Now() const override { return now_; }
    // Negative steps are ignored.
    void Advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }

private:
    double now_ = 0;
};

}  // namespace engine
