// Opening, the grid and the strip, the large preview, likes and downloads of
// the album. The tile-set list is in GalleryUITileSets.cpp.
#include "lobby/gallery/GalleryUI.h"

#include <algorithm>
#include <charconv>

#include "core/data/SaveModel.h"
#include "core/gallery/SaveImageToGallery.h"
#include "core/localization/Localization.h"
#include "core/log/LogUtils.h"
#include "core/util/CoroutineHelper.h"
#include "lobby/gallery/OnScreenItems.h"
#include "engine/base/Log.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "services/sdk/SDKManager.h"
#include "services/analytics/StaticModule.h"
#include "ui/ViewUtils.h"
#include "ui/views/HintUI.h"

namespace {

// The picture on an item's "photo", or the packed stand-in with the loading mark left on.
void ApplyPicture(engine::Node& item, std::shared_ptr<engine::Sprite> sprite) {
    const bool arrived = sprite != nullptr;
    if (!arrived) sprite = engine::Sprites::Load(GalleryUI::kPhotoDefault);
    ViewUtils::SetImage(&item, GalleryUI::Paths::ItemPhoto, std::move(sprite));
    if (arrived) {
        if (engine::Node* loading = item.Find(GalleryUI::Paths::ItemLoading)) loading->SetActive(false);
    }
}

}  // namespace

std::shared_ptr<GalleryUI> GalleryUI::Create() {
    // Shared ownership has to exist before Init, since Attach takes weak pointers through
    // shared_from_this.
    auto ui = std::make_shared<GalleryUI>();
    ui->Init();
    return ui;
}

std::weak_ptr<GalleryUI> GalleryUI::Weak() { return std::static_pointer_cast<GalleryUI>(shared_from_this()); }

void GalleryUI::Init() {
    CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    // Requested on every opening, before the root is created, whatever becomes of the template.
    SDKManager::ShowInterstitialAds(kEntryPlacement);
    CreateAndAttachRoot("GalleryUI");
    if (Root() == nullptr) {
        engine::LogError("GalleryUI: the template did not open");
        return;
    }
    Attach();
    // Needs the goldText handle that Attach finds; before that the gold amount would not be
    // written.
    Refresh();
}

void GalleryUI::Attach() {
    std::weak_ptr<GalleryUI> weak = Weak();
    // The language event is static and outlives the album, so the handler holds a weak pointer; a
    // shared one would keep a closed album in memory for as long as it stayed registered.
    languageHandler_ = Localization::OnChangeLanguage.Add([weak](const std::string&) {
        if (auto self = weak.lock()) self->Refresh();
    });
    // Tells OnDestroyRoot that languageHandler_ is valid. It stays unset when the template did not
    // open and Attach never ran.
    subscribed_ = true;
    AddBtnListener(Paths::BackBtn, [weak] {
        if (auto self = weak.lock()) self->Close();
    });
    if (engine::Node* panel = PreviewPanel()) {
        AddBtnListener(panel, Paths::PreviewBackBtn, [weak] {
            if (auto self = weak.lock()) self->ClosePreview();
        });
        // The download button gets its listener later, in OnFullImage, when there is a picture to
        // save.
        AddBtnListener(panel, Paths::HeartBtn, [weak] {
            if (auto self = weak.lock()) self->OnClickHeart();
        });
    }
    goldText = FindAChild<engine::Text>(Paths::GoldText);
    BuildItems();
}

void GalleryUI::Refresh() {
    if (Root() == nullptr) return;
    if (auto* text = goldText.Get()) text->SetText(std::to_string(SaveModel::GetPlayer().gold));
    SetText(Paths::Title, Localization::Get("album", "Album"));
    SetText(Paths::HintText, Localization::Get("unlock_more_pictures", kHintText));
    // Level numbers shown to the player start at 1 while photo IDs start at 0: ID 4 is titled as
    // level 5. Before the first photo is opened there is no title to translate.
    if (previewPhoto_) SetText(PreviewPanel(), Paths::PreviewTitle, Localization::Format("level", previewPhoto_->ID + 1));
}

// ---- the photos ----

