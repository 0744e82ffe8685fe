#include "lobby/special/SpecialGuide.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace special {

namespace {

// The share of the screen's height, from the bottom, where the finger points down.
constexpr float kPointDownBelow = 0.3f;

}  // namespace

void PointGuideAt(engine::Node* guideUI, engine::Node* target) {
    if (guideUI == nullptr || target == nullptr) {
        engine::LogWarning("The guide has no overlay or no target to point at");
        return;
    }
    // A target built this frame is laid out only when the frame is drawn.
    engine::UiSystem::ForceLayout(target->Root());
    // The finger's pivot is its fingertip, so the tip lands on the target's centre.
    if (engine::Node* finger = guideUI->Find("GuideFinger")) {
        // The centre of the target's rectangle, whatever its pivot.
        const engine::Rect r = target->LocalRect();
        const engine::Vec2 centre = target->WorldMatrix().Apply({r.x + r.width / 2, r.y + r.height / 2});
        const engine::Vec3 at{centre.x, centre.y, target->WorldPosition().z};
        finger->SetWorldPosition(at);
        // Near the bottom edge the hand would hang off the screen: it points down from above instead.
        const bool low = at.y < static_cast<float>(engine::Screen::Height()) * kPointDownBelow;
        finger->Rect().localScale.y = low ? -1.0f : 1.0f;
    }
    guideUI->SetActive(true);
}

}  // namespace special
