// Game screen: opening, top bar, prop prices, background photo, loading
// hand-off, gold counter and teardown. Level set-up is in GameUIBoard.cpp,
// play and the level's end in GameUIPlay.cpp, hints in GameUIHint.cpp.
#include "play/game/GameUI.h"

#include <cmath>
#include <limits>

#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "engine/render/Sprites.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Wait.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/game/GameHooks.h"
#include "play/view/GameLoadingUI.h"
#include "play/view/Item.h"
#include "play/view/LineItem.h"
#include "ui/ViewUtils.h"
#include "ui/framework/BehaviourDelegate.h"
#include "ui/widgets/TextTimer.h"

namespace play {
namespace {

constexpr const char* kDefaultBackground = "Images/Bg/photo_bg_0";

std::weak_ptr<GameUI>& CurrentGameUI() {
    static std::weak_ptr<GameUI> current;
    return current;
}

engine::Routine DelayRoutine(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    if (action) action();
}

engine::Text* TextAt(GameUI& ui, std::string_view path) {
    engine::Node* node = ui.FindAChild(path);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

GameUI::GameUI() : LastClickedTime(-std::numeric_limits<double>::infinity()) {}

GameUI::~GameUI() = default;

std::shared_ptr<GameUI> GameUI::Create() {
    auto ui = std::make_shared<GameUI>();
    ui->initCurrentLevel();
    ui->Redisplay();
    CurrentGameUI() = ui;
    return ui;
}

std::shared_ptr<GameUI> GameUI::Current() { return CurrentGameUI().lock(); }

void GameUI::Redisplay() {
    // A normal screen with the form record's defaults.
    CurrentUIType().UIForms_Type = UIFormsType::Normal;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::Normal;
    Detach();
    CreateAndAttachRoot("GameUI");
    if (Root() == nullptr) {
        engine::LogError("The game screen cannot be built");
        return;
    }
    Attach();
    Refresh();
    InitGame();
}

void GameUI::Attach() {
    std::weak_ptr<GameUI> weak = std::static_pointer_cast<GameUI>(shared_from_this());
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string& language) {
        if (auto ui = weak.lock()) ui->OnChangeLanguageEvent(language);
    });
    const Save& player = SaveModel::GetPlayer();
    const bool props = player.level > 1;
    for (const char* name : {"TopArea/Time", "ResetBtn", "ImageBtn", "HintBtn"}) {
        if (auto* node = FindAChild(name)) node->SetActive(props);
    }
    if (auto* mask = FindAChild("InputMask")) mask->SetActive(false);

    if (auto* node = FindAChild("GameLoadingUI")) {
        auto* panel = node->GetComponent<GameLoadingUI>();
        if (panel == nullptr) panel = node->AddComponent<GameLoadingUI>();
        node->SetActive(true);
        gameLoadingUI = panel;
        panel->networkReachable = [] { return GameHooks::Get().networkReachable(); };
        panel->Show([weak](bool timedOut) {
            if (auto ui = weak.lock()) ui->OnLoadingDone(timedOut);
        });
    }

    listener_ = MessageCenter::DelMessageDelivery([weak](const KeyValuesUpdate& message) {
        if (auto ui = weak.lock()) ui->OnMessage(message);
    });
    MessageCenter::AddMsgListener(MyMessageType::GAME_UI, listener_);

    scoreText = TextAt(*this, "TopArea/Star/Text");
    levelText = TextAt(*this, "TopArea/Level/Text");
    goldText = TextAt(*this, "TopArea/Gold/Text");
    timeText = TextAt(*this, "TopArea/Time/Text");
    resetText = TextAt(*this, "ResetBtn/Text");
    changeImageText = TextAt(*this, "ImageBtn/Text");
    hintText = TextAt(*this, "HintBtn/Text");
    if (auto* text = timeText.Get()) textTimer = text->GetNode().AddComponent<TextTimer>();
    if (auto* node = FindAChild("ViewMask")) viewMask = node->GetComponent<engine::Image>();

