// One run of the game: the data folder and its log, the preferences store, the
// settings, the engine with its frame loop, the render target (a window, or a
// software surface headless) and the UI, and the first scene. The game binary
// and the end-to-end tests boot the game through it the same way.
#pragma once

#include <memory>
#include <vector>

#include "app/DataFolderLock.h"
#include "app/GameOptions.h"
#include "app/GameServices.h"
#include "app/PlayerNotices.h"
#include "engine/render/RenderTarget.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"

namespace game {

// Every component type of the game under its template name (engine UI, screen
// framework, core, play, lobby). Safe to call more than once.
void RegisterGameComponents();

class GameApp {
public:
    explicit GameApp(GameOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Everything up to the first scene; false (with a logged reason) when the game
    // cannot run, among them a data folder another copy of the game is using.
    bool Start();
    // One frame; headless frames advance the virtual clock by the frame length.
    void Frame();
    // Frames until the player quits or the frame count is reached; the exit code.
    int Run();

    engine::Engine& Engine() { return *engine_; }
    engine::RenderTarget* Target() { return target_.get(); }
    const GameOptions& Options() const { return options_; }
    int FramesRun() const { return frames_; }

private:
    bool OpenWindow();
    void WireScreens();
    void Screenshot();

    // Declared first, so it is let go last: after the store and the log are closed.
    DataFolderLock folderLock_;
    GameOptions options_;
    // Held from the start of the run, let go first when it ends.
    std::unique_ptr<GameServices> services_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::RenderTarget> target_;
    std::unique_ptr<engine::UiSystem> ui_;
    // The window's frames keep to the display's rate whether or not presenting waits for it.
    std::unique_ptr<engine::FramePacer> pacer_;
    std::vector<engine::FrameLoop::Registration> hooks_;
    // The one stepper of every tween, once per frame.
    std::unique_ptr<engine::TweenRunner> tweens_;
    // The saved record stored when the game goes to the background.
    engine::Application::Subscription backgroundSave_;
    PlayerNotices notices_;
    int frames_ = 0;
    bool started_ = false;
};

}  // namespace game
