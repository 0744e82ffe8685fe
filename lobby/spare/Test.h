// An empty component the game carries for templates that name it.
#pragma once

#include "engine/scene/Cloneable.h"

class Test : public engine::Cloneable<Test> {
protected:
    void OnStart() override {}
    void OnUpdate() override {}
};
