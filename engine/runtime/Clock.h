// Source of "now" for the frame loop. Headless runs and tests use VirtualClock;
// the windowed game plugs in a clock over SDL's counter.
#pragma once

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since some fixed origin; never decreases.
    virtual double Now() const = 0;
};

}  // namespace engine
