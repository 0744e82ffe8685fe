// The vibration switch and the impacts on the device's vibrator.
#include "core/vibration/VibrationManager.h"

#include <string>

#include "core/data/SaveModel.h"
#include "core/log/LDebug.h"
#include "platform/vibration/CustomVibration.h"

void VibrationManager::OnWake() {
    TarnSingleton::OnWake();
    if (IsDuplicate()) return;
    isOpen_ = SaveModel::VibrationSwitch();
    LDebug::Log(std::string("VibrationManager is open ") + (isOpen_ ? "True" : "False"));
}

void VibrationManager::SetIsOpen(bool isOpen) {
    isOpen_ = isOpen;
    SaveModel::VibrationSwitch(isOpen);
}

void VibrationManager::Impact(std::int64_t milliseconds) const {
    if (isOpen_) CustomVibration::Vibrate(milliseconds);
}
