// Safe-area anchoring of a canvas's "SafeArea" child and the change checks.
#include "ui/fitting/CanvasHelper.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace {

// Drops handles whose helper is gone, so that the front of the list, which OnUpdate picks to do
// the checks, is a live one.
void DropDead() {
    std::erase_if(CanvasHelper::helpers, [](const engine::Handle<CanvasHelper>& h) { return !h; });
}

engine::Vec2 Resolution() {
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

}  // namespace

void CanvasHelper::Record() {
    lastOrientationPortrait = engine::Screen::Height() >= engine::Screen::Width();
    lastResolution = Resolution();
    lastSafeArea = engine::Screen::SafeArea();
}

void CanvasHelper::OnWake() {
    DropDead();
    if (std::find(helpers.begin(), helpers.end(), this) == helpers.end()) helpers.emplace_back(this);
    canvas = GetComponent<engine::Canvas>();
    rectTransform = &GetNode();
    safeAreaTransform = nullptr;
    // Direct children only, and the first match wins; without one the transform stays null and
    // ApplySafeArea does nothing.
    for (std::size_t i = 0; i < GetNode().ChildCount(); ++i) {
        if (GetNode().Child(i)->Name() == "SafeArea") {
            safeAreaTransform = GetNode().Child(i);
            break;
        }
    }
    // The flag is shared, so the first helper to wake sets the baseline. A later one leaves it
    // alone, or a change not yet seen by OnUpdate would be lost.
    if (!screenChangeVarsInitialized) {
        Record();
        screenChangeVarsInitialized = true;
    }
    ApplySafeArea();
}

void CanvasHelper::OnDestroy() {
    std::erase_if(helpers, [this](const engine::Handle<CanvasHelper>& h) { return !h || h.Get() == this; });
}

void CanvasHelper::ApplySafeArea() {
    engine::Node* safe = safeAreaTransform.Get();
    if (safe == nullptr) return;
    const engine::Vec2 pixels = Resolution();
    // Guards the divisions below while the screen has no size.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    const engine::Rect area = engine::Screen::SafeArea();
    auto& rect = safe->Rect();
    // Anchors are fractions of the parent: a safe area at y 100, 2200 high, on a 2400 pixel screen
    // gives 100 / 2400 = 0.042 and 2300 / 2400 = 0.958.
    rect.anchorMin = {area.x / pixels.x, area.y / pixels.y};
    rect.anchorMax = {(area.x + area.width) / pixels.x, (area.y + area.height) / pixels.y};
}

void CanvasHelper::OnUpdate() {
    DropDead();
    // One helper checks for all of them, so a change is handled once a frame and not once per
    // canvas.
    if (helpers.empty() || helpers.front().Get() != this) return;
    // Orientation changes only on a mobile platform; the desktop build is none.
    if (engine::Screen::SafeArea() != lastSafeArea) SafeAreaChanged();
    if (Resolution() != lastResolution) ResolutionChanged();
}

void CanvasHelper::SafeAreaChanged() {
    lastSafeArea = engine::Screen::SafeArea();
    // Walks a copy, so the loop holds even if the list changes meanwhile.
    for (const auto& helper : std::vector<engine::Handle<CanvasHelper>>(helpers)) {
        if (CanvasHelper* h = helper.Get()) h->ApplySafeArea();
    }
}

void CanvasHelper::ResolutionChanged() {
    // Stored before the signal, so listeners already read the new size here.
    lastResolution = Resolution();
    OnResolutionOrOrientationChanged.Raise();
}
