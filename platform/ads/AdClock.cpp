#include "platform/ads/AdClock.h"

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Routine.h"

namespace platform {
namespace {

engine::Routine Delay(double seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    action();
}

}  // namespace

engine::RoutineHandle After(double seconds, std::function<void()> action) {
    engine::Engine* engine = engine::Engine::TryGet();
    // The run is ending: nobody is left to hear the event.
    if (engine == nullptr) return {};
    return engine->Routines().Start(Delay(seconds, std::move(action)));
}

}  // namespace platform
