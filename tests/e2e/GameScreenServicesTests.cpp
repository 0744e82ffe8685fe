// The game screen on the real services: the screen manager's Normal layer,
// tweens stepped once per frame, sound and vibration of taps, toasts and
// analytics events of the props, the game manager's marks, and leaving a
// level mid-way by Back or by the pause pop-up's close.
#include <SDL.h>

#include "core/audio/AudioManager.h"
#include "core/vibration/VibrationManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Objects.h"
#include "engine/tween/NodeTweens.h"
#include "lobby/hall/GameManager.h"
#include "platform/vibration/CustomVibration.h"
#include "play/game/HintController.h"
#include "play/model/Board.h"
#include "services/analytics/AnalyticsRun.h"
#include "services/analytics/IStaticDelegate.h"
#include "tests/e2e/GameScreenFixture.h"
#include "ui/framework/ScreenOpeners.h"
#include "ui/framework/UIManager.h"
#include "ui/views/HintUI.h"

namespace play::test {
namespace {

// The effect clips the audio manager's two effect sources hold.
std::vector<std::string> EffectClips() {
    std::vector<std::string> names;
    AudioManager* audio = AudioManager::Instance();
    for (const auto* source : {audio->effectSource.Get(), audio->effectSource1.Get()}) {
        // A source without a clip adds nothing, so an empty result means neither source holds one.
        // The same clip on both sources would be listed twice.
        if (source && source->Clip()) names.push_back(source->Clip()->Name());
    }
    return names;
}

std::vector<std::int64_t> PulseLengths() {
    std::vector<std::int64_t> lengths;
    for (const auto& pulse : CustomVibration::Pulses()) {
        // Only pulses given by a length are kept, in the order they were recorded and in
        // milliseconds; other kinds are left out of the result.
        if (pulse.kind == CustomVibration::Pulse::Kind::Length) lengths.push_back(pulse.milliseconds);
    }
    return lengths;
}

TEST_F(GameScreenTest, a_tween_of_known_length_ends_at_its_time) {
    Boot();
    engine::Node* node = engine::CreateNode("tween probe");
    node->Rect().localScale = {1, 1, 1};
    // Linear easing makes the expected values simple: the scale goes from 1 to 2 in 0.5 s, so
    // after 5 frames, or 0.25 s, it is 1.5.
    auto tween = engine::DOScale(*node, 2.0f, 0.5f).SetEase(engine::Ease::Linear);
    // Stops one frame short of the end. At frame 9 only 0.45 s have passed, so the tween must
    // still be active; the tenth frame completes it.
    for (int frame = 1; frame <= 9; ++frame) {
        app->Frame();
        if (frame == 5) {
            EXPECT_NEAR(node->Rect().localScale.x, 1.5f, 1e-3) << "half way at half time";
        }
        ASSERT_TRUE(tween.IsActive()) << "ended early, at frame " << frame;
    }
    app->Frame();  // 10 frames of 0.05 s
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(node->Rect().localScale.x, 2.0f);
}

TEST_F(GameScreenTest, the_game_screen_opens_on_the_normal_layer_and_a_second_open_replaces_the_first) {
    Boot();
    // Set by hand so that finding it false afterwards proves that opening the level cleared it.
    Vorn3D::GameManager::Instance()->showInterstitial = true;
    auto first = OpenLevel(3);
    ASSERT_TRUE(first->Root());
    EXPECT_FALSE(Vorn3D::GameManager::Instance()->showInterstitial) << "the mark of a started level is cleared";
    EXPECT_EQ(first->CurrentUIType().UIForms_Type, UIFormsType::Normal);
    EXPECT_EQ(first->CurrentUIType().UIForms_ShowMode, UIFormsShowMode::Normal);
    EXPECT_EQ(first->Root()->Parent(), UIManager::GetInstance()->_CanTransformNormal.Get());
    EXPECT_EQ(UIManager::GetCurrentNormalView(), first);

    const auto pair = first->BoardModel().LinkablePairs().front();
    TapPair(pair);  // stars in flight, slides and the idle hint pending
    // Read while stars are still in flight and before the second screen exists, so any late
    // arrival on the first screen would change the score and show up below.
    const int firstScore = first->Score();
    auto second = GameUI::Create();
    // Long enough for the idle hint of the second screen to fire, which gives the missing hint on
    // the first one its meaning.
    Run(8.0);
    EXPECT_FALSE(first->Root()) << "the first screen's root is gone";
    EXPECT_EQ(first->Score(), firstScore) << "no star of the first screen arrives any more";
    EXPECT_TRUE(first->Hints().TipItems().empty()) << "the first screen's idle hint never fires";
    EXPECT_EQ(second->Hints().TipItems().size(), 2u) << "the second screen's idle hint fires";
    EXPECT_EQ(UIManager::GetCurrentNormalView(), second);
    EXPECT_EQ(UIManager::_DicALLUIForms.Get("GameUI"), second);
    int gameScreens = 0;
    // Each condition adds 0 or 1, and empty entries are skipped before their name is asked for. A
    // first screen left in the collection would make the sum 2.
    for (const auto& normal : UIManager::_StaNormalUIForms) gameScreens += normal && normal->GetTypeName() == "GameUI";
    EXPECT_EQ(gameScreens, 1);
}

TEST_F(GameScreenTest, taps_pulse_the_vibrator_only_with_the_switch_on_and_a_match_plays_the_clear_sound) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        Boot();
        auto ui = OpenLevel(3);
        VibrationManager::Instance()->SetIsOpen(on);
        // Clears the recorded pulses after the level has opened, so that only the two taps below
        // are measured.
        CustomVibration::Reset();
        const auto pair = ui->BoardModel().LinkablePairs().front();
        const int second = IdAt(pair.second);
        engine::UiSystem::Tap(ui->ViewAt(pair.first)->GetNode());
        app->Frame();
        EXPECT_TRUE(EffectClips().empty()) << "a selection alone is silent";
        engine::UiSystem::Tap(ui->ViewAt(pair.second)->GetNode());
        app->Frame();
        ASSERT_FALSE(HasTile(second));
        EXPECT_EQ(EffectClips(), std::vector<std::string>{"Sound/clear"});
        // One pulse of 10 ms for each of the two taps, the selecting one and the matching one, or
        // none with the switch off.
        const std::vector<std::int64_t> pulses = on ? std::vector<std::int64_t>{10, 10} : std::vector<std::int64_t>{};
        EXPECT_EQ(PulseLengths(), pulses);
        // The second round needs a rebuilt fixture: a clear clip still held from the first would
        // fail the check that a selection is silent.
        TearDown();
        SetUp();
    }
}

