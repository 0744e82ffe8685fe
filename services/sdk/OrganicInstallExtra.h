// A button component kept for organic installs: it counts the times its
// object is enabled and listens to its button without acting on a click.
// No code places it; a template may.
#pragma once

#include <cstddef>

#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

class OrganicInstallExtra : public engine::Cloneable<OrganicInstallExtra> {
public:
    int clickCount = 0;
    engine::Handle<engine::Button> btn;
    int onEnableCount = 0;

    OrganicInstallExtra() = default;
    // A copy listens to its own button once it wakes.
    OrganicInstallExtra(const OrganicInstallExtra& other);

    void ReadFields(const engine::FieldReader& fields) { fields.RequireOnly({"type"}); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::size_t handler_ = 0;
};
