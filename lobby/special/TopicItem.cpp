/*
 * Sets up one photo of the my-topics list and routes its taps. Init looks up the child nodes, asks
 * for the preview picture, binds the buttons and picks between the play button and the flag from
 * the photo's status. OnDisable takes the click listeners off and OnEnable puts them back through
 * the same BindButtons. The picture may arrive late, so its callback and the click listeners hold
 * a handle to the item and do nothing once the item is gone.
 */
#include "lobby/special/TopicItem.h"

#include "core/data/SaveModel.h"
#include "core/util/ObjectExtentions.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/hall/GameManager.h"
#include "lobby/special/SpecialPaths.h"
#include "lobby/special/SpecialTopics.h"
#include "ui/ViewUtils.h"

namespace {
namespace topic = special::paths::topic;
}

// A null photo ends Init after the lookups: no picture is requested and no listener is added.
// OnEnable tests the same photo before it binds.
void TopicItem::Init(const PhotoPtr& photo, Callback callback) {
    _photo = photo;
    _callback = std::move(callback);
    engine::Node& node = GetNode();
    photoImage = ObjectExtentions::FindAChild<engine::Image>(&node, topic::kPhotoImage.path);
    btnPhotoItem = node.GetComponent<engine::Button>();
    btnPlay = ObjectExtentions::FindAChild<engine::Button>(&node, topic::kPlay.path);
    flag = ObjectExtentions::FindAChild(&node, topic::kFlag.path);
    if (!photo) return;

    engine::Handle<TopicItem> self(this);
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->PreviewAssetName, engine::NodeRef(&node),
                                [self](ViewUtils::SpritePtr sprite) {
                                    TopicItem* item = self.Get();
                                    // A picture that cannot be had leaves the photo empty (the template's is clear).
                                    if (item == nullptr || !item->photoImage || !sprite) return;
                                    item->photoImage->SetSprite(std::move(sprite));
                                    item->photoImage->SetAlpha(1);
                                });
    BindButtons();
    // Exactly one of the two marks is active: Unknown, a photo drawn but not yet played, shows the
    // play button, and every other status shows the flag.
    const bool toPlay = photo->Status == PhotoStatus::Unknown;
    if (engine::Button* play = btnPlay.Get()) play->GetNode().SetActive(toPlay);
    if (engine::Node* won = flag.Get()) won->SetActive(!toPlay);
}

void TopicItem::BindButtons() {
    engine::Handle<TopicItem> self(this);
    // Old listeners go before the new one is added, so Init followed by OnEnable leaves one
    // listener and a tap acts once. A button the template lacks is skipped.
    auto bind = [&](const engine::Handle<engine::Button>& button, void (TopicItem::*action)()) {
        if (engine::Button* b = button.Get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self, action] {
                if (TopicItem* item = self.Get()) (item->*action)();
            });
        }
    };
    bind(btnPlay, &TopicItem::OnClickedBtnPlay);
    bind(btnPhotoItem, &TopicItem::OnClickedBtnPhotoItem);
}

void TopicItem::OnEnable() {
    // An item shown again after its list was hidden takes taps again.
    if (_photo) BindButtons();
}

// The button handles stay set, so OnEnable can bind again without another lookup.
void TopicItem::OnDisable() {
    for (const auto* button : {&btnPlay, &btnPhotoItem}) {
        if (engine::Button* b = button->Get()) b->onClick.RemoveAllListeners();
    }
}

void TopicItem::OnClickedBtnPhotoItem() {
    if (_callback) _callback(_photo);
}

// The flag is set on the game manager before the level opens, as opening it replaces the lobby
// this item sits in.
void TopicItem::OnClickedBtnPlay() {
    if (auto* manager = Vorn3D::GameManager::Instance()) manager->showInterstitial = true;
    special::OpenSpecialLevel(_photo);
}
