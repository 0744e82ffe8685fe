// Every way a level is interrupted or ends short of a win, through the real
// game: the pause pop-up resumes, goes home keeping the snapshot, restarts on
// a fresh board and flips the switches for good; the bomb going off opens the
// revive pop-up, whose video gives the countdown 120 s and whose giving up
// (or five idle seconds) loses the level and lowers the difficulty; the lose
// pop-up pays its 120 gold for a video once and restarts the level. Each
// pop-up answers once. Screenshots of the three pop-ups.
#include <algorithm>
#include <fstream>

#include "core/localization/Localization.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/gold/GetGoldUI.h"
#include "play/end/LoseUI.h"
#include "play/end/PauseUI.h"
#include "play/end/RebornUI.h"
#include "play/game/LevelTimer.h"
#include "play/model/Board.h"
#include "services/sdk/SDKManager.h"
#include "tests/e2e/GamePopUpFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/views/AdVideoUI.h"

namespace play::test {
namespace {

template <class T>
int OpenCount() {
    int n = 0;
    for (const auto& [name, ui] : UIManager::_DicALLUIForms.Entries()) {
        auto typed = std::dynamic_pointer_cast<T>(ui);
        n += typed && typed->Root() != nullptr;
    }
    return n;
}

class LevelEndTest : public GamePopUpTest {
protected:
    void TearDown() override {
        GamePopUpTest::TearDown();
        // A selected language is the process's; the next test starts from its own store.
        Localization::Reset();
    }
    std::shared_ptr<PauseUI> Pause() {
        Tap(*Screen(), "PauseBtn");
        return Open<PauseUI>();
    }
    // A level whose bomb has two seconds left, played until it goes off.
    std::shared_ptr<RebornUI> BombGoesOff() {
        resourceRoots = {std::filesystem::path(TEST_RESOURCE_DIR) / "BombLevels"};
        Boot();
        OpenLevel(14);
        Run(2.0);  // the bomb's cell and seconds are stored about once a second
        SaveModel::GetPlayer().currentLevel->bobmTime = 2;
        SaveModel::ForceStorageSave();
        Boot();
        engine::Settings::Set("ads.fill_seconds", 0.2);
        engine::Settings::Set("ads.video_seconds", 1.0);
        PlayFromLobby();
        EXPECT_TRUE(Screen()->BoardModel().HasBomb());
        EXPECT_FALSE(Open<RebornUI>());
        Run(2.0);
        return Open<RebornUI>();
    }
    // Waits for the stand-in video, plays it to its end and closes it.
    void WatchVideo() {
        std::shared_ptr<AdVideoUI> video;
        for (int i = 0; i < 200 && !video; ++i) {
            app->Frame();
            video = Open<AdVideoUI>();
        }
        ASSERT_TRUE(video) << "the stand-in video shows";
        Run(video->SecondsLeft() + 0.2);
        ASSERT_TRUE(video->Completed());
        Tap(*video, AdVideoUI::Paths::CloseBtn);
        Run(0.3);
    }
};

TEST_F(LevelEndTest, the_pause_pop_up_speaks_the_selected_language) {
    struct Case {
        const char* language;
        const char* title;
        const char* on;
        const char* off;
        const char* continueText;
        const char* restart;
        const char* home;
        const char* shot;
    };
    const Case cases[] = {
        {"German", "Pause", "AN", "AUS", "WEITER", "NEU STARTEN", "MENÜ", "pause_de.png"},
        {"ChineseSimplified", "暂停", "开", "关", "继续", "重新开始", "主页", "pause_zh.png"},
    };
    Boot();
    auto ui = OpenLevel(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Localization::language(c.language);
        auto pause = Pause();
        ASSERT_TRUE(pause);
        EXPECT_EQ(TextOf(*pause, "TitleText"), c.title);
        for (const char* row : {"Sound", "Music"}) {
            EXPECT_EQ(TextOf(*pause, std::string(row) + "/SwitchBtn/OnImage/Text"), c.on) << row;
            EXPECT_EQ(TextOf(*pause, std::string(row) + "/SwitchBtn/OffImage/Text"), c.off) << row;
        }
        EXPECT_EQ(TextOf(*pause, "ContinueBtn/Text"), c.continueText);
        EXPECT_EQ(TextOf(*pause, "ReStarBtn/Text"), c.restart);
        EXPECT_EQ(TextOf(*pause, "HomeBtn/Text"), c.home);
        Run(0.5);
        Shot(c.shot);
        Tap(*pause, "ContinueBtn");
        Run(0.3);
        ASSERT_FALSE(Open<PauseUI>());
    }
}

TEST_F(LevelEndTest, pause_continues_once_goes_home_keeping_the_snapshot_and_restarts_on_a_fresh_board) {
    Boot();
    auto ui = OpenLevel(5);
    TapPair(ui->BoardModel().LinkablePairs().front());
    Run(3.0);
    const auto types = BoardTypes();

    auto pause = Pause();
    ASSERT_TRUE(pause) << "the pause button opens the pop-up";
    EXPECT_EQ(TextOf(*pause, "TitleText"), "Pause");
    EXPECT_EQ(TextOf(*pause, "Sound/Text"), "Sound");
    EXPECT_EQ(TextOf(*pause, "Music/Text"), "Music");
    EXPECT_TRUE(Shows(*pause, "Music/SwitchBtn/OnImage"));
    EXPECT_FALSE(Shows(*pause, "Music/SwitchBtn/OffImage"));
    Run(0.5);
    Shot("pause.png");

    // Continue and home in one frame: the first tap answers, the pop-up is gone.
    engine::UiSystem::Tap(*pause->FindAChild("ContinueBtn"));
    engine::UiSystem::Tap(*pause->FindAChild("HomeBtn"));
    app->Frame();
    Run(0.3);
    EXPECT_FALSE(Open<PauseUI>());
    EXPECT_EQ(Screen(), ui) << "the level goes on";
    EXPECT_FALSE(MainUI::Current() && MainUI::Current()->IsShowing()) << "home was not taken";
    EXPECT_EQ(BoardTypes(), types);

    // Home: the lobby, and the stored board resumes from its play button.
    pause = Pause();
    ASSERT_TRUE(pause);
    Tap(*pause, "HomeBtn");
    Run(1.0);
    EXPECT_FALSE(Open<PauseUI>());
    ASSERT_TRUE(MainUI::Current());
    EXPECT_TRUE(MainUI::Current()->IsShowing());
    EXPECT_FALSE(StoredRecord()["currentLevel"]["itemTypeList"].empty()) << "the snapshot stays";
    PlayFromLobby();
    ASSERT_TRUE(Screen());
    EXPECT_EQ(BoardTypes(), types) << "the same board resumes";

    // Restart: a new screen on a fresh full board of the same level.
    auto resumed = Screen();
    pause = Pause();
    ASSERT_TRUE(pause);
    Tap(*pause, "ReStarBtn");
    Run(1.0);
    EXPECT_FALSE(Open<PauseUI>());
    ASSERT_TRUE(Screen());
    EXPECT_NE(Screen(), resumed);
    EXPECT_EQ(Screen()->Level().level, 5);
    EXPECT_EQ(Screen()->Score(), 0);
    const auto fresh = BoardTypes();
    EXPECT_NE(fresh, types) << "a fresh deal";
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), -1), std::count(types.begin(), types.end(), -1) - 2)
        << "every tile back";
}

