// The short-lived cover over a pop-up that opened by itself.
#include "ui/framework/PopUpTapGuard.h"

#include <memory>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace {

engine::Routine RemoveAfterAMoment(engine::Node* node) {
    // Real seconds: a paused game (time scale 0) must not keep the pop-up covered.
    co_await engine::WaitForRealSeconds(PopUpTapGuard::kSeconds);
    engine::Destroy(node);
}

}  // namespace

void PopUpTapGuard::CoverIfUnasked(engine::Node& popUpRoot) {
    if (engine::EventSystem::IsDispatching()) return;
    Cover(popUpRoot);
}

void PopUpTapGuard::Cover(engine::Node& popUpRoot) {
    if (engine::Node* old = popUpRoot.Find(kNodeName)) engine::Destroy(old);
    auto cover = std::make_unique<engine::Node>(kNodeName);
    auto& rect = cover->Rect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    cover->SetLayer(popUpRoot.Layer());
    auto* image = cover->AddComponent<engine::Image>();
    image->color = engine::Color{0, 0, 0, 0};
    image->raycastTarget = true;
    cover->AddComponent<PopUpTapGuard>();
    popUpRoot.AddChild(std::move(cover));  // last: above every button of the pop-up
}

// Each time it is shown: a pop-up hidden under a newer one stops its routines,
// and its cover must not outlive the moment once it shows again.
void PopUpTapGuard::OnEnable() { StartRoutine(RemoveAfterAMoment(&GetNode())); }
