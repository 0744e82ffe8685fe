// The level screen. Its face is the operations the game names (set-up, taps
// and matches, the score, the level's end, the top bar, hints and props, the
// background); the work is done by its collaborators, each in its own file:
//   BoardController  the board model to the tile views: build, taps, matches, stars, slides
//   TopBar           level, score and gold labels, prop prices, the hint badge, the debug gesture
//   LevelTimer       the level countdown and the bomb's countdown
//   HintController   the hint prop, the idle hint and its line; the other props
//   SpecialTiles     the rocket and black-hole effects, the bomb's one-time guide
//   GuideController  the tutorial of level 1
//   GameBackground   the level photo behind the board
// The level's state lives in the board model (play/model/Board.h); the views
// only show it. The model alone decides a match; the board collaborator makes
// that one call and announces what it answered, and the others listen. The
// collaborators never call back into the screen: each gets only the parts it
// uses (ScreenParts: the root, its nodes, the input blocker, delays) and the
// siblings it works with; the screen wires who hears whom.
//
// Each level, restart included, is a new screen instance, opened through the
// screen manager as a normal screen on the Normal layer: a second one replaces
// the first. Every delayed task, tween and callback of the screen dies with
// its root.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/MessageCenter.h"
#include "core/data/ConfigRecords.h"
#include "core/data/CurrentLevel.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"
#include "play/game/ScreenParts.h"
#include "play/model/LinkablePairFinder.h"
#include "play/model/Point.h"
#include "ui/framework/UIBase.h"

namespace engine {
class Node;
}

namespace play {

class Board;
class BoardController;
class GameBackground;
class GameLoadingUI;
class GuideController;
class HintController;
class Item;
class LevelTimer;
class SpecialTiles;
class TopBar;

class GameUI : public UIBase {
public:
    using BackToGameAction = std::function<void(const std::string&)>;

    static constexpr float ITEM_MOVE_TIME = 0.2f;
    static constexpr float GOLD_ANI_TIME = 3.0f;
    static constexpr float GOLD_ANI_MAX_NUM = 60.0f;

    GameUI();
    ~GameUI() override;

    // Opens a level on a new screen.
    static std::shared_ptr<GameUI> Create();
    // The open game screen, or null.
    static std::shared_ptr<GameUI> Current();
    // What Create does, on this screen: the snapshot chosen again and the
    // level built anew.
    void Init();

    // ---- set-up ----
    void initCurrentLevel();
    // Builds the screen anew from its template through the screen manager.
    void Redisplay() override;
    std::string GetTypeName() const override { return "GameUI"; }
    void InitGame();
    void InitConfig();
    void InitLevel();
    void InitStartPos();
    void CreateItems();
    void CheckHaveCanLink();
    void ResetCard(bool anim);
    engine::Vec3 GetItemPos(int i, int j) const;

    // ---- play ----
    void ClickItem(Item& tapped);
    // What follows a pair's removal: its stars' score, the sound, the store, the win.
    void HideTwoItem(const std::vector<Point>& path, bool isSpecial);
    void DoMoveAni();
    void AllItemCancleClick();
    void OnMessage(const KeyValuesUpdate& message);
    void InitScore();
    void ClearScore();
    void AddScore(int score, bool showAni = false);
    void InitTime();
    void StartTiming(bool on);
    void GameFinish();
    void GameOver();
    void OnClickPause();
    void BackToGame(const std::string& code);
    // Opens the level again on a new screen, from the stored snapshot as it
    // stands (the pause pop-up's restart drops the snapshot first).
    void RestartGame();
    void BackToMainUI();

    // ---- frame ----
    void Refresh();
    void OnChangeLanguageEvent(const std::string& language);
    void RefreshGold(int addGold);
    void DoGoldAni(int addGold);
    void StartGoldAni(float addGold, float interval, float goldInterval);
    void SetBackground();
    void SetNormalLevelBG();
    void SetSpecailLevelBG();
    void SetRewardsLevelBG();
    void OnClickGoldDebug();
    void OnClickLevelDebug() {}
    void OnDestroyRoot() override;

