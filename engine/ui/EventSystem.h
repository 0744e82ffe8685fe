// Turns the frame's pointer events into per-node events: down, up, click,
// enter, exit, drags and wheel scrolls, sent to the nearest handler above the
// top raycast target, and keeps the current selection (the last pressed button).
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {

class UiSystem;

class EventSystem {
public:
    // The node the player last pressed that selects itself (a button); null after a press elsewhere.
    static Node* CurrentSelected();
    // A node that was not selected before hears select.
    static void SetSelected(Node* node);
    // The node under the pointer at its last event (the raycast hit).
    static Node* Hovered();
    // Whether a press is being held.
    static bool IsPressing();
    // Whether this frame's pointer events are being sent right now (a handler
    // runs inside them): what opens now answers the player's own tap.
    static bool IsDispatching();

    // Sends this frame's events; the UI system calls it in the input phase.
    static void Process(UiSystem& ui, const std::vector<PointerEvent>& events, float scroll);
    // Sends update-selected to the selected node; the UI system calls it once a frame.
    static void UpdateSelected();
    static void Reset();

    // Pixels a press must move before it becomes a drag (and no longer a click).
    static constexpr float kDragThreshold = 12.0f;
};

}  // namespace engine
