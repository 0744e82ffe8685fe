// Game screen: opening and binding, the tutorial tips, the loading hand-off,
// teardown, and the face's operations handed to the collaborators. The level's
// set-up, score and end are in GameUIPlay.cpp.
#include "play/game/GameUI.h"

#include <algorithm>

#include "core/base/MyMessageType.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/network/NetworkReachability.h"
#include "play/game/BoardController.h"
#include "play/game/GameBackground.h"
#include "play/game/GameUIPaths.h"
#include "play/game/GuideController.h"
#include "play/game/HintController.h"
#include "play/game/LevelTimer.h"
#include "play/game/SpecialTiles.h"
#include "play/game/TopBar.h"
#include "play/shared/GameHooks.h"
#include "play/view/GameLoadingUI.h"
#include "play/view/Item.h"
#include "ui/framework/BehaviourDelegate.h"
#include "ui/views/HintUI.h"
#include "ui/ViewUtils.h"

namespace play {
namespace {

// Builds the game screen and connects its parts. Create makes the object and runs Init, and
// Redisplay then drops the old subscriptions, renews the collaborators, builds the root, attaches
// to it and starts the level. The collaborators talk through signals joined in MakeCollaborators,
// while callbacks kept elsewhere hold a weak pointer to the screen. Once the loading panel reports
// back, OnLoadingDone shows the tutorial and pulses the special tiles. The screen is remembered
// here weakly, so this record does not keep it alive.
std::weak_ptr<GameUI>& CurrentGameUI() {
    static std::weak_ptr<GameUI> current;
    return current;
}

// Both parameters are taken by value, so they live in the coroutine's frame and outlast the caller
// during the wait. An empty action is allowed and does nothing.
engine::Routine DelayRoutine(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

}  // namespace

// The slide time is stated in two headers; changing one alone stops the build.
static_assert(GameUI::ITEM_MOVE_TIME == BoardController::ITEM_MOVE_TIME);

namespace {
// Compared with <= after a player's match: with 10 tiles left nothing is asked for, with 8 the art
// is warmed, and the request repeats at 6, 4 and so on.
constexpr int kTilesLeftToWarmWinArt = 8;
}  // namespace

// The collaborators exist before there is a root, which works because Parts looks the root up at
// each call. Redisplay replaces this first set.
GameUI::GameUI() { MakeCollaborators(); }

// Defined here because the collaborators' headers are included in this file, so they are complete
// types when their owners destroy them.
GameUI::~GameUI() = default;

// Init needs shared_from_this, which works only once a shared_ptr owns the object, so it cannot
// run from the constructor.
std::shared_ptr<GameUI> GameUI::Create() {
    auto ui = std::make_shared<GameUI>();
    ui->Init();
    return ui;
}

// Null before the first screen is recorded and after the last owner of the recorded one lets go.
std::shared_ptr<GameUI> GameUI::Current() { return CurrentGameUI().lock(); }

void GameUI::Init() {
    initCurrentLevel();
    Redisplay();
    // Set last, so code that runs during Redisplay still gets the previous screen, or null, from
    // Current.
    CurrentGameUI() = std::static_pointer_cast<GameUI>(shared_from_this());
}

// A restart builds a new GameUI instead of resetting this one; the new screen takes over Current
// when its Init ends.
void GameUI::RestartGame() { GameUI::Create(); }

std::weak_ptr<GameUI> GameUI::WeakSelf() { return std::static_pointer_cast<GameUI>(shared_from_this()); }

void GameUI::Redisplay() {
    // A normal screen with the form record's defaults.
    CurrentUIType().UIForms_Type = UIFormsType::Normal;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::Normal;
    // Must come before MakeCollaborators: it stops the background retry, the top bar and the idle
    // hint on the old objects, which the next step destroys.
    Detach();
    // A rebuilt root starts its collaborators afresh; the level is set up again below.
    MakeCollaborators();
    CreateAndAttachRoot(std::string(GameUIPaths::Template));
    // Attach uses Root() without a check, so a failed build has to end here. The collaborators
    // exist then, but no level is set up.
    if (Root() == nullptr) {
        engine::LogError("The game screen cannot be built");
        return;
    }
    Attach();
    Refresh();
    // Comes after Attach, which sets the background's onShown; a background shown before that
    // would not mark the loading panel as finished.
    InitGame();
}

// Each function asks the screen when it is called instead of keeping a root, so the parts can be
// made before the root exists. They hold a plain this, so a collaborator must not outlive the
// screen.
ScreenParts GameUI::Parts() {
    return {[this] { return Root(); }, [this](std::string_view name) { return FindAChild(name); },
            [this](bool on) { SetInputMask(on); },
            [this](float seconds, std::function<void()> action) { return Delay(seconds, std::move(action)); }};
}

// Builds the set in order of need: the board first, since hints, timer, guide and special tiles
// take a reference to it, and the hints before the top bar and guide. The listeners below capture
// plain pointers to siblings, which holds only because the set is replaced as a whole. Replacing
// one collaborator alone would leave the others pointing at a destroyed object.
void GameUI::MakeCollaborators() {
    // The old ones go first, those holding a sibling before the sibling.
    specials_.reset();
    guide_.reset();
    timer_.reset();
    topBar_.reset();
    hints_.reset();
    // The assignment destroys the old board only now, after the objects that referred to it are
    // gone.
    board_ = std::make_unique<BoardController>(Parts());
    hints_ = std::make_unique<HintController>(Parts(), *board_);
    topBar_ = std::make_unique<TopBar>(Parts(), *hints_);
    timer_ = std::make_unique<LevelTimer>(Parts(), *board_);
    background_ = std::make_unique<GameBackground>(
        Parts(), GameBackground::Level{[this] { return currentLevel->CurGameLevelType == GameLevelType::REWARDS; },
                                       [this] {
                                           // The kept level's photo wins when there is a kept
                                           // level; the current level's is the fallback. Both are
                                           // looked up at each call, so a later change of level is
                                           // followed.
                                           const CurrentLevel* kept = KeptLevel();
                                           return kept ? kept->curPhoto : currentLevel->curPhoto;
                                       }});
    guide_ = std::make_unique<GuideController>(Parts(), *board_, *hints_, [this] { return nowLevel; });
    specials_ = std::make_unique<SpecialTiles>(Parts(), *board_);

    // Who listens to the board, in the order a match needs: the countdown runs
    // and a special pair holds the pairs before the screen counts and stores
    // the match; its effect and the tutorial's next step follow.
    BoardController& board = *board_;
    board.pairsWait = [hints = hints_.get()] { return hints->InShuffle(); };
    board.starsOnTop = [guide = guide_.get()] { return guide->Active(); };
    // The tip is cleared even during the tutorial, but AutoHint is left alone while the guide is
    // active.
    board.tileTapped.Add([hints = hints_.get(), guide = guide_.get()] {
        hints->ClearTip();
        if (!guide->Active()) hints->AutoHint(false);
    });
    // Tapping A with nothing selected gives fresh as true and runs both calls. If a tap on B then
    // makes B the first tile in A's place, fresh is false and only CheckGuide runs.
    board.selected.Add([guide = guide_.get()](bool fresh) {
        if (fresh) guide->OnFirstTap();
        guide->CheckGuide();
    });
    board.matching.Add([specials = specials_.get()](const BoardController::Removal& removal) {
        if (Board::IsSpecial(removal.result.type)) specials->Begin();
    });
    board.matching.Add([timer = timer_.get()](const BoardController::Removal&) { timer->StartTiming(true); });
    // Listens to removed, not matched, so a special tile's victims pass through here as well as
    // the player's pairs; isSpecial tells them apart.
    board.removed.Add([this](const BoardController::Removal& removal) { HideTwoItem(removal.result.path, removal.isSpecial); });
    // Unlike Begin above, this is called for ordinary pairs too, with the type passed along.
    board.matched.Add([specials = specials_.get()](const BoardController::Removal& removal) {
        specials->OnMatched(removal.result.type, removal.first, removal.second);
    });
    board.matched.Add([guide = guide_.get()](const BoardController::Removal&) {
        guide->OnMatched();
        guide->CheckGuide();
    });
    // The last pairs leave time to decode the win screen's art before it opens.
    board.matched.Add([this, &board](const BoardController::Removal&) {
        if (board.Model().TilesLeft() <= kTilesLeftToWarmWinArt) ViewUtils::WarmUpTemplateArt("WinUI", Root());
    });

    HintController& hints = *hints_;
    // Answers 0 while no level has been chosen.
    hints.levelNumber = [this] { return currentLevel ? currentLevel->level : 0; };
    hints.guided = [guide = guide_.get()] { return guide->Active(); };
    hints.raiseGuided = [](engine::Node& node) { RaiseGuidedCanvas(node, GuideController::GUIDED_LINE_ORDER); };
    hints.goldChanged.Add([bar = topBar_.get()] { bar->RefreshGold(-1); });
    hints.galleryChanged.Add([this](int id) { currentLevel->galleryId = id; });
    // The price, the kept level and the board's snapshot are stored in one call, and the gold is
    // redrawn only afterwards.
    hints.propBought.Add([this](int price) {
        SaveModel::StoreProp(price, KeptLevel(), board_->Model().Snapshot());
        topBar_->RefreshGold(-1);
    });

    timer_->timeUp.Add([this] { GameOver(); });
    timer_->secondsLeft.Add([this](int left) { OnSecondsLeft(left); });
    timer_->bombSeconds.Add([this](int seconds) { SaveBombSeconds(seconds); });
}

// Needs a root that is not null. Callbacks handed out here lock a weak pointer for the length of
// the call, so a late one does nothing and none of them keeps a closed screen alive.
void GameUI::Attach() {
    std::weak_ptr<GameUI> weak = WeakSelf();
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string& language) {
        if (auto ui = weak.lock()) ui->OnChangeLanguageEvent(language);
    });
    // At player level 1 the time area and the three prop buttons are hidden; from level 2 on they
    // show.
    const bool props = SaveModel::GetPlayer().level > 1;
    for (std::string_view name :
         {GameUIPaths::TimeArea, GameUIPaths::ResetBtn, GameUIPaths::ImageBtn, GameUIPaths::HintBtn}) {
        if (auto* node = FindAChild(name)) node->SetActive(props);
    }
    SetInputMask(false);

