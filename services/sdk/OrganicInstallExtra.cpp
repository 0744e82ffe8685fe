// The organic-install button: a silent click handler and the enable count.
#include "services/sdk/OrganicInstallExtra.h"

#include <string>

#include "core/log/LDebug.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

// btn and handler_ are left at their defaults. With both carried over, the copy's OnDestroy would
// remove the listener that belongs to the source.
OrganicInstallExtra::OrganicInstallExtra(const OrganicInstallExtra& other)
    : engine::Cloneable<OrganicInstallExtra>(),
      clickCount(other.clickCount),
      onEnableCount(other.onEnableCount) {}

void OrganicInstallExtra::OnWake() {
    btn = GetComponent<engine::Button>();
    if (engine::Button* button = btn.Get()) handler_ = button->onClick.AddListener([] {});
}

void OrganicInstallExtra::OnEnable() {
    // Clicks start from 0 at each enable, while onEnableCount keeps growing and is also carried
    // into copies.
    clickCount = 0;
    ++onEnableCount;
    LDebug::Log("OrganicInstallExtra", GetNode().Name() + " enabled " + std::to_string(onEnableCount));
}

void OrganicInstallExtra::OnDestroy() {
    // A handler_ of 0 means nothing was registered, and the button may already be gone by now.
    if (engine::Button* button = btn.Get(); button != nullptr && handler_ != 0) button->onClick.RemoveListener(handler_);
    handler_ = 0;
}