TEST_F(LevelEndTest, the_switches_flip_at_once_and_survive_a_restart_of_the_game) {
    Boot();
    OpenLevel(5);
    ASSERT_TRUE(SaveModel::MusicSwith());
    ASSERT_TRUE(SaveModel::SoundSwith());
    auto pause = Pause();
    ASSERT_TRUE(pause);
    Tap(*pause, "Music/SwitchBtn");
    EXPECT_FALSE(SaveModel::MusicSwith());
    EXPECT_TRUE(Shows(*pause, "Music/SwitchBtn/OffImage"));
    EXPECT_FALSE(Shows(*pause, "Music/SwitchBtn/OnImage"));
    EXPECT_TRUE(SaveModel::SoundSwith()) << "one switch at a time";
    Tap(*pause, "Sound/SwitchBtn");
    EXPECT_FALSE(SaveModel::SoundSwith());
    EXPECT_TRUE(Shows(*pause, "Sound/SwitchBtn/OffImage"));
    Tap(*pause, "Sound/SwitchBtn");
    EXPECT_TRUE(SaveModel::SoundSwith());
    EXPECT_TRUE(Open<PauseUI>()) << "the switches leave the pop-up open";

    Boot();
    EXPECT_FALSE(SaveModel::MusicSwith()) << "kept through a restart";
    EXPECT_TRUE(SaveModel::SoundSwith());
}