    if (auto* node = FindAChild(GameUIPaths::LoadingPanel)) {
        auto* panel = node->GetComponent<GameLoadingUI>();
        if (panel == nullptr) panel = node->AddComponent<GameLoadingUI>();
        node->SetActive(true);
        gameLoadingUI = panel;
        // Set before Show, so the panel has its network check from the start.
        panel->networkReachable = [] { return platform::Network::Reachability() != platform::NetworkReachability::NotReachable; };
        panel->Show([weak](bool timedOut) {
            if (auto ui = weak.lock()) ui->OnLoadingDone(timedOut);
        });
    }
    background_->onShown = [weak] {
        auto ui = weak.lock();
        if (!ui) return;
        // Only raises a flag, and only if the panel still exists; the hand-off itself comes
        // through the callback given to Show.
        if (auto* panel = ui->gameLoadingUI.Get()) panel->isLoadingFinish = true;
    };

    // Kept in a member because Detach has to pass the same delivery to remove it.
    listener_ = MessageCenter::DelMessageDelivery([weak](const KeyValuesUpdate& message) {
        if (auto ui = weak.lock()) ui->OnMessage(message);
    });
    MessageCenter::AddMsgListener(MyMessageType::GAME_UI, listener_);

    // The bomb counts every frame the screen's root is active.
    if (auto* owner = Root()->GetComponent<BehaviourDelegate>()) {
        owner->RegisterOnUpdate([weak] {
            if (auto ui = weak.lock()) ui->OnFrame();
        });
    }

