// The album: every owned photo that has been won, as a grid of previews with a
// heart on the liked ones, mirrored in a horizontal strip. Tapping a photo
// opens its large preview with its title, a like toggle and a download into
// the device gallery; the strip scrolls to it. Grid and strip items are named
// with the photo's ID, and every look-up of an item's photo goes through that
// name to the owned entry of the saved record. Only the items on screen or
// near it have nodes, taken from a pool as they scroll in and handed back as
// they scroll away with their decoded previews, so the album's nodes, memory
// and frames do not grow with the number of photos owned.
//
// The screen also holds a list builder for the tile-image sets, which the
// album as the lobby opens it does not show.
//   GalleryUI::Create();
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/ConfigRecords.h"
#include "core/data/Photo.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "ui/framework/UIBase.h"

namespace engine {
class Text;
}
class OnScreenItems;

class GalleryUI : public UIBase {
public:
    struct Paths {
        static constexpr const char* GoldText = "Gold/Text";
        static constexpr const char* HintText = "HintText";
        static constexpr const char* BackBtn = "PhotoAlbum/Content/btn_back";
        static constexpr const char* Title = "PhotoAlbum/Content/TitleBg/Title";
        static constexpr const char* Grid = "PhotoAlbum/Content/Scroll View/Viewport/Content";
        static constexpr const char* GridTemplate = "PhotoAlbum/Content/PhotoItem";
        static constexpr const char* Preview = "PhotoAlbum/PreviewContent";
        static constexpr const char* StripView = "PhotoAlbum/PreviewContent/Scroll View";
        static constexpr const char* Strip = "PhotoAlbum/PreviewContent/Scroll View/Viewport/Content";
        static constexpr const char* StripTemplate = "PhotoAlbum/PreviewContent/PhotoPreviewSmallItem";
        // Below the preview panel.
        static constexpr const char* PreviewTitle = "TitleBg/Title";
        static constexpr const char* BigItem = "PhotoBigItem";
        static constexpr const char* HeartBtn = "btnHeart";
        static constexpr const char* HeartIcon = "btnHeart/Icon";
        static constexpr const char* HeartIconLiked = "btnHeart/IconHeart";
        static constexpr const char* DownloadBtn = "btnDownload";
        static constexpr const char* PreviewBackBtn = "btn_back";
        // Below a grid, strip or large item.
        static constexpr const char* ItemPhoto = "photo";
        static constexpr const char* ItemLoading = "Loading";
        static constexpr const char* ItemHeart = "Shoucang";
        static constexpr const char* ItemMask = "mask";
        // The tile-set list.
        static constexpr const char* ListHolder = "Content";
    };
    // The tile-set item template "GalleryItem"; its n-th picture slot is
    // "ItemGroup/Item" + n with "Bg/Image" and "Mask" below it.
    struct ItemPaths {
        static constexpr const char* Template = "GalleryItem";
        static constexpr const char* Title = "Title";
        static constexpr const char* SlotPrefix = "ItemGroup/Item";
        static constexpr const char* SlotImage = "/Bg/Image";
        static constexpr const char* SlotMask = "/Mask";
        static constexpr const char* Choose = "Choose";
        static constexpr const char* Unlock = "Unlock";
        static constexpr const char* UnlockBtn = "ButtonGroup/UnlockBtn";
        static constexpr const char* AdBtn = "ButtonGroup/AdBtn";
        static constexpr const char* PayBtn = "ButtonGroup/PayBtn";
        static constexpr const char* PayValue = "ButtonGroup/PayBtn/Value";
        static constexpr int kPictures = 5;
    };
    static constexpr const char* kEntryPlacement = "popup_gallery_entry";
    static constexpr const char* kBuyPlacement = "popup_gallery_buy";
    static constexpr const char* kPhotoDefault = "Images/Common/photo_default";
    static constexpr const char* kHintText = "Unlock more pictures";
    static constexpr const char* kTooFewSets = "At least 3 atlases need to be selected";
    static constexpr float kScrollDelay = 0.2f;
    static constexpr float kToastSeconds = 2.0f;

    engine::Handle<engine::Text> goldText;
    engine::RoutineHandle scrollTask;

    static std::shared_ptr<GalleryUI> Create();
    void Init();
    void Refresh();
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "GalleryUI"; }

    // The album's photos: owned entries that are not Unknown, in record order.
    static std::vector<PhotoPtr> AlbumPhotos();
    // The owned entry an item's name (a decimal ID) stands for; null for none.
    static PhotoPtr PhotoOfItem(const std::string& itemName);

    // From the grid: the preview now, the strip scrolled to it shortly after.
    void OpenPhoto(const std::string& itemName);
    // The large preview and the strip marks of the photo, without scrolling.
    void ShowPreview(const std::string& itemName);
    // Hides the preview panel and lets go of its pictures.
    void ClosePreview();
    void OnClickHeart();
    void OnClickDownload();
    // The strip's horizontal position that centres an item, clamped to 0..1;
    // 0 when the content is not wider than the viewport.
    static float StripScrollPosition(float childX, float childWidth, float viewportWidth, float contentWidth);
    void ScrollStripTo(const std::string& itemName);

    // The photo the preview shows, its liked mark, and its full image once
    // it has arrived.
    const PhotoPtr& PreviewPhoto() const { return previewPhoto_; }
    bool PreviewLiked() const { return previewLiked_; }
    const std::shared_ptr<engine::Sprite>& PreviewImage() const { return previewImage_; }

    // ---- the tile-image sets ----
    // One "GalleryItem" per row of the set table under `parent` (null: "Content").
    void ShowGalleryList(engine::Node* parent = nullptr);
    void SetupGalleryItem(engine::Node& item, const GalleryData& data);

private:
    void Attach();
    void BuildItems();
    // The album's photos in the list under `contentPath`, items made from `templatePath`.
    void WatchList(const char* contentPath, const char* templatePath, bool grid, engine::Handle<OnScreenItems>& watcher);
    // A list's item now showing the album's photo of that index.
    void BindGridItem(engine::Node& item, std::size_t index);
    void BindStripItem(engine::Node& item, std::size_t index);
    // The index in the album of the photo an item's name stands for.
    std::optional<std::size_t> IndexOfItem(const std::string& itemName) const;
    // The preview image of the item's photo into its "photo", unless the list let the item go meanwhile.
    static void LoadPreviewImage(engine::Node& item, engine::Handle<OnScreenItems> list, unsigned ticket);
    // Back to the stand-in with the loading mark, the decoded preview let go.
    static void ReleasePreviewImage(engine::Node& item);
    void SetStripMarks(const std::string& openItem);
    void RedrawHearts();
    void OnFullImage(std::shared_ptr<engine::Sprite> image, const std::string& itemName, unsigned generation);
    void OnClickPayBtn(engine::NodeRef item, int id);
    void OnClickGalleryItem(engine::NodeRef item, int id);
    engine::Node* PreviewPanel() const;
    std::weak_ptr<GalleryUI> Weak();

    PhotoPtr previewPhoto_;
    std::string previewItem_;
    bool previewLiked_ = false;
    std::shared_ptr<engine::Sprite> previewImage_;
    // Bumped for every photo opened: a late picture of an earlier one is dropped.
    unsigned previewGeneration_ = 0;
    // The photos the lists show, as they were when the album was built.
    std::vector<PhotoPtr> photos_;
    engine::Handle<OnScreenItems> gridItems_;
    engine::Handle<OnScreenItems> stripItems_;
    int languageHandler_ = 0;
    bool subscribed_ = false;
};
