// Wiring of one engine: clock, time, loop phases, scheduler, scenes.
#include "engine/runtime/Engine.h"

#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteWarmup.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/VirtualClock.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {
Engine* g_current = nullptr;

std::unique_ptr<Clock> MakeClock(EngineOptions& options) {
    if (options.clock) return std::move(options.clock);
    return std::make_unique<VirtualClock>();
}
}  // namespace

// The members build on each other in declaration order: FrameTime reads the clock in its
// constructor, and the loop and scheduler take references to what precedes them. For a clock of
// another kind the cast leaves virtual_ null.
Engine::Engine(EngineOptions options)
    : clock_(MakeClock(options)),
      virtual_(dynamic_cast<VirtualClock*>(clock_.get())),
      time_(*clock_),
      loop_(time_),
      scheduler_(time_, loop_) {
    if (g_current != nullptr) throw std::logic_error("an Engine is already alive");
    g_current = this;
    scenes_ = std::make_unique<SceneManager>();
    hooks_.push_back(loop_.Add(FramePhase::FixedUpdate, "fixed steps", [this] {
        // With the default step of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s;
        // the next such frame has 0.06 s and runs three.
        for (int i = 0; i < time_.FixedStepsThisFrame(); ++i) {
            time_.BeginFixedStep();
            scheduler_.RunFixedStep();
        }
    }));
    // Pause and resume first, so no component updates a frame before it has heard.
    hooks_.push_back(loop_.Add(FramePhase::Update, "application pause", [] { Application::RaisePending(); }));
    // Hooks of one phase run in the order added, so this must stay after the pause hook.
    hooks_.push_back(loop_.Add(FramePhase::Update, "components", [this] { scenes_->RunUpdate(); }));
    hooks_.push_back(loop_.Add(FramePhase::Routines, "routines", [this] { scheduler_.Tick(); }));
    hooks_.push_back(loop_.Add(FramePhase::SceneLoad, "scene loads", [this] { scenes_->RunSceneLoads(); }));
    hooks_.push_back(loop_.Add(FramePhase::Destroy, "deferred destroys", [this] { scenes_->RunDestroys(); }));
    // A sound played to its end and held by nothing else goes, unless among the last asked for.
    hooks_.push_back(loop_.Add(FramePhase::Destroy, "ended sounds", [] { AudioClip::ReleaseEnded(); }));
    hooks_.push_back(loop_.Add(FramePhase::EndOfFrame, "end of frame", [this] { scheduler_.RunEndOfFrame(); }));
    hooks_.push_back(loop_.Add(FramePhase::EndOfFrame, "sprite warm-up", [] { SpriteWarmup::Step(); }));
}

Engine::~Engine() {
    // The hooks go first because they capture this. Scenes are unloaded while the scheduler and
    // Engine::Get() still work, so destroy hooks can use both. The second shutdown catches what
    // the scene manager's own teardown may have started.
    hooks_.clear();
    scenes_->UnloadAll();
    scheduler_.Shutdown();
    scenes_.reset();
    scheduler_.Shutdown();
    g_current = nullptr;
}

Engine& Engine::Get() {
    if (g_current == nullptr) throw std::logic_error("no Engine is alive");
    return *g_current;
}

Engine* Engine::TryGet() { return g_current; }

void Engine::RunFrame() { loop_.RunFrame(); }

void Engine::StepFrames(int count, double seconds) {
    if (virtual_ == nullptr) throw std::logic_error("StepFrames needs the virtual clock");
    for (int i = 0; i < count; ++i) {
        // The clock moves before the frame, so the frame measures this step, but FrameTime still
        // caps it: StepFrames(3, 0.5) moves the clock 1.5 s and, at the default cap of 1/3 s,
        // unscaled time only 1 s.
        virtual_->Advance(seconds);
        loop_.RunFrame();
    }
}

}  // namespace engine
