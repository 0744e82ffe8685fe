// The UI camera as the screen framework sees it: a depth that the pop-up mask
// raises while a pop-up shows. The renderer draws by sorting order, so the
// depth is bookkeeping; the component exists so templates can carry it
// ("type": "Camera").
#pragma once

#include "core/util/ObjectExtentions.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"

class UiCamera : public engine::Cloneable<UiCamera> {
public:
    float depth = 0;
    // Half the view's height in world units.
    float orthographicSize = 5;
    void ReadFields(const engine::FieldReader& fields);
    Bounds OrthographicBounds() const { return ObjectExtentions::OrthographicBounds(GetNode(), orthographicSize); }
};