    topBar_->Attach();
    timer_->Attach();

    // The action is a plain function pointer, so it cannot capture this and reaches the screen
    // only through the locked reference. A missing button is logged and the remaining ones are
    // still bound.
    const auto bind = [this, weak](std::string_view name, void (*action)(GameUI&)) {
        engine::Node* node = FindAChild(name);
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr) {
            engine::LogWarning("The game screen has no button " + std::string(name));
            return;
        }
        button->onClick.AddListener([weak, action] {
            if (auto ui = weak.lock()) action(*ui);
        });
    };
    bind(GameUIPaths::PauseBtn, [](GameUI& ui) { ui.OnClickPause(); });
    bind(GameUIPaths::ResetBtn, [](GameUI& ui) { ui.OnClickReset(); });
    bind(GameUIPaths::ImageBtn, [](GameUI& ui) { ui.OnClickImage(); });
    bind(GameUIPaths::GoldBtn, [](GameUI& ui) { ui.OnClickGoldDebug(); });
    bind(GameUIPaths::LevelBtn, [](GameUI& ui) { ui.OnClickLevelDebug(); });
    bind(GameUIPaths::HintBtn, [](GameUI& ui) { ui.OnClickHint(true); });

    topBar_->RefreshBadgeAndPrices();
    GameHooks::Get().clearInterstitialMark();
}

