#include "lobby/special/SpecialGuide.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiSystem.h"

namespace special {

void PointGuideAt(engine::Node* guideUI, engine::Node* target) {
    if (guideUI == nullptr || target == nullptr) {
        engine::LogWarning("The guide has no overlay or no target to point at");
        return;
    }
    // A target built this frame is laid out only when the frame is drawn.
    engine::UiSystem::ForceLayout(target->Root());
    // The finger's pivot is its fingertip, so the tip lands on the target's centre.
    if (engine::Node* finger = guideUI->Find("GuideFinger")) finger->SetWorldPosition(target->WorldPosition());
    guideUI->SetActive(true);
}

}  // namespace special
