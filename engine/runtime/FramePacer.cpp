// Sleeps out the rest of a frame's period.
#include "engine/runtime/FramePacer.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

// A frame this close to its period counts as on time: a present that waited
// for vsync lands within it, and sleeping the difference could miss the next
// vertical blank.
constexpr double kOnTimeShare = 0.1;

double SteadyNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void RealSleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

FramePacer::FramePacer(double rate, Now now, Sleep sleep)
    : now_(now ? std::move(now) : Now(SteadyNow)),
      sleep_(sleep ? std::move(sleep) : Sleep(RealSleep)),
      period_(1.0 / (rate >= 1 ? rate : kDefaultRate)) {}

void FramePacer::Wait() {
    const double now = now_();
    if (!started_) {
        started_ = true;
        last_ = now;
        return;
    }
    const double next = last_ + period_;
    if (now >= next - period_ * kOnTimeShare) {
        last_ = now;
        return;
    }
    sleep_(next - now);
    last_ = next;
}

}  // namespace engine
