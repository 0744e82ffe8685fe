// Timed circle mover; see CircleMoverNormal.h.
#include "play/view/CircleMoverNormal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace play {

void CircleMoverNormal::Play(float duration, engine::Vec3 centre, std::function<void()> onCompleted) {
    Origin = centre;
    _timer = duration;
    const engine::Vec3 p = GetNode().WorldPosition();
    const float dx = p.x - centre.x, dy = p.y - centre.y, dz = p.z - centre.z;
    _radius = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The angle between position - centre and centre - right, right being the node's world x axis.
    const float rotation = GetNode().WorldRotationZ() * std::numbers::pi_v<float> / 180.0f;
    const float rx = -std::cos(rotation), ry = -std::sin(rotation);
    const float lengths = _radius * 1.0f;
    _a = lengths < 1e-15f ? 0.0f
                          : std::acos(std::clamp((dx * rx + dy * ry) / lengths, -1.0f, 1.0f)) * 180.0f /
                                std::numbers::pi_v<float>;
    _onCompleted = std::move(onCompleted);
}

void CircleMoverNormal::OnUpdate() {
    const float dt = static_cast<float>(engine::Engine::Get().Time().DeltaTime());
    _timer -= dt;
    if (_timer < 0) {
        if (_onCompleted) _onCompleted();
        return;
    }
    _a += _rotateSpeed * dt;
    if (_a >= 360) _a = 0;
    // The angle is used as radians here, as the swirl has always been drawn.
    const engine::Vec3 target{Origin.x + std::cos(_a) * _radius, Origin.y + std::sin(_a) * _radius, Origin.z};
    const float f = std::clamp(dt * 10, 0.0f, 1.0f);
    const engine::Vec3 p = GetNode().WorldPosition();
    GetNode().SetWorldPosition({p.x + (target.x - p.x) * f, p.y + (target.y - p.y) * f, p.z + (target.z - p.z) * f});
}

}  // namespace play