std::vector<PhotoPtr> GalleryUI::AlbumPhotos() {
    // Null entries and photos of unknown status are left out; the rest keep the order in which
    // they are owned.
    std::vector<PhotoPtr> photos;
    for (const PhotoPtr& photo : SaveModel::GetPlayer().ownPhotoIds) {
        if (photo && photo->Status != PhotoStatus::Unknown) photos.push_back(photo);
    }
    return photos;
}

// Turns a node's name back into its photo. The whole name must be a number: "12" looks for ID 12,
// while "12a" or an empty name gives null. The search goes through the player's current photos,
// not the photos_ snapshot.
PhotoPtr GalleryUI::PhotoOfItem(const std::string& itemName) {
    int id = 0;
    const auto [end, error] = std::from_chars(itemName.data(), itemName.data() + itemName.size(), id);
    if (error != std::errc() || end != itemName.data() + itemName.size() || itemName.empty()) return nullptr;
    for (const PhotoPtr& photo : SaveModel::GetPlayer().ownPhotoIds) {
        if (photo && photo->ID == id) return photo;
    }
    return nullptr;
}

engine::Node* GalleryUI::PreviewPanel() const { return FindAChild(Paths::Preview); }

void GalleryUI::BuildItems() {
    engine::Node* grid = FindAChild(Paths::Grid);
    engine::Node* strip = FindAChild(Paths::Strip);
    // All four nodes are checked before any child is destroyed, so an incomplete template is left
    // as it was.
    if (!grid || !strip || !FindAChild(Paths::GridTemplate) || !FindAChild(Paths::StripTemplate)) {
        engine::LogError("GalleryUI: the template lacks its grid, its strip or their items");
        return;
    }
    ViewUtils::DestroyChildren(grid);
    ViewUtils::DestroyChildren(strip);
    // Both lists address photos by their position in this snapshot, so it must be filled before
    // WatchList passes its size on and must not change while they are watched.
    photos_ = AlbumPhotos();
    WatchList(Paths::Grid, Paths::GridTemplate, true, gridItems_);
    WatchList(Paths::Strip, Paths::StripTemplate, false, stripItems_);
}

// Sets up one list that has nodes just for the items near its view. The component calls back to
// make a node, to bind it to a position in photos_, to load its picture and to release it. The
// grid flag picks the tap action and the binding for the list.
void GalleryUI::WatchList(const char* contentPath, const char* templatePath, bool grid,
                          engine::Handle<OnScreenItems>& watcher) {
    engine::Node* content = FindAChild(contentPath);
    engine::Node* viewport = content ? content->Parent() : nullptr;
    engine::Node* itemTemplate = FindAChild(templatePath);
    if (viewport == nullptr || itemTemplate == nullptr) return;
    OnScreenItems* items = viewport->AddComponent<OnScreenItems>();
    watcher = items;
    // The callbacks hold this handle instead of the raw pointer, so one that runs after the
    // component is gone finds null.
    engine::Handle<OnScreenItems> handle(items);
    std::weak_ptr<GalleryUI> weak = Weak();
    OnScreenItems::Calls calls;
    // A node is made once and shows one photo after another: a tap reads the photo from its name then.
    calls.make = [weak, grid](engine::Node& item) {
        auto self = weak.lock();
        if (!self) return;
        engine::NodeRef ref(&item);
        self->AddBtnListener(&item, Paths::ItemPhoto, [weak, ref, grid] {
            auto self = weak.lock();
            engine::Node* node = ref.Get();
            if (!self || !node) return;
            // A tap in the grid also scrolls the strip to the photo; a tap in the strip leaves the
            // strip where the player has it.
            if (grid) {
                self->OpenPhoto(node->Name());
            } else {
                self->ShowPreview(node->Name());
            }
        });
    };
    calls.bind = [weak, grid](engine::Node& item, std::size_t index) {
        auto self = weak.lock();
        if (!self) return;
        if (grid) {
            self->BindGridItem(item, index);
        } else {
            self->BindStripItem(item, index);
        }
    };
    // The ticket goes along with the request, so that a late picture can be matched against what
    // the node shows by then.
    calls.load = [handle](engine::Node& item, std::size_t, unsigned ticket) { LoadPreviewImage(item, handle, ticket); };
    calls.release = ReleasePreviewImage;
    items->Watch(*viewport, *content, *itemTemplate, photos_.size(), std::move(calls));
    // The list follows its scroll at once, so no frame draws cells scrolled in without their nodes.
    if (engine::Node* view = viewport->Parent()) {
        if (auto* scroll = view->GetComponent<engine::ScrollRect>()) {
            scroll->onValueChanged.AddListener([handle](const engine::Vec2&) {
                if (OnScreenItems* list = handle.Get()) list->Update();
            });
        }
    }
    items->Update();
}

