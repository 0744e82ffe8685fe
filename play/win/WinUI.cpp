// Opening of the win screen: the photo granted and loaded, the gold worked
// out, the texts and button visibility, like, dislike and download, and the
// two ways out (home and continue) with the next-game choice.
#include "play/win/WinUI.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/data/SaveModel.h"
#include "core/gallery/SaveImageToGallery.h"
#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/shared/GameHooks.h"
#include "play/shared/GamePools.h"
#include "play/win/NextGame.h"
#include "play/win/WinHooks.h"
#include "play/win/WinUIPaths.h"
#include "services/analytics/StaticModule.h"
#include "ui/ViewUtils.h"
#include "ui/effects/GoldFlyAnim.h"
#include "ui/framework/ScreenOpeners.h"
#include "ui/framework/UIManager.h"
#include "ui/views/HintUI.h"

namespace play {

namespace {

// Opens the win screen and runs all of it but the gold. Create builds the object, then Init
// attaches the template, takes the stored win, starts the two picture loads and hands over to the
// stamp animation. Refresh derives texts and button states from the photo's status, the level and
// the load and save flags, so code that changes one of these calls it afterwards. Callbacks that
// may outlive the screen hold a weak pointer. Home and continue share leaving_, so the first of
// them to be tapped decides where the player goes.
void SetInteractable(engine::Button* button, bool on) {
    if (button != nullptr) button->interactable = on;
}

}  // namespace

// Init cannot move into the constructor: Self uses shared_from_this, which works only once a
// shared_ptr owns the object.
std::shared_ptr<WinUI> WinUI::Create(int star, int time, int remainTime) {
    auto ui = std::make_shared<WinUI>();
    ui->Init(star, time, remainTime);
    return ui;
}

std::shared_ptr<WinUI> WinUI::Self() { return std::static_pointer_cast<WinUI>(shared_from_this()); }

void WinUI::Init(int star, int time, int remainTime) {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    starValue = star;
    timeValue = time;
    remianTimeValue = remainTime;
    CreateAndAttachRoot("WinUI");
    // Without a root the method stops before Attach, so no win is taken, no sound plays and no
    // listener is registered.
    if (Root() == nullptr) {
        engine::LogError("WinUI: the template did not open");
        return;
    }
    // Attach comes first because Refresh reads the level, type and photo that TakeWin sets there.
    Attach();
    Refresh();
}

void WinUI::Attach() {
    std::weak_ptr<WinUI> weak = Self();
    // The returned id is kept so that OnDestroyRoot can remove exactly this listener.
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string&) {
        if (auto self = weak.lock()) self->Refresh();
    });
    AudioManager::Instance()->PlaySingle("Sound/gameFinish");

    const Save& save = SaveModel::GetPlayer();
    TakeWin();

    buttons = FindAChild(WinUIPaths::Buttons);
    spinnerContent = FindAChild(WinUIPaths::SpinnerContent);
    spinnerImage = FindAChild<engine::Image>(WinUIPaths::Needle);
    // Each listener keeps only the weak pointer and the member function. `this` is used just while
    // Attach runs, so a button neither keeps the screen alive nor calls into a dead one.
    auto bind = [this, weak](std::string_view path, void (WinUI::*action)()) {
        AddBtnListener(path, [weak, action] {
            if (auto self = weak.lock()) ((*self).*action)();
        });
    };
    bind(WinUIPaths::BackBtn, &WinUI::OnClickHome);
    bind(WinUIPaths::BackHomeBtn, &WinUI::OnClickHome);
    bind(WinUIPaths::ReStartBtn, &WinUI::OnClickContinue);
    bind(WinUIPaths::HeartBtn, &WinUI::OnClickLike);
    bind(WinUIPaths::DownBtn, &WinUI::OnClickDislike);
    bind(WinUIPaths::DownloadBtn, &WinUI::OnClickDownload);
    bind(WinUIPaths::AdBtn, &WinUI::OnClickDoubleClaim);
    bind(WinUIPaths::NothanksBtn, &WinUI::OnClickClaim);

    // Needs the photo from TakeWin; the pictures may arrive much later, so nothing below depends
    // on them.
    LoadPhotos();

    topAreaGold = FindAChild(WinUIPaths::TopAreaGold);
    // The game screen stored the win when the board cleared; what the screen
    // shows and pays is that stored gold.
    totalAddGoldValue = SaveModel::UnclaimedWinGold();
    RegisterCoinPools(GamePools());

    SetActive(WinUIPaths::AdMark, false);
    SetText(WinUIPaths::TopAreaGoldText, std::to_string(save.gold));
    SetText(WinUIPaths::CoinsText, std::to_string(totalAddGoldValue));

    // Hidden until ShowButtonPhase, which runs after the gold is paid.
    if (engine::Node* node = buttons.Get()) node->SetActive(false);
    if (engine::Node* node = spinnerContent.Get()) {
        if (auto* group = node->GetComponent<engine::CanvasGroup>()) {
            group->alpha = 0;
            // Transparent buttons take no taps until the content has faded in.
            group->blocksRaycasts = false;
        }
    }
    // Must stay last. If the stamp nodes are missing, OnStampDone runs at once, and for a level
    // below 2 that pays and shows the buttons right here. The gold value, the node references and
    // the hidden states have to be in place by then, or the buttons would be hidden again
    // afterwards.
    PlayStampAnimation();
}

