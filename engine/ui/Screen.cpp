/*
 * Keeps one process-wide screen description that the static accessors read and write. The safe
 * area is stored only when set, so until then it follows the current size.
 */
#include "engine/ui/Screen.h"

#include <optional>

namespace engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    std::optional<Rect> safeArea;
    float dpi = 0;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

// Sizes below 1 become 1, so code that divides by them never meets zero. A safe area set earlier
// is not adjusted.
void Screen::SetSize(int width, int height) {
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}

Rect Screen::SafeArea() {
    const auto& s = State();
    if (s.safeArea) return *s.safeArea;
    return Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(Rect area) { State().safeArea = area; }
void Screen::ResetSafeArea() { State().safeArea.reset(); }

float Screen::Dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

}  // namespace engine
