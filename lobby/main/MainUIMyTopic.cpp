// The lobby's my-topics list of owned special photos, its filter bar and
// panel, quick start and its tip, and the photo preview pop-up with like and
// download.
#include <algorithm>
#include <any>

#include "core/base/MyMessage.h"
#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "core/gallery/SaveImageToGallery.h"
#include "core/localization/Localization.h"
#include "core/util/CoroutineHelper.h"
#include "core/util/ObjectExtentions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/special/ChipRow.h"
#include "lobby/hall/GameManager.h"
#include "lobby/main/MainUI.h"
#include "lobby/special/MainOptionItem.h"
#include "lobby/special/SpecialFilter.h"
#include "lobby/special/SpecialPaths.h"
#include "lobby/special/SpecialTopics.h"
#include "lobby/special/SubOptionItem.h"
#include "lobby/special/TopicItem.h"
#include "play/win/NextGame.h"
#include "services/analytics/StaticModule.h"
#include "ui/ViewUtils.h"
#include "ui/views/HintUI.h"

namespace {

namespace paths = special::paths::lobby;

// Shown by the preview pop-up when the photo's own sprite can't be loaded. The download path never
// falls back to it.
constexpr const char* kPhotoDefault = "Images/Common/photo_default";
constexpr float kTipSeconds = 2.0f;

// The children go at the end of the frame; until then layouts and lookups pass them by.
void DestroyChildrenLater(engine::Node* parent) {
    // A null parent is accepted, so ShowMyTopic and InitOptions can pass on a failed lookup and
    // test it afterwards.
    if (parent == nullptr) return;
    // Counting up by index works only because Destroy is deferred and ChildCount() stays the same
    // during the loop. If children left at once, each removal would shift the rest and every
    // second child would be skipped.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::Node* child = parent->Child(i);
        child->SetActive(false);
        engine::Destroy(child);
    }
}

}  // namespace

// ---- the list ----

void MainUI::ShowMyTopic() {
    // Rebuilds the list from the owned photo ids and the chosen filter rows. The my-topics tab and
    // the filter's OK button both come here, and a changed filter reaches the list only through
    // this method.
    ShowSubTabs(false);
    engine::Node* holder = FindAChild(paths::kMyTopicContent);
    DestroyChildrenLater(holder);
    if (holder != nullptr) {
        // Weak, so the rows' callbacks don't keep the lobby alive; a tap that arrives after the
        // lobby is gone does nothing.
        std::weak_ptr<MainUI> weak = Weak();
        const auto listed = special::ListedPhotos(SaveModel::GetPlayer().ownPhotoIds, subOptionSelectedIDs);
        for (const PhotoPtr& photo : listed) {
            engine::Node* node = ViewUtils::CreatePrefabAndSetParent(holder, special::paths::topic::kTemplate);
            // A row that can't be created is left out and the rest of the list is still built.
            if (node == nullptr) continue;
            node->AddComponent<TopicItem>()->Init(photo, [weak](const PhotoPtr& p) {
                if (auto ui = weak.lock()) ui->OnShowSpecailPhotoPreviewPopup(p);
            });
        }
    }
    // Runs even when the list's holder is missing, so the bar and the filter panel still match the
    // current choice.
    InitOptions();
}

// ---- the filter bar ----

namespace {
// The chip template keeps 15 units on each side of its label; a little more
// keeps a long name off the chip's rounded ends.
constexpr float kChipLabelInset = 54;
}  // namespace

