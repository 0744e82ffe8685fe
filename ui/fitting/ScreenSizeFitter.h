// The screen's shape class: tall phones, ordinary phones and tablets, by the
// ratio of height to width, read once; and the safe area's bars in pixels.
#pragma once

namespace Vorn3D {

enum class DeviceType : int { IPhone6 = 0, IPhoneX = 1, IPad = 2 };

const char* ToString(DeviceType type);

class ScreenSizeFitter {
public:
    // The class of the screen at first use (logged then), cached for the run.
    static DeviceType Type();
    static bool IsIPad() { return Type() == DeviceType::IPad; }
    static bool IsIPhone10() { return Type() == DeviceType::IPhoneX; }
    // Forgets the class: the next run reads its screen again.
    static void Reset() { _hasInit = false; }
    // Height / width above 2.0: IPhoneX; above 1.7: IPhone6; else IPad.
    static DeviceType Classify(float width, float height);
    // Pixels above and below the safe area.
    static float SafeAreaTopHeight();
    static float SafeAreaBottomHeight();

private:
    static inline DeviceType _type = DeviceType::IPhone6;
    static inline bool _hasInit = false;
};

}  // namespace Vorn3D
