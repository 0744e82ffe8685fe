// One cell of the bordered board: its tile picture, selection mark, press
// feedback, hint twinkle and, on one cell per level, the bomb countdown. A
// cell is re-typed in place (re-deal, change picture) and exchanged between
// grid slots by slides; it never becomes another board's cell.
#pragma once
#include <memory>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "play/model/BoardCell.h"
#include "play/model/Point.h"

namespace play {

class GameUI;

class Item : public engine::Cloneable<Item>, public engine::PointerHandler {
public:
    static constexpr float SCALE_SMALL = 0.8f;
    static constexpr float SCALE_BIG = 1.0f;
    static constexpr int TOTAL_TIME = 40;
    static constexpr int TIP_TIME = 10;
    static constexpr int TYPE_EMPTY = -1;
    static constexpr int TYPE_ROCKET = 99;
    static constexpr int TYPE_BLACK_HOLE = 100;

    int itemType = TYPE_EMPTY;
    Point pos;
    std::weak_ptr<GameUI> gameUI;
    int totalSce = TOTAL_TIME;
    float nowSec = 0;
    float lastSec = 0;
    engine::Tween twinkleTween;
    engine::Vec3 InGamePosition;
    bool hasItem = false;
    bool isBomb = false;

    void SetItemType(int galleryId, int type);
    void ChangeGallery(int galleryId, int type);
    void SetAlpha(float alpha);
    void SetItemSize(float size);
    void OnClickItem();
    void CancleClick();
    void HintItem();
    void StopTwinkle();
    // Hides the cell; anything on it (the bomb countdown) stops.
    void fly();
    void IsBomb(bool bomb, int bombTime);
    void BombCallback();
    void SendGameOverMessage();

    engine::Image* ItemImage() const { return image_.Get(); }
    engine::Image* Bg() const { return bg_.Get(); }
    bool Selected() const;
    bool BombCounting() const { return bombCounting_; }

    unsigned Handles() const override { return engine::kPointerDown | engine::kPointerUp; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    Item() = default;
    Item(const Item& other) : engine::Cloneable<Item>(other), engine::PointerHandler() {}

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void Bind();
    engine::Handle<engine::Image> image_;
    engine::Handle<engine::Image> bg_;
    engine::NodeRef checkMark_;
    engine::Handle<engine::Image> progress_;
    engine::Handle<engine::Text> bombText_;
    bool bombCounting_ = false;
};

}  // namespace play

// The board model reads the screen's grid of cell handles directly: a cell
// whose view is gone counts as empty.
template <>
struct play::CellTraits<engine::Handle<play::Item>> {
    static bool HasItem(const engine::Handle<play::Item>& cell) {
        const play::Item* item = cell.Get();
        return item != nullptr && item->hasItem;
    }
    static play::Point Pos(const engine::Handle<play::Item>& cell) {
        const play::Item* item = cell.Get();
        return item ? item->pos : play::Point();
    }
};
