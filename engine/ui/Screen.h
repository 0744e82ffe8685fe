// The logical screen the game draws into: its size in pixels and its safe area.
// On the desktop the window shows this screen letterboxed, so a phone's size
// (and a notch) can be simulated in any window; tests set it directly.
#pragma once

#include "engine/scene/Vector.h"

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);

    // In pixels, y up from the bottom edge like the rect transforms; the whole
    // screen unless a safe area was set.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    static void ResetSafeArea();

    // Dots per inch the platform reports (0 when unknown).
    static float Dpi();
    static void SetDpi(float dpi);
};

}  // namespace engine
