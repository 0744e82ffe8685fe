// Component lifecycle: wake, enable/disable bookkeeping, start, update, destroy.
#include "engine/scene/Component.h"

#include <exception>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Keeps a throwing hook from unwinding into the node or frame code that called it. Name() reads
// node_, so the component must be attached.
template <class F>
void Guarded(const Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogError(std::string(hook) + " of " + typeid(c).name() + " on '" + c.Name() + "' threw: " + e.what());
    } catch (...) {
        LogError(std::string(hook) + " of " + typeid(c).name() + " on '" + c.Name() + "' threw");
    }
}

}  // namespace

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

const std::string& Component::Name() const { return node_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before it is attached only the flag changes; the hooks follow from a later refresh.
    if (node_ != nullptr) RefreshEnabled();
}

void Component::Wake() {
    if (woken_ || destroying_) return;
    // Set before the hook, so a nested Wake does nothing and a throwing OnWake is not repeated.
    woken_ = true;
    Guarded(*this, "OnWake", [this] { OnWake(); });
}

void Component::RefreshEnabled() {
    const bool want = woken_ && enabled_ && !destroying_ && node_->ActiveInHierarchy();
    if (want == notifiedEnabled_) return;
    // Recorded before the hook because the hook may change the state again: if OnEnable calls
    // SetEnabled(false), the nested refresh sees true here and runs OnDisable.
    notifiedEnabled_ = want;
    if (want) {
        Guarded(*this, "OnEnable", [this] { OnEnable(); });
    } else {
        Guarded(*this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::RunStart() {
    if (started_ || !notifiedEnabled_) return;
    // An OnStart that throws still counts as started, so updates follow.
    started_ = true;
    Guarded(*this, "OnStart", [this] { OnStart(); });
}

void Component::RunUpdate() {
    if (!started_ || !notifiedEnabled_) return;
    Guarded(*this, "OnUpdate", [this] { OnUpdate(); });
}

void Component::RunApplicationPause(bool paused) {
    if (!notifiedEnabled_ || destroyPending_) return;
    Guarded(*this, "OnApplicationPause", [this, paused] { OnApplicationPause(paused); });
}

void Component::RunDestroy() {
    // A component that never woke gets no OnDestroy, which keeps the two hooks paired.
    if (woken_) Guarded(*this, "OnDestroy", [this] { OnDestroy(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Tests the node only, so a component disabled on an active node can still start routines.
    if (node_ == nullptr || !node_->ActiveInHierarchy()) {
        LogWarning("routine not started: '" + (node_ != nullptr ? node_->Name() : std::string("?")) +
                   "' is inactive");
        return {};
    }
    return Engine::Get().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

void Component::StopAllRoutines() {
    // Uses TryGet so that it does nothing when no engine is live.
    if (auto* engine = Engine::TryGet()) engine->Routines().StopOwnedBy(*this);
}

}  // namespace engine
