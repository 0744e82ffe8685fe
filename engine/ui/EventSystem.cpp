#include "engine/ui/EventSystem.h"

#include <cmath>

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
    Vec2 pressPosition;
    Vec2 lastPosition;
};

EventState& State() {
    static EventState state;
    return state;
}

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
    Component* c = target.Get();
    if (!c) return;
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (!h) return;
    try {
        call(*h);
    } catch (const std::exception& e) {
        LogError(std::string("Pointer event handler failed: ") + e.what());
    }
}

}  // namespace

Node* EventSystem::CurrentSelected() { return State().selected.Get(); }
void EventSystem::SetSelected(Node* node) { State().selected = node; }
Node* EventSystem::Hovered() { return State().hovered.Get(); }
bool EventSystem::IsPressing() { return State().pressing; }
void EventSystem::Reset() { State() = EventState{}; }

void EventSystem::Process(UiSystem& ui, const std::vector<PointerEvent>& events, float scroll) {
    auto& s = State();
    int screenHeight = ui.ScreenHeight();
    for (const PointerEvent& e : events) {
        Node* hit = ui.Raycast(e.position);
        PointerEventData data;
        data.position = e.position;
        data.worldPosition = ScreenToWorld(e.position, screenHeight);
        data.pressPosition = s.pressPosition;
        data.delta = e.position - s.lastPosition;
        data.pressNode = s.pressHandler ? NodeRef(&s.pressHandler->GetNode()) : NodeRef();
        data.dragging = s.dragging;
        s.lastPosition = e.position;

        // Enter and exit follow the node under the pointer.
        if (!(s.hovered == hit)) {
            Handle<Component> next = FindHandler(hit, kPointerEnter | kPointerExit);
            if (!(next == s.enterHandler)) {
                Send(s.enterHandler, [&](PointerHandler& h) { h.OnPointerExit(data); });
                Send(next, [&](PointerHandler& h) { h.OnPointerEnter(data); });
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
                s.selected.Reset();
                Component* down = FindHandler(hit, kPointerDown);
                s.clickHandler = FindHandler(hit, kPointerClick);
                s.pressHandler = down ? down : s.clickHandler.Get();
                s.dragHandler = FindHandler(hit, kBeginDrag | kDrag | kEndDrag);
                if (down) Send(Handle<Component>(down), [&](PointerHandler& h) { h.OnPointerDown(data); });
                break;
            }
            case PointerEvent::Kind::Move: {
                if (!s.pressing || !s.dragHandler) break;
                Vec2 moved = e.position - s.pressPosition;
                if (!s.dragging && std::hypot(moved.x, moved.y) >= kDragThreshold) {
                    s.dragging = true;
                    data.dragging = true;
                    Send(s.dragHandler, [&](PointerHandler& h) { h.OnBeginDrag(data); });
                }
                if (s.dragging) Send(s.dragHandler, [&](PointerHandler& h) { h.OnDrag(data); });
                break;
            }
            case PointerEvent::Kind::Up: {
                if (!s.pressing) break;
                s.pressing = false;
                Handle<Component> press = s.pressHandler;
                if (press) {
                    if (auto* h = dynamic_cast<PointerHandler*>(press.Get()); h && (h->Handles() & kPointerUp)) {
                        Send(press, [&](PointerHandler& ph) { ph.OnPointerUp(data); });
                    }
                }
                // A click needs the release over the same click handler, without a drag.
                Handle<Component> releaseClick = FindHandler(hit, kPointerClick);
                if (!s.dragging && s.clickHandler && releaseClick == s.clickHandler) {
                    Send(s.clickHandler, [&](PointerHandler& h) { h.OnPointerClick(data); });
                }
                if (s.dragging) Send(s.dragHandler, [&](PointerHandler& h) { h.OnEndDrag(data); });
                s.dragging = false;
                s.pressHandler.Reset();
                s.clickHandler.Reset();
                s.dragHandler.Reset();
                break;
            }
        }
    }
    if (scroll != 0) {
        Handle<Component> target = FindHandler(s.hovered.Get(), kScroll);
        PointerEventData data;
        data.position = s.lastPosition;
        data.worldPosition = ScreenToWorld(s.lastPosition, screenHeight);
        data.scrollDelta = scroll;
        Send(target, [&](PointerHandler& h) { h.OnScroll(data); });
    }
}

}  // namespace engine
