// The lobby's opening, counters and texts, photos, loading hand-off, message
// channel and teardown. Tabs, buttons and play are in MainUITabs.cpp.
#include "lobby/main/MainUI.h"

#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/hall/GameManager.h"
#include "lobby/main/MainUIPaths.h"
#include "lobby/settings/IntroductionUI.h"
#include "lobby/rate/RatePrompt.h"
#include "lobby/rate/RateUI.h"
#include "lobby/special/SpecailItem.h"
#include "lobby/special/SpecialPaths.h"
#include "lobby/store/StoreController.h"
#include "play/game/GameUIPaths.h"
#include "play/view/ViewPaths.h"
#include "play/view/GameLoadingUI.h"
#include "ui/ViewUtils.h"

namespace {

namespace P = MainUIPaths;

// Weak, so remembering the open lobby does not keep it alive.
std::weak_ptr<MainUI>& CurrentLobby() {
    static std::weak_ptr<MainUI> current;
    return current;
}

}  // namespace

std::shared_ptr<MainUI> MainUI::Create() {
    // The object must be owned by a shared_ptr before Redisplay runs, because Attach calls
    // shared_from_this through Weak. That is why the set-up is not in the constructor.
    auto ui = std::make_shared<MainUI>();
    CurrentLobby() = ui;
    ui->Redisplay();
    return ui;
}

std::shared_ptr<MainUI> MainUI::Current() {
    auto ui = CurrentLobby().lock();
    // A lobby object can outlive its root while someone still holds it; without a root it does not
    // count as open.
    return ui && ui->Root() != nullptr ? ui : nullptr;
}

std::weak_ptr<MainUI> MainUI::Weak() { return std::static_pointer_cast<MainUI>(shared_from_this()); }

void MainUI::Redisplay() {
    CreateAndAttachRoot("MainUI");
    // When no root could be made, the lobby stays without subscriptions or handles, and Create
    // still returns the object.
    if (Root() == nullptr) return;
    Attach();
    Refresh();
}

void MainUI::Attach() {
    // The callbacks below hold the lobby weakly: a strong pointer stored in its own listener would
    // keep it alive, and a late callback simply finds nothing to call.
    std::weak_ptr<MainUI> weak = Weak();
    // A rebuilt root subscribes again: drop the subscriptions of the last one first.
    if (languageSubscribed_) Localization::OnChangeLanguage.Remove(languageHandler_);
    MessageCenter::RemoveMsgListener(MyMessageType::MAIN_UI, listener_);
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string& language) {
        if (auto ui = weak.lock()) ui->OnChangeLanguageEvent(language);
    });
    languageSubscribed_ = true;
    // Kept in a member because removal needs the same listener that was added.
    listener_ = MessageCenter::DelMessageDelivery([weak](const KeyValuesUpdate& message) {
        if (auto ui = weak.lock()) ui->OnMessage(message);
    });
    MessageCenter::AddMsgListener(MyMessageType::MAIN_UI, listener_);

    BindButtons();

    if (engine::Node* node = FindAChild(P::kLoadingPanel)) {
        auto* panel = node->GetComponent<play::GameLoadingUI>();
        // The component is added only when the node lacks one, so attaching again does not stack a
        // second panel on the same node.
        if (panel == nullptr) panel = node->AddComponent<play::GameLoadingUI>();
        gameLoadingUI = panel;
        // The callback ignores its bool, so the lobby becomes ready however the panel ends.
        panel->Show([weak](bool) {
            if (auto ui = weak.lock()) ui->OnLoadingDone();
        });
    }

    // Looked up again at each attach, since a rebuilt root has new nodes and the old handles would
    // not point at them.
    goldText = FindAChild<engine::Text>(P::kGoldText);
    gemText = FindAChild<engine::Text>(P::kGemText);
    screenText = FindAChild<engine::Text>(special::paths::lobby::kScreenText);
    mainOptionsScrollViewContent =
        FindAChild(special::paths::lobby::kMainOptionsContent);
    subOptionsScrollViewContent =
        FindAChild(special::paths::lobby::kSubOptionsContent);
    btnDownload = FindAChild<engine::Button>(P::kBtnDownload);
    btnHeart = FindAChild<engine::Button>(P::kBtnHeart);
    guideUI = FindAChild(special::paths::lobby::kGuide);

    // Comes after the panel's handle is set: ApplyBackground stops the panel's animation through
    // it, and without a photo that happens during this very call.
    LoadPhotos();
}

// ---- photos ----

void MainUI::LoadPhotos() {
    const PhotoPtr photo = SaveModel::GetPlayer().curPhoto;
    std::weak_ptr<MainUI> weak = Weak();
    if (!photo) {
        // The lobby is opened with a photo; without one the packed pictures stand in.
        engine::LogWarning("The lobby opened without a current photo");
        // A null sprite selects the packed default, and this path also stops the loading
        // animation, just as a finished load does.
        ApplyBackground(nullptr);
        ApplyPreview(nullptr);
        return;
    }
    // The two pictures load independently and may arrive in either order, so neither callback
    // relies on the other.
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->AssetName, root, [weak](ViewUtils::SpritePtr sprite) {
        if (auto ui = weak.lock()) ui->ApplyBackground(std::move(sprite));
    });
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->PreviewAssetName, root, [weak](ViewUtils::SpritePtr sprite) {
        if (auto ui = weak.lock()) ui->ApplyPreview(std::move(sprite));
    });
}

