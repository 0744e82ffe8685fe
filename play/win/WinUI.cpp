// Opening of the win screen: the photo granted and loaded, the gold worked
// out, the texts and button visibility, like, dislike and download, and the
// two ways out (home and continue) with the next-game choice.
#include "play/win/WinUI.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/game/GameHooks.h"
#include "play/game/GamePools.h"
#include "play/game/GameUI.h"
#include "ui/ViewUtils.h"
#include "play/win/NextGame.h"
#include "play/win/WinHooks.h"
#include "services/analytics/StaticModule.h"
#include "ui/effects/GoldFlyAnim.h"
#include "ui/framework/UIManager.h"
#include "ui/views/HintUI.h"

namespace play {

namespace {

void SetInteractable(engine::Button* button, bool on) {
    if (button != nullptr) button->interactable = on;
}

}  // namespace

std::shared_ptr<WinUI> WinUI::Create(int star, int time, int remainTime) {
    auto ui = std::make_shared<WinUI>();
    ui->Init(star, time, remainTime);
    return ui;
}

void WinUI::Register() {
    GameHooks::Get().openWinUI = [](int score, int useTime, int remainTime) { WinUI::Create(score, useTime, remainTime); };
}

std::shared_ptr<WinUI> WinUI::Self() { return std::static_pointer_cast<WinUI>(shared_from_this()); }

void WinUI::Init(int star, int time, int remainTime) {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    starValue = star;
    timeValue = time;
    remianTimeValue = remainTime;
    CreateAndAttachRoot("WinUI");
    if (Root() == nullptr) {
        engine::LogError("WinUI: the template did not open");
        return;
    }
    Attach();
    Refresh();
}

void WinUI::Attach() {
    std::weak_ptr<WinUI> weak = Self();
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string&) {
        if (auto self = weak.lock()) self->Refresh();
    });
    AudioManager::Instance()->PlaySingle("Sound/gameFinish");

    const Save& save = SaveModel::GetPlayer();
    level = save.currentLevel->CurGameLevelType == GameLevelType::NORMAL ? save.level - 1 : save.level;

    buttons = FindAChild("Content/Buttons");
    spinnerContent = FindAChild("Content/SpinnerContent");
    spinnerImage = FindAChild<engine::Image>("Content/SpinnerContent/Spinner/zhizhen");
    auto bind = [this, weak](std::string_view path, void (WinUI::*action)()) {
        AddBtnListener(path, [weak, action] {
            if (auto self = weak.lock()) ((*self).*action)();
        });
    };
    bind("Content/Buttons/BackBtn", &WinUI::OnClickHome);
    bind("Content/Buttons/BackHomeBtn", &WinUI::OnClickHome);
    bind("Content/Buttons/ReStartBtn", &WinUI::OnClickContinue);
    bind("Content/Buttons/HeartBtn", &WinUI::OnClickLike);
    bind("Content/Buttons/DownBtn", &WinUI::OnClickDislike);
    bind("Content/Buttons/DownloadBtn", &WinUI::OnClickDownload);
    bind("Content/SpinnerContent/AdBtn", &WinUI::OnClickDoubleClaim);
    bind("Content/SpinnerContent/NothanksBtn", &WinUI::OnClickClaim);

    GrantPhoto();
    LoadPhotos();

    topAreaGold = FindAChild("Content/SpinnerContent/TopArea/Gold");
    starAddGoldValue = starValue / 3;
    timeAddGoldValue = remianTimeValue / 8;
    totalAddGoldValue = starAddGoldValue + timeAddGoldValue;
    RegisterCoinPools(GamePools());

    SetActive("Content/SpinnerContent/AdBtn/ad", false);
    SetText("Content/SpinnerContent/TopArea/Gold/Text", std::to_string(save.gold));
    SetText("Content/SpinnerContent/Coins/Text", std::to_string(totalAddGoldValue));

    if (engine::Node* node = buttons.Get()) node->SetActive(false);
    if (engine::Node* node = spinnerContent.Get()) {
        if (auto* group = node->GetComponent<engine::CanvasGroup>()) {
            group->alpha = 0;
            // Transparent buttons take no taps until the content has faded in.
            group->blocksRaycasts = false;
        }
    }
    PlayStampAnimation();
}

void WinUI::GrantPhoto() {
    Save& save = SaveModel::GetPlayer();
    const PhotoPtr won = save.currentLevel->curPhoto;
    if (!won) {
        engine::LogWarning("WinUI: the level has no photo to grant");
        return;
    }
    auto owned = std::find_if(save.ownPhotoIds.begin(), save.ownPhotoIds.end(),
                              [&](const PhotoPtr& p) { return p && p->ID == won->ID; });
    if (owned == save.ownPhotoIds.end()) {
        won->Status = PhotoStatus::Own;
        SaveModel::AddOwnPhotoIds(won);
        photo = won;
    } else {
        // The owned entry is the one the album reads: a like or dislike mark
        // from an earlier win stays; only a photo not yet won becomes owned.
        photo = *owned;
        if (photo->Status == PhotoStatus::Unknown) photo->Status = PhotoStatus::Own;
    }
    SaveModel::ForceStorageSave();
}