TEST_F(GameScreenTest, a_prop_that_cannot_be_used_logs_its_event_and_shows_a_toast) {
    Boot();
    auto ui = OpenLevel(3);
    std::vector<std::string> calls;
    auto& sinks = IStaticDelegate::_statics();
    const std::size_t sinkCount = sinks.size();
    // A shuffle runs: a second press cannot be used.
    ui->OnClickReset();
    // Read after the first press, so whatever that one cost does not count as payment for the
    // refused one.
    const int gold = SaveModel::GetPlayer().gold;
    // The recorder joins only now, which keeps the events of the first press out of the list and
    // makes the refused press supply its first entry.
    sinks.push_back(std::make_unique<::test::RecordingStatic>(calls));
    ui->OnClickReset();
    // Shrinking to the earlier count drops the recorder, which was built on the local calls list,
    // and leaves the other sinks in place.
    sinks.resize(sinkCount);
    EXPECT_EQ(SaveModel::GetPlayer().gold, gold) << "not paid";
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "LogEvent(ig_toolbar_arrange)") << "then the toast's own opening event";
    Run(0.5);
    std::shared_ptr<HintUI> toast;
    ASSERT_TRUE(UIManager::TryGetAView(toast));
    EXPECT_EQ(toast->content, "Can not use");
    EXPECT_TRUE(toast->IsShowing());
    // With the half second above this makes 2.5 s, past the toast's own 2 s.
    Run(2.0);
    EXPECT_FALSE(toast->Root()) << "the toast closes itself after 2 s";
}

