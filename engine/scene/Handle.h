// Weak handle to a node or component: reads absent once the object is destroyed
// and never dangles. Raw pointers returned by lookups are for immediate use;
// anything kept across a frame, a callback or a routine wait is a Handle.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object != nullptr) anchor_ = static_cast<const Object*>(object)->anchor_;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    // The object, or null once it is destroyed (or when the handle is empty).
    T* Get() const {
        auto anchor = anchor_.lock();
        return anchor ? static_cast<T*>(*anchor) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { anchor_.reset(); }

    // Two handles are equal when they watch the same object (or both are empty);
    // a handle keeps its identity after the object is gone.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return !anchor_.owner_before(other.anchor_) && !other.anchor_.owner_before(anchor_);
    }
    bool operator==(const T* object) const { return Get() == object; }

private:
    template <class U>
    friend class Handle;
    std::weak_ptr<Object*> anchor_;
};

// A Handle<Base> to the same object as a Handle<Derived>, if it is one.
template <class To, class From>
Handle<To> HandleCast(const Handle<From>& from) {
    return Handle<To>(dynamic_cast<To*>(from.Get()));
}

class Node;
using NodeRef = Handle<Node>;

}  // namespace engine
