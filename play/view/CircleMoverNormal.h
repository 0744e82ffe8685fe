// Moves its node along a circle around a world point for a given time (the
// shuffle's swirl), easing toward the moving target point each frame.
#pragma once
#include <functional>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Vector.h"

namespace play {

class CircleMoverNormal : public engine::Cloneable<CircleMoverNormal> {
public:
    engine::Vec3 Origin{};

    void Play(float duration, engine::Vec3 centre, std::function<void()> onCompleted);
    float TimeLeft() const { return _timer; }

protected:
    void OnUpdate() override;

private:
    float _rotateSpeed = 5;
    float _radius = 200;
    float _a = 0;
    float _timer = 0;
    std::function<void()> _onCompleted;
};

}  // namespace play
