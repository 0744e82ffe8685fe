// Game screen: which snapshot a level plays on, its configuration and set-up
// sequence, a removal and what follows it, the score counted as the stars
// arrive, and the level's end (won, lost, the pop-ups' answers).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/audio/AudioManager.h"
#include "core/base/MyMessage.h"
#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "core/log/LogUtils.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "play/game/BoardController.h"
#include "play/game/GameScreenArgs.h"
#include "play/game/GameUI.h"
#include "play/game/HintController.h"
#include "play/game/LevelTimer.h"
#include "play/game/SpecialTiles.h"
#include "play/game/TopBar.h"
#include "play/model/GameModel.h"
#include "play/shared/GameHooks.h"
#include "play/win/WinHooks.h"
#include "play/win/WinUI.h"
#include "ui/framework/ScreenOpeners.h"
#include "ui/framework/UIManager.h"

namespace play {

// ---- snapshot ----

void GameUI::initCurrentLevel() {
    // The screen plays on a copy: the record's snapshot takes it when the level
    // is set up, and then with each step of play.
    const Save& player = SaveModel::GetPlayer();
    tutorialRecord_.reset();
    if (player.level == 1) {
        currentLevel = std::make_shared<CurrentLevel>(::Config::Instance().GetGuideLevelConfig());
        // The tutorial plays its fixed board: the record keeps its own snapshot,
        // only with the tutorial's board in it.
        tutorialRecord_ = player.currentLevel ? *player.currentLevel : CurrentLevel{};
        return;
    }
    const CurrentLevel stored = player.currentLevel ? *player.currentLevel : CurrentLevel{};
    if (stored.CurGameLevelType == GameLevelType::SPECIAL) {
        currentLevel = std::make_shared<CurrentLevel>();
        currentLevel->level = stored.level;
        currentLevel->curPhoto = stored.curPhoto;
        currentLevel->CurGameLevelType = stored.CurGameLevelType;
    } else if (stored.level != player.level) {
        currentLevel = std::make_shared<CurrentLevel>();
        currentLevel->level = player.level;
        currentLevel->curPhoto = player.curPhoto;
        currentLevel->CurGameLevelType = player.CurGameLevelType;
        currentLevel->ShownRewardsLevel = player.ShownRewardsLevel;
    } else {
        currentLevel = std::make_shared<CurrentLevel>(stored);
        currentLevel->curPhoto = player.curPhoto;
        currentLevel->CurGameLevelType = player.CurGameLevelType;
    }
    if (currentLevel->CurGameLevelType == GameLevelType::SPECIAL) {
        GameHooks::Get().specailLevelPlaySum();
        std::string topic;
        if (currentLevel->curPhoto) {
            if (auto data = ::Config::Instance().GetSpecailNameConfigById(currentLevel->curPhoto->OneLevelCategory)) {
                topic = data->SpecailName;
            }
        }
        std::erase_if(topic, [](unsigned char c) { return std::isspace(c) != 0; });
        GameHooks::Get().subSpecailLevelPlaySum(topic);
    } else if (currentLevel->CurGameLevelType == GameLevelType::REWARDS) {
        GameHooks::Get().rewardLevelPlaySum();
    }
}

// ---- set-up ----

void GameUI::InitGame() {
    GameHooks::Get().addStartGameCount();
    InitScore();
    InitConfig();
    InitLevel();
    RefreshGold(-1);
    InitStartPos();
    InitTime();
    CreateItems();
    CheckHaveCanLink();
    if (SaveModel::GetPlayer().level > 1) AutoHint(false);
    Guide();
}

void GameUI::InitConfig() {
    nowLevel = SaveModel::GetPlayer().level;
    // A resumed level plays the configuration its board was dealt with: from
    // level 7 on a new draw could give another size and drop the board.
    // One whose size the packed table no longer knows (an update changed it) is drawn anew.
    const auto& kept = currentLevel->levelConfig;
    if (kept && currentLevel->level == nowLevel && ::Config::Instance().GetLevelSizeConfig().count(kept->size) == 1) {
        config = *currentLevel->levelConfig;
    } else {
        config = SaveModel::LevelConfigFor(nowLevel);
        currentLevel->levelConfig = config;
    }
    const LevelSize size = ::Config::Instance().GetLevelSizeConfigById(config.size);
    board_->SetSize(size.row, size.col);
}

void GameUI::InitLevel() {
    board_->InitLevel(config.size);
    topBar_->SetLevel(nowLevel);
    SetBackground();
}

// ---- a removal ----

void GameUI::HideTwoItem(const std::vector<Point>& path, bool) {
    needAddStarCount += static_cast<int>(path.size());
    if (auto* audio = AudioManager::Instance()) audio->PlaySingle("Sound/clear");
    bool finished = false;
    if (engine::Prefs::GetInt("StepDone", 0) == 1) {
        GameFinish();
        finished = true;
    }
    // The match and its stars' score in one store; the stars still fly.
    currentLevel->star = ScoreWithStarsInFlight();
    if (board_->Model().IsFinish()) {
        // The win's store takes the cleared board with it.
        if (!finished) GameFinish();
        return;
    }
    // After a win the record has moved on to the next game.
    if (!win) {
        const SaveModel::Board board = board_->Model().Snapshot();
        SaveModel::StoreMatch(KeptLevel(), &board);
    }
    // A special removal finds the pairs once its last pair is gone: a re-deal
    // between its pairs would re-type the victims still to leave.
    if (!specials_->Running()) CheckHaveCanLink();
}

void GameUI::CreateItems() {
    board_->CreateItems(*currentLevel, config, nowLevel);
    timer_->ResetBomb();
    SaveModel::StoreLevelStart(KeptLevel(), board_->Model().Snapshot());
}

void GameUI::OnSecondsLeft(int left) {
    if (std::abs(left - currentLevel->levelRemainTime) <= 1) return;
    currentLevel->levelRemainTime = left;
    if (KeptLevel() && !win) SaveModel::StoreLevelSeconds(left);
}

void GameUI::SaveBombSeconds(int seconds) {
    currentLevel->bobmTime = seconds;
    // After the level ended the record holds the next game's snapshot.
    if (KeptLevel() && !win && !lost_) SaveModel::StoreBombSeconds(seconds);
}

const CurrentLevel* GameUI::KeptLevel() const {
    if (tutorialRecord_) return &*tutorialRecord_;
    return currentLevel->CurGameLevelType == GameLevelType::SPECIAL ? nullptr : currentLevel.get();
}

// ---- score ----

void GameUI::OnMessage(const KeyValuesUpdate& message) {
    switch (message.Key()) {
        case MyMessage::REFRESH_STAR:
            ++addStarCount;
            AddScore(1);
            if (addStarCount >= needAddStarCount && win && !winShown_) {
                winShown_ = true;
                LogUtils::LogRed("====> score:" + std::to_string(_score) + ", userTime:" + std::to_string(useTime) +
                                 ", remainTime:" + std::to_string(currentLevel->levelRemainTime));
                WinUI::Create(_score, useTime, currentLevel->levelRemainTime);
            }
            break;
        case MyMessage::TIME_OUT:
            GameOver();
            break;
        case MyMessage::REFRESH_RES: {
            int amount = -1;
            if (const int* value = std::any_cast<int>(&message.Values())) amount = *value;
            RefreshGold(amount);
            break;
        }
        default:
            break;
    }
}

// The record took the score with the match that launched the stars.
void GameUI::AddScore(int score, bool) {
    _score += score;
    topBar_->SetScore(_score);
}

void GameUI::ClearScore() {
    _score = 0;
    topBar_->SetScore(0);
}

void GameUI::InitScore() {
    ClearScore();
    if (currentLevel->level == SaveModel::GetPlayer().level) AddScore(currentLevel->star);
}

// ---- the level's end ----

void GameUI::GameFinish() {
    GameHooks::Get().showInterstitial("ig_game_win");
    win = true;
    hints_->StopIdleHint();
    timer_->Stop();
    useTime = config.time - timer_->SecondsLeft();
    const bool normal = currentLevel->CurGameLevelType == GameLevelType::NORMAL;
    if (normal) {
        GameHooks::Get().levelAchieved(SaveModel::GetPlayer().level, _score);
        GameHooks::Get().addWinGameCount();
        GameHooks::Get().countWonGame();
    }
    // The level, its photo, its gold and the next game in one store now, so
    // that no moment of the win screen can lose them; the stars still in
    // flight count to the score.
    SaveModel::StoreWin(normal, ScoreWithStarsInFlight(), currentLevel->levelRemainTime, WinHooks::Get().nextLevelPhoto);
}

void GameUI::GameOver() {
    if (SaveModel::GetPlayer().level <= 1) return;
    if (win || lost_ || revivePending_) return;
    revivePending_ = true;
    hints_->StopIdleHint();
    StartTiming(false);
    ScreenOpeners::Open(ScreenNames::RebornUI, BackToGameArgs{MakeBackToGameAction()});
}

void GameUI::OnClickPause() {
    StartTiming(false);
    ScreenOpeners::Open(ScreenNames::PauseUI, BackToGameArgs{MakeBackToGameAction()});
}

GameUI::BackToGameAction GameUI::MakeBackToGameAction() {
    std::weak_ptr<GameUI> weak = WeakSelf();
    return [weak](const std::string& code) {
        if (auto ui = weak.lock()) ui->BackToGame(code);
    };
}

void GameUI::BackToGame(const std::string& code) {
    if (code == GameModel::BACK_GAME_CLOSE) {
        BackToMainUI();
    } else if (code == GameModel::BACK_GAME_CONTIUE) {
        StartTiming(true);
    } else if (code == GameModel::BACK_GAME_RESTART) {
        currentLevel->level = -1;
        if (KeptLevel()) SaveModel::StoreRestart();
        GameUI::Create();
    } else if (code == GameModel::BACK_GAME_FAIL) {
        if (lost_) return;
        revivePending_ = false;
        lost_ = true;
        SaveModel::StoreLoss();
        ScreenOpeners::Open(ScreenNames::LoseUI);
    } else if (code == GameModel::BACK_GAME_ADDTIME) {
        if (lost_) return;
        revivePending_ = false;
        if (timer_->StartAddTime(120)) currentLevel->levelRemainTime = timer_->SecondsLeft();
        currentLevel->star = ScoreWithStarsInFlight();
        SaveModel::StoreRevive(KeptLevel(), board_->Model().Snapshot());
    }
}

void GameUI::BackToMainUI() {
    hints_->StopIdleHint();
    GameHooks::Get().setInterstitialMark();
    UIManager::ShowLobbyView();
}

}  // namespace play
