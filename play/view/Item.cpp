// Tile cell view; see Item.h.
#include "play/view/Item.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/data/GalleryModel.h"
#include "core/resource/iResourceManager.h"
#include "core/util/TarnHelper.h"
#include "core/vibration/VibrationManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/model/Dealer.h"
#include "play/view/ViewPaths.h"

namespace play {
namespace {

// The digits' height against the tile's edge.
constexpr float kDigitsPerEdge = 0.34f;

// Drops the const of the loaded sprite's pointer for SetSprite(); the sprite is only assigned
// here, not changed.
std::shared_ptr<engine::Sprite> SpriteNamed(std::string_view name) {
    auto sprite = iResourceManager::LoadSprite<engine::Sprite>(name);
    return std::const_pointer_cast<engine::Sprite>(sprite);
}

engine::Node* Child(engine::Node& node, std::string_view name) {
    return TarnHelper::FindTheChild(&node, name);
}

// Adds the group on first use, so fading also works on a template that has none.
engine::CanvasGroup& GroupOf(engine::Node& node) {
    auto* group = node.GetComponent<engine::CanvasGroup>();
    return group ? *group : *node.AddComponent<engine::CanvasGroup>();
}

}  // namespace

void Item::OnWake() {
    Bind();
    // One finger at a time: a second finger must not select a second tile mid-tap.
    engine::Input::SetMultiTouchEnabled(false);
}

// Caches the child views. SetItemType(), SetItemSize() and IsBomb() call this again while the
// handle they check is empty, so they do not depend on OnWake() having run. A missing child leaves
// its handle as it was, which is why the handles are tested before use.
void Item::Bind() {
    engine::Node& node = GetNode();
    if (auto* n = Child(node, GameItemPaths::Image)) image_ = n->GetComponent<engine::Image>();
    if (auto* n = Child(node, GameItemPaths::Bg)) bg_ = n->GetComponent<engine::Image>();
    checkMark_ = Child(node, GameItemPaths::CheckMark);
    if (auto* n = Child(node, GameItemPaths::Progress)) progress_ = n->GetComponent<engine::Image>();
    if (auto* n = Child(node, GameItemPaths::BombText)) bombText_ = n->GetComponent<engine::Text>();
    if (auto* n = Child(node, GameItemPaths::BombShadow)) bombShadow_ = n->GetComponent<engine::Text>();
    if (auto* n = Child(node, GameItemPaths::BombDigits)) bombDisc_ = n->GetComponent<engine::Image>();
}

// The black hole and the rocket have fixed sprites; other types get their sprite name from the
// gallery. An empty cell returns early, so InGamePosition keeps the place of the last tile shown.
void Item::SetItemType(int galleryId, int type) {
    if (!image_) Bind();
    engine::Image* image = image_.Get();
    if (type == Dealer::TYPE_BLACK_HOLE || type == Dealer::TYPE_ROCKET) {
        if (image) {
            image->SetSprite(SpriteNamed(type == Dealer::TYPE_BLACK_HOLE ? "Images/ItemBg/blackHole" : "Images/ItemBg/rocket"));
            image->GetNode().Rect().localScale = {1, 1, 1};
            image->GetNode().SetName("Image");
        }
    } else {
        int shown = type;
        const std::string name = GalleryModel::GetImgByType(galleryId, type, shown);
        if (type == Dealer::TYPE_EMPTY) {
            showsTile_ = false;
            GetNode().SetActive(false);
            return;
        }
        if (image) {
            // The picture's node takes the sprite's name, so a later Bind() may not find it as
            // "Image"; the handle bound before then stays in use, since Bind() writes it only when
            // the child is found.
            if (!name.empty()) image->GetNode().SetName(name);
            image->SetSprite(SpriteNamed(name));
        }
    }
    InGamePosition = GetNode().WorldPosition();
}

// Swaps the picture while the cell is transparent, then fades it in over 0.2 s after a random
// delay of up to 0.5 s, so the cells of a board reappear scattered within about 0.7 s. Running
// fades are killed first, or they would go on writing the alpha.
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
    // The bomb's digits keep to their disc on the small tiles of a large board.
    if (!bombText_) Bind();
    // About a third of the edge, but at least 16: an edge of 120 gives 40, while an edge of 40
    // would give 13 and gets 16.
    const int digits = std::max(16, static_cast<int>(edge * kDigitsPerEdge));
    for (engine::Text* text : {bombText_.Get(), bombShadow_.Get()}) {
        if (text) text->fontSize = digits;
    }
}

// The mark goes on before the handler runs, so the handler sees Selected() as true and can take
// the mark back with CancleClick().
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

// The mark's active flag is the selection state itself; there is no separate field to keep in
// step. Without a mark the cell never counts as selected.
bool Item::Selected() const {
    const engine::Node* mark = checkMark_.Get();
    return mark != nullptr && mark->ActiveSelf();
}

