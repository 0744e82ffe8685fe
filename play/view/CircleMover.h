// Moves a UI element endlessly on a circle around another element.
#pragma once
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

namespace play {

class CircleMover : public engine::Cloneable<CircleMover> {
public:
    engine::NodeRef _origin;
    float _rotateSpeed = 1;
    float _radius = 200;

protected:
    void OnUpdate() override;

private:
    float _a = 0;
};

}  // namespace play