void WinUI::LoadPhotos() {
    if (!photo) {
        _bgSprite = engine::Sprites::Load(kPreviewFallback);
        return;
    }
    std::weak_ptr<WinUI> weak = Self();
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->PreviewAssetName, {}, [weak](std::shared_ptr<engine::Sprite> sprite) {
        auto self = weak.lock();
        if (!self || self->Root() == nullptr) return;
        self->SetImage("Content/phpto_bg/photo", sprite ? sprite : engine::Sprites::Load(kPreviewFallback));
    });
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->AssetName, {}, [weak](std::shared_ptr<engine::Sprite> sprite) {
        auto self = weak.lock();
        if (!self) return;
        self->photoLoaded_ = sprite != nullptr;
        self->_bgSprite = sprite ? sprite : engine::Sprites::Load(kPreviewFallback);
        if (self->Root() != nullptr) self->Refresh();
    });
}

void WinUI::Refresh() {
    if (Root() == nullptr) return;
    SetText("Content/Buttons/ReStartBtn/Text", Localization::Get("continue", "CONTINUE"));
    const PhotoStatus status = photo ? photo->Status : PhotoStatus::Own;
    SetActive("Content/Buttons/DownBtn/Selected", status == PhotoStatus::Down);
    SetActive("Content/Buttons/DownBtn/Normal", status != PhotoStatus::Down);
    SetActive("Content/Buttons/HeartBtn/Selected", status == PhotoStatus::Heart);
    SetActive("Content/Buttons/HeartBtn/Normal", status != PhotoStatus::Heart);
    // Only the real picture is offered for saving, never the placeholder.
    SetInteractable(FindAChild<engine::Button>("Content/Buttons/DownloadBtn"), photoLoaded_ && !saving_);

    const Save& save = SaveModel::GetPlayer();
    if (level + 1 == WinHooks::Get().unlockSpecialLevel()) {
        const bool offerSeen = std::find(save.guideTypes.begin(), save.guideTypes.end(),
                                         GuideType::REWARD_LEVEL_PLAY) != save.guideTypes.end();
        SetActive("Content/Buttons/ReStartBtn", offerSeen);
        SetActive("Content/Buttons/BackHomeBtn", !offerSeen);
        return;
    }
    SetActive("Content/Buttons/ReStartBtn", true);
    SetActive("Content/Buttons/BackHomeBtn", false);
    if (save.currentLevel->CurGameLevelType == GameLevelType::SPECIAL) {
        const bool left = !SpecialPhotosToWin(save).empty();
        SetActive("Content/Buttons/ReStartBtn", left);
        SetActive("Content/Buttons/BackHomeBtn", !left);
    }
}

// ---- the photo's marks and the gallery ----

void WinUI::SetStatus(PhotoStatus status) {
    if (photo) photo->Status = status;
    Refresh();
}

void WinUI::OnClickLike() {
    StaticModule::LogEvent("ig_win_icon_like");
    SetStatus(PhotoStatus::Heart);
}

void WinUI::OnClickDislike() {
    StaticModule::LogEvent("ig_win_icon_dislike");
    SetStatus(PhotoStatus::Down);
}

void WinUI::OnClickDownload() {
    if (!photoLoaded_ || !_bgSprite || saving_) {
        engine::LogWarning("WinUI: the photo is not loaded yet; nothing to save");
        return;
    }
    StaticModule::LogEvent("ig_win_icon_download");
    saving_ = true;
    Refresh();
    const std::string name = photo ? photo->AssetName : std::string();
    std::weak_ptr<WinUI> weak = Self();
    WinHooks::Get().saveToGallery(_bgSprite, name, [weak, name](bool success) {
        if (auto self = weak.lock()) {
            self->saving_ = false;
            self->Refresh();
        }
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
    GameUI::Create();
}

void WinUI::OnClickHome() {
    if (leaving_) return;
    leaving_ = true;
    SetInteractable(FindAChild<engine::Button>("Content/Buttons/BackBtn"), false);
    SetInteractable(FindAChild<engine::Button>("Content/Buttons/BackHomeBtn"), false);
    const std::string path = photo ? photo->AssetPath : std::string();
    const std::string full = photo ? photo->AssetName : std::string();
    const std::string preview = photo ? photo->PreviewAssetName : std::string();
    std::weak_ptr<WinUI> weak = Self();
    // Leaves whether or not the picture arrives.
    ViewUtils::GetResourceAsset(path, full, {}, [weak](std::shared_ptr<engine::Sprite>) {
        if (auto self = weak.lock()) self->Close();
        WinHooks::Get().requestInterstitial();
        UIManager::ShowLobbyView();
    });
    ViewUtils::GetResourceAsset(path, preview, {}, {});
}

void WinUI::Close() {
    const bool first = !closed_;
    closed_ = true;
    UIBase::Close();
    if (first) ChooseNextGame(level, WinHooks::Get().nextLevelPhoto);
}

void WinUI::OnDestroyRoot() {
    Localization::OnChangeLanguage.Remove(languageHandler_);
    spinnerTask.Stop();
    closeSpinnerTask.Stop();
    UIBase::OnDestroyRoot();
}

}  // namespace play