TEST_F(LevelEndTest, the_bomb_opens_the_revive_once_and_a_watched_video_gives_120_seconds) {
    auto reborn = BombGoesOff();
    ASSERT_TRUE(reborn) << "the bomb going off opens the revive pop-up";
    EXPECT_EQ(TextOf(*reborn, "TitleText"), "RESURRECTION");
    EXPECT_EQ(TextOf(*reborn, "HintText"), "Time is up!");
    EXPECT_EQ(TextOf(*reborn, "CloseBtn/Text"), "No, Thanks");
    EXPECT_EQ(TextOf(*reborn, "AdRebornBtn/Text"), "Free");
    // The time running out again while the revive is open asks for nothing.
    Screen()->GameOver();
    Screen()->Timer().SendGameOverMessage();
    app->Frame();
    EXPECT_EQ(OpenCount<RebornUI>(), 1);

    Run(1.0);
    auto* heart = reborn->FindAChild<engine::Image>("+outline/Heart");
    ASSERT_TRUE(heart);
    EXPECT_NEAR(heart->fillAmount, reborn->SecondsLeft() / 5.0f, 0.02f);
    EXPECT_LT(heart->fillAmount, 0.9f);
    EXPECT_GT(heart->fillAmount, 0.5f);
    Shot("reborn.png");

    for (int i = 0; i < 4; ++i) engine::UiSystem::Tap(*reborn->FindAChild("AdRebornBtn"));
    app->Frame();
    const float held = reborn->SecondsLeft();
    WatchVideo();
    EXPECT_FALSE(Open<RebornUI>()) << "revived";
    EXPECT_GE(Screen()->Timer().SecondsLeft(), 118);
    EXPECT_LE(Screen()->Timer().SecondsLeft(), 120);
    EXPECT_GT(held, 3.0f);
    Run(2.0);
    EXPECT_LE(Screen()->Timer().SecondsLeft(), 118) << "the new countdown runs";
    EXPECT_FALSE(StoredRecord()["currentLevel"]["itemTypeList"].empty()) << "the level goes on";
    EXPECT_FALSE(Open<LoseUI>());
}

TEST_F(LevelEndTest, five_idle_seconds_lose_the_level_and_the_lose_pop_up_pays_its_video_once) {
    auto reborn = BombGoesOff();
    ASSERT_TRUE(reborn);
    TestPlayer().curDiffId = 4;
    TestPlayer().winningStreak = 3;
    TestPlayer().gold = 50;
    Run(4.0);
    EXPECT_TRUE(Open<RebornUI>());
    Run(1.3);
    EXPECT_FALSE(Open<RebornUI>()) << "gone after five seconds";
    auto lose = Open<LoseUI>();
    ASSERT_TRUE(lose) << "the level is lost";
    EXPECT_EQ(SaveModel::GetPlayer().curDiffId, 2);
    EXPECT_EQ(SaveModel::GetPlayer().winningStreak, 0);
    EXPECT_TRUE(StoredRecord()["currentLevel"]["itemTypeList"].empty()) << "the lost board is cleared";
    // The time running out after the loss asks for no revive.
    Screen()->GameOver();
    app->Frame();
    EXPECT_FALSE(Open<RebornUI>());

    EXPECT_EQ(TextOf(*lose, "TitleText"), "YOU LOSE!");
    EXPECT_EQ(TextOf(*lose, "TimeOutText"), "Time is up!");
    EXPECT_EQ(TextOf(*lose, "ReStartBtn/Text"), "RESTART");
    EXPECT_EQ(TextOf(*lose, "AdBtn/Text"), "+120");
    EXPECT_NE(TextOf(*lose, "CheckPointText").find("14"), std::string::npos) << TextOf(*lose, "CheckPointText");
    auto* counter = Screen()->FindAChild("TopArea/Gold");
    ASSERT_TRUE(counter);
    Run(0.5);
    Shot("lose.png");

    for (int i = 0; i < 3; ++i) engine::UiSystem::Tap(*lose->FindAChild("AdBtn"));
    app->Frame();
    WatchVideo();
    EXPECT_EQ(SaveModel::GetPlayer().gold, 170);
    EXPECT_EQ(StoredRecord()["gold"], 170) << "stored before the reward pop-up shows";
    EXPECT_FALSE(Shows(*lose, "AdBtn")) << "the offer is taken once";
    auto reward = Open<GetGoldUI>();
    ASSERT_TRUE(reward);
    engine::UiSystem::Tap(*reward->Root());
    Run(1.5);
    EXPECT_EQ(SaveModel::GetPlayer().gold, 170) << "paid once";

    // Restart: a fresh board of the same level.
    auto lost = Screen();
    engine::Node* restart = lose->FindAChild("ReStartBtn");
    ASSERT_TRUE(restart);
    engine::UiSystem::Tap(*restart);
    engine::UiSystem::Tap(*restart);
    app->Frame();
    Run(1.0);
    EXPECT_FALSE(Open<LoseUI>());
    ASSERT_TRUE(Screen());
    EXPECT_NE(Screen(), lost);
    EXPECT_EQ(Screen()->Level().level, 14);
    EXPECT_EQ(OpenCount<GameUI>(), 1);
}