void MainUI::ApplyBackground(std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) sprite = engine::Sprites::Load(kDefaultBackground);
    SetImage(P::kBackground, std::move(sprite));
    // Stopped for the default picture too, so a photo that fails to load does not leave the
    // animation running. The preview has no part in this.
    if (auto* panel = gameLoadingUI.Get()) panel->StopLoadingAnim();
}

void MainUI::ApplyPreview(std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) sprite = engine::Sprites::Load(kDefaultPreview);
    SetImage(P::kPreviewPhoto, std::move(sprite));
}

void MainUI::Update() {
    // The lobby at rest, nothing over it, decodes what the level and the
    // special area show as they open; the art goes again soon after a pop-up
    // opens over the lobby.
    const bool atRest = ready_ && ViewUtils::IsTopScreen(Root());
    // Acts only on the change from busy to at rest, so the art is warmed once and not every frame.
    // Closing a pop-up counts as a new change and warms it again.
    if (atRest && !warmingLevelArt_) {
        ViewUtils::WarmUpTemplateArt(play::GameUIPaths::Template, Root());
        ViewUtils::WarmUpTemplateArt(play::GameItemPaths::Template, Root(), play::GameUIPaths::Template);
        SpecailItem::WarmUpArt(Root());
    }
    // Stores this frame's state for the next comparison; it must come after the test above, or no
    // change would ever be seen.
    warmingLevelArt_ = atRest;
}

void MainUI::OnLoadingDone() {
    // The loading panel is gone: from the next frame on the lobby takes taps (start-up timings look for this line).
    engine::LogInfo("The lobby is ready");
    // Set before the checks below, so whatever they open already finds the lobby ready. Update
    // also waits for this flag before warming any art.
    ready_ = true;
    CheckShowRate();
    CheckGuide();
}

// ---- counters and texts ----

void MainUI::Refresh() {
    // A message or a language change can arrive while there is no root to write to.
    if (Root() == nullptr) return;
    const Save& player = SaveModel::GetPlayer();
    if (auto* text = goldText.Get()) text->SetText(std::to_string(player.gold));
    if (auto* text = gemText.Get()) text->SetText(std::to_string(player.gem));
    const std::string level = Localization::Format("level", player.level);
    SetText(P::kPlayText, level);
    SetText(P::kPreviewText, level);

    auto* manager = Vorn3D::GameManager::Instance();
    // Falls back to the same 4 the manager starts with, so the lock looks alike without a manager.
    const int unlockLevel = manager ? manager->UnlockSpecailLevel : 4;
    const auto* store = FindAChild<StoreController>(P::kStoreLayout);
    // The dot needs the manager, the store layout and a free video left; if one is missing it is
    // hidden.
    SetActive(P::kShopRedDot, manager && store && store->FreeVideoLeft());
    SetText(P::kSpecialLockedText,
            std::to_string(player.level) + "/" + std::to_string(unlockLevel));
    // With an unlock level of 4, level 3 reads "3/4" and stays locked; reaching level 4 hides the
    // lock. The text is written even while hidden, so it is current whenever the lock shows.
    SetActive(P::kSpecialLocked, player.level < unlockLevel);
}

void MainUI::OnChangeLanguageEvent(const std::string&) { Refresh(); }

// Counter refreshes, option picks and the shop tab share one channel, so the key decides the
// handler and unknown keys are ignored.
void MainUI::OnMessage(const KeyValuesUpdate& message) {
    switch (message.Key()) {
        case MyMessage::REFRESH_RES: Refresh(); break;
        case MyMessage::MAIN_OPTIONS:
        case MyMessage::SUB_OPTIONS: OnOptionsMessage(message); break;
        case MyMessage::SHOW_SHOP: OnClickShopBtn(); break;
        default: break;
    }
}

// ---- the rating prompt after a game ----

void MainUI::CheckShowRate() {
    auto* manager = Vorn3D::GameManager::Instance();
    // The prompt needs both this flag on the manager, which outlives the lobby, and RatePrompt's
    // own test. The cheap flag is checked first.
    if (manager == nullptr || !manager->showInterstitial) return;
    if (RatePrompt::IsDue()) RateUI::Create();
}

void MainUI::OnClickHelp() { IntroductionUI::Create(); }

// ---- teardown ----

void MainUI::OnDestroyRoot() {
    // A root replaced by a rebuilt one: the new root keeps the subscriptions.
    if (Root() != nullptr) return;
    MessageCenter::RemoveMsgListener(MyMessageType::MAIN_UI, listener_);
    if (languageSubscribed_) Localization::OnChangeLanguage.Remove(languageHandler_);
    // Cleared so that a later Attach does not remove a handler that is already gone.
    languageSubscribed_ = false;
    // Both routines belong to the lobby's screen, so they are stopped before the base class
    // finishes the teardown.
    checkGuideTask.Stop();
    tipTask_.Stop();
    UIBase::OnDestroyRoot();
}
