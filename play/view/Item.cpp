// Tile cell view; see Item.h.
#include "play/view/Item.h"

#include <cmath>
#include <cstdio>

#include "core/data/GalleryModel.h"
#include "core/resource/iResourceManager.h"
#include "core/util/TarnHelper.h"
#include "core/vibration/VibrationManager.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/view/ViewPaths.h"

namespace play {
namespace {

std::shared_ptr<engine::Sprite> SpriteNamed(std::string_view name) {
    auto sprite = iResourceManager::LoadSprite<engine::Sprite>(name);
    return std::const_pointer_cast<engine::Sprite>(sprite);
}

engine::Node* Child(engine::Node& node, std::string_view name) {
    return TarnHelper::FindTheChild(&node, name);
}

engine::CanvasGroup& GroupOf(engine::Node& node) {
    auto* group = node.GetComponent<engine::CanvasGroup>();
    return group ? *group : *node.AddComponent<engine::CanvasGroup>();
}

}  // namespace

void Item::OnWake() { Bind(); }

void Item::Bind() {
    engine::Node& node = GetNode();
    if (auto* n = Child(node, GameItemPaths::Image)) image_ = n->GetComponent<engine::Image>();
    if (auto* n = Child(node, GameItemPaths::Bg)) bg_ = n->GetComponent<engine::Image>();
    checkMark_ = Child(node, GameItemPaths::CheckMark);
    if (auto* n = Child(node, GameItemPaths::Progress)) progress_ = n->GetComponent<engine::Image>();
    if (auto* n = Child(node, GameItemPaths::BombText)) bombText_ = n->GetComponent<engine::Text>();
}

void Item::SetItemType(int galleryId, int type) {
    if (!image_) Bind();
    engine::Image* image = image_.Get();
    if (type == TYPE_BLACK_HOLE || type == TYPE_ROCKET) {
        if (image) {
            image->SetSprite(SpriteNamed(type == TYPE_BLACK_HOLE ? "Images/ItemBg/blackHole" : "Images/ItemBg/rocket"));
            image->GetNode().Rect().localScale = {1, 1, 1};
            image->GetNode().SetName("Image");
        }
    } else {
        int shown = type;
        const std::string name = GalleryModel::GetImgByType(galleryId, type, shown);
        if (type == TYPE_EMPTY) {
            GetNode().SetActive(false);
            return;
        }
        if (image) {
            if (!name.empty()) image->GetNode().SetName(name);
            image->SetSprite(SpriteNamed(name));
        }
    }
    InGamePosition = GetNode().WorldPosition();
}

void Item::ChangeGallery(int galleryId, int type) {
    engine::CanvasGroup& group = GroupOf(GetNode());
    engine::KillTweens(group);
    group.alpha = 0;
    SetAlpha(0);
    SetItemType(galleryId, type);
    engine::DOFade(group, 1, 0.2f).SetDelay(engine::Random::Cosmetics().Range(0.0f, 0.5f));
}

void Item::SetAlpha(float alpha) {
    (void)alpha;  // the cover fades the board back in; cells start transparent
    GroupOf(GetNode()).alpha = 0;
}

void Item::SetItemSize(float size) {
    const float edge = std::floor(size);
    GetNode().Rect().sizeDelta = {edge, edge};
}

void Item::OnClickItem() {
    if (auto* vibration = VibrationManager::Instance()) vibration->SelectedBlockImpact();
    if (auto* mark = checkMark_.Get()) mark->SetActive(true);
    // A copy: the tap may replace the handler or destroy this view.
    if (auto tap = onTap) tap(*this);
}

void Item::CancleClick() {
    if (auto* mark = checkMark_.Get()) mark->SetActive(false);
    GetNode().Rect().localScale = {1, 1, 1};
}

bool Item::Selected() const {
    const engine::Node* mark = checkMark_.Get();
    return mark != nullptr && mark->ActiveSelf();
}

void Item::HintItem() {
    twinkleTween.Kill();
    engine::Sequence twinkle;
    twinkle.Append(engine::DOScale(GetNode(), 0.7f, 0.5f));
    twinkle.Append(engine::DOScale(GetNode(), 1.0f, 0.5f));
    twinkle.SetLoops(-1);
    twinkle.SetTarget(engine::TargetOf(GetNode()));
    twinkleTween = twinkle.AsTween();
}

void Item::StopTwinkle() {
    twinkleTween.Kill();
    GetNode().Rect().localScale = {1, 1, 1};
}

void Item::fly() { GetNode().SetActive(false); }

void Item::OnPointerDown(engine::PointerEventData&) { engine::DOScale(GetNode(), SCALE_SMALL, 0.1f); }

void Item::OnPointerUp(engine::PointerEventData&) {
    engine::NodeRef self(&GetNode());
    OnClickItem();
    if (auto* node = self.Get()) engine::DOScale(*node, SCALE_BIG, 0.1f);
}

// ---- bomb ----

void Item::IsBomb(bool bomb, float seconds) {
    if (!image_) Bind();
    if (auto* mark = Child(GetNode(), GameItemPaths::Bomb)) mark->SetActive(bomb);
    for (std::string_view name : {GameItemPaths::BombText, GameItemPaths::Progress, GameItemPaths::BombHint}) {
        if (auto* n = Child(GetNode(), name)) n->SetActive(bomb);
    }
    if (!bomb) return;
    if (auto* text = bombText_.Get()) text->SetAlpha(0);
    if (auto* hint = Child(GetNode(), GameItemPaths::BombHint)) {
        if (auto* graphic = hint->GetComponent<engine::Image>()) {
            engine::Sequence pulse;
            pulse.Append(engine::DOFade(*graphic, 0.5f, 0.5f));
            pulse.Append(engine::DOFade(*graphic, 1.0f, 0.5f));
            pulse.SetLoops(-1);
            pulse.SetTarget(engine::TargetOf(*hint));
        }
    }
    BombCallback(seconds);
}

void Item::BombCallback(float seconds) {
    if (auto* fill = progress_.Get()) fill->fillAmount = seconds / static_cast<float>(totalSce);
    if (auto* text = bombText_.Get()) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(std::ceil(seconds)));
        text->SetText(digits);
        if (seconds < TIP_TIME) text->SetAlpha(1);
    }
}

void Item::BombGone() {
    if (auto* mark = Child(GetNode(), GameItemPaths::Bomb)) mark->SetActive(false);
}

}  // namespace play
