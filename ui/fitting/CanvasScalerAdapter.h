// Picks the canvas scaler's weighting when it wakes: match the height on a
// screen wider than the reference shape, else match the width, so the
// design always fits the narrower side.
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"

namespace Framework {

class CanvasScalerAdapter : public engine::Cloneable<CanvasScalerAdapter> {
public:
    // 1 when the reference's height / width exceeds the screen's, else 0.
    static float MatchFor(float referenceWidth, float referenceHeight, float screenWidth, float screenHeight);
    void ReadFields(const engine::FieldReader& fields) { fields.RequireOnly({"type"}); }

protected:
    void OnWake() override;
};

}  // namespace Framework