// Redraws the bar's label and both chip columns from mainOptionSelectedID (the open topic) and
// subOptionSelectedIDs (the chosen rows of all topics). Chips keep no state between calls: they
// are dropped and rebuilt, so change these two fields first and then call this.
void MainUI::InitOptions() {
    // With no row chosen the label is "(All)" in the fallback text; with three rows chosen it is
    // "(3)".
    if (auto* text = screenText.Get()) {
        text->SetText(subOptionSelectedIDs.empty() ? "(" + Localization::Get("all", "All") + ")"
                                                   : "(" + std::to_string(subOptionSelectedIDs.size()) + ")");
    }
    engine::Node* mains = mainOptionsScrollViewContent.Get();
    engine::Node* subs = subOptionsScrollViewContent.Get();
    DestroyChildrenLater(mains);
    DestroyChildrenLater(subs);
    // Tested after both columns are cleared, so a missing column doesn't leave old chips standing
    // in the other.
    if (mains == nullptr || subs == nullptr) return;

    // Adds one topic chip and, for the open topic alone, its row chips. The rows of closed topics
    // are walked as well, because their chips also show whether something inside them is chosen.
    auto addTopic = [&](const SpecailNameData& topic, const std::vector<SubSpecailNameData>& rows, bool first) {
        engine::Node* button = ViewUtils::CreatePrefabAndSetParent(mains, special::paths::mainOption::kTemplate);
        if (button == nullptr) return;
        if (first) button->SetAsFirstSibling();
        auto* item = button->AddComponent<MainOptionItem>();
        const bool open = mainOptionSelectedID == topic.ID;
        // The selection flags are set before Init on every chip, so Init can already read them.
        item->isSelected = open;
        std::size_t count = 0;
        for (const SubSpecailNameData& row : rows) {
            const bool selected =
                std::find(subOptionSelectedIDs.begin(), subOptionSelectedIDs.end(), row.ID) != subOptionSelectedIDs.end();
            if (open) {
                if (engine::Node* node = ViewUtils::CreatePrefabAndSetParent(subs, special::paths::subOption::kTemplate)) {
                    auto* sub = node->AddComponent<SubOptionItem>();
                    sub->isSelected = selected;
                    sub->Init(row);
                }
            }
            count += selected ? 1 : 0;
        }
        // With 2 of 5 rows chosen the topic is marked as partly used, even while it is closed.
        item->isSubSelected = count > 0;
        if (open) {
            if (engine::Node* node = ViewUtils::CreatePrefabAndSetParent(subs, special::paths::subOption::kTemplate)) {
                // The topic's "All" row leads its rows.
                node->SetAsFirstSibling();
                // "All" is selected when each row of the topic is: 5 of 5 does it, 4 of 5 does
                // not. The chip is made after the loop because the count is final only then, hence
                // the move to the front.
                auto* all = node->AddComponent<SubOptionItem>();
                all->isSelected = count == rows.size();
                all->Init(special::AllRow(topic.ID));
            }
        }
        item->Init(topic);
    };
    for (const SpecailNameData& topic : Config::Instance().GetSpecailNameConfigs()) {
        addTopic(topic, Config::Instance().GetSubSpecailNameConfigsByMainID(topic.ID), false);
    }
    // The status topic is built last but moved to the front, so it leads the configured topics.
    addTopic(special::StatusTopic(), special::StatusRows(), true);
    special::FitChipsToTheirNames(*mains, kChipLabelInset);
}

// Handles a tap on a chip of either column. The MAIN_OPTIONS key means a topic chip, and any other
// key is read as a row chip.
void MainUI::OnOptionsMessage(const KeyValuesUpdate& message) {
    if (message.Key() == MyMessage::MAIN_OPTIONS) {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, so such a message is ignored, as is an empty handle.
        const auto* item = std::any_cast<engine::Handle<MainOptionItem>>(&message.Values());
        if (item == nullptr || !*item) return;
        mainOptionSelectedID = (*item)->SpecailID();
    } else {
        const auto* item = std::any_cast<engine::Handle<SubOptionItem>>(&message.Values());
        if (item == nullptr || !*item) return;
        special::ApplyRow(subOptionSelectedIDs, (*item)->_specailNameData, (*item)->IsSelected());
    }
    // This drops the very chip that sent the message, which is one more reason for the deferred
    // destruction. The photo list itself waits for the OK button.
    InitOptions();
}

void MainUI::OnClickOptionsBar() {
    engine::Node* panel = FindAChild(paths::kOptions);
    if (panel == nullptr) return;
    // Read before the toggle, because the arrow below needs the old state too. Closing an open
    // panel sets the arrow's y scale to -1; opening it sets 1.
    const bool wasOpen = panel->ActiveSelf();
    panel->SetActive(!wasOpen);
    if (engine::Node* arrow = FindAChild(paths::kOptionsBarArrow)) {
        arrow->Rect().localScale = wasOpen ? engine::Vec3{1, -1, 1} : engine::Vec3{1, 1, 1};
    }
}

// Clears the choice and opens the status topic again, but redraws only the filter. The photo list
// changes when OK is pressed.
void MainUI::OnClickOptionsReset() {
    mainOptionSelectedID = special::kStatusTopic;
    subOptionSelectedIDs.clear();
    InitOptions();
}

void MainUI::OnClickOptionsOK() {
    // This is a toggle: it closes the panel because OK is pressed while the panel is open.
    OnClickOptionsBar();
    ShowMyTopic();
}

// ---- quick start ----

void MainUI::OnClickBtnQuickStart() {
    // Only the first candidate is played; an empty result ends in a hint and no level is opened.
    const auto candidates = play::SpecialPhotosToWin(SaveModel::GetPlayer());
    if (candidates.empty()) {
        HintUI::Create(Localization::Get("not_enough_photos", "Not enough photos"), kToastSeconds);
        return;
    }
    // Set before the level opens, as OnClickPlay does for normal levels.
    if (auto* manager = Vorn3D::GameManager::Instance()) manager->showInterstitial = true;
    special::OpenSpecialLevel(candidates.front());
}

void MainUI::OnClickBtnTip() {
    engine::Node* tip = FindAChild(paths::kTip);
    // Taps while the tip is visible are ignored, so they neither restart its time nor start a
    // second hiding task.
    if (tip == nullptr || tip->ActiveSelf()) return;
    tip->SetActive(true);
    const engine::NodeRef ref(tip);
    // The callback holds a reference that is checked when the time is up, since the tip may be
    // gone by then.
    tipTask_ = CoroutineHelper::Instance()->WaitForSeconds(kTipSeconds, engine::Handle<engine::Object>(tip), [ref] {
        if (engine::Node* t = ref.Get()) t->SetActive(false);
    });
}

