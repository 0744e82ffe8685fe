// Pointer events a component can take. The event system sends each event to
// the nearest node, from the one under the pointer up through its ancestors,
// that has a component handling that kind of event (Handles()); every
// component of that node that handles it hears it, in component order. The
// selection events go to the selected node: select when it becomes selected,
// update-selected once a frame while it stays so.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Vector.h"

namespace engine {

struct PointerEventData {
    // Screen pixels, y down; and the same point in world space (y up).
    Vec2 position;
    Vec2 worldPosition;
    Vec2 pressPosition;
    // Movement since the last event, in screen pixels (y down).
    Vec2 delta;
    float scrollDelta = 0;
    NodeRef pressNode;
    bool dragging = false;
};

enum PointerEventKind : unsigned {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kPointerEnter = 1u << 3,
    kPointerExit = 1u << 4,
    kBeginDrag = 1u << 5,
    kDrag = 1u << 6,
    kEndDrag = 1u << 7,
    kScroll = 1u << 8,
    kSelect = 1u << 9,
    kUpdateSelected = 1u << 10,
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Which of the PointerEventKind bits this handler takes.
    virtual unsigned Handles() const = 0;

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}
    virtual void OnSelect(PointerEventData&) {}
    virtual void OnUpdateSelected(PointerEventData&) {}
};

}  // namespace engine
