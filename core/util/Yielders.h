// Shared wait objects, so a routine that waits the same length over and over
// makes nothing new each time:
//   co_await Yielders::Get(0.5f);     co_await Yielders::EndOfFrame();
//   co_await Yielders::FixedUpdate();  // the next fixed time step
//   co_await Yielders::WaitForRealSeconds(2);   // ignores the time scale
// A wait of 0 seconds still lasts until the next frame.
#pragma once

#include <unordered_map>

#include "core/util/FloatSeconds.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Wait.h"

namespace Pavane::Quillet::Util {

// A wait of some seconds of game time; each co_await starts it afresh.
class SecondsWait {
public:
    explicit SecondsWait(float seconds) : seconds_(seconds) {}
    float Seconds() const { return seconds_; }
    engine::WaitAwaiter operator co_await() const { return engine::WaitForSeconds(FloatSeconds(seconds_)); }

private:
    float seconds_;
};

class EndOfFrameWait {
public:
    engine::WaitAwaiter operator co_await() const { return engine::EndOfFrame(); }
};

class FixedUpdateWait {
public:
    engine::WaitAwaiter operator co_await() const { return engine::WaitForFixedUpdate(); }
};

class Yielders {
public:
    // The one shared wait of exactly that length, made on its first request.
    static const SecondsWait& Get(float seconds);
    static const EndOfFrameWait& EndOfFrame();
    static const FixedUpdateWait& FixedUpdate();
    // Waits frame by frame until `time` seconds of clock time have passed; at
    // least one frame, also for 0.
    static engine::Routine WaitForRealSeconds(float time);
    // Distinct lengths made so far.
    static std::size_t Count();

private:
    static std::unordered_map<float, SecondsWait>& TimeInterval();
};

}  // namespace Pavane::Quillet::Util
