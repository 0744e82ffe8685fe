// Finding or adding the listener of a node.
#include "ui/widgets/EventTriggerListener.h"

EventTriggerListener* EventTriggerListener::Get(engine::Node* obj) {
    if (obj == nullptr) return nullptr;
    if (auto* listener = obj->GetComponent<EventTriggerListener>()) return listener;
    return obj->AddComponent<EventTriggerListener>();
}

unsigned EventTriggerListener::Handles() const {
    // Only the events someone listens to: the others go on to the node's
    // parents as if the listener were not there.
    unsigned kinds = 0;
    if (onClick) kinds |= engine::kPointerClick;
    if (onDown) kinds |= engine::kPointerDown;
    if (onEnter) kinds |= engine::kPointerEnter;
    if (onExit) kinds |= engine::kPointerExit;
    if (onUp) kinds |= engine::kPointerUp;
    if (onSelect) kinds |= engine::kSelect;
    if (onUpdateSelect) kinds |= engine::kUpdateSelected;
    return kinds;
}
