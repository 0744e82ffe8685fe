// The game going to the background and coming back. The window being
// minimised or losing the input focus, or the system sending the app to the
// background, pauses it; the window restored with the focus back resumes it.
// Each change is raised once, in order, at the start of the next frame's
// update phase (before any component's OnStart or OnUpdate): first to the
// listeners added here, in the order they were added, then to OnApplicationPause
// of every active and enabled component of every scene, persistent ones too.
//
//   auto listening = engine::Application::Listen([](bool paused) { if (paused) Store(); });
//
// The state itself changes at once when it is reported, so IsPaused() answers
// the latest report even before the listeners have heard of it.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Application {
public:
    using Listener = std::function<void(bool paused)>;

    // Keeps a listener for as long as it lives; may outlive the engine.
    class Subscription {
    public:
        Subscription() = default;
        void Reset() { listener_.reset(); }
        explicit operator bool() const { return static_cast<bool>(listener_); }

    private:
        friend class Application;
        explicit Subscription(std::shared_ptr<Listener> listener) : listener_(std::move(listener)) {}
        std::shared_ptr<Listener> listener_;
    };

    [[nodiscard]] static Subscription Listen(Listener listener);

    static bool IsPaused();
    // A report from the window or the system. One that does not change the
    // state is not raised.
    static void ReportPaused(bool paused);
    // Raises the changes reported since the last call (the engine's update
    // phase calls it). Listeners added meanwhile hear the next change.
    static void RaisePending();
    // Running, nothing pending, no listeners (a run that ends, tests).
    static void Reset();
};

}  // namespace engine
