// The yes/no dialog over the lobby of the real game, drawn by the software
// renderer: what a player sees, one click sound for a tap on its button (the
// game manager's; the press feedback makes none), and the answer.
#include <SDL.h>

#include "core/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "tests/e2e/LobbyFixture.h"
#include "ui/views/ConfirmDialogUI.h"
#include "ui/widgets/ButtonScale.h"

namespace lobby::test {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(engine::RenderTarget& target, int x, int y) {
    SDL_Surface* s = target.ReadPixels();
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Rgb c{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return c;
}

// Takes the place of both effect sources and notes every clip it is asked to play.
class RecordingSource : public AudioSourceComponent {
public:
    void Play() override { plays.push_back(Clip() ? Clip()->Name() : ""); }
    bool IsPlaying() const override { return false; }
    std::vector<std::string> plays;
};

class ConfirmDialogTest : public LobbyTest {
protected:
    std::shared_ptr<ConfirmDialogUI> Open() {
        auto dialog = ConfirmDialogUI::Create();
        dialog->SetTitle("Restart").SetContent("Start this level again from the beginning?");
        dialog->SetCallBack([this](bool yes) { answers.push_back(yes); });
        Run(0.6);  // past the opening punch
        return dialog;
    }
    std::vector<bool> answers;
};

TEST_F(ConfirmDialogTest, the_dialog_over_the_lobby_as_a_player_sees_it) {
    BootReturning(5, 300, 0);
    const Rgb lobbyCorner = PixelAt(*app->Target(), 20, 960);
    auto dialog = Open();
    engine::RenderTarget& target = *app->Target();
    ASSERT_EQ(target.Width(), 1080);
    ASSERT_TRUE(target.SavePng(std::string(GAME_BINARY_DIR) + "/confirm_dialog.png"));

    const Rgb corner = PixelAt(target, 20, 960);
    EXPECT_LT(corner.r + corner.g + corner.b, (lobbyCorner.r + lobbyCorner.g + lobbyCorner.b) / 2)
        << "the lobby is dimmed under the mask";
    // The confirm button: the green face around its check mark.
    const Rgb button = PixelAt(target, 540 - 150, 960 - 40 + 255);
    EXPECT_GT(button.g, button.r + 40);
    EXPECT_GT(button.g, button.b + 40);
    // The close button in the panel's top right corner is red.
    const Rgb close = PixelAt(target, 540 + 400, 960 - 40 - 360 + 30);
    EXPECT_GT(close.r, close.g + 60);
}

TEST_F(ConfirmDialogTest, a_tap_on_confirm_clicks_once_answers_yes_and_closes) {
    BootReturning(5, 300, 0);
    auto dialog = Open();
    engine::Node* confirm = dialog->FindAChild("BtnConfirm");
    ASSERT_NE(confirm->GetComponent<ButtonScale>(), nullptr) << "the button has press feedback";
    AudioManager* audio = AudioManager::Instance();
    auto* recorder = audio->GetNode().AddComponent<RecordingSource>();
    audio->effectSource = recorder;
    audio->effectSource1 = recorder;

    engine::UiSystem::Tap(*confirm);
    app->Frame();
    EXPECT_EQ(recorder->plays, std::vector<std::string>{"Sound/click"}) << "one click sound for one tap";
    EXPECT_EQ(answers, std::vector<bool>{true});
    Run(0.2);
    EXPECT_EQ(dialog->Root(), nullptr);
    EXPECT_TRUE(Lobby()->IsShowing()) << "back on the lobby";
}

}  // namespace
}  // namespace lobby::test