TEST_F(GameScreenTest, eleven_quick_taps_on_the_gold_counter_open_the_debug_panel_by_name) {
    Boot();
    auto ui = OpenLevel(3);
    int opened = 0;
    // A counting opener is registered under the panel's name, so the test sees each request to
    // open it without needing the panel itself.
    ScreenOpeners::Register("DebugUI", [&] { ++opened; });
    engine::Node* gold = ui->FindAChild("Gold");
    ASSERT_TRUE(gold);
    // One frame follows each tap, so taps are 0.05 s apart and eleven of them take about half a
    // second, well within the one-second pause that restarts the count.
    const auto taps = [&](int n) {
        for (int k = 0; k < n; ++k) {
            engine::UiSystem::Tap(*gold);
            app->Frame();
        }
    };
    taps(10);
    EXPECT_EQ(opened, 0) << "ten quick taps do nothing";
    taps(1);
    EXPECT_EQ(opened, 1);
    // A pause of a second starts the count again.
    taps(5);
    Run(1.2);
    taps(10);
    // Fifteen taps have been made since the panel opened, but only ten since the pause, so the
    // count must have started again; the next tap is the eleventh.
    EXPECT_EQ(opened, 1);
    taps(1);
    EXPECT_EQ(opened, 2);
}

TEST_F(GameScreenTest, a_won_normal_level_counts_one_game_on_the_game_manager) {
    Boot();
    auto ui = OpenLevel(2);
    // Compared as a difference, so the test does not depend on the count the shared manager starts
    // with.
    const int before = Vorn3D::GameManager::Instance()->gameNum;
    for (int matches = 0; !ui->BoardModel().LinkablePairs().empty() && matches < 100; ++matches) {
        const auto pair = ui->BoardModel().LinkablePairs().front();
        TapPair(pair);
    }
    ASSERT_TRUE(ui->Won());
    EXPECT_EQ(Vorn3D::GameManager::Instance()->gameNum, before + 1);
}

TEST_F(GameScreenTest, leaving_mid_level_keeps_the_snapshot) {
    struct Case {
        const char* how;
        bool back;  // the Back key quits the game; else the pause pop-up answers "close"
    };
    for (const Case c : {Case{"Back quits", true}, Case{"the pause pop-up closes to the lobby", false}}) {
        SCOPED_TRACE(c.how);
        Boot();
        auto ui = OpenLevel(3);
        const auto pair = ui->BoardModel().LinkablePairs().front();
        TapPair(pair);
        // Lets the stars land before the score is read. The record already includes stars in
        // flight, so a score taken too early would be lower than the one that comes back.
        Run(3.0);
        const std::vector<int> board = BoardTypes();
        const int score = ui->Score();
        ASSERT_GT(score, 0);

        if (c.back) {
            engine::Input::InjectKey(SDLK_ESCAPE);
            Run(0.1);
            ASSERT_TRUE(engine::Input::QuitRequested());
            // The quit request is already pending, so the main loop ends by itself and returns 0
            // instead of blocking the test.
            EXPECT_EQ(app->Run(), 0);
            ui.reset();
            // The input state is static and outlasts the app object, so it is reset before the
            // next run begins.
            engine::Input::Reset();
            Boot();  // a new run on the same data folder
            PlayFromLobby();
        } else {
            int lobby = 0;
            // This opener only counts, so no lobby appears in this branch and the next screen is
            // created directly instead of through PlayFromLobby.
            ScreenOpeners::Register(UIManager::LobbyUIName, [&] { ++lobby; });
            ui->BackToGame(std::string(GameModel::BACK_GAME_CLOSE));
            EXPECT_EQ(lobby, 1);
            EXPECT_TRUE(Vorn3D::GameManager::Instance()->showInterstitial) << "the return from a level is marked";
            GameUI::Create();
            Run(1.0);
        }
        EXPECT_EQ(StoredRecord()["currentLevel"]["level"].get<int>(), 3);
        auto again = Screen();
        ASSERT_TRUE(again);
        // In the pop-up case ui still holds the screen that was left, so this shows that the board
        // and score below were restored into a new one.
        ASSERT_NE(again, ui);
        EXPECT_EQ(BoardTypes(), board);
        EXPECT_EQ(again->Score(), score);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace play::test
