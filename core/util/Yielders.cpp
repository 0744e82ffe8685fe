// The shared waits.
#include "core/util/Yielders.h"
#include "core/util/FloatSeconds.h"

#include "engine/runtime/Engine.h"

namespace Pavane::Quillet::Util {

std::unordered_map<float, SecondsWait>& Yielders::TimeInterval() {
    static std::unordered_map<float, SecondsWait> timeInterval = [] {
        std::unordered_map<float, SecondsWait> map;
        map.reserve(100);
        return map;
    }();
    return timeInterval;
}

const SecondsWait& Yielders::Get(float seconds) {
    auto& map = TimeInterval();
    auto it = map.find(seconds);
    if (it == map.end()) it = map.emplace(seconds, SecondsWait(seconds)).first;
    return it->second;
}

const EndOfFrameWait& Yielders::EndOfFrame() {
    static const EndOfFrameWait endOfFrame;
    return endOfFrame;
}

const FixedUpdateWait& Yielders::FixedUpdate() {
    static const FixedUpdateWait wait;
    return wait;
}

std::size_t Yielders::Count() { return TimeInterval().size(); }

engine::Routine Yielders::WaitForRealSeconds(float time) {
    const engine::FrameTime& clock = engine::Engine::Get().Time();
    const double until = clock.RealtimeSinceStartup() + FloatSeconds(time);
    do {
        co_await engine::NextFrame();
    } while (clock.RealtimeSinceStartup() < until);
}

}  // namespace Pavane::Quillet::Util