    // ---- props and hints ----
    void OnClickHint(bool needGold);
    void AutoHint(bool hint);
    bool CanUse() const;
    void ClearTip();
    void CreatLine(Point a, Point b);
    void CreateTipLine(const std::vector<Point>& path);
    void OnClickReset();
    void OnClickImage();

    // ---- the tutorial and the bomb guide ----
    void CheckGuide();
    void OnClickHint2();
    // The bomb's one-time guide.
    void Guide();

    // Bomb seconds of the stored snapshot (not during a special level).
    void SaveBombSeconds(int seconds);

    // ---- reads for tests and tools ----
    const Board& BoardModel() const;
    // The view of the cell at a slot, or null.
    Item* ViewAt(Point p) const;
    // The screen's own copy of the level; the record's snapshot changes only
    // through the save model's steps.
    const CurrentLevel& Level() const { return *currentLevel; }
    CurrentLevel& MutableLevel() { return *currentLevel; }
    const LevelConfig& LevelConfigInUse() const { return config; }
    int NowLevel() const { return nowLevel; }
    int Score() const { return _score; }
    bool Won() const { return win; }
    int StarsLaunched() const { return needAddStarCount; }
    int StarsArrived() const { return addStarCount; }
    engine::Node* ItemContent() const;

    // ---- the collaborators, for tests and tools ----
    BoardController& Controller() { return *board_; }
    LevelTimer& Timer() { return *timer_; }
    HintController& Hints() { return *hints_; }
    GuideController& Tutorial() { return *guide_; }
    SpecialTiles& Specials() { return *specials_; }
    const SpecialTiles& Specials() const { return *specials_; }
    const GuideController& Tutorial() const { return *guide_; }

private:
    // The level as the record keeps it: null for a special level, which plays
    // on a record of its own and never replaces the stored snapshot.
    const CurrentLevel* KeptLevel() const;
    // The score once every launched star has arrived.
    int ScoreWithStarsInFlight() const { return _score + (needAddStarCount - addStarCount); }
    // Shows or hides the full-screen input blocker.
    void SetInputMask(bool on);
    // A delayed action owned by the root: it never runs once the root is gone.
    engine::RoutineHandle Delay(float seconds, std::function<void()> action);
    std::weak_ptr<GameUI> WeakSelf();
    BackToGameAction MakeBackToGameAction();
    // The screen's parts its collaborators use.
    ScreenParts Parts();
    // The level countdown's label moved on: the seconds kept, and stored a second apart.
    void OnSecondsLeft(int left);
    // New collaborators, and who of them listens to the board.
    void MakeCollaborators();
    void Attach();
    // Drops the subscriptions and tasks of the screen's current root.
    void Detach();
    void OnLoadingDone(bool timedOut);
    void OnFrame();

    int nowLevel = 0;
    LevelConfig config;
    CurrentLevelPtr currentLevel;
    std::optional<CurrentLevel> tutorialRecord_;
    int _score = 0;
    int addStarCount = 0;
    int needAddStarCount = 0;
    bool win = false;
    int useTime = 0;
    engine::Handle<GameLoadingUI> gameLoadingUI;
    bool winShown_ = false;
    // A revive pop-up is open, or the level was lost: the time running out again means nothing.
    bool revivePending_ = false;
    bool lost_ = false;
    int languageHandler_ = 0;
    MessageCenter::DelMessageDelivery listener_;

    std::unique_ptr<BoardController> board_;
    std::unique_ptr<TopBar> topBar_;
    std::unique_ptr<LevelTimer> timer_;
    std::unique_ptr<HintController> hints_;
    std::unique_ptr<GameBackground> background_;
    std::unique_ptr<GuideController> guide_;
    std::unique_ptr<SpecialTiles> specials_;
};

}  // namespace play