TEST_F(LevelEndTest, a_tap_meant_for_no_thanks_as_the_revive_runs_out_does_not_restart_the_lost_level) {
    auto reborn = BombGoesOff();
    ASSERT_TRUE(reborn);
    std::shared_ptr<LoseUI> lose;
    for (int i = 0; i < 600 && !lose; ++i) {
        app->Frame();
        lose = Open<LoseUI>();
    }
    ASSERT_TRUE(lose) << "the revive ran out";
    auto lost = Screen();
    // The finger lands where "No, Thanks" was, on the lose pop-up's Restart.
    engine::Node* restart = lose->FindAChild(LoseUI::Paths::ReStartBtn);
    ASSERT_TRUE(restart);
    engine::UiSystem::Tap(*restart);
    app->Frame();
    Run(0.1);
    EXPECT_TRUE(Open<LoseUI>()) << "the lose pop-up is read first";
    EXPECT_EQ(Screen(), lost);

    // A moment later the same tap restarts.
    Run(0.3);
    engine::UiSystem::Tap(*restart);
    app->Frame();
    Run(1.0);
    EXPECT_FALSE(Open<LoseUI>());
    EXPECT_NE(Screen(), lost);
}

TEST_F(LevelEndTest, giving_up_during_the_video_loses_and_the_video_revives_nothing_after) {
    auto reborn = BombGoesOff();
    ASSERT_TRUE(reborn);
    const int countdown = Screen()->Timer().SecondsLeft();
    Tap(*reborn, "AdRebornBtn");
    ASSERT_TRUE(SDKManager::RewardPending());
    reborn->GiveUp();
    app->Frame();
    EXPECT_TRUE(Open<LoseUI>());
    // Whatever the video does now, the lost level stays lost.
    for (int i = 0; i < 300; ++i) {
        app->Frame();
        if (auto video = Open<AdVideoUI>(); video && video->Completed()) Tap(*video, AdVideoUI::Paths::CloseBtn);
    }
    EXPECT_FALSE(Open<RebornUI>());
    EXPECT_TRUE(Open<LoseUI>());
    EXPECT_EQ(Screen()->Timer().SecondsLeft(), countdown) << "no 120 s were given";
    EXPECT_TRUE(StoredRecord()["currentLevel"]["itemTypeList"].empty());
}

TEST_F(LevelEndTest, a_video_not_watched_lets_the_revive_count_on) {
    // The loader's consent step starts the ad network: no video may be loaded from the start on.
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.json") << R"({"ads": {"fail_loads": true}})";
    auto reborn = BombGoesOff();
    ASSERT_TRUE(reborn);
    engine::Settings::Set("ads.fail_loads", true);
    Tap(*reborn, "AdRebornBtn");
    const float held = reborn->SecondsLeft();
    ASSERT_GT(held, 1.0f);
    for (int i = 0; i < 400 && SDKManager::RewardPending(); ++i) app->Frame();
    ASSERT_FALSE(SDKManager::RewardPending());
    EXPECT_TRUE(Open<RebornUI>()) << "no video: the pop-up stays";
    EXPECT_NEAR(reborn->SecondsLeft(), held, 0.1f) << "held while the video was asked for";
    Run(held + 0.3);
    EXPECT_FALSE(Open<RebornUI>()) << "the countdown went on after no video came";
    EXPECT_TRUE(Open<LoseUI>());
}

}  // namespace
}  // namespace play::test
