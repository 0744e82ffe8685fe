// Holds a windowed frame loop to the display's rate when presenting does not
// wait for the display: drivers that ignore vsync, virtual displays and some
// compositors return from a present at once, and the loop would then spin as
// fast as the machine allows. The pacer sleeps out what is left of each
// frame's period on a fixed grid (oversleeping does not accumulate). A frame
// that already took about a period (a present that waited for vsync, or slow
// work) is not held back at all, and a long hitch does not cause a burst of
// catch-up frames: the grid starts again from that frame.
#pragma once

#include <functional>

namespace engine {

class FramePacer {
public:
    // Seconds since a fixed origin, and a sleep of the given seconds.
    using Now = std::function<double()>;
    using Sleep = std::function<void(double)>;

    static constexpr double kDefaultRate = 60;

    // `rate` frames per second; below 1 (a display that reports none) it is kDefaultRate.
    // Without `now` and `sleep` the pacer uses the steady clock and a real sleep.
    explicit FramePacer(double rate, Now now = {}, Sleep sleep = {});

    // Call once per frame, after presenting.
    void Wait();

    double Period() const { return period_; }

private:
    Now now_;
    Sleep sleep_;
    double period_;
    double last_ = 0;
    bool started_ = false;
};

}  // namespace engine
