// The level screen: sets a level up (snapshot, configuration, board build and
// deal), plays it (taps, matches along a path, one score star per path cell,
// slides, the level's end) and frames it (top bar, prop prices, background
// photo, loading panel, teardown). Each level, restart included, is a new
// screen instance, opened through the screen manager as a normal screen on the
// Normal layer: a second one replaces the first. Every delayed task, tween and
// callback of the screen dies with its root.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/MessageCenter.h"
#include "core/data/ConfigRecords.h"
#include "core/data/CurrentLevel.h"
#include "core/data/SaveModel.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/TextTimer.h"
#include "play/model/Point.h"
#include "play/view/GameLoadingUI.h"
#include "play/view/Item.h"
#include "play/view/LineItem.h"

namespace play {

class GameUI : public UIBase {
public:
    using ItemRef = engine::Handle<Item>;
    using Grid = std::vector<std::vector<ItemRef>>;

    static constexpr float ITEM_MOVE_TIME = 0.2f;
    static constexpr float GOLD_ANI_TIME = 3.0f;
    static constexpr float GOLD_ANI_MAX_NUM = 60.0f;
    // Random re-deals tried before the board is made playable by exchanging types.
    static inline int maxSilentRedeals = 20;

    GameUI();
    ~GameUI() override;

    // Opens a level on a new screen.
    static std::shared_ptr<GameUI> Create();
    // The open game screen, or null.
    static std::shared_ptr<GameUI> Current();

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
    void ModType();
    void CheckHaveCanLink();
    void ResetCard(bool anim);
    engine::Vec3 GetItemPos(int i, int j) const;

    // ---- play ----
    void ClickItem(Item& tapped);
    void HideTwoItem(std::vector<Point>& path, bool isSpecial);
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
    void BackToMainUI();

    // ---- frame ----
    void Refresh();
    void OnChangeLanguageEvent(const std::string& language);
    void RefreshGold(int addGold);
    void DoGoldAni(int addGold);
    void SetBackground();
    void SetNormalLevelBG();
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
    // Stubs until the props are built: they answer "Can not use".
    void OnClickReset();
    void OnClickImage();
    // Seconds of idleness before a free hint, by level number.
    static float IdleHintDelay(int level);

    // ---- stubs of the tutorial and the bomb guide (built with those parts) ----
    void CheckGuide() {}
    void Guide() {}

    // Bomb seconds of the stored snapshot (not during a special level).
    void SaveBombSeconds(int seconds);

    // ---- reads for tests and tools ----
    const Grid& Items() const { return itemList; }
    const std::vector<std::vector<ItemRef>>& CanLinkList() const { return canLinkList; }
    const std::vector<ItemRef>& TipItems() const { return tipItem; }
    const CurrentLevel& Level() const { return *currentLevel; }
    const LevelConfig& LevelConfigInUse() const { return config; }
    int Score() const { return _score; }
    int Rows() const { return row; }
    int Cols() const { return col; }
    float ItemSize() const { return itemSize; }
    int MoveType() const { return moveType; }
    bool Won() const { return win; }
    int StarsLaunched() const { return needAddStarCount; }
    int StarsArrived() const { return addStarCount; }
    int SilentRedeals() const { return silentRedeals_; }
    engine::Node* ItemContent() const { return itemContent.Get(); }
    const std::vector<ItemRef>& Selection() const { return clickList; }

private:
    void Attach();
    // Drops the subscriptions and tasks of the screen's current root.
    void Detach();
    // A delayed action owned by the root: it never runs once the root is gone.
    engine::RoutineHandle Delay(float seconds, std::function<void()> action);
    // Whole seconds left on the level countdown.
    int SecondsLeft() const;
    void RefreshBadgeAndPrices();
    void SetPriceColour(engine::Text* text, int price);
    void LoadLevelPhoto(bool withPreview);
    void SetInputMask(bool on);
    void Redeal();
    std::function<void(const std::string&)> BackToGameAction();
    ItemRef CreateItem(int i, int j, int type, bool isBomb);
    void SaveBoard();
    void ClearSavedBoard();
    void CreateAllStar(const std::vector<Point>& path, bool isSpecial);
    void MoveHor(bool toMin);
    void MoveVet(bool toMin);
    bool MakePlayable();
    void OnLoadingDone(bool timedOut);
    void ApplyBackground(std::shared_ptr<engine::Sprite> sprite);
    Item* At(Point p) const;

    engine::NodeRef itemContent;
    int row = 0;
    int col = 0;
    float itemSize = 0;
    float startX = 0;
    float startY = 0;
    std::vector<int> typeList;
    Grid itemList;
    std::vector<std::vector<ItemRef>> canLinkList;
    std::vector<ItemRef> clickList;
    std::vector<ItemRef> tipItem;
    std::vector<engine::Handle<LineItem>> tipItemList;
    std::vector<ItemRef> GuideItemsGroup;
    engine::Handle<engine::Text> scoreText, levelText, goldText, timeText, resetText, changeImageText, hintText;
    engine::Handle<TextTimer> textTimer;
    ItemRef bombItem;
    bool haveBomb = false;
    bool IsTiming = false;
    bool haveRocket = false;
    bool haveBlackHole = false;
    int resetPrice = 120;
    int changeImagePrice = 30;
    int hintPrice = 60;
    int nowLevel = 0;
    LevelConfig config;
    int moveType = 0;
    int maxBgSize = 116;
    int bgIndex = 0;
    int galleryId = -1;
    CurrentLevelPtr currentLevel;
    engine::Handle<engine::Image> viewMask;
    engine::RoutineHandle idleHintTask;
    int _score = 0;
    int addStarCount = 0;
    int needAddStarCount = 0;
    bool win = false;
    int useTime = 0;
    engine::RoutineHandle goldAniTask, loadingAniTask;
    engine::Handle<GameLoadingUI> gameLoadingUI;
    std::vector<ItemRef> oriItems;
    engine::RoutineHandle backgroundRetryTask;
    bool InShuffle = false;
    bool InExchangeImage = false;
    float _shuffleMoveUpDuration = 0.5f;
    int specialRunning = 0;
    bool canLinkStale = false;
    int cnt = 0;
    double LastClickedTime;
    int silentRedeals_ = 0;
    bool winShown_ = false;
    int languageHandler_ = 0;
    MessageCenter::DelMessageDelivery listener_;
};

}  // namespace play
