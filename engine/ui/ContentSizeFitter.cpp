/*
 * Resizes a node to its content by changing sizeDelta, one axis after the other. The preferred
 * size is asked for again on each fitted axis, so the height sees the width just set.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/Node.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

// An enabled grid comes before an enabled text; disabled ones are passed over. With neither, Fit
// leaves the size as it is.
std::optional<Vec2> ContentSizeFitter::Preferred() const {
    if (auto* grid = GetComponent<GridLayoutGroup>(); grid && grid->Enabled()) return grid->PreferredSize();
    if (auto* text = GetComponent<Text>(); text && text->Enabled()) return text->PreferredSize();
    return std::nullopt;
}

void ContentSizeFitter::Fit() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    auto& rect = GetNode().Rect();
    // A flexible grid's height follows its width: fit the width first.
    if (horizontalFit == FitMode::PreferredSize) {
        if (auto size = Preferred()) {
            // The part of the size that comes from the anchors. A node 300 wide with sizeDelta
            // -100 gets 400 from them, so a preferred width of 250 needs sizeDelta -150.
            float fromAnchors = GetNode().Size().x - rect.sizeDelta.x;
            rect.sizeDelta.x = size->x - fromAnchors;
        }
    }
    if (verticalFit == FitMode::PreferredSize) {
        if (auto size = Preferred()) {
            float fromAnchors = GetNode().Size().y - rect.sizeDelta.y;
            rect.sizeDelta.y = size->y - fromAnchors;
        }
    }
}

void ContentSizeFitter::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "horizontalFit", "verticalFit"});
    auto mode = [&](const char* key) {
        auto name = f.String(key, "unconstrained");
        if (name == "unconstrained") return FitMode::Unconstrained;
        if (name == "preferred") return FitMode::PreferredSize;
        f.Fail(key, "expected \"unconstrained\" or \"preferred\"");
    };
    horizontalFit = mode("horizontalFit");
    verticalFit = mode("verticalFit");
}

}  // namespace engine
