// A topic box: binding, texts and price, the carousel, the quantity, paying
// and drawing, and the sub-topic pop-up.
#include "lobby/special/SpecailItem.h"

#include <algorithm>
#include <charconv>

#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "core/log/LogUtils.h"
#include "core/util/CoroutineHelper.h"
#include "core/util/ObjectExtentions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/special/ChouKaUI.h"
#include "lobby/special/SpecialPaths.h"
#include "lobby/special/SpecialTopics.h"
#include "ui/ViewUtils.h"
#include "ui/views/HintUI.h"

namespace {

namespace box = special::paths::box;
namespace lobby = special::paths::lobby;

constexpr const char* kPhotoDefault = "Images/Common/photo_default";
constexpr const char* kDiamondIcon = "Images/SpecailUI/Diamonds";
constexpr const char* kGoldIcon = "Images/SpecailUI/jinbi";
constexpr int kBoxPictures = 3;

// The second modulo keeps the result within 0 to 2 even for a negative id, where C++ gives a
// negative remainder: 7 gives 1, and -1 gives -1 + 3 = 2.
std::string BoxPicture(int topic) {
    return "Images/SpecailUI/xiangzi" + std::to_string(((topic % kBoxPictures) + kBoxPictures) % kBoxPictures);
}
constexpr const char* kDecreaseLowest = "Images/SpecailUI/jian";
constexpr const char* kDecreaseAbove = "Images/SpecailUI/jian2";
constexpr float kListStep = 0.05f;

template <class T>
T* Find(const engine::Node& node, const TemplatePath& path) {
    return ObjectExtentions::FindAChild<T>(&node, path.path);
}

void SetSprite(engine::Image* image, const char* path, bool nativeSize) {
    if (image == nullptr) return;
    image->SetSprite(engine::Sprites::Load(path));
    if (nativeSize) image->SetNativeSize();
}

}  // namespace

// Copies only the topic record and the free flag. View handles, the carousel wait, the language
// subscription and the photo lists are not taken over, as they belong to the source box; a clone
// needs its own Init.
SpecailItem::SpecailItem(const SpecailItem& other)
    : engine::Cloneable<SpecailItem>(other), _specailNameData(other._specailNameData), isFree(other.isFree) {}

void SpecailItem::WarmUpArt(const engine::Node* asker) {
    // The boxes are the lobby's own.
    ViewUtils::WarmUpTemplateArt(special::paths::box::kTemplate, asker, "MainUI");
    // Topics 0 to 2 stand for all ids here, since BoxPicture can name no other picture.
    for (int k = 0; k < kBoxPictures; ++k) ViewUtils::WarmUpPicture(BoxPicture(k), asker, "MainUI");
}

// ---- binding ----

void SpecailItem::Init(const ::SpecailNameData& data, engine::Node* subSpecailBoxPopup, Callback callback) {
    // The order counts: the views are found before buttons and texts use them, and photos is
    // filled before GetRemainPhotos filters it. isFree is read here, so SetFree works both before
    // and after Init.
    _callback = std::move(callback);
    FindViews();
    _subSpecailBoxPopup = subSpecailBoxPopup;
    _specailNameData = data;
    inited_ = true;
    BindButtons();
    if (auto* text = categoryName.Get()) text->SetText(special::ShownName(data.SpecailName));
    ShowPrice(isFree ? Localization::Get("free", "Free") : std::to_string(data.Price));
    SetSprite(priceIcon.Get(), data.CostType != 0 ? kDiamondIcon : kGoldIcon, true);
    if (auto* icon = boxIcon.Get()) {
        icon->SetSprite(engine::Sprites::Load(BoxPicture(data.ID)));
    }
    photos = special::TopicPhotos(data.ID);
    GetRemainPhotos();
    // A topic without photos starts no carousel, and OnEnable makes the same test.
    if (!photos.empty()) StartCarousel();
    Refresh();
}

