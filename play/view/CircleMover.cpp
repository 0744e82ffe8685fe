// Endless circle mover; see CircleMover.h.
#include "play/view/CircleMover.h"

#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace play {

// Advances an angle by frame time and puts the node on a circle around the origin element, keeping
// its own z.
void CircleMover::OnUpdate() {
    const engine::Node* origin = _origin.Get();
    if (origin == nullptr) return;
    // std::cos takes radians, so a speed of 1 makes a lap in about 6.3 s.
    _a += _rotateSpeed * static_cast<float>(engine::Engine::Get().Time().DeltaTime());
    if (_a >= 360) _a = 0;
    const engine::Vec3 centre = origin->Rect().anchoredPosition;
    GetNode().Rect().anchoredPosition = {centre.x + std::cos(_a) * _radius, centre.y + std::sin(_a) * _radius,
                                         GetNode().Rect().anchoredPosition.z};
}

}  // namespace play
