// Runs the destroy action, then lets the screen go.
#include "ui/framework/BehaviourDelegate.h"

#include "ui/framework/UIBase.h"

void BehaviourDelegate::OnDestroy() {
    // Keep the screen alive through its own OnDestroyRoot, then release it.
    auto keep = uIBase;
    Action action = std::move(_OnDestroy);
    Run(action);
    uIBase.reset();
}