void WinUI::TakeWin() {
    std::optional<SaveModel::ShownWin> won = SaveModel::TakeShownWin();
    if (!won) {
        // A screen opened on a win the game screen did not store stores it now,
        // so that the claim pays it once, like any other.
        SaveModel::StoreWin(false, starValue, remianTimeValue, WinHooks::Get().nextLevelPhoto);
        won = SaveModel::TakeShownWin();
    }
    level = won->level;
    playedType_ = won->type;
    photo = won->photo;
    if (!photo) engine::LogWarning("WinUI: the level has no photo to grant");
}

void WinUI::LoadPhotos() {
    // With no photo the placeholder is kept, but photoLoaded_ stays false, so the download button
    // stays off.
    if (!photo) {
        _bgSprite = engine::Sprites::Load(kPreviewFallback);
        return;
    }
    std::weak_ptr<WinUI> weak = Self();
    // The preview is what the player sees on the screen; the full picture requested below is kept
    // for saving and is not drawn here.
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->PreviewAssetName, {}, [weak](std::shared_ptr<engine::Sprite> sprite) {
        auto self = weak.lock();
        if (!self || self->Root() == nullptr) return;
        self->SetImage(WinUIPaths::Photo, sprite ? sprite : engine::Sprites::Load(kPreviewFallback));
    });
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->AssetName, {}, [weak](std::shared_ptr<engine::Sprite> sprite) {
        auto self = weak.lock();
        if (!self) return;
        // Tells the real picture from the placeholder, since _bgSprite is given a sprite request
        // in either case.
        self->photoLoaded_ = sprite != nullptr;
        self->_bgSprite = sprite ? sprite : engine::Sprites::Load(kPreviewFallback);
        // Runs again so that the download button follows photoLoaded_.
        if (self->Root() != nullptr) self->Refresh();
    });
}

void WinUI::Refresh() {
    if (Root() == nullptr) return;
    SetText(WinUIPaths::ReStartText, Localization::Get("continue", "CONTINUE"));
    // A missing photo counts as Own, so both marks show their normal look.
    const PhotoStatus status = photo ? photo->Status : PhotoStatus::Own;
    SetActive(WinUIPaths::DownSelected, status == PhotoStatus::Down);
    SetActive(WinUIPaths::DownNormal, status != PhotoStatus::Down);
    SetActive(WinUIPaths::HeartSelected, status == PhotoStatus::Heart);
    SetActive(WinUIPaths::HeartNormal, status != PhotoStatus::Heart);
    // Only the real picture is offered for saving, never the placeholder.
    SetInteractable(FindAChild<engine::Button>(WinUIPaths::DownloadBtn), photoLoaded_ && !saving_);

    const Save& save = SaveModel::GetPlayer();
    // Holds for the level just before the unlocking one: with the default of 4, for level 3.
    // Continue is offered only if the guide was already seen, otherwise home is. The return keeps
    // the rules below from overriding this choice.
    if (level + 1 == WinHooks::Get().unlockSpecialLevel()) {
        const bool offerSeen = save.HasGuide(GuideType::REWARD_LEVEL_PLAY);
        SetActive(WinUIPaths::ReStartBtn, offerSeen);
        SetActive(WinUIPaths::BackHomeBtn, !offerSeen);
        return;
    }
    // Both buttons are set on every pass, because an earlier Refresh may have left them the other
    // way round. After a special game, continue shows only while special photos are left to win;
    // in each case just one of the two is visible.
    SetActive(WinUIPaths::ReStartBtn, true);
    SetActive(WinUIPaths::BackHomeBtn, false);
    if (playedType_ == GameLevelType::SPECIAL) {
        const bool left = !SpecialPhotosToWin(save).empty();
        SetActive(WinUIPaths::ReStartBtn, left);
        SetActive(WinUIPaths::BackHomeBtn, !left);
    }
}