void Item::HintItem() {
    // A twinkle still running would fight the new one over the node's scale.
    twinkleTween.Kill();
    engine::Sequence twinkle;
    twinkle.Append(engine::DOScale(GetNode(), 0.7f, 0.5f));
    twinkle.Append(engine::DOScale(GetNode(), 1.0f, 0.5f));
    // Loops without end, one second a round, until StopTwinkle() or the next hint kills it.
    twinkle.SetLoops(-1);
    twinkle.SetTarget(engine::TargetOf(GetNode()));
    twinkleTween = twinkle.AsTween();
}

void Item::StopTwinkle() {
    twinkleTween.Kill();
    // Killing the tween leaves the scale wherever it was, anywhere between 0.7 and 1, so it is put
    // back by hand.
    GetNode().Rect().localScale = {1, 1, 1};
}

void Item::fly() {
    // Updata() goes by this flag, not by the node's active state, to tell that the tile has left.
    showsTile_ = false;
    GetNode().SetActive(false);
}

void Item::OnPointerDown(engine::PointerEventData&) { engine::DOScale(GetNode(), SCALE_SMALL, 0.1f); }

void Item::OnPointerUp(engine::PointerEventData&) {
    // The tap may destroy this view, so after it the node is reached only through this reference,
    // and no member may be touched.
    engine::NodeRef self(&GetNode());
    OnClickItem();
    if (auto* node = self.Get()) engine::DOScale(*node, SCALE_BIG, 0.1f);
}

// ---- bomb ----

void Item::IsBomb(bool bomb, float seconds) {
    if (!image_) Bind();
    if (auto* mark = Child(GetNode(), GameItemPaths::Bomb)) mark->SetActive(bomb);
    for (std::string_view name :
         {GameItemPaths::BombDigits, GameItemPaths::BombText, GameItemPaths::Progress, GameItemPaths::BombHint}) {
        if (auto* n = Child(GetNode(), name)) n->SetActive(bomb);
    }
    if (!bomb) return;
    // Must come before BombCallback() below, which turns the digits on again when time is short: a
    // bomb set with 40 s starts with its fill alone, one set with 8 s shows digits at once.
    ShowDigits(false);
    if (auto* hint = Child(GetNode(), GameItemPaths::BombHint)) {
        if (auto* graphic = hint->GetComponent<engine::Image>()) {
            engine::Sequence pulse;
            pulse.Append(engine::DOFade(*graphic, 0.5f, 0.5f));
            pulse.Append(engine::DOFade(*graphic, 1.0f, 0.5f));
            pulse.SetLoops(-1);
            // Tied to the hint's node so that BombGone() can stop this endless pulse through
            // KillTweens().
            pulse.SetTarget(engine::TargetOf(*hint));
        }
    }
    BombCallback(seconds);
}

void Item::BombCallback(float seconds) {
    // With totalSce at 40, 10 s left fills a quarter. totalSce must not be zero.
    if (auto* fill = progress_.Get()) fill->fillAmount = seconds / static_cast<float>(totalSce);
    if (auto* text = bombText_.Get()) {
        // Whole seconds left, as a countdown reads: 9.9 s shows "09" and the
        // last fraction of a second "00".
        const int whole = static_cast<int>(std::floor(std::max(seconds, 0.0f)));
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", whole);
        text->SetText(digits);
        if (auto* shadow = bombShadow_.Get()) shadow->SetText(digits);
        // Only ever turns the digits on; hiding them is left to IsBomb() and BombGone(). At
        // exactly 10 s they are not yet switched on.
        if (seconds < TIP_TIME) ShowDigits(true);
    }
}

// Works through alpha alone and leaves the nodes' active state to IsBomb() and BombGone().
void Item::ShowDigits(bool on) {
    const float alpha = on ? 1.0f : 0.0f;
    if (auto* text = bombText_.Get()) text->SetAlpha(alpha);
    if (auto* shadow = bombShadow_.Get()) shadow->SetAlpha(on ? 0.85f : 0.0f);
    if (auto* disc = bombDisc_.Get()) disc->SetAlpha(on ? 0.78f : 0.0f);
}

void Item::BombGone() {
    for (std::string_view name : {GameItemPaths::Bomb, GameItemPaths::BombDigits, GameItemPaths::BombText,
                                  GameItemPaths::Progress, GameItemPaths::BombHint}) {
        if (auto* n = Child(GetNode(), name)) {
            // Hiding a node is not relied on to end its tweens, so they are killed first.
            engine::KillTweens(*n);
            n->SetActive(false);
        }
    }
}

// ---- offered ----

void Item::MyClick(engine::PointerEventData&) { engine::LogInfo("点击"); }

void Item::xiaohui() { engine::Destroy(&GetNode()); }

void Item::Updata() {
    // Hidden is not enough: a guide hides a standing cell behind its picture.
    if (!showsTile_) BombGone();
}

}  // namespace play
