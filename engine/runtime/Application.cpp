// The paused state, its pending changes and their listeners.
#include "engine/runtime/Application.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Listeners are held weakly, so the Subscription alone keeps one alive. Entries in pending
// alternate, because a report equal to the current state is never queued.
struct AppState {
    bool paused = false;
    std::vector<bool> pending;
    std::vector<std::weak_ptr<Application::Listener>> listeners;
};

AppState& State() {
    static AppState state;
    return state;
}

// Exceptions stop here, so one failing listener does not keep the later ones or the scenes from
// hearing the change.
void Tell(Application::Listener& listener, bool paused) {
    try {
        listener(paused);
    } catch (const std::exception& e) {
        LogError(std::string("An application ") + (paused ? "pause" : "resume") + " listener threw: " + e.what());
    } catch (...) {
        LogError(std::string("An application ") + (paused ? "pause" : "resume") + " listener threw");
    }
}

}  // namespace

Application::Subscription Application::Listen(Listener listener) {
    auto held = std::make_shared<Listener>(std::move(listener));
    State().listeners.push_back(held);
    return Subscription(std::move(held));
}

bool Application::IsPaused() { return State().paused; }

void Application::ReportPaused(bool paused) {
    auto& s = State();
    if (s.paused == paused) return;
    s.paused = paused;
    // Queued and not merged: leaving and returning between two frames queues true, then false, and
    // both are raised although IsPaused() already answers false.
    s.pending.push_back(paused);
    LogInfo(paused ? "The game went to the background" : "The game came back to the foreground");
}

void Application::RaisePending() {
    auto& s = State();
    while (!s.pending.empty()) {
        const bool paused = s.pending.front();
        // Taken off before anyone is told, so a change reported by a listener joins the queue
        // behind it and is raised by this same loop.
        s.pending.erase(s.pending.begin());
        std::erase_if(s.listeners, [](const auto& weak) { return weak.expired(); });
        // A copy: a listener may add or drop listeners.
        const auto listeners = s.listeners;
        for (const auto& weak : listeners) {
            // The lock keeps the function alive while it runs, even if it drops its own
            // subscription; one dropped earlier in this pass is skipped.
            if (auto listener = weak.lock()) Tell(*listener, paused);
        }
        if (auto* engine = Engine::TryGet()) engine->Scenes().RaiseApplicationPause(paused);
    }
}

// Subscriptions still held stay valid objects but hear nothing more.
void Application::Reset() { State() = AppState{}; }

}  // namespace engine
