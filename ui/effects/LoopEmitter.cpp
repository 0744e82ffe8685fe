// The particle loop.
#include "ui/effects/LoopEmitter.h"

#include "core/util/Yielders.h"
#include "engine/scene/Node.h"

void LoopEmitter::ReadFields(const engine::FieldReader& fields) {
    fields.RequireOnly({"type", "loopWaitTime"});
    _loopWaitTime = fields.Float("loopWaitTime", _loopWaitTime);
}

void LoopEmitter::OnEnable() { _loopTask = StartRoutine(Loop()); }

void LoopEmitter::OnDisable() { StopRoutine(_loopTask); }

void LoopEmitter::PlayCompleted() {
    // One loop at a time: a second would play the particles twice as often.
    StopRoutine(_loopTask);
    _loopTask = StartRoutine(Loop());
}

engine::Routine LoopEmitter::Loop() {
    while (true) {
        co_await Pavane::Quillet::Util::Yielders::Get(_loopWaitTime);
        if (engine::ParticleEmitter* particle = _particle.Get(GetNode())) particle->Play();
    }
}
