// The UI camera as the screen framework sees it: a depth that the pop-up mask
// raises while a pop-up shows. The renderer draws by sorting order, so the
// depth is bookkeeping; the component exists so templates can carry it
// ("type": "Camera").
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"

class UiCamera : public engine::Cloneable<UiCamera> {
public:
    float depth = 0;
    void ReadFields(const engine::FieldReader& fields);
};
