// One topic box of the lobby's special tab: the topic's name and price, a
// carousel of its first photos, a quantity from 1 to 7 and the buy button
// that pays for that many photos and draws them, and a tap on the picture
// that lists the topic's sub-topics with the photos left in each.
//   auto* box = node->AddComponent<SpecailItem>();
//   box->Init(topic, lobbyRoot->Find("SubSpecailBoxPopup"), [](SpecailItem& b) { ... });
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/data/ConfigRecords.h"
#include "core/data/Photo.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class SpecailItem : public engine::Cloneable<SpecailItem> {
public:
    using Callback = std::function<void(SpecailItem&)>;

    static constexpr int kMaxQuantity = 7;
    static constexpr int kCarouselPhotos = 6;
    static constexpr float kCarouselSeconds = 2.0f;
    static constexpr float kToastSeconds = 2.0f;

    // Has the boxes' art decoded ahead while `asker` (the lobby) is the top screen.
    static void WarmUpArt(const engine::Node* asker);

    // ---- fields ----
    engine::Handle<engine::Text> categoryName;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Image> boxIcon;
    engine::Handle<engine::Image> photoImage;
    engine::Handle<engine::Image> priceIcon;
    engine::Handle<engine::Text> quantityText;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Button> btnIncrease;
    engine::Handle<engine::Button> btnDecrease;
    engine::Handle<engine::Button> btnBuy;
    engine::Handle<engine::Button> btnPhotoItem;
    engine::Handle<engine::Image> btnDecreaseIcon;
    engine::NodeRef _subSpecailBoxPopup;
    ::SpecailNameData _specailNameData;
    std::vector<PhotoPtr> photos;
    std::vector<PhotoPtr> remianPhotos;
    std::vector<PhotoPtr> chouZhongPhotos;
    int currentIndex = 0;
    bool isFree = false;
    // Runs at the start of every draw (the lobby's guide handler).
    Callback _callback;
    engine::RoutineHandle carouselTask;

    void Init(const ::SpecailNameData& data, engine::Node* subSpecailBoxPopup, Callback callback);
    void Refresh();
    // Recomputes the topic's photos the record does not own yet.
    const std::vector<PhotoPtr>& GetRemainPhotos();
    void Carousel();
    void OnClickPhotoItem();
    void OnBtnIncrease() { ChangeQuantity(1); }
    void OnBtnDecrease() { ChangeQuantity(-1); }
    void ChangeQuantity(int more);
    void OnBtnBuy();
    void ChouKa(int cost);
    void SetFree(bool free);
    // The child at the direct path, with its canvas raised (or lowered) to `order`.
    engine::Node* SetOrderSorting(std::string_view path, bool isOverride, int order);
    // The quantity the box shows.
    int Quantity() const;

    SpecailItem() = default;
    // A copy is a box not yet bound: no callback, no pending step.
    SpecailItem(const SpecailItem& other);

    const ::SpecailNameData& SpecailNameData() const { return _specailNameData; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindViews();
    void BindButtons();
    void UnbindButtons();
    void StartCarousel();
    void ShowPrice(const std::string& text);
    void FillSubTopicPopup(engine::Node& popup);

    bool inited_ = false;
    int languageHandler_ = 0;
    bool languageSubscribed_ = false;
};