// Takes back the subscriptions made outside the root and stops what the collaborators have
// running. The handler id and the listener are cleared after removal, so a second call does not
// remove them twice.
void GameUI::Detach() {
    if (languageHandler_ != 0) Localization::OnChangeLanguage.Remove(languageHandler_);
    languageHandler_ = 0;
    background_->Stop();
    topBar_->Stop();
    hints_->StopIdleHint();
    if (listener_) MessageCenter::RemoveMsgListener(MyMessageType::GAME_UI, listener_);
    listener_ = {};
}

void GameUI::OnFrame() {
    // The frame the screen's root is destroyed on still reaches this; there is nothing left to update.
    if (Root() == nullptr) return;
    timer_->Tick(static_cast<float>(engine::Engine::Get().Time().DeltaTime()));
    guide_->Tick();
}

// The routine runs on the root's BehaviourDelegate. Without a root, without that component or with
// the root inactive, the handle comes back empty and the action never runs, so a caller cannot
// count on it.
engine::RoutineHandle GameUI::Delay(float seconds, std::function<void()> action) {
    engine::Node* node = Root();
    auto* owner = node ? node->GetComponent<BehaviourDelegate>() : nullptr;
    if (owner == nullptr || !node->ActiveInHierarchy()) return {};
    return owner->StartRoutine(DelayRoutine(seconds, std::move(action)));
}

void GameUI::SetInputMask(bool on) {
    if (auto* mask = FindAChild(GameUIPaths::InputMask)) mask->SetActive(on);
}

void GameUI::Refresh() {
    struct Tip {
        const char* key;
        const char* fallback;
    };
    // Paired by position with GuideTipTexts, so the order and the number of entries must agree
    // with that list.
    static constexpr Tip kTips[] = {
        {"tip1", "Tap to match"},
        {"tip2", "Tap to match"},
        {"tip3", "Connect tiles with less than <color=#ff0000>2</color> turns"},
        {"tip4", "Match same tiles with less than <color=#ff0000>2</color> turns and no obstacles"},
        {"tip5", "Match all tiles to win"},
    };
    for (std::size_t k = 0; k < std::size(kTips); ++k) {
        if (auto* text = FindAChild<engine::Text>(GameUIPaths::GuideTipTexts[k])) {
            text->SetText(Localization::Get(kTips[k].key, kTips[k].fallback));
        }
    }
}

void GameUI::OnChangeLanguageEvent(const std::string&) { Refresh(); }

void GameUI::OnLoadingDone(bool timedOut) {
    if (guide_->Active()) {
        // Half the group's size picks the tip, held to the last index: an empty group gives 0, a
        // group of 2 gives 1 and a group of 4 gives 2.
        const std::size_t tip = std::min(guide_->Group().size() / 2, GameUIPaths::GuideTips.size() - 1);
        if (auto* node = FindAChild(GameUIPaths::GuideTips[tip])) node->SetActive(true);
    }
    CheckGuide();
    // Active is asked again here, so the guide node follows the state CheckGuide has just left.
    if (auto* guide = FindAChild(GameUIPaths::Guide)) guide->SetActive(guide_->Active());

    std::weak_ptr<GameUI> weak = WeakSelf();
    // The cells are read when the delay ends, not when it is set, so a tile taken in that half
    // second is passed over.
    Delay(0.5f, [weak] {
        auto ui = weak.lock();
        if (!ui) return;
        for (const auto& row : ui->BoardModel().Cells()) {
            for (const auto& cell : row) {
                if (!cell.hasItem || !Board::IsSpecial(cell.type)) continue;
                Item* item = ui->board_->ViewOf(cell.id);
                engine::Image* image = item ? item->ItemImage() : nullptr;
                if (image == nullptr) continue;
                engine::Node& picture = image->GetNode();
                engine::Sequence pulse;
                // The three steps take 0.4, 0.6 and 0.6 s, 1.6 s in all, and end at scale 1, so
                // the picture is left at normal size.
                pulse.Append(engine::DOScale(picture, 0.9f, 0.4f));
                pulse.Append(engine::DOScale(picture, 1.2f, 0.6f));
                pulse.Append(engine::DOScale(picture, 1.0f, 0.6f));
                pulse.SetTarget(engine::TargetOf(picture));
            }
        }
    });
    if (timedOut) {
        // Null selects the packed default. A photo still loading can replace it later, since its
        // callback checks only that the background object is alive.
        background_->ApplyBackground(nullptr);
        HintUI::Create(Localization::Get("nowifitext", "No network, you will lose more photos of beautiful girls."),
                       2);
    }
}

