/*
 * Finds the root of a canvas tree by walking up the parents, and derives one scale for that whole
 * tree from the screen size. The remaining methods load component fields, with defaults for absent
 * ones.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    for (Node* n = GetNode().Parent(); n; n = n->Parent()) {
        if (n->GetComponent<Canvas>()) return false;
    }
    return true;
}

float Canvas::ScaleFactor() const {
    // Each canvas met on the way up replaces the previous one, so the topmost canvas wins and
    // scalers on nested canvases are ignored.
    const Node* root = &GetNode();
    for (Node* n = GetNode().Parent(); n; n = n->Parent()) {
        if (n->GetComponent<Canvas>()) root = n;
    }
    if (auto* scaler = root->GetComponent<CanvasScaler>()) return scaler->ScaleFactor();
    return 1.0f;
}

void Canvas::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "order", "sortingOrder", "overrideSorting"});
    // The key "order" wins when both are present; "sortingOrder" is its fallback.
    sortingOrder = f.Int("order", f.Int("sortingOrder", 0));
    overrideSorting = f.Bool("overrideSorting", false);
}

float CanvasScaler::ScaleFor(Vec2 screen, Vec2 reference, float match) {
    // Keeps zero or negative sizes away from the division and the logarithm.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    match = std::clamp(match, 0.0f, 1.0f);
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    // Blending logarithms gives a geometric mix. With a width ratio of 2 and a height ratio of 1,
    // match 0 gives 2, match 1 gives 1 and match 0.5 gives about 1.41.
    return std::exp2(logW + (logH - logW) * match);
}

float CanvasScaler::ScaleFactor() const {
    return ScaleFor({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, referenceResolution,
                    matchWidthOrHeight);
}

void CanvasScaler::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "reference", "match"});
    referenceResolution = f.Vector2("reference", referenceResolution);
    matchWidthOrHeight = f.Float("match", 0);
}

void CanvasGroup::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "alpha", "blocksRaycasts", "interactable", "ignoreParentGroups"});
    alpha = f.Float("alpha", 1);
    blocksRaycasts = f.Bool("blocksRaycasts", true);
    interactable = f.Bool("interactable", true);
    ignoreParentGroups = f.Bool("ignoreParentGroups", false);
}

}  // namespace engine
