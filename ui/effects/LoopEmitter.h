// Plays its node's particle emitter again and again: every `_loopWaitTime`
// seconds of game time while the component is enabled.
#pragma once

#include "core/util/DelayGetComponent.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/ui/ParticleEmitter.h"

class LoopEmitter : public engine::Cloneable<LoopEmitter> {
public:
    float _loopWaitTime = 1.0f;
    DelayGetComponent<engine::ParticleEmitter> _particle;
    engine::RoutineHandle _loopTask;

    // Starts the loop afresh (the running one stops).
    void PlayCompleted();
    void ReadFields(const engine::FieldReader& fields);

    LoopEmitter() = default;
    // A copy starts without a loop of its own.
    LoopEmitter(const LoopEmitter& other)
        : engine::Cloneable<LoopEmitter>(other), _loopWaitTime(other._loopWaitTime) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Loop();
};
