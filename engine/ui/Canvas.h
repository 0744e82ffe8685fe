// Canvases group UI nodes for drawing: a root canvas covers the screen (scaled
// by its CanvasScaler), a nested canvas with overrideSorting draws its subtree
// at its own sorting order. Drawing and hit-testing follow the effective
// sorting order, then hierarchy order.
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"

namespace engine {

class Canvas final : public Cloneable<Canvas> {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    // No canvas above it: it is sized to the screen and starts a draw tree.
    bool IsRootCanvas() const;
    // Screen pixels per canvas unit (the root's scaler; 1 without one).
    float ScaleFactor() const;
    void ReadFields(const FieldReader& fields);
};

// Scales a root canvas so the reference resolution fits the screen: the
// logarithmic blend of the width and height ratios by matchWidthOrHeight
// (0 = match width, 1 = match height).
class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    float ScaleFactor() const;
    static float ScaleFor(Vec2 screen, Vec2 reference, float match);
    void ReadFields(const FieldReader& fields);
};

// Alpha for a whole subtree, and whether it takes taps.
class CanvasGroup final : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool ignoreParentGroups = false;
    void ReadFields(const FieldReader& fields);
};

}  // namespace engine