void SpecailItem::FindViews() {
    const engine::Node& node = GetNode();
    categoryName = Find<engine::Text>(node, box::kCategoryName);
    priceText = Find<engine::Text>(node, box::kPriceText);
    boxIcon = Find<engine::Image>(node, box::kBoxIcon);
    photoImage = Find<engine::Image>(node, box::kPhotoImage);
    priceIcon = Find<engine::Image>(node, box::kPriceIcon);
    quantityText = Find<engine::Text>(node, box::kQuantityText);
    descText = Find<engine::Text>(node, box::kDescText);
    btnIncrease = Find<engine::Button>(node, box::kIncrease);
    btnDecrease = Find<engine::Button>(node, box::kDecrease);
    btnBuy = Find<engine::Button>(node, box::kBuy);
    btnPhotoItem = Find<engine::Button>(node, box::kPhotoItem);
    btnDecreaseIcon = Find<engine::Image>(node, box::kDecreaseIcon);
}

void SpecailItem::BindButtons() {
    // Listeners hold a handle to the box, so a tap after its destruction does nothing.
    engine::Handle<SpecailItem> self(this);
    auto bind = [&](const engine::Handle<engine::Button>& button, void (SpecailItem::*action)()) {
        engine::Button* b = button.Get();
        if (b == nullptr) return;
        // Both Init and OnEnable bind, so old listeners go first; with two of them, one tap on the
        // buy button would run the purchase twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, action] {
            if (SpecailItem* item = self.Get()) (item->*action)();
        });
    };
    bind(btnIncrease, &SpecailItem::OnBtnIncrease);
    bind(btnDecrease, &SpecailItem::OnBtnDecrease);
    bind(btnBuy, &SpecailItem::OnBtnBuy);
    bind(btnPhotoItem, &SpecailItem::OnClickPhotoItem);
}

void SpecailItem::UnbindButtons() {
    for (const auto* button : {&btnIncrease, &btnDecrease, &btnBuy, &btnPhotoItem}) {
        if (engine::Button* b = button->Get()) b->onClick.RemoveAllListeners();
    }
}

// Pairs with OnDisable. It can run before Init, when there are no views or photos yet, so only the
// language subscription is made unconditionally.
void SpecailItem::OnEnable() {
    engine::Handle<SpecailItem> self(this);
    languageHandler_ = Localization::OnChangeLanguage.Add([self](const std::string&) {
        if (SpecailItem* item = self.Get()) item->Refresh();
    });
    languageSubscribed_ = true;
    // A box shown again after it was hidden takes taps and turns its pictures again.
    if (inited_) {
        BindButtons();
        // A carousel that is already running is left alone, so its current picture keeps its full
        // time.
        if (!photos.empty() && !carouselTask.IsRunning()) StartCarousel();
    }
}

// Undoes what OnEnable did, so a hidden box takes no taps and requests no pictures. currentIndex
// is kept, and the carousel resumes from there when the box is shown again.
void SpecailItem::OnDisable() {
    if (languageSubscribed_) Localization::OnChangeLanguage.Remove(languageHandler_);
    languageSubscribed_ = false;
    UnbindButtons();
    carouselTask.Stop();
}

// ---- texts ----

void SpecailItem::Refresh() {
    // Also runs on a language change, so the name is looked up anew each time. The description
    // takes its number from Quantity, which means the quantity label has to be written first.
    if (auto* text = categoryName.Get()) text->SetText(special::ShownName(_specailNameData.SpecailName));
    if (auto* text = descText.Get()) {
        text->SetText(special::LocalizedFormat("specail_item_tip", "Randomly select {0} image level", {Quantity()}));
    }
}

void SpecailItem::ShowPrice(const std::string& text) {
    if (auto* label = priceText.Get()) label->SetText(text);
}

void SpecailItem::SetFree(bool free) {
    isFree = free;
    ShowPrice(free ? Localization::Get("free", "Free") : std::to_string(_specailNameData.Price));
}

// The label's text is the only store of the quantity: ChangeQuantity writes it and buying reads it
// back. "3" gives 3, while an empty text or "3x" gives 1, because the whole text must parse. A
// negative number is returned as it is, which is why callers test for zero and below.
int SpecailItem::Quantity() const {
    const engine::Text* text = quantityText.Get();
    if (text == nullptr) return 1;
    const std::string& s = text->GetText();
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) {
        // The template holds the first quantity; a text that is no number counts as one photo.
        engine::LogWarning("SpecailItem: the quantity \"" + s + "\" is not a number; 1 is used");
        return 1;
    }
    return value;
}

