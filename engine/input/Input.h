// Player input of one frame: the mouse as the single finger (multi-touch off),
// the Escape key as Back, typed text for input fields, the window's quit
// request, and the window going to the background and back (minimised or
// without the focus is paused; see engine/runtime/Application.h). The loop's
// input phase polls SDL; tests inject the same events without a window.
// Positions are logical screen pixels, y down as SDL gives them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Vector.h"

namespace engine {

// What the window and the system say about the game being in view.
enum class WindowEvent { Minimised, Restored, FocusLost, FocusGained, EnteredBackground, EnteredForeground };

struct PointerEvent {
    enum class Kind { Move, Down, Up };
    Kind kind;
    Vec2 position;
};

class Input {
public:
    // Reads SDL's event queue (the window's events); call once per frame before use.
    static void Poll();
    // Starts a new frame: clears the edge flags (pressed this frame, key down...).
    static void BeginFrame();

    // Pointer events of this frame in the order they happened (a tap may go
    // down and up within one frame).
    static const std::vector<PointerEvent>& PointerEvents();
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerPressedThisFrame();
    static bool PointerReleasedThisFrame();
    // Mouse wheel steps this frame (positive: away from the player).
    static float ScrollDelta();

    // With multi-touch off (a game that wants one finger at a time) a second
    // press while the pointer is held is dropped. On by default.
    static void SetMultiTouchEnabled(bool on);
    static bool MultiTouchEnabled();

    // Back (Escape) went down this frame.
    static bool BackPressed();
    static bool KeyDown(int sdlKeycode);
    // Text typed this frame (UTF-8), and the editing keys.
    static const std::string& TypedText();
    static bool BackspacePressed();
    static bool ReturnPressed();
    static bool QuitRequested();
    static void RequestQuit();

    // ---- injection (tests, scripted runs) ----
    // Queued and delivered by the next Poll, as if they came from the window.
    static void InjectPointerMove(Vec2 position);
    static void InjectPointerDown(Vec2 position);
    static void InjectPointerUp(Vec2 position);
    static void InjectScroll(float steps);
    static void InjectKey(int sdlKeycode);
    static void InjectText(const std::string& utf8);
    static void InjectWindowEvent(WindowEvent event);
    static void Reset();
};

}  // namespace engine
