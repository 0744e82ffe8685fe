// The endless turn of a light.
#include "ui/effects/LightAnim.h"

#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"

void LightAnim::OnStart() {
    GetNode().Rect().localRotationZ = 0;
    // Each loop restarts from 0, so the angle never drifts however long it turns.
    engine::DOLocalRotateZ(GetNode(), -360.0f, kTurnSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void LightAnim::OnDestroy() { engine::KillTweens(GetNode()); }