engine::Node* SpecailItem::SetOrderSorting(std::string_view path, bool isOverride, int order) {
    return ViewUtils::SetOverrideSorting(&GetNode(), path, isOverride, order);
}

// ---- photos ----

const std::vector<PhotoPtr>& SpecailItem::GetRemainPhotos() {
    // Filters the topic's photos, loaded once in Init, against the save as it is now. The stored
    // result is what ChouKa draws from.
    remianPhotos = special::NotOwned(photos, SaveModel::GetPlayer());
    return remianPhotos;
}

void SpecailItem::StartCarousel() {
    // Carousel schedules its own next run, so an earlier chain must end first or two would turn
    // the pictures at once.
    carouselTask.Stop();
    Carousel();
}

void SpecailItem::Carousel() {
    // Shows one picture, moves the index on and waits to call itself again. Only the first
    // kCarouselPhotos photos take part, or all of them if there are fewer: with two photos and a
    // larger limit the index runs 0, 1, 0.
    if (photos.empty()) return;
    // The index survives a new Init, whose topic may have fewer photos: 4 with two photos becomes
    // 1.
    currentIndex = std::clamp(currentIndex, 0, static_cast<int>(photos.size()) - 1);
    const PhotoPtr photo = photos[currentIndex];
    engine::Handle<SpecailItem> self(this);
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->PreviewAssetName, engine::NodeRef(&GetNode()),
                                [self](ViewUtils::SpritePtr sprite) {
                                    SpecailItem* item = self.Get();
                                    if (item == nullptr) return;
                                    // Noted before the default picture replaces the empty sprite;
                                    // tested afterwards, the loading mark would go away even
                                    // though the preview never came.
                                    const bool missing = !sprite;
                                    if (missing) sprite = engine::Sprites::Load(kPhotoDefault);
                                    ViewUtils::SetActive(&item->GetNode(), box::kLoading.path, missing);
                                    if (auto* image = item->photoImage.Get()) image->SetSprite(std::move(sprite));
                                });
    currentIndex = (currentIndex + 1) % std::min(static_cast<int>(photos.size()), kCarouselPhotos);
    carouselTask = CoroutineHelper::Instance()->WaitForSeconds(kCarouselSeconds, engine::Handle<engine::Object>(this),
                                                               [self] {
                                                                   if (SpecailItem* item = self.Get()) item->Carousel();
                                                               });
}

// ---- quantity ----

void SpecailItem::ChangeQuantity(int more) {
    // Works on the quantity the change would lead to and leaves the box untouched if that is
    // refused. Going below 1 is ignored silently; passing the limit or the stock shows a hint.
    const int a = more + Quantity();
    if (a <= 0) return;
    if (a > kMaxQuantity) {
        HintUI::Create(Localization::Get("photo_quantity_limited", "Photo quantity limited"), kToastSeconds);
        return;
    }
    // Photos drawn elsewhere since the box was built (the draw result's one more) count too.
    if (more > 0 && a > static_cast<int>(GetRemainPhotos().size())) {
        HintUI::Create(Localization::Get("not_enough_photos", "Not enough photos"), kToastSeconds);
        return;
    }
    SetSprite(btnDecreaseIcon.Get(), a > 1 ? kDecreaseAbove : kDecreaseLowest, false);
    if (auto* text = quantityText.Get()) text->SetText(std::to_string(a));
    // The label shows the total, not the unit price: 3 photos at 100 show 300.
    ShowPrice(std::to_string(a * _specailNameData.Price));
    // Comes after the quantity label is set, because the description reads the number from it.
    Refresh();
}

// ---- paying and drawing ----

void SpecailItem::OnBtnBuy() {
    // Checks stock, then funds, and only then draws. The stock test also renews remianPhotos, so
    // ChouKa picks from a list known to hold at least n photos: with 3 chosen and 2 left it stops
    // here, before any payment.
    const int n = Quantity();
    LogUtils::LogGreen("On clicked BtnBuy num:" + std::to_string(n) + ", CostType:" +
                       std::to_string(_specailNameData.CostType) + ", Price:" + std::to_string(_specailNameData.Price));
    // The list is taken afresh: a stale one would charge for photos already drawn.
    if (n <= 0 || static_cast<int>(GetRemainPhotos().size()) < n) {
        HintUI::Create(Localization::Get("not_enough_photos", "Not enough photos"), kToastSeconds);
        return;
    }
    // A free box costs nothing for the whole quantity, not just for one photo.
    const int cost = isFree ? 0 : n * _specailNameData.Price;
    if (!special::CanPay(_specailNameData, cost)) return;
    ChouKa(cost);
}

