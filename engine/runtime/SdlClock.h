// Wall-clock time from SDL's high-resolution counter: the clock of the windowed game.
#pragma once

#include <SDL.h>

#include "engine/runtime/Clock.h"

namespace engine {

class SdlClock final : public Clock {
public:
    SdlClock() : start_(SDL_GetPerformanceCounter()), frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}
    double Now() const override { return static_cast<double>(SDL_GetPerformanceCounter() - start_) / frequency_; }

private:
    Uint64 start_;
    double frequency_;
};

}  // namespace engine