void GameUI::OnDestroyRoot() {
    // A root replaced by a rebuild of this same screen leaves the new root's
    // subscriptions alone.
    if (Root() == nullptr) Detach();
    UIBase::OnDestroyRoot();
}

// ---- the face, handed to the collaborators ----

void GameUI::InitStartPos() { board_->InitStartPos(); }
// These forwards read the member at each call, so a caller holding the screen reaches the new
// collaborator after a rebuild; a kept pointer to a collaborator would not survive it.
engine::Vec3 GameUI::GetItemPos(int i, int j) const { return board_->GetItemPos(i, j); }
void GameUI::CheckHaveCanLink() { board_->CheckHaveCanLink(); }
void GameUI::ResetCard(bool anim) { board_->ResetCard(anim); }
void GameUI::ClickItem(Item& tapped) { board_->ClickItem(tapped); }
void GameUI::DoMoveAni() { board_->DoMoveAni(); }
void GameUI::AllItemCancleClick() { board_->AllItemCancleClick(); }

void GameUI::InitTime() { timer_->InitTime(*currentLevel, config.time); }
void GameUI::StartTiming(bool on) { timer_->StartTiming(on); }

void GameUI::RefreshGold(int addGold) { topBar_->RefreshGold(addGold); }
void GameUI::DoGoldAni(int addGold) { topBar_->DoGoldAni(addGold); }
void GameUI::StartGoldAni(float addGold, float interval, float goldInterval) {
    topBar_->StartGoldAni(addGold, interval, goldInterval);
}
void GameUI::OnClickGoldDebug() { topBar_->OnClickGoldDebug(); }

void GameUI::SetBackground() { background_->SetBackground(); }
void GameUI::SetNormalLevelBG() { background_->SetNormalLevelBG(); }
void GameUI::SetSpecailLevelBG() { background_->SetSpecailLevelBG(); }
void GameUI::SetRewardsLevelBG() { background_->SetRewardsLevelBG(); }

void GameUI::OnClickHint(bool needGold) { hints_->OnClickHint(needGold); }
void GameUI::AutoHint(bool hint) { hints_->AutoHint(hint); }
bool GameUI::CanUse() const { return hints_->CanUse(); }
void GameUI::CheckGuide() { guide_->CheckGuide(); }
// Goes to the special tiles, not to the guide controller, despite the name; the tutorial is driven
// through CheckGuide.
void GameUI::Guide() { specials_->Guide(); }
void GameUI::OnClickHint2() { guide_->OnClickHint2(); }
void GameUI::ClearTip() { hints_->ClearTip(); }
void GameUI::CreatLine(Point a, Point b) { hints_->CreatLine(a, b); }
void GameUI::CreateTipLine(const std::vector<Point>& path) { hints_->CreateTipLine(path); }
void GameUI::OnClickReset() { hints_->OnClickReset(); }
void GameUI::OnClickImage() { hints_->OnClickImage(); }

// ---- reads ----

const Board& GameUI::BoardModel() const { return board_->Model(); }
Item* GameUI::ViewAt(Point p) const { return board_->ViewAt(p); }
engine::Node* GameUI::ItemContent() const { return board_->Container(); }

}  // namespace play