// Gives the position in photos_, which differs from the ID as soon as IDs are missing: with photos
// 0, 1 and 7, the name "7" gives index 2.
std::optional<std::size_t> GalleryUI::IndexOfItem(const std::string& itemName) const {
    for (std::size_t i = 0; i < photos_.size(); ++i) {
        if (std::to_string(photos_[i]->ID) == itemName) return i;
    }
    return std::nullopt;
}

void GalleryUI::LoadPreviewImage(engine::Node& item, engine::Handle<OnScreenItems> list, unsigned ticket) {
    // Reads the name that binding gave the node, so an item must be bound before it is loaded.
    const PhotoPtr photo = PhotoOfItem(item.Name());
    if (!photo) return;
    engine::NodeRef ref(&item);
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->PreviewAssetName, ref,
                                [ref, list, ticket](ViewUtils::SpritePtr sprite) {
                                    engine::Node* node = ref.Get();
                                    OnScreenItems* items = list.Get();
                                    // Nodes are reused, so the picture may come back after its
                                    // node has moved on to another photo. Without the Wanted check
                                    // a slow reply would draw the old photo under the new name.
                                    if (node && items && items->Wanted(*node, ticket)) ApplyPicture(*node, std::move(sprite));
                                });
}

void GalleryUI::ReleasePreviewImage(engine::Node& item) {
    ViewUtils::SetImage(&item, Paths::ItemPhoto, engine::Sprites::Load(kPhotoDefault));
    if (engine::Node* loading = item.Find(Paths::ItemLoading)) loading->SetActive(true);
}

void GalleryUI::BindGridItem(engine::Node& item, std::size_t index) {
    const PhotoPtr& photo = photos_[index];
    // The ID as a name is the key for the rest of the album: taps, picture loading and the heart
    // update find the photo or its node by it.
    item.SetName(std::to_string(photo->ID));
    // Set both ways, because a reused node may still show the heart of its previous photo.
    if (engine::Node* heart = item.Find(Paths::ItemHeart)) heart->SetActive(photo->Status == PhotoStatus::Heart);
}

void GalleryUI::BindStripItem(engine::Node& item, std::size_t index) {
    item.SetName(std::to_string(photos_[index]->ID));
    // Once a photo was opened, every item shown marks whether it is that one.
    if (previewPhoto_) {
        if (engine::Node* mask = item.Find(Paths::ItemMask)) mask->SetActive(item.Name() != previewItem_);
    }
}

// ---- the preview ----

void GalleryUI::OpenPhoto(const std::string& itemName) {
    std::weak_ptr<GalleryUI> weak = Weak();
    // Drops a scroll still waiting from an earlier tap, so after two quick taps the strip moves to
    // the second photo alone.
    scrollTask.Stop();
    scrollTask = CoroutineHelper::Instance()->WaitForSeconds(kScrollDelay, Root(), [weak, itemName] {
        if (auto self = weak.lock()) self->ScrollStripTo(itemName);
    });
    ShowPreview(itemName);
}

