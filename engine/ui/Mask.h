// Clips the subtree to the node's rectangle (its screen box): scroll views,
// rounded photo frames. Mask keeps drawing its own graphic unless
// showMaskGraphic is off; RectMask2D has none.
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"

namespace engine {

class Mask final : public Cloneable<Mask> {
public:
    bool showMaskGraphic = true;
    void ReadFields(const FieldReader& fields);
};

class RectMask2D final : public Cloneable<RectMask2D> {
public:
    void ReadFields(const FieldReader& fields) { fields.RequireOnly({"type"}); }
};

}  // namespace engine