    const auto bind = [this, weak](const char* name, void (*action)(GameUI&)) {
        engine::Node* node = FindAChild(name);
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr) {
            engine::LogWarning(std::string("The game screen has no button ") + name);
            return;
        }
        button->onClick.AddListener([weak, action] {
            if (auto ui = weak.lock()) action(*ui);
        });
    };
    bind("PauseBtn", [](GameUI& ui) { ui.OnClickPause(); });
    bind("ResetBtn", [](GameUI& ui) { ui.OnClickReset(); });
    bind("ImageBtn", [](GameUI& ui) { ui.OnClickImage(); });
    bind("Gold", [](GameUI& ui) { ui.OnClickGoldDebug(); });
    bind("Level", [](GameUI& ui) { ui.OnClickLevelDebug(); });
    bind("HintBtn", [](GameUI& ui) { ui.OnClickHint(true); });

    RefreshBadgeAndPrices();
    GameHooks::Get().clearInterstitialMark();
}

void GameUI::Detach() {
    if (languageHandler_ != 0) Localization::OnChangeLanguage.Remove(languageHandler_);
    languageHandler_ = 0;
    for (engine::RoutineHandle* task : {&backgroundRetryTask, &idleHintTask, &goldAniTask, &loadingAniTask}) {
        task->Stop();
    }
    if (listener_) MessageCenter::RemoveMsgListener(MyMessageType::GAME_UI, listener_);
    listener_ = {};
    specialRunning = 0;
}

engine::RoutineHandle GameUI::Delay(float seconds, std::function<void()> action) {
    engine::Node* node = Root();
    auto* owner = node ? node->GetComponent<BehaviourDelegate>() : nullptr;
    if (owner == nullptr || !node->ActiveInHierarchy()) return {};
    return owner->StartRoutine(DelayRoutine(seconds, std::move(action)));
}

void GameUI::RefreshBadgeAndPrices() {
    const Save& player = SaveModel::GetPlayer();
    if (auto* badge = FindAChild("BottomBg/HintBtn/CountBg")) {
        badge->SetActive(player.hint > 0);
        if (auto* text = badge->Find("Text") ? badge->Find("Text")->GetComponent<engine::Text>() : nullptr) {
            text->SetText(std::to_string(player.hint));
        }
    }
    SetPriceColour(resetText.Get(), resetPrice);
    SetPriceColour(changeImageText.Get(), changeImagePrice);
    SetPriceColour(hintText.Get(), hintPrice);
}

void GameUI::SetPriceColour(engine::Text* text, int price) {
    if (text == nullptr) return;
    text->SetText(std::to_string(price));
    text->color = SaveModel::CheckGold(price) ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
}

void GameUI::Refresh() {
    struct Tip {
        const char* node;
        const char* key;
        const char* fallback;
    };
    static constexpr Tip kTips[] = {
        {"GuideUI/Tip1/Text", "tip1", "Tap to match"},
        {"GuideUI/Tip2/Text", "tip2", "Tap to match"},
        {"GuideUI/Tip3/Text", "tip3", "Connect tiles with less than <color=#ff0000>2</color> turns"},
        {"GuideUI/Tip4/Text", "tip4",
         "Match same tiles with less than <color=#ff0000>2</color> turns and no obstacles"},
        {"GuideUI/Tip5/Text", "tip5", "Match all tiles to win"},
    };
    for (const Tip& tip : kTips) {
        if (auto* text = TextAt(*this, tip.node)) text->SetText(Localization::Get(tip.key, tip.fallback));
    }
}

void GameUI::OnChangeLanguageEvent(const std::string&) { Refresh(); }

void GameUI::OnLoadingDone(bool timedOut) {
    const Save& player = SaveModel::GetPlayer();
    const std::string tip = "GuideUI/Tip" + std::to_string(GuideItemsGroup.size() / 2 + 1);
    if (auto* node = FindAChild(tip)) node->SetActive(true);
    CheckGuide();
    if (auto* guide = FindAChild("GuideUI")) guide->SetActive(!player.guide);

    std::weak_ptr<GameUI> weak = std::static_pointer_cast<GameUI>(shared_from_this());
    Delay(0.5f, [weak] {
        auto ui = weak.lock();
        if (!ui) return;
        for (const ItemRef& ref : ui->oriItems) {
            Item* item = ref.Get();
            if (item == nullptr || !item->hasItem) continue;
            if (item->itemType != Item::TYPE_ROCKET && item->itemType != Item::TYPE_BLACK_HOLE) continue;
            engine::Image* image = item->ItemImage();
            if (image == nullptr) continue;
            engine::Node& picture = image->GetNode();
            engine::Sequence pulse;
            pulse.Append(engine::DOScale(picture, 0.9f, 0.4f));
            pulse.Append(engine::DOScale(picture, 1.2f, 0.6f));
            pulse.Append(engine::DOScale(picture, 1.0f, 0.6f));
            pulse.SetTarget(engine::TargetOf(picture));
        }
    });
    if (timedOut) {
        ApplyBackground(nullptr);
        GameHooks::Get().showToast(
            Localization::Get("nowifitext", "No network, you will lose more photos of beautiful girls."), 2);
    }
}

