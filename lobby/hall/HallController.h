// The controller of the scene "Hall": wakes the game manager, which opens the first view.
#pragma once

#include "engine/scene/Cloneable.h"

class HallController : public engine::Cloneable<HallController> {
protected:
    void OnWake() override;
};
