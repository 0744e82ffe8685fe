// Placement of a node inside its parent's rectangle, as plain data. A node's
// size is (anchorMax - anchorMin) * parent size + sizeDelta; its pivot sits at
// the anchors' reference point (lerp of the anchor corners by the pivot) plus
// anchoredPosition. A root node's parent rectangle is a zero rect at the origin,
// so a root's size is its sizeDelta (the UI canvas sets that to the screen).
#pragma once

#include "engine/scene/Vector.h"

namespace engine {

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec3 anchoredPosition{};  // z is a depth offset added to the parent's world z
    Vec2 sizeDelta{};
    Vec3 localScale{1, 1, 1};
    float localRotationZ = 0;  // degrees, counter-clockwise

    friend bool operator==(const RectTransform&, const RectTransform&) = default;
};

}  // namespace engine
