// Tile cell view; see Item.h.
#include "play/view/Item.h"

#include <cmath>
#include <cstdio>

#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "core/data/GalleryModel.h"
#include "core/resource/iResourceManager.h"
#include "core/util/TarnHelper.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/game/GameHooks.h"
#include "play/game/GameUI.h"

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
    if (auto* n = Child(node, "Image")) image_ = n->GetComponent<engine::Image>();
    if (auto* n = Child(node, "Bg")) bg_ = n->GetComponent<engine::Image>();
    checkMark_ = Child(node, "CheckMark");
    if (auto* n = Child(node, "Progress")) progress_ = n->GetComponent<engine::Image>();
    if (auto* n = Child(node, "BombText")) bombText_ = n->GetComponent<engine::Text>();
}

void Item::SetItemType(int galleryId, int type) {
    if (!image_) Bind();
    engine::Image* image = image_.Get();
    if (type == TYPE_BLACK_HOLE || type == TYPE_ROCKET) {
        itemType = type;
        if (image) {
            image->SetSprite(SpriteNamed(type == TYPE_BLACK_HOLE ? "Images/ItemBg/blackHole" : "Images/ItemBg/rocket"));
            image->GetNode().Rect().localScale = {1, 1, 1};
            image->GetNode().SetName("Image");
        }
    } else {
        const std::string name = GalleryModel::GetImgByType(galleryId, type, itemType);
        if (type == TYPE_EMPTY) {
            itemType = TYPE_EMPTY;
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
    engine::DOFade(group, 1, 0.2f).SetDelay(engine::Random::Range(0.0f, 0.5f));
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
    GameHooks::Get().vibrateSelect();
    if (auto* mark = checkMark_.Get()) mark->SetActive(true);
    if (auto screen = gameUI.lock()) screen->ClickItem(*this);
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

void Item::IsBomb(bool bomb, int bombTime) {
    if (!image_) Bind();
    if (auto* mark = Child(GetNode(), "Bomb")) mark->SetActive(bomb);
    isBomb = bomb;
    for (const char* name : {"BombText", "Progress", "BombHint"}) {
        if (auto* n = Child(GetNode(), name)) n->SetActive(bomb);
    }
    if (!bomb) return;
    const float seconds = bombTime > 0 ? static_cast<float>(bombTime) : static_cast<float>(TOTAL_TIME);
    nowSec = lastSec = seconds;
    bombCounting_ = true;
    if (auto* text = bombText_.Get()) text->SetAlpha(0);
    if (auto* hint = Child(GetNode(), "BombHint")) {
        if (auto* graphic = hint->GetComponent<engine::Image>()) {
            engine::Sequence pulse;
            pulse.Append(engine::DOFade(*graphic, 0.5f, 0.5f));
            pulse.Append(engine::DOFade(*graphic, 1.0f, 0.5f));
            pulse.SetLoops(-1);
            pulse.SetTarget(engine::TargetOf(*hint));
        }
    }
    BombCallback();
}

void Item::OnUpdate() {
    if (!bombCounting_) return;
    nowSec -= static_cast<float>(engine::Engine::Get().Time().DeltaTime());
    if (nowSec <= 0) {
        nowSec = 0;
        SendGameOverMessage();
        return;
    }
    BombCallback();
}

void Item::BombCallback() {
    if (std::fabs(lastSec - nowSec) > 1) {
        lastSec = nowSec;
        if (auto screen = gameUI.lock()) screen->SaveBombSeconds(static_cast<int>(std::floor(nowSec)));
    }
    if (auto* fill = progress_.Get()) fill->fillAmount = nowSec / static_cast<float>(totalSce);
    if (auto* text = bombText_.Get()) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(std::ceil(nowSec)));
        text->SetText(digits);
        if (nowSec < TIP_TIME) text->SetAlpha(1);
    }
}

void Item::SendGameOverMessage() {
    isBomb = false;
    bombCounting_ = false;
    if (auto* mark = Child(GetNode(), "Bomb")) mark->SetActive(false);
    MessageCenter::SendMessage(MyMessageType::GAME_UI, MyMessage::TIME_OUT);
}

}  // namespace play