// ---- background ----

void GameUI::SetBackground() {
    if (GameHooks::Get().networkReachable()) {
        if (currentLevel->CurGameLevelType == GameLevelType::REWARDS) {
            SetRewardsLevelBG();
        } else {
            SetNormalLevelBG();
        }
        return;
    }
    std::weak_ptr<GameUI> weak = std::static_pointer_cast<GameUI>(shared_from_this());
    backgroundRetryTask = Delay(2.0f, [weak] {
        if (auto ui = weak.lock()) ui->SetBackground();
    });
}

void GameUI::LoadLevelPhoto(bool withPreview) {
    const PhotoPtr photo = SaveModel::GetPlayer().currentLevel->curPhoto;
    std::weak_ptr<GameUI> weak = std::static_pointer_cast<GameUI>(shared_from_this());
    if (!photo) {
        // No photo chosen for the level: the default background, and play goes on.
        ApplyBackground(nullptr);
        return;
    }
    // Owned by the root: a photo arriving after the screen went is dropped.
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->AssetName, engine::NodeRef(Root()),
                                [weak](std::shared_ptr<engine::Sprite> sprite) {
                                    if (auto ui = weak.lock()) ui->ApplyBackground(std::move(sprite));
                                });
    // The preview is fetched so that it is at hand later; it is not shown here.
    if (withPreview) {
        ViewUtils::GetResourceAsset(photo->AssetPath, photo->PreviewAssetName, engine::NodeRef(Root()),
                                    [](std::shared_ptr<engine::Sprite>) {});
    }
}

void GameUI::SetNormalLevelBG() { LoadLevelPhoto(true); }

void GameUI::SetRewardsLevelBG() {
    LoadLevelPhoto(false);
    Save& player = SaveModel::GetPlayer();
    if (!player.ShownRewardsLevel) GameHooks::Get().openRewardLevelUI();
}

void GameUI::ApplyBackground(std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) sprite = engine::Sprites::Load(kDefaultBackground);
    if (auto* bg = FindAChild("Bg")) {
        if (auto* image = bg->GetComponent<engine::Image>()) image->SetSprite(std::move(sprite));
    }
    if (auto* panel = gameLoadingUI.Get()) panel->isLoadingFinish = true;
}

// ---- gold ----

void GameUI::RefreshGold(int addGold) {
    RefreshBadgeAndPrices();
    if (addGold > 0) {
        DoGoldAni(addGold);
    } else if (auto* text = goldText.Get()) {
        text->SetText(std::to_string(SaveModel::GetPlayer().gold));
    }
}

void GameUI::DoGoldAni(int addGold) {
    engine::Text* text = goldText.Get();
    if (text == nullptr) return;
    float shown = 0;
    try {
        shown = std::stof(text->GetText());
    } catch (const std::exception&) {
        shown = static_cast<float>(SaveModel::GetPlayer().gold - addGold);
    }
    engine::Handle<engine::Text> label(text);
    engine::DOValue(text->GetNode(), shown, shown + static_cast<float>(addGold), 1.0f,
                    [label](float value) {
                        if (auto* t = label.Get()) t->SetText(std::to_string(static_cast<long long>(std::floor(value))));
                    })
        .OnComplete([label] {
            if (auto* t = label.Get()) t->SetText(std::to_string(SaveModel::GetPlayer().gold));
        });
}

// ---- debug gesture ----

void GameUI::OnClickGoldDebug() {
    const double now = engine::Engine::Get().Time().RealtimeSinceStartup();
    cnt = now - LastClickedTime < 1.0 ? cnt + 1 : 1;
    LastClickedTime = now;
    if (cnt > 10) {
        GameHooks::Get().openDebugUI();
        cnt = 0;
    }
}

// ---- teardown ----

void GameUI::OnDestroyRoot() {
    // A root replaced by a rebuild of this same screen leaves the new root's
    // subscriptions alone.
    if (Root() == nullptr) Detach();
    UIBase::OnDestroyRoot();
}

}  // namespace play
