// Game screen: taps and matching, score stars, slides, the score and the
// countdown, and the level's end (won, lost, the pop-ups' answers).
#include <algorithm>
#include <cmath>

#include "core/base/MyMessage.h"
#include "core/log/LogUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/game/BoardSlide.h"
#include "play/game/GameHooks.h"
#include "play/game/GameUI.h"
#include "play/model/GameModel.h"
#include "play/game/GamePools.h"
#include "core/util/ObjectPool.h"
#include "engine/tween/NodeTweens.h"
#include "play/view/Item.h"
#include "play/view/Star.h"

namespace play {

Item* GameUI::At(Point p) const {
    if (p.x < 0 || p.y < 0 || p.x >= static_cast<int>(itemList.size())) return nullptr;
    const auto& cells = itemList[std::size_t(p.x)];
    return p.y < static_cast<int>(cells.size()) ? cells[std::size_t(p.y)].Get() : nullptr;
}

void GameUI::SetInputMask(bool on) {
    if (auto* mask = FindAChild("InputMask")) mask->SetActive(on);
}

// ---- taps ----

void GameUI::ClickItem(Item& tapped) {
    // A cell whose tile is already gone (or leaving) is never selected.
    if (!tapped.hasItem) {
        tapped.CancleClick();
        return;
    }
    ClearTip();
    if (SaveModel::GetPlayer().guide) AutoHint(false);
    if (!clickList.empty() && !(clickList.front() && clickList.front()->hasItem)) clickList.clear();

    if (clickList.size() == 1) {
        Item* first = clickList.front().Get();
        if (first == &tapped) return;
        clickList.emplace_back(&tapped);
        AllItemCancleClick();
        if (first->itemType == tapped.itemType) {
            SetInputMask(true);
            std::vector<Point> path = GameModel::CheckLink(first->pos, tapped.pos, itemList);
            if (!path.empty()) {
                StartTiming(true);
                HideTwoItem(path, false);
                // The rocket and black-hole effects belong to the special tiles; until
                // they exist the special pair leaves like any other pair.
                SetInputMask(false);
                CheckGuide();
                return;
            }
        }
        SetInputMask(false);
        clickList.clear();
        tapped.OnClickItem();
        return;
    }
    SetInputMask(false);
    clickList.assign(1, ItemRef(&tapped));
    CheckGuide();
}

void GameUI::AllItemCancleClick() {
    for (const auto& rowCells : itemList) {
        for (const ItemRef& cell : rowCells) {
            if (cell) cell->CancleClick();
        }
    }
}

void GameUI::HideTwoItem(std::vector<Point>& path, bool isSpecial) {
    for (const ItemRef& cell : clickList) {
        if (cell) cell->hasItem = false;
    }
    needAddStarCount += static_cast<int>(path.size());
    CreateAllStar(path, isSpecial);
    for (const ItemRef& cell : clickList) {
        if (cell) cell->fly();
    }
    DoMoveAni();
    clickList.clear();
    path.clear();
    GameHooks::Get().playSound("Sound/clear");
    bool finished = false;
    if (engine::Prefs::GetInt("StepDone", 0) == 1) {
        GameFinish();
        finished = true;
    }
    if (GameModel::IsFinish(itemList)) {
        canLinkList.clear();
        ClearSavedBoard();
        if (!finished) GameFinish();
        return;
    }
    SaveBoard();
    CheckHaveCanLink();
}

void GameUI::CreateAllStar(const std::vector<Point>& path, bool isSpecial) {
    engine::Node* content = itemContent.Get();
    engine::Node* starNode = Root() ? Root()->Find("StarNode") : nullptr;
    if (content == nullptr) return;
    const engine::Vec3 target = starNode ? starNode->WorldPosition() : engine::Vec3{};
    const bool tutorial = !SaveModel::GetPlayer().guide;
    const int height = static_cast<int>(std::ceil(itemSize + 1));
    std::vector<Star*> stars;
    for (std::size_t k = 0; k < path.size(); ++k) {
        Item* cell = At(path[k]);
        engine::Node* node = GamePools().SpawnFromPool(Star::POOL_TAG);
        if (node == nullptr || cell == nullptr) continue;
        node->SetParent(content, false);
        node->Rect().localScale = {1, 1, 1};
        node->Rect().localRotationZ = 0;
        node->SetLocalPosition(cell->GetNode().LocalPosition());
        node->SetActive(true);
        Star* star = node->GetComponent<Star>();
        if (star == nullptr) star = node->AddComponent<Star>();
        star->initLine(static_cast<int>(k), path, height, target, cell, isSpecial);
        if (auto* canvas = node->GetComponent<engine::Canvas>()) {
            canvas->overrideSorting = tutorial;
            canvas->sortingOrder = tutorial ? 500 : 0;
        }
        stars.push_back(star);
    }
    std::stable_sort(stars.begin(), stars.end(), [](const Star* a, const Star* b) {
        return a->GetNode().WorldPosition().y > b->GetNode().WorldPosition().y;
    });
    for (std::size_t k = 0; k < stars.size(); ++k) {
        stars[k]->index = static_cast<int>(k);
        stars[k]->flyFlag = true;
    }
}

// ---- slides ----

namespace {

struct SlideOps {
    GameUI& ui;
    float delay;
    float seconds;
    int Type(const GameUI::ItemRef& cell) const { return cell ? cell->itemType : Item::TYPE_EMPTY; }
    bool HasItem(const GameUI::ItemRef& cell) const { return cell && cell->hasItem; }
    void SetPos(GameUI::ItemRef& cell, Point p) const {
        if (cell) cell->pos = p;
    }
    void Slide(GameUI::ItemRef& cell, int r, int c) const {
        Item* item = cell.Get();
        if (item == nullptr) return;
        engine::KillTweens(item->GetNode());
        engine::DOLocalMove(item->GetNode(), ui.GetItemPos(r, c), seconds).SetDelay(delay);
    }
    void Jump(GameUI::ItemRef& cell, int r, int c) const {
        Item* item = cell.Get();
        if (item == nullptr) return;
        engine::KillTweens(item->GetNode());
        item->GetNode().SetLocalPosition(ui.GetItemPos(r, c));
    }
};

}  // namespace

void GameUI::DoMoveAni() {
    if (config.moveType == 0) return;
    moveType = BoardSlide::NextMoveType(config.moveType, moveType);
    SlideOps ops{*this, 0.5f, ITEM_MOVE_TIME};
    BoardSlide::Apply(moveType, itemList, ops);
}

void GameUI::MoveHor(bool toMin) {
    SlideOps ops{*this, 0.5f, ITEM_MOVE_TIME};
    BoardSlide::MoveHor(toMin, itemList, ops);
}

void GameUI::MoveVet(bool toMin) {
    SlideOps ops{*this, 0.5f, ITEM_MOVE_TIME};
    BoardSlide::MoveVet(toMin, itemList, ops);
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
                GameHooks::Get().openWinUI(_score, useTime, currentLevel->levelRemainTime);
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

void GameUI::AddScore(int score, bool) {
    _score += score;
    currentLevel->star = _score;
    if (auto* text = scoreText.Get()) text->SetText(std::to_string(_score));
    SaveModel::ForceStorageSave();
}

void GameUI::ClearScore() {
    _score = 0;
    if (auto* text = scoreText.Get()) text->SetText("0");
}

void GameUI::InitScore() {
    ClearScore();
    if (currentLevel->level == SaveModel::GetPlayer().level) AddScore(currentLevel->star);
}

// ---- countdown ----

void GameUI::InitTime() {
    if (currentLevel->level != SaveModel::GetPlayer().level || currentLevel->levelRemainTime <= 0) {
        currentLevel->levelRemainTime = config.time;
    }
    if (auto* timer = textTimer.Get()) {
        timer->setTimeBySeconds(currentLevel->levelRemainTime);
        timer->refresh();  // the label shows the seconds before the countdown runs
        std::weak_ptr<GameUI> weak = std::static_pointer_cast<GameUI>(shared_from_this());
        timer->setCallback([weak] {
            if (auto ui = weak.lock()) ui->GameOver();
        });
        timer->setUpdataCallback([weak] {
            auto ui = weak.lock();
            if (!ui) return;
            const int left = ui->SecondsLeft();
            if (std::abs(left - ui->currentLevel->levelRemainTime) > 1) {
                ui->currentLevel->levelRemainTime = left;
                SaveModel::ForceStorageSave();
            }
        });
    }
    IsTiming = false;
}

int GameUI::SecondsLeft() const {
    const TextTimer* timer = textTimer.Get();
    if (timer == nullptr || timer->_delta <= 0) return 0;
    // The label's own slack of a tenth of a millisecond, so a full second set reads whole.
    return static_cast<int>((timer->_delta + 1000) / TextTimer::kTicksPerSecond);
}

void GameUI::StartTiming(bool) {
    // Levels play without a running countdown; it runs only after a revive.
}

// ---- the level's end ----

void GameUI::GameFinish() {
    GameHooks::Get().showInterstitial("ig_game_win");
    win = true;
    idleHintTask.Stop();
    if (auto* timer = textTimer.Get()) timer->stopTiming();
    useTime = config.time - SecondsLeft();
    if (currentLevel->CurGameLevelType == GameLevelType::NORMAL) {
        GameHooks::Get().levelAchieved(SaveModel::GetPlayer().level, _score);
        GameHooks::Get().addWinGameCount();
        GameHooks::Get().countWonGame();
        SaveModel::LevelUp();
    }
}

void GameUI::GameOver() {
    if (SaveModel::GetPlayer().level <= 1) return;
    idleHintTask.Stop();
    StartTiming(false);
    GameHooks::Get().openRebornUI(BackToGameAction());
}

void GameUI::OnClickPause() {
    StartTiming(false);
    GameHooks::Get().openPauseUI(BackToGameAction());
}

std::function<void(const std::string&)> GameUI::BackToGameAction() {
    std::weak_ptr<GameUI> weak = std::static_pointer_cast<GameUI>(shared_from_this());
    return [weak](const std::string& code) {
        if (auto ui = weak.lock()) ui->BackToGame(code);
    };
}

void GameUI::BackToGame(const std::string& code) {
    Save& player = SaveModel::GetPlayer();
    if (code == GameModel::BACK_GAME_CLOSE) {
        BackToMainUI();
    } else if (code == GameModel::BACK_GAME_CONTIUE) {
        StartTiming(true);
    } else if (code == GameModel::BACK_GAME_RESTART) {
        currentLevel->level = -1;
        SaveModel::ForceStorageSave();
        GameUI::Create();
    } else if (code == GameModel::BACK_GAME_FAIL) {
        SaveModel::ClearCurrentLevel();
        player.winningStreak = 0;
        player.curDiffId = std::min(player.curDiffId - 2, 4);
        if (player.curDiffId < 2) player.curDiffId = 1;
        SaveModel::ForceStorageSave();
        GameHooks::Get().openLoseUI();
    } else if (code == GameModel::BACK_GAME_ADDTIME) {
        if (auto* timer = textTimer.Get()) {
            timer->startTimingBySeconds(120);
            currentLevel->levelRemainTime = SecondsLeft();
        }
        currentLevel->star = _score;
        SaveBoard();
    }
}

void GameUI::BackToMainUI() {
    idleHintTask.Stop();
    GameHooks::Get().setInterstitialMark();
    GameHooks::Get().showLobby();
}

}  // namespace play