// Opens the panel at once and fills it in two steps: the small preview picture goes on the large
// item, and the full picture, when it arrives, enables the download. Both replies come through
// callbacks and are checked against the generation taken here.
void GalleryUI::ShowPreview(const std::string& itemName) {
    PhotoPtr photo = PhotoOfItem(itemName);
    engine::Node* panel = PreviewPanel();
    if (!photo || panel == nullptr) {
        engine::LogWarning("GalleryUI: no owned photo for the item " + itemName);
        return;
    }
    // Marks this opening. If photo A is opened as generation 1 and photo B as 2, a reply for A
    // still carries 1 and is dropped.
    const unsigned generation = ++previewGeneration_;
    previewPhoto_ = photo;
    previewItem_ = itemName;
    // Until the new full picture arrives OnClickDownload has nothing to save, so it cannot save
    // the previous photo under the new preview.
    previewImage_.reset();
    panel->SetActive(true);
    SetText(panel, Paths::PreviewTitle, Localization::Format("level", photo->ID + 1));
    previewLiked_ = photo->Status == PhotoStatus::Heart;
    RedrawHearts();

    if (engine::Node* big = panel->Find(Paths::BigItem)) {
        // When the player goes from one photo straight to another, the large item keeps the
        // earlier picture until the new one replaces it; the mark shows that loading is under way.
        if (engine::Node* loading = big->Find(Paths::ItemLoading)) loading->SetActive(true);
        std::weak_ptr<GalleryUI> weak = Weak();
        engine::NodeRef ref(big);
        ViewUtils::GetResourceAsset(photo->AssetPath, photo->PreviewAssetName, ref,
                                    [weak, ref, generation](ViewUtils::SpritePtr sprite) {
                                        auto self = weak.lock();
                                        if (!self || self->previewGeneration_ != generation) return;
                                        if (engine::Node* node = ref.Get()) ApplyPicture(*node, std::move(sprite));
                                    });
    }

    // Hidden before the request is made: if the reply came within the call, hiding it afterwards
    // would undo what OnFullImage had just shown.
    SetActive(panel, Paths::DownloadBtn, false);
    std::weak_ptr<GalleryUI> weak = Weak();
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->AssetName, Root(),
                                [weak, itemName, generation](ViewUtils::SpritePtr image) {
                                    if (auto self = weak.lock()) self->OnFullImage(std::move(image), itemName, generation);
                                });
    // Reaches the strip nodes that exist now; those made or reused later are marked by
    // BindStripItem from previewItem_.
    SetStripMarks(itemName);
}

// previewPhoto_ and previewItem_ are kept, so the strip still marks the photo opened last.
void GalleryUI::ClosePreview() {
    engine::Node* panel = PreviewPanel();
    if (panel == nullptr) return;
    panel->SetActive(false);
    // The full photo and the large preview go with the panel; a picture still on its way is dropped.
    ++previewGeneration_;
    previewImage_.reset();
    if (engine::Node* big = panel->Find(Paths::BigItem)) ReleasePreviewImage(*big);
}

void GalleryUI::OnFullImage(std::shared_ptr<engine::Sprite> image, const std::string& itemName, unsigned generation) {
    // The player has opened another photo meanwhile: this picture is not the one on show.
    if (generation != previewGeneration_) return;
    LogUtils::LogRed("====> OnClick btnDownload " + itemName + ", sprite:" + (image ? image->name : std::string()));
    engine::Node* panel = PreviewPanel();
    // A picture that failed to load leaves the download button hidden and previewImage_ empty.
    if (!image || panel == nullptr) return;
    previewImage_ = std::move(image);
    SetActive(panel, Paths::DownloadBtn, true);
    std::weak_ptr<GalleryUI> weak = Weak();
    // The listener carries no picture of its own; OnClickDownload takes whatever previewImage_
    // holds at the tap.
    AddBtnListener(panel, Paths::DownloadBtn, [weak] {
        if (auto self = weak.lock()) self->OnClickDownload();
    }, true);
}

void GalleryUI::SetStripMarks(const std::string& openItem) {
    engine::Node* strip = FindAChild(Paths::Strip);
    if (strip == nullptr) return;
    for (std::size_t i = 0; i < strip->ChildCount(); ++i) {
        engine::Node* item = strip->Child(i);
        if (engine::Node* mask = item->Find(Paths::ItemMask)) mask->SetActive(item->Name() != openItem);
    }
}

