// The scaler weighting by screen shape.
#include "ui/fitting/CanvasScalerAdapter.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Framework {

// For a 1080x1920 reference (1.78), a 1080x2400 screen (2.22) gives 0 and a 1536x2048 one (1.33)
// gives 1. Equal shapes give 0, as does a width of zero, which could not be divided by.
float CanvasScalerAdapter::MatchFor(float referenceWidth, float referenceHeight, float screenWidth,
                                    float screenHeight) {
    if (referenceWidth <= 0 || screenWidth <= 0) return 0;
    return referenceHeight / referenceWidth > screenHeight / screenWidth ? 1.0f : 0.0f;
}

void CanvasScalerAdapter::OnWake() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    // Needs the scaler and the canvas on the same node, else the weighting stays as it was.
    if (scaler == nullptr || GetComponent<engine::Canvas>() == nullptr) return;
    scaler->matchWidthOrHeight =
        MatchFor(scaler->referenceResolution.x, scaler->referenceResolution.y,
                 static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
}

}  // namespace Framework
