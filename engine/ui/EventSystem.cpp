/*
 * Turns raw pointer events into calls on components. Each event is raycast to a node, hover is
 * updated first, and then down, move or up runs against handlers found by walking up from the hit
 * node. The handlers chosen on down are kept for the whole press, so drags and the release reach
 * them wherever the pointer goes. All of this lives in one shared state, held through handles that
 * are checked before use. Scroll is sent once, after the events.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct EventState {
    NodeRef selected;
    NodeRef hovered;
    Handle<Component> enterHandler;
    Handle<Component> pressHandler;  // gets up (and click, when it is also the click handler)
    Handle<Component> clickHandler;
    Handle<Component> dragHandler;
    bool pressing = false;
    bool dragging = false;
    // True while Process runs, so other code can tell that it is being called from inside event
    // delivery.
    bool dispatching = false;
    Vec2 pressPosition;
    Vec2 lastPosition;
};

EventState& State() {
    static EventState state;
    return state;
}

// The nearest node with an active, enabled handler wins, and on that node the first such
// component. `kind` may combine several bits, and matching one of them is enough.
Component* FindHandler(Node* node, unsigned kind) {
    for (Node* n = node; n; n = n->Parent()) {
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            Component* c = n->ComponentAt(i);
            auto* h = dynamic_cast<PointerHandler*>(c);
            if (h && (h->Handles() & kind) && c->IsActiveAndEnabled()) return c;
        }
    }
    return nullptr;
}

template <class F>
void Send(const Handle<Component>& target, F&& call) {
    // Looked up again at each call, because an earlier handler in the same round may have
    // destroyed this component.
    Component* c = target.Get();
    if (!c) return;
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (!h) return;
    // A standard exception from one handler is logged and stops here, so the other handlers and
    // the remaining events still run.
    try {
        call(*h);
    } catch (const std::exception& e) {
        LogError(std::string("Pointer event handler failed: ") + e.what());
    }
}

// `call` for the handler found and for every other component of its node that
// handles `kind`: all behaviours of a node hear its events (a button and its
// press feedback).
template <class F>
void SendAll(const Handle<Component>& target, unsigned kind, F&& call) {
    Component* first = target.Get();
    if (!first) return;
    Node& node = first->GetNode();
    // The receivers are gathered before the first call, so handlers may add or remove components
    // without upsetting the loop. Being enabled is checked here, being alive at each call.
    std::vector<Handle<Component>> handlers;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* c = node.ComponentAt(i);
        auto* h = dynamic_cast<PointerHandler*>(c);
        // `first` is included whatever it handles or whether it is still enabled, so a component
        // that was entered or pressed still hears the matching end.
        if (c == first || (h && (h->Handles() & kind) && c->IsActiveAndEnabled())) handlers.emplace_back(c);
    }
    for (const auto& handler : handlers) Send(handler, call);
}

// The first handler of `kind` on the node itself, or null.
Component* OwnHandler(Node* node, unsigned kind) {
    if (!node) return nullptr;
    for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
        Component* c = node->ComponentAt(i);
        auto* h = dynamic_cast<PointerHandler*>(c);
        if (h && (h->Handles() & kind) && c->IsActiveAndEnabled()) return c;
    }
    return nullptr;
}

}  // namespace

Node* EventSystem::CurrentSelected() { return State().selected.Get(); }
void EventSystem::SetSelected(Node* node) {
    auto& s = State();
    // Selecting the same node again sends nothing. The new node is stored before the call, so
    // OnSelect already sees it as selected.
    const bool changed = s.selected.Get() != node;
    s.selected = node;
    if (!changed) return;
    PointerEventData data;
    data.position = s.lastPosition;
    SendAll(Handle<Component>(OwnHandler(node, kSelect)), kSelect, [&](PointerHandler& h) { h.OnSelect(data); });
}

void EventSystem::UpdateSelected() {
    auto& s = State();
    // Looks at the selected node alone, not its parents. A destroyed selection reads as null and
    // ends the call.
    Component* handler = OwnHandler(s.selected.Get(), kUpdateSelected);
    if (!handler) return;
    PointerEventData data;
    data.position = s.lastPosition;
    SendAll(Handle<Component>(handler), kUpdateSelected, [&](PointerHandler& h) { h.OnUpdateSelected(data); });
}
Node* EventSystem::Hovered() { return State().hovered.Get(); }
bool EventSystem::IsPressing() { return State().pressing; }
bool EventSystem::IsDispatching() { return State().dispatching; }
void EventSystem::Reset() { State() = EventState{}; }

void EventSystem::Process(UiSystem& ui, const std::vector<PointerEvent>& events, float scroll) {
    auto& s = State();
    // Clears the flag on every way out of Process, including an exception.
    struct Dispatching {
        bool& flag;
        explicit Dispatching(bool& f) : flag(f) { flag = true; }
        ~Dispatching() { flag = false; }
    } dispatching(s.dispatching);
    int screenHeight = ui.ScreenHeight();
    for (const PointerEvent& e : events) {
        Node* hit = ui.Raycast(e.position);
        PointerEventData data;
        data.position = e.position;
        data.worldPosition = ScreenToWorld(e.position, screenHeight);
        data.pressPosition = s.pressPosition;
        // Measured from the previous event of any kind, so it has to be computed before
        // lastPosition is overwritten below.
        data.delta = e.position - s.lastPosition;
        data.pressNode = s.pressHandler ? NodeRef(&s.pressHandler->GetNode()) : NodeRef();
        data.dragging = s.dragging;
        s.lastPosition = e.position;

        // Enter and exit follow the node under the pointer.
        if (!(s.hovered == hit)) {
            Handle<Component> next = FindHandler(hit, kPointerEnter | kPointerExit);
            // Moving between two children of one button changes the node but not the handler, so
            // the button gets no exit and enter pair. Exit is sent before enter.
            if (!(next == s.enterHandler)) {
                SendAll(s.enterHandler, kPointerExit, [&](PointerHandler& h) { h.OnPointerExit(data); });
                SendAll(next, kPointerEnter, [&](PointerHandler& h) { h.OnPointerEnter(data); });
                s.enterHandler = next;
            }
            s.hovered = hit;
        }

        switch (e.kind) {
            case PointerEvent::Kind::Down: {
                s.pressing = true;
                s.dragging = false;
                s.pressPosition = e.position;
                data.pressPosition = e.position;
                // A press clears the selection before handlers run, so pressing empty space
                // deselects. A button that selects itself in OnPointerDown then counts as a
                // change, and OnSelect runs again even for the same node.
                s.selected.Reset();
                Component* down = FindHandler(hit, kPointerDown);
                s.clickHandler = FindHandler(hit, kPointerClick);
                // Without a down handler the click handler stands in, so it can still get the up
                // event and serve as the press node. It is not sent OnPointerDown, which goes only
                // to a real down handler.
                s.pressHandler = down ? down : s.clickHandler.Get();
                // Searched on its own, so a press on a button inside a draggable area can click
                // the button or drag the area.
                s.dragHandler = FindHandler(hit, kBeginDrag | kDrag | kEndDrag);
                if (down) SendAll(Handle<Component>(down), kPointerDown, [&](PointerHandler& h) { h.OnPointerDown(data); });
                break;
            }
            case PointerEvent::Kind::Move: {
                if (!s.pressing || !s.dragHandler) break;
                Vec2 moved = e.position - s.pressPosition;
                // Straight distance from the press point, not the length of the path. Once passed,
                // the drag stays on even if the pointer comes back. The move that crosses the
                // threshold sends both OnBeginDrag and OnDrag.
                if (!s.dragging && std::hypot(moved.x, moved.y) >= kDragThreshold) {
                    s.dragging = true;
                    data.dragging = true;
                    SendAll(s.dragHandler, kBeginDrag, [&](PointerHandler& h) { h.OnBeginDrag(data); });
                }
                if (s.dragging) SendAll(s.dragHandler, kDrag, [&](PointerHandler& h) { h.OnDrag(data); });
                break;
            }
            case PointerEvent::Kind::Up: {
                if (!s.pressing) break;
                // Cleared before the calls, so IsPressing is already false inside the up, click
                // and end-drag handlers.
                s.pressing = false;
                Handle<Component> press = s.pressHandler;
                if (press) {
                    if (auto* h = dynamic_cast<PointerHandler*>(press.Get()); h && (h->Handles() & kPointerUp)) {
                        SendAll(press, kPointerUp, [&](PointerHandler& ph) { ph.OnPointerUp(data); });
                    }
                }
                // A click needs the release over the same click handler, without a drag.
                Handle<Component> releaseClick = FindHandler(hit, kPointerClick);
                // A press on button A released over button B clicks neither. Two different nodes
                // under the same click handler still make a click.
                if (!s.dragging && s.clickHandler && releaseClick == s.clickHandler) {
                    SendAll(s.clickHandler, kPointerClick, [&](PointerHandler& h) { h.OnPointerClick(data); });
                }
                // Sent after OnPointerUp. A release gives either a click or an end of drag, since
                // both depend on the same flag.
                if (s.dragging) SendAll(s.dragHandler, kEndDrag, [&](PointerHandler& h) { h.OnEndDrag(data); });
                s.dragging = false;
                // Forgets the press targets, so a later move or up without a new down reaches none
                // of them.
                s.pressHandler.Reset();
                s.clickHandler.Reset();
                s.dragHandler.Reset();
                break;
            }
        }
    }
    if (scroll != 0) {
        // Goes to the node hovered after the last event, or the one kept from an earlier call when
        // there were no events. With nothing hovered, the handler is null and SendAll does
        // nothing.
        Handle<Component> target = FindHandler(s.hovered.Get(), kScroll);
        PointerEventData data;
        data.position = s.lastPosition;
        data.worldPosition = ScreenToWorld(s.lastPosition, screenHeight);
        data.scrollDelta = scroll;
        SendAll(target, kScroll, [&](PointerHandler& h) { h.OnScroll(data); });
    }
}

}  // namespace engine
