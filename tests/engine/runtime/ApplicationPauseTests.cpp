// The game going to the background and back: window and system events make
// one paused state, each change reaches the listeners and then the live
// components once, at the start of the next frame's update phase.
#include <SDL.h>

#include <stdexcept>

#include "tests/engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"

namespace engine::test {
namespace {

// Notes "<label>:pause", "<label>:resume" and "<label>:update".
class PauseRecorder : public Cloneable<PauseRecorder> {
public:
    PauseRecorder() = default;
    PauseRecorder(std::shared_ptr<std::vector<std::string>> journal, std::string label)
        : journal_(std::move(journal)), label_(std::move(label)) {}

protected:
    void OnUpdate() override { journal_->push_back(label_ + ":update"); }
    void OnApplicationPause(bool paused) override { journal_->push_back(label_ + (paused ? ":pause" : ":resume")); }

private:
    std::shared_ptr<std::vector<std::string>> journal_ = std::make_shared<std::vector<std::string>>();
    std::string label_;
};

class ApplicationPauseTest : public EngineTest {
protected:
    ApplicationPauseTest() {
        Application::Reset();
        Input::Reset();
        // The UI system polls in the game; here the loop's input phase does it alone.
        poll_ = E().Loop().Add(FramePhase::Input, "input", [] {
            Input::BeginFrame();
            Input::Poll();
        });
    }
    ~ApplicationPauseTest() override {
        Application::Reset();
        Input::Reset();
    }

    // What the listener heard in one frame after `events`.
    std::vector<std::string> Heard(const std::vector<WindowEvent>& events) {
        std::vector<std::string> heard;
        auto listening = Application::Listen([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
        for (WindowEvent e : events) Input::InjectWindowEvent(e);
        Step();
        return heard;
    }

    FrameLoop::Registration poll_;
};

TEST_F(ApplicationPauseTest, window_events_raise_each_change_of_the_paused_state_once) {
    using W = WindowEvent;
    struct Case {
        const char* name;
        std::vector<WindowEvent> events;
        std::vector<std::string> heard;
        bool pausedAfter;
    };
    const std::vector<Case> cases{
        {"minimised", {W::Minimised}, {"pause"}, true},
        {"minimised and restored in one frame", {W::Minimised, W::Restored}, {"pause", "resume"}, false},
        {"focus lost", {W::FocusLost}, {"pause"}, true},
        {"focus lost, then minimised: one pause", {W::FocusLost, W::Minimised}, {"pause"}, true},
        {"restored is back in view, focus event or not", {W::FocusLost, W::Minimised, W::Restored}, {"pause", "resume"},
         false},
        {"the focus lost again after the restore", {W::Minimised, W::Restored, W::FocusLost}, {"pause", "resume", "pause"},
         true},
        {"the focus back restores", {W::Minimised, W::FocusLost, W::FocusGained}, {"pause", "resume"}, false},
        {"the focus gained while in view raises nothing", {W::FocusGained, W::Restored}, {}, false},
        {"the system's background and foreground", {W::EnteredBackground, W::EnteredForeground}, {"pause", "resume"},
         false},
        {"back in view only when every cause is gone",
         {W::EnteredBackground, W::Minimised, W::EnteredForeground, W::Restored},
         {"pause", "resume"},
         false},
    };
    for (const auto& c : cases) {
        Application::Reset();
        Input::Reset();
        EXPECT_EQ(Heard(c.events), c.heard) << c.name;
        EXPECT_EQ(Application::IsPaused(), c.pausedAfter) << c.name;
    }
}

TEST_F(ApplicationPauseTest, the_windows_own_events_from_sdl_pause_and_resume) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    std::vector<std::string> heard;
    auto listening = Application::Listen([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    auto push = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    push(SDL_WINDOWEVENT_MINIMIZED);
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"pause"});
    push(SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume"}));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(ApplicationPauseTest, listeners_then_live_components_hear_before_any_update_of_the_frame) {
    auto order = std::make_shared<std::vector<std::string>>();
    Node* on = CreateNode("on");
    on->AddComponent<PauseRecorder>(order, "on");
    Node* persistent = CreateNode("kept");
    persistent->AddComponent<PauseRecorder>(order, "kept");
    DontDestroyOnLoad(persistent);
    Node* off = CreateNode("off");
    off->AddComponent<PauseRecorder>(order, "inactive node");
    off->SetActive(false);
    CreateNode("disabled")->AddComponent<PauseRecorder>(order, "disabled")->SetEnabled(false);
    auto listening = Application::Listen([order](bool paused) { order->push_back(paused ? "listener:pause" : "listener:resume"); });
    auto dropped = Application::Listen([order](bool) { order->push_back("dropped listener"); });
    dropped.Reset();
    Step();
    order->clear();

    Input::InjectWindowEvent(WindowEvent::Minimised);
    Step();
    EXPECT_EQ(*order, (std::vector<std::string>{"listener:pause", "on:pause", "kept:pause", "on:update", "kept:update"}));
}

TEST_F(ApplicationPauseTest, a_listener_that_throws_is_logged_and_the_others_still_hear) {
    ErrorLog errors;
    int heard = 0;
    auto broken = Application::Listen([](bool) { throw std::runtime_error("no disk"); });
    auto fine = Application::Listen([&](bool) { ++heard; });
    Input::InjectWindowEvent(WindowEvent::FocusLost);
    Step();
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("no disk"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