// ---- the photo's marks and the gallery ----

void WinUI::SetStatus(PhotoStatus status) {
    // Stored first, since Refresh reads the status back from the photo.
    SaveModel::StoreWonPhotoStatus(photo, status);
    Refresh();
}

void WinUI::OnClickLike() {
    StaticModule::LogEvent("ig_win_icon_like");
    // A second tap stores Heart again and does not clear it; a dislike replaces it, as the photo
    // holds one status.
    SetStatus(PhotoStatus::Heart);
}

void WinUI::OnClickDislike() {
    StaticModule::LogEvent("ig_win_icon_dislike");
    SetStatus(PhotoStatus::Down);
}

void WinUI::OnClickDownload() {
    // Checked here although Refresh disables the button, because this public method can also be
    // called directly. saving_ keeps a second save from starting while one runs.
    if (!photoLoaded_ || !_bgSprite || saving_) {
        engine::LogWarning("WinUI: the photo is not loaded yet; nothing to save");
        return;
    }
    StaticModule::LogEvent("ig_win_icon_download");
    // Set before the save begins: the callback clears it, and a callback that ran at once would
    // otherwise be overwritten and leave the button off.
    saving_ = true;
    Refresh();
    // Copied so that the callback can log it after the screen is gone.
    const std::string name = photo ? photo->AssetName : std::string();
    std::weak_ptr<WinUI> weak = Self();
    SaveImageToGallery::Instance()->SaveToGallery(_bgSprite, [weak, name](bool success) {
        if (auto self = weak.lock()) {
            self->saving_ = false;
            self->Refresh();
        }
        // Outside the check for a live screen, so the player learns the result even after leaving.
        if (success) {
            StaticModule::LogEvent("DL_photo", "pos", name);
            HintUI::Create(Localization::Get("success", "Success"), 2);
        } else {
            HintUI::Create(
                Localization::Get("photopermission", "We need your permission to save the photo to the album."), 2);
        }
    });
}

// ---- leaving ----

void WinUI::OnClickContinue() {
    if (leaving_) return;
    leaving_ = true;
    StaticModule::LogEvent("ig_gamesuccess_continue");
    Close();
    // The game screen sits beside this one and opens it; the next level is opened by name.
    ScreenOpeners::Open(UIManager::GameUIName);
}

void WinUI::OnClickHome() {
    if (leaving_) return;
    leaving_ = true;
    // Leaving happens only when the load below calls back. Until then the screen stays up, and the
    // disabled buttons show that the tap was taken.
    SetInteractable(FindAChild<engine::Button>(WinUIPaths::BackBtn), false);
    SetInteractable(FindAChild<engine::Button>(WinUIPaths::BackHomeBtn), false);
    const std::string path = photo ? photo->AssetPath : std::string();
    const std::string full = photo ? photo->AssetName : std::string();
    const std::string preview = photo ? photo->PreviewAssetName : std::string();
    std::weak_ptr<WinUI> weak = Self();
    // Leaves whether or not the picture arrives.
    ViewUtils::GetResourceAsset(path, full, {}, [weak](std::shared_ptr<engine::Sprite>) {
        // Only the closing depends on the screen still existing; the mark and the lobby follow
        // either way.
        if (auto self = weak.lock()) self->Close();
        // The lobby runs its after-game checks on its next opening.
        GameHooks::Get().setInterstitialMark();
        UIManager::ShowLobbyView();
    });
    ViewUtils::GetResourceAsset(path, preview, {}, {});
}

void WinUI::Close() {
    // The next game was chosen and stored with the win: leaving stores nothing.
    UIBase::Close();
}

void WinUI::OnDestroyRoot() {
    Localization::OnChangeLanguage.Remove(languageHandler_);
    // Ends a waiting needle frame and a pending button phase before the base class finishes the
    // teardown.
    spinnerTask.Stop();
    closeSpinnerTask.Stop();
    UIBase::OnDestroyRoot();
}

}  // namespace play