// ---- the preview pop-up ----

void MainUI::SetPreviewHeart(PhotoStatus status) {
    // Two nodes draw the heart and exactly one of them is active: the selected one for Heart, the
    // normal one for any other status.
    engine::Node* heart = FindAChild(paths::kPreviewHeart);
    if (heart == nullptr) return;
    ViewUtils::SetActive(heart, paths::kHeartSelected, status == PhotoStatus::Heart);
    ViewUtils::SetActive(heart, paths::kHeartNormal, status != PhotoStatus::Heart);
}

void MainUI::OnShowSpecailPhotoPreviewPopup(const PhotoPtr& photo) {
    if (!photo) return;
    // The heart and download buttons get no argument when tapped; they act on the photo stored
    // here.
    SpecailPhotoPreviewPhoto = photo;
    engine::Node* popup = FindAChild(paths::kPreviewPopup);
    if (popup == nullptr) return;
    popup->SetActive(true);
    btnDownload = ObjectExtentions::FindAChild<engine::Button>(popup, paths::kDownload);
    btnHeart = ObjectExtentions::FindAChild<engine::Button>(popup, paths::kHeart);
    // A photo not yet won can be neither liked nor saved.
    const bool won = photo->Status != PhotoStatus::Unknown;
    // Turned on again for each photo, as a download still loading for an earlier one may have left
    // the button disabled.
    if (auto* b = btnDownload.Get()) {
        b->GetNode().SetActive(won);
        b->interactable = true;
    }
    if (auto* b = btnHeart.Get()) b->GetNode().SetActive(won);
    SetPreviewHeart(photo->Status);
    // The loading mark goes off only when the photo's own sprite arrives; with the default picture
    // it stays on.
    ViewUtils::SetActive(popup, paths::kPreviewLoadingBelow, true);
    const engine::NodeRef ref(popup);
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->PreviewAssetName, ref, [ref](ViewUtils::SpritePtr sprite) {
        engine::Node* p = ref.Get();
        if (p == nullptr) return;
        if (sprite) {
            ViewUtils::SetActive(p, paths::kPreviewLoadingBelow, false);
        } else {
            sprite = engine::Sprites::Load(kPhotoDefault);
        }
        ViewUtils::SetImage(p, paths::kPreviewPhotoBelow, std::move(sprite));
    });
}

void MainUI::OnClickedBtnHeart() {
    const PhotoPtr photo = SpecailPhotoPreviewPhoto;
    if (!photo) return;
    // A liked photo goes back to Own, and any other status becomes Heart. The next tap reads
    // photo->Status again, so toggling back relies on the save updating this same photo object.
    const PhotoStatus next = photo->Status == PhotoStatus::Heart ? PhotoStatus::Own : PhotoStatus::Heart;
    // When the status can't be saved the heart is left as it was, so it doesn't show a like that
    // isn't stored.
    if (!SaveModel::SetPhotoStatus(photo->ID, next)) return;
    SetPreviewHeart(next);
}

void MainUI::OnClickedBtnDownload() {
    const PhotoPtr photo = SpecailPhotoPreviewPhoto;
    engine::Button* button = btnDownload.Get();
    if (!photo || button == nullptr || !button->interactable) return;
    // Disabled until the load answers, so a second tap can't start a second load of the same
    // photo.
    button->interactable = false;
    const std::string name = photo->AssetName;
    const engine::Handle<engine::Button> ref(button);
    // Loads AssetName, where the preview shows PreviewAssetName. The callbacks capture just the
    // name and a button handle, so they need neither the lobby nor the pop-up to be there still.
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->AssetName, {}, [ref, name](ViewUtils::SpritePtr sprite) {
        // Comes before the result is looked at, so the player can try again after a failure.
        if (engine::Button* b = ref.Get()) b->interactable = true;
        if (!sprite) {
            // The placeholder is no photo of the player's: nothing is saved.
            engine::LogWarning("The photo " + name + " could not be loaded; nothing was saved");
            HintUI::Create(Localization::Get("photo_not_loaded", "The photo could not be loaded. Try again later."),
                           kToastSeconds);
            return;
        }
        // The analytics event is sent only after a successful save; any failure is answered with
        // the permission hint.
        SaveImageToGallery::Instance()->SaveToGallery(sprite, [name](bool success) {
            if (!success) {
                HintUI::Create(Localization::Get("photopermission",
                                                 "We need your permission to save the photo to the album."),
                               kToastSeconds);
                return;
            }
            StaticModule::LogEvent("DL_photo", "pos", name);
            HintUI::Create(Localization::Get("success", "Success"), kToastSeconds);
        });
    });
}
