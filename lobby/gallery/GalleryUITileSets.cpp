// The album's list of tile-image sets: one item per row of the set table with
// its first five pictures, marks for owned and in-use sets, and buttons to buy
// a set and to put it in or out of use.
#include <algorithm>

#include "core/data/GalleryModel.h"
#include "core/data/SaveModel.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/gallery/GalleryUI.h"
#include "ui/ViewUtils.h"
#include "ui/views/HintUI.h"

using ItemPaths = GalleryUI::ItemPaths;

// Builds one item per set and wires its buttons; the look of an item comes from SetupGalleryItem,
// which the click handlers call again after a change.
void GalleryUI::ShowGalleryList(engine::Node* parent) {
    if (parent == nullptr) parent = FindAChild(Paths::ListHolder);
    if (parent == nullptr) {
        engine::LogError("GalleryUI: no holder for the tile-set list");
        return;
    }
    // Must come before the loop, which walks galleryData by reference: nothing inside the loop may
    // rebuild that list.
    GalleryModel::RebuildLists();
    for (const GalleryData& data : GalleryModel::galleryData) {
        engine::Node* item = ViewUtils::CreatePrefabAndSetParent(parent, ItemPaths::Template);
        // Every row uses the same template, so one that does not open ends the list instead of
        // being tried again for each row.
        if (item == nullptr) return;
        std::weak_ptr<GalleryUI> weak = Weak();
        engine::NodeRef ref(item);
        // The handlers outlive this loop, so they keep the ID and look the set up again on each
        // click instead of holding on to `data`.
        const int id = data.id;
        ViewUtils::AddButtonClick(item, ItemPaths::AdBtn, [] {});
        ViewUtils::AddButtonClick(item, ItemPaths::PayBtn, [weak, ref, id] {
            if (auto self = weak.lock()) self->OnClickPayBtn(ref, id);
        });
        if (auto* button = item->GetComponent<engine::Button>()) {
            // The click is a toggle: a second listener left on the button would undo the first
            // within the same tap.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([weak, ref, id] {
                if (auto self = weak.lock()) self->OnClickGalleryItem(ref, id);
            });
        }
        SetupGalleryItem(*item, data);
    }
}

// Draws the item purely from the model and sets each mark on or off explicitly, so it can be run
// again on an item that already shows another state. An owned set in use shows Choose, an owned
// one out of use shows Unlock, and both show UnlockBtn without masks.
void GalleryUI::SetupGalleryItem(engine::Node& item, const GalleryData& data) {
    const bool owned = GalleryModel::HaveThisGallery(data.id);
    const bool used = GalleryModel::GalleryUsed(data.id);
    const bool pay = data.unlockType == "pay";
    ViewUtils::SetText(&item, ItemPaths::Title, data.name);
    for (int n = 1; n <= ItemPaths::kPictures; ++n) {
        const std::string slot = ItemPaths::SlotPrefix + std::to_string(n);
        // Slots and pictures count from 1: for imgName "cat" and n = 3, "ItemGroup/Item3/Bg/Image"
        // gets "img_cat_3".
        ViewUtils::SetImage(&item, slot + ItemPaths::SlotImage, "img_" + data.imgName + "_" + std::to_string(n));
        ViewUtils::SetActive(&item, slot + ItemPaths::SlotMask, !owned);
    }
    ViewUtils::SetActive(&item, ItemPaths::Choose, used);
    ViewUtils::SetActive(&item, ItemPaths::Unlock, owned && !used);
    ViewUtils::SetActive(&item, ItemPaths::UnlockBtn, owned);
    // At most one of the two offers shows; any unlockType other than "pay" falls to this one.
    ViewUtils::SetActive(&item, ItemPaths::AdBtn, !owned && !pay);
    ViewUtils::SetActive(&item, ItemPaths::PayBtn, !owned && pay);
    ViewUtils::SetText(&item, ItemPaths::PayValue, std::to_string(data.gold));
    const bool affordable = SaveModel::GetPlayer().gold >= data.gold;
    // White when the gold covers the price, red when it does not. At a price of 500, 500 gold
    // gives white and 499 gives red.
    ViewUtils::SetTextColor(&item, ItemPaths::PayValue, 1, affordable ? 1 : 0, affordable ? 1 : 0);
}

void GalleryUI::OnClickPayBtn(engine::NodeRef item, int id) {
    const auto data = GalleryModel::GetGalleryById(id);
    if (!data) return;
    if (!SaveModel::CheckGold(data->gold, true, kBuyPlacement)) return;
    if (!SaveModel::BuyGallery(id, data->gold)) return;
    // Read back from the save after the purchase, so the counter shows the stored amount and not a
    // sum worked out here.
    if (auto* text = goldText.Get()) text->SetText(std::to_string(SaveModel::GetPlayer().gold));
    if (engine::Node* node = item.Get()) SetupGalleryItem(*node, *data);
}

// One tap flips the set: out of use goes in, in use goes out. When taking it out is refused, the
// hint tells why, and the redraw below shows whatever state the model ended in.
void GalleryUI::OnClickGalleryItem(engine::NodeRef item, int id) {
    const auto data = GalleryModel::GetGalleryById(id);
    if (!data) return;
    if (!GalleryModel::GalleryUsed(id)) {
        GalleryModel::UseGallery(id);
    } else if (!GalleryModel::UnloadGallery(id)) {
        HintUI::Create(kTooFewSets, kToastSeconds);
    }
    if (engine::Node* node = item.Get()) SetupGalleryItem(*node, *data);
}
