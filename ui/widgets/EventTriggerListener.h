// Pointer and selection events of a node as callbacks that get the node:
//   EventTriggerListener::Get(node)->onClick = [](engine::Node* go) { ... };
// Each event calls its callback when one is set.
#pragma once

#include <functional>

#include "engine/scene/Cloneable.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"

class EventTriggerListener : public engine::Cloneable<EventTriggerListener>, public engine::PointerHandler {
public:
    using VoidDelegate = std::function<void(engine::Node* go)>;

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

    // The listener on `obj`, added when it has none; null for no node.
    static EventTriggerListener* Get(engine::Node* obj);

    unsigned Handles() const override;
    void OnPointerClick(engine::PointerEventData&) override { Call(onClick); }
    void OnPointerDown(engine::PointerEventData&) override { Call(onDown); }
    void OnPointerEnter(engine::PointerEventData&) override { Call(onEnter); }
    void OnPointerExit(engine::PointerEventData&) override { Call(onExit); }
    void OnPointerUp(engine::PointerEventData&) override { Call(onUp); }
    void OnSelect(engine::PointerEventData&) override { Call(onSelect); }
    void OnUpdateSelected(engine::PointerEventData&) override { Call(onUpdateSelect); }

    EventTriggerListener() = default;
    // Callbacks are behaviour, not data: a copy starts with none.
    EventTriggerListener(const EventTriggerListener& other)
        : engine::Cloneable<EventTriggerListener>(other), engine::PointerHandler() {}

private:
    void Call(const VoidDelegate& callback) {
        if (callback) callback(&GetNode());
    }
};
