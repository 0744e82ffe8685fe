// The view of one cell of the bordered board: its tile picture, selection
// mark, press feedback, hint twinkle and, on one cell per level, the bomb's
// mark and countdown. It shows what the board holds and raises a tap; which
// tile a cell holds, and the bomb's seconds, live in the board. A view is
// re-typed in place (re-deal, change picture) and moved between slots by
// slides; it never shows another board's cell.
#pragma once
#include <functional>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace play {

class Item : public engine::Cloneable<Item>, public engine::PointerHandler {
public:
    static constexpr float SCALE_SMALL = 0.8f;
    static constexpr float SCALE_BIG = 1.0f;
    static constexpr int TOTAL_TIME = 40;
    static constexpr int TIP_TIME = 10;

    // Raised by a tap on the cell, after the haptic pulse and the mark.
    std::function<void(Item&)> onTap;
    int totalSce = TOTAL_TIME;
    engine::Tween twinkleTween;
    // The cell's world position when its type was last shown.
    engine::Vec3 InGamePosition;

    // Shows a tile type of the tile set (99 rocket, 100 black hole); -1 hides the cell.
    void SetItemType(int galleryId, int type);
    void ChangeGallery(int galleryId, int type);
    void SetAlpha(float alpha);
    void SetItemSize(float size);
    void OnClickItem();
    void CancleClick();
    void HintItem();
    void StopTwinkle();
    // Hides the cell; anything on it stops showing.
    void fly();
    // The bomb's mark, countdown and pulse, shown with `seconds` left, or hidden.
    void IsBomb(bool bomb, float seconds);
    // The countdown's fill and digits at `seconds` left; the digits show below 10 s.
    void BombCallback(float seconds);
    // The bomb went off: its mark, digits, fill and glow go, so a revived
    // level shows no live bomb.
    void BombGone();

    // ---- offered, not used by the screens ----
    void MyClick(engine::PointerEventData& e);
    void SetImageBg(int) {}
    // Destroys the cell's object.
    void xiaohui();
    // A cell whose tile is gone shows no bomb countdown any more.
    void Updata();

    engine::Image* ItemImage() const { return image_.Get(); }
    engine::Image* Bg() const { return bg_.Get(); }
    bool Selected() const;

    unsigned Handles() const override { return engine::kPointerDown | engine::kPointerUp; }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    Item() = default;
    Item(const Item& other) : engine::Cloneable<Item>(other), engine::PointerHandler() {}

protected:
    void OnWake() override;

private:
    void Bind();
    engine::Handle<engine::Image> image_;
    engine::Handle<engine::Image> bg_;
    engine::NodeRef checkMark_;
    engine::Handle<engine::Image> progress_;
    engine::Handle<engine::Text> bombText_;
    engine::Handle<engine::Text> bombShadow_;
    engine::Handle<engine::Image> bombDisc_;
    // The cell shows a tile: cleared when its tile leaves (`fly`) or it is typed empty.
    bool showsTile_ = true;
    // The digits, their shadow and their disc show and hide together.
    void ShowDigits(bool on);
};

}  // namespace play