// Draws from previewLiked_ alone, so that flag has to be set first. One of the two icons is shown
// and the other hidden.
void GalleryUI::RedrawHearts() {
    engine::Node* panel = PreviewPanel();
    if (panel == nullptr) return;
    SetActive(panel, Paths::HeartIcon, !previewLiked_);
    SetActive(panel, Paths::HeartIconLiked, previewLiked_);
}

// Gives the scroll position, 0 to 1, that centres an item in the view, with childX as its left
// edge. For x 600, width 100, viewport 400 and content 1400, the room is 1000 and the result (600
// + 50 - 200) / 1000 = 0.45. An item at x 0 gives -0.15, held at 0; one at x 1300 gives 1.15, held
// at 1.
float GalleryUI::StripScrollPosition(float childX, float childWidth, float viewportWidth, float contentWidth) {
    const float room = contentWidth - viewportWidth;
    // Content that fits its view cannot scroll. Written as a negation, the test also catches NaN,
    // and it keeps the division below from dividing by zero.
    if (!(room > 0)) return 0;
    const float position = (childX + childWidth * 0.5f - viewportWidth * 0.5f) / room;
    return position < 0 ? 0 : position > 1 ? 1 : position;
}

// Runs after the delay set in OpenPhoto, so every node is looked up afresh and a missing one ends
// the call quietly.
void GalleryUI::ScrollStripTo(const std::string& itemName) {
    engine::Node* view = FindAChild(Paths::StripView);
    auto* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
    engine::Node* content = scroll ? scroll->Content() : nullptr;
    engine::Node* viewport = scroll ? scroll->Viewport() : nullptr;
    OnScreenItems* items = stripItems_.Get();
    auto* grid = content ? content->GetComponent<engine::GridLayoutGroup>() : nullptr;
    const std::optional<std::size_t> index = IndexOfItem(itemName);
    // The photo's item may have no node while far from the strip's view: the grid says where it goes.
    if (!index || items == nullptr || grid == nullptr || viewport == nullptr) return;
    // scroll needs no check of its own: grid is found through content and content through scroll,
    // so a non-null grid proves all three.
    scroll->SetHorizontalNormalizedPosition(StripScrollPosition(items->ItemPosition(*index).x, grid->cellSize.x,
                                                                viewport->Size().x, content->Size().x));
}

// ---- like and download ----

void GalleryUI::OnClickHeart() {
    if (!previewPhoto_) return;
    // The save is changed first. If it refuses, the flag and both hearts stay as they were, in
    // step with the stored status.
    if (!SaveModel::SetPhotoStatus(previewPhoto_->ID, previewLiked_ ? PhotoStatus::Own : PhotoStatus::Heart)) return;
    previewLiked_ = !previewLiked_;
    if (engine::Node* grid = FindAChild(Paths::Grid)) {
        // The photo's grid node may not exist while it is scrolled out of view; BindGridItem then
        // sets the heart from the photo's status when it comes back.
        if (engine::Node* item = grid->Find(previewItem_)) SetActive(item, Paths::ItemHeart, previewLiked_);
    }
    RedrawHearts();
}

void GalleryUI::OnClickDownload() {
    if (!previewImage_) return;
    // Copied because the result may arrive after the preview has closed and previewImage_ has been
    // reset. The callback holds nothing of the album, so it works without it.
    const std::string name = previewImage_->name;
    SaveImageToGallery::Instance()->SaveToGallery(previewImage_, [name](bool success) {
        if (success) {
            StaticModule::LogEvent("DL_photo", "pos", name);
            HintUI::Create(Localization::Get("success", "Success"), kToastSeconds);
        } else {
            HintUI::Create(Localization::Get("photopermission", "We need your permission to save the photo to the album."),
                           kToastSeconds);
        }
    });
}

void GalleryUI::OnDestroyRoot() {
    // Removed here so that the static event does not collect a dead handler with each opening.
    // Clearing the flag keeps a second call from removing it again.
    if (subscribed_) Localization::OnChangeLanguage.Remove(languageHandler_);
    subscribed_ = false;
    scrollTask.Stop();
    UIBase::OnDestroyRoot();
}
