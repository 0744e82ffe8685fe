// A light that turns for ever: one full clockwise turn every 3 seconds, at an
// even speed, from the moment its component starts.
#pragma once

#include "engine/scene/Cloneable.h"

class LightAnim : public engine::Cloneable<LightAnim> {
public:
    static constexpr float kTurnSeconds = 3.0f;

protected:
    void OnStart() override;
    void OnDestroy() override;
};
