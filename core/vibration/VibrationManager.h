// The persistent holder of the vibration switch and its fixed-length impacts.
// The switch starts from the saved record and is mirrored into it.
#pragma once

#include <cstdint>

#include "core/base/vorn3d/TarnSingleton.h"

class VibrationManager : public Vorn3D::TarnSingleton<VibrationManager> {
public:
    static constexpr std::int64_t SELECTED_BLOCK_MS = 10;
    static constexpr std::int64_t LIGHT_MS = 20;
    static constexpr std::int64_t MEDIUM_MS = 40;
    static constexpr std::int64_t HEAVY_MS = 80;

    bool IsOpen() const { return isOpen_; }
    // Also sets the saved switch, which reaches the store with the next save.
    void SetIsOpen(bool isOpen);

    // Each vibrates for its length while the switch is on, else does nothing.
    void SelectedBlockImpact() { Impact(SELECTED_BLOCK_MS); }
    void LightImpact() { Impact(LIGHT_MS); }
    void MediumImpact() { Impact(MEDIUM_MS); }
    void HeavyImpact() { Impact(HEAVY_MS); }

protected:
    void OnWake() override;

private:
    void Impact(std::int64_t milliseconds) const;

    bool isOpen_ = false;
};
