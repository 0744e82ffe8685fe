// Classifying the screen's shape and measuring the safe area's bars.
#include "ui/fitting/ScreenSizeFitter.h"

#include <string>

#include "core/util/TarnHelper.h"
#include "engine/base/Log.h"
#include "engine/ui/Screen.h"

namespace Vorn3D {

const char* ToString(DeviceType type) {
    switch (type) {
        case DeviceType::IPhone6: return "IPhone6";
        case DeviceType::IPhoneX: return "IPhoneX";
        case DeviceType::IPad: return "IPad";
    }
    // Reached only by a value outside the enum, such as a cast number.
    return "Unknown";
}

DeviceType ScreenSizeFitter::Classify(float width, float height) {
    // 1080x2400 gives 2.22, IPhoneX; 1080x1920 gives 1.78, IPhone6; 1536x2048 gives 1.33, IPad.
    // The limits are strict, so exactly 2.0 is IPhone6, and a width of zero ends as IPad.
    const float ratio = width > 0 ? height / width : 0;
    if (ratio > 2.0f) return DeviceType::IPhoneX;
    if (ratio > 1.7f) return DeviceType::IPhone6;
    return DeviceType::IPad;
}

DeviceType ScreenSizeFitter::Type() {
    // A later resize does not change the answer until Reset clears the flag.
    if (!_hasInit) {
        _type = Classify(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
        _hasInit = true;
        engine::LogInfo("Current device name :" + TarnHelper::GetDeviceName() + " DeviceType :" + ToString(_type));
    }
    return _type;
}

float ScreenSizeFitter::SafeAreaTopHeight() {
    const engine::Rect safe = engine::Screen::SafeArea();
    // The safe area's y counts from the bottom edge, so what remains above it is the top bar: 2400
    // - 100 - 2200 = 100.
    return static_cast<float>(engine::Screen::Height()) - safe.y - safe.height;
}

float ScreenSizeFitter::SafeAreaBottomHeight() { return engine::Screen::SafeArea().y; }

}  // namespace Vorn3D
