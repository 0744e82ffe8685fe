// The consent SDK's scene component: placed in the first scene with a child
// "Background" (what the form is shown over), it gathers the player's consent
// through ConsentInformation and answers what the services may do.
//
//   controller->GatherConsent([](std::optional<std::string> error) { ... });
//   if (controller->CanRequestAds()) ...
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Cloneable.h"

namespace platform::consent {

class ConsentController : public engine::Cloneable<ConsentController> {
public:
    using Completion = std::function<void(std::optional<std::string> error)>;

    // Reads the consent status, shows the form when one is required, and calls
    // back once: with the error when the form could not be shown, else with none.
    void GatherConsent(Completion onComplete);
    // The consent status is obtained (and the player agreed) or not required.
    bool CanRequestAds() const;
    // The consent status is not required.
    bool ForNonGDPRUser() const;
    // The status by name ("NOT_REQUIRED", ...).
    std::string ConsentStatusName() const;
};

}  // namespace platform::consent
