// The special-unlock guide's overlay: a cover that keeps touches away from
// all but the node raised above it, and a finger pointing at that node.
#pragma once

namespace engine {
class Node;
}

namespace special {

// The sorting order a guide raises its target to, above the screen and its
// cover; the finger sits one above (its canvas in the templates).
inline constexpr int kGuideOrder = 700;

// Moves the overlay's "GuideFinger" onto the target and shows the overlay.
void PointGuideAt(engine::Node* guideUI, engine::Node* target);

}  // namespace special
