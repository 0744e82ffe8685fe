// Base of the component singletons that live as long as their scene: one T,
// found in the loaded scenes or made on a new object named after T's type.
// A second T that wakes destroys its own object. Nothing keeps it across a
// scene load.
#pragma once

#include "core/base/TypeName.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Objects.h"

namespace Vorn3D {

template <class T>
class TarnSceneSingleton : public engine::Cloneable<T> {
public:
    static T* Instance() {
        if (T* live = Live()) return live;
        _instance = engine::FindObjectOfType<T>(true);
        if (Live() == nullptr) {
            engine::Node* node = engine::CreateNode("");
            node->template AddComponent<T>();
            if (T* made = Live()) node->SetName(Pavane::Quillet::Base::FullTypeName(typeid(*made)));
        }
        return Live();
    }

protected:
    bool IsDuplicate() const { return duplicate_; }

    void OnWake() override {
        T* self = static_cast<T*>(this);
        if (T* live = Live(); live != nullptr && live != self) {
            duplicate_ = true;
            engine::Destroy(&this->GetNode());
            return;
        }
        _instance = self;
    }

    void OnDestroy() override {
        if (_instance == static_cast<T*>(this)) _instance.Reset();
    }

private:
    static T* Live() {
        T* t = _instance.Get();
        return t != nullptr && !t->IsDestroyPending() ? t : nullptr;
    }

    static inline engine::Handle<T> _instance;
    bool duplicate_ = false;
};

}  // namespace Vorn3D
