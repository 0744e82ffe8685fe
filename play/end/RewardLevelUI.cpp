// The reward-level offer's opening, guide and Play.
#include "play/end/RewardLevelUI.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/data/GameEnums.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprites.h"
#include "play/game/GameUI.h"
#include "ui/ViewUtils.h"
#include "ui/framework/UIManager.h"

namespace play {
namespace {

constexpr const char* kDefaultPreview = "Images/Bg/photo_bg_preview_0";

}  // namespace

std::shared_ptr<RewardLevelUI> RewardLevelUI::Create(std::shared_ptr<engine::Sprite> sprite, PhotoPtr photo) {
    auto ui = std::make_shared<RewardLevelUI>();
    ui->Init(std::move(sprite), std::move(photo));
    return ui;
}

void RewardLevelUI::OpenWithPreview(PhotoPtr photo) {
    // The pop-up opens at once without a picture, and the preview is filled in later. The photo is
    // passed as a copy because it is still needed below.
    auto ui = Create(nullptr, photo);
    // Without a photo the offer stays open; there is just no preview to ask for.
    if (!photo || ui->Root() == nullptr) return;
    // Owned by the pop-up: a preview arriving after it closed is dropped.
    std::weak_ptr<RewardLevelUI> weak = ui;
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->PreviewAssetName, engine::NodeRef(ui->Root()),
                                [weak](std::shared_ptr<engine::Sprite> sprite) {
                                    auto self = weak.lock();
                                    if (!self || self->Root() == nullptr) return;
                                    // A preview that fails to load comes in as null and is
                                    // replaced by the default picture.
                                    if (!sprite) sprite = engine::Sprites::Load(kDefaultPreview);
                                    self->bgSprite = sprite;
                                    if (auto* image = self->FindAChild<engine::Image>(Paths::Photo)) image->SetSprite(sprite);
                                });
}

void RewardLevelUI::Init(std::shared_ptr<engine::Sprite> sprite, PhotoPtr rewardPhoto) {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    // Both members are set before Attach, which reads bgSprite to fill the photo.
    bgSprite = std::move(sprite);
    photo = std::move(rewardPhoto);
    CreateAndAttachRoot("RewardLevelUI");
    if (Root() == nullptr) {
        engine::LogError("RewardLevelUI: the template did not open");
        return;
    }
    Attach();
    Refresh();
}

void RewardLevelUI::Attach() {
    std::weak_ptr<RewardLevelUI> weak = std::static_pointer_cast<RewardLevelUI>(shared_from_this());
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string&) {
        if (auto self = weak.lock()) self->Refresh();
    });
    if (auto* audio = AudioManager::Instance()) audio->PlaySingle("Sound/gameFinish");
    // The level is read once from the save, and the choice of tip and guide below rests on it.
    level = SaveModel::GetPlayer().level;

    SetActive(Paths::PlayBtn, true);
    AddBtnListener(Paths::PlayBtn, [weak] {
        if (auto self = weak.lock()) self->OnClickPlay();
    });
    // These three are switched off whatever state the template gives them, which leaves Play as
    // the button on offer.
    SetActive(Paths::AdBtn, false);
    SetActive(Paths::GemBtn, false);
    SetActive(Paths::SkipBtn, false);
    // Empty when opened through OpenWithPreview, whose load callback sets the picture itself.
    if (bgSprite) {
        if (auto* image = FindAChild<engine::Image>(Paths::Photo)) image->SetSprite(bgSprite);
    }
    guideUI = FindAChild(Paths::GuideUI);

    const bool first = level == kGuideLevel;
    SetActive(Paths::TipText, first);
    if (engine::Node* frame = FindAChild(Paths::PhotoBg)) {
        // The frame sorts on its own just on the guide's level; on other levels it keeps its
        // normal place in the pop-up's drawing order.
        if (auto* canvas = frame->GetComponent<engine::Canvas>()) canvas->overrideSorting = first;
    }
    if (first) {
        SetActive(Paths::PlayIcon, false);
        CheckGuide();
    }
}

void RewardLevelUI::CheckGuide() {
    // Once the step is recorded, level 5 still shows the tip but leaves the sorting and the finger
    // alone.
    if (SaveModel::GetPlayer().HasGuide(GuideType::REWARD_LEVEL_PLAY)) return;
    // Above the guide's mask: the photo, the tip and the button it points at.
    for (const char* path : {Paths::PhotoBg, Paths::TipText, Paths::PlayBtn}) {
        ViewUtils::SetOverrideSorting(Root(), path, true, UIManager::kRaisedSortingOrder);
    }
    guideTarget = FindAChild(Paths::PlayBtn);
    engine::Node* guide = guideUI.Get();
    engine::Node* target = guideTarget.Get();
    if (guide == nullptr || target == nullptr) return;
    // World positions are used because finger and button sit under different parents, where local
    // positions would not match. A guide without a finger is still shown.
    if (engine::Node* finger = FindAChild(guide, Paths::GuideFinger)) finger->SetWorldPosition(target->WorldPosition());
    guide->SetActive(true);
}

void RewardLevelUI::Refresh() {
    SetText(Paths::PlayText, Localization::Get("play", "Play"));
    SetText(Paths::TipText, Localization::Get("rw_level_play_tip", "Get a unique photo after winning the next level"));
}

void RewardLevelUI::OnClickPlay() {
    if (played_ || Root() == nullptr) return;
    // Set first, so a second tap can't store the start or build the game screen twice.
    played_ = true;
    // Undoes the lift CheckGuide may have given the button; on other levels it changes nothing of
    // note.
    ViewUtils::SetOverrideSorting(Root(), Paths::PlayBtn, false, 0);
    if (engine::Node* guide = guideUI.Get()) guide->SetActive(false);
    // The photo has to be stored before GameUI::Create, since the new screen takes its level from
    // what is saved.
    SaveModel::StoreRewardLevelStart(photo);
    // Keeps the object alive until this method returns, even if Close drops the last owner.
    auto keep = shared_from_this();
    Close();
    GameUI::Create();
}

void RewardLevelUI::OnDestroyRoot() {
    // Without this the language event would keep an entry for each offer that was opened.
    Localization::OnChangeLanguage.Remove(languageHandler_);
    UIBase::OnDestroyRoot();
}

}  // namespace play