void SpecailItem::ChouKa(int cost) {
    // The owner of the box is told before anything is paid or drawn, and also when the draw then
    // yields nothing.
    if (_callback) _callback(*this);
    const int n = Quantity();
    // The first draw from any box completes the guide's draw step, in the draw's own store.
    chouZhongPhotos = special::PayAndOwn(_specailNameData, cost, special::Draw(remianPhotos, n),
                                         GuideType::UNLOCK_SPECAIL_CHOUKA);
    // An empty result means there is nothing to show, so no screen opens.
    if (!chouZhongPhotos.empty()) ChouKaUI::Create(chouZhongPhotos);
    // Renewed after the draw, so the list no longer holds the photos that have just become owned.
    GetRemainPhotos();
}

// ---- sub-topics ----

void SpecailItem::OnClickPhotoItem() {
    if (engine::Node* popup = _subSpecailBoxPopup.Get()) FillSubTopicPopup(*popup);
}

// Rebuilds the pop-up for this box at each tap: old rows are destroyed, one row is added per
// sub-topic, and the pop-up is shown last, once it is filled.
void SpecailItem::FillSubTopicPopup(engine::Node& popup) {
    engine::Node* holder = ObjectExtentions::FindAChild(&popup, lobby::kPopupRows);
    engine::Node* rowTemplate = ObjectExtentions::FindAChild(&popup, lobby::kPopupRowTemplate);
    ViewUtils::DestroyChildren(holder);
    ViewUtils::SetText(&popup, lobby::kPopupDesc,
                       special::LocalizedFormat("sub_specail_box",
                                                "Types of topics included in {0} And the remaining number of image levels",
                                                {special::ShownName(_specailNameData.SpecailName)}));
    // Read once and filtered for each sub-topic below, instead of asking the table again for every
    // row.
    const auto all = Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::SPECIAL);
    const Save& save = SaveModel::GetPlayer();
    std::vector<engine::Node*> rows;
    for (const SubSpecailNameData& sub : Config::Instance().GetSubSpecailNameConfigsByMainID(_specailNameData.ID)) {
        std::vector<PhotoPtr> subPhotos;
        for (const PhotoPtr& p : all)
            if (p && p->TwoLevelCategory == sub.ID) subPhotos.push_back(p);
        // A sub-topic without photos gets no row, which also makes the front() below valid. If the
        // holder or the row template is missing, the pop-up opens with its description alone.
        if (subPhotos.empty() || holder == nullptr || rowTemplate == nullptr) continue;
        engine::Node* row = holder->AddChild(rowTemplate->Clone());
        row->SetActive(true);
        ViewUtils::SetText(row, lobby::kRowName, special::ShownName(sub.SpecailName));
        // Shows photos still to be won over the total: 12 photos with 5 owned give "7/12".
        ViewUtils::SetText(row, lobby::kRowCount,
                           std::to_string(special::NotOwned(subPhotos, save).size()) + "/" +
                               std::to_string(subPhotos.size()));
        const PhotoPtr first = subPhotos.front();
        // The next tap on a box may destroy this row before its picture arrives, so the callback
        // tests a reference first.
        engine::NodeRef rowRef(row);
        ViewUtils::GetResourceAsset(first->AssetPath, first->PreviewAssetName, rowRef,
                                    [rowRef](ViewUtils::SpritePtr sprite) {
                                        engine::Node* r = rowRef.Get();
                                        if (r == nullptr) return;
                                        // The loading mark goes away only for a real preview; it
                                        // stays on over the default picture.
                                        if (sprite) {
                                            ViewUtils::SetActive(r, lobby::kRowLoading, false);
                                        } else {
                                            sprite = engine::Sprites::Load(kPhotoDefault);
                                        }
                                        ViewUtils::SetImage(r, lobby::kRowPhoto, std::move(sprite));
                                    });
        rows.push_back(row);
    }
    // The rows are animated after the pop-up is active, with kListStep passed as the step.
    popup.SetActive(true);
    ViewUtils::ListScaleAnim(rows, kListStep);
}
