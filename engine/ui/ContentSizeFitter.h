// Sizes its node, along each axis it fits, to the preferred size of what the
// node holds: its grid layout's, else its text's. The node's anchors and
// pivot stay, so it grows away from the pivot.
#pragma once

#include <optional>

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class ContentSizeFitter : public Cloneable<ContentSizeFitter>, public LayoutController {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // The preferred size of the node's content; nothing when it has neither a grid nor a text.
    std::optional<Vec2> Preferred() const;
    // Sizes the node now.
    void Fit();

    void ApplyLayout() override { Fit(); }
    void ReadFields(const FieldReader& fields);

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;
};

}  // namespace engine
