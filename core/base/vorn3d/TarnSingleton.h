// Base of the persistent component singletons (game manager, audio,
// vibration, gallery, helpers): one T on a scene object that survives scene
// loads. Instance() finds the first live T in the loaded scenes (hidden and
// persistent ones included) or makes one on a new object. A second T that
// wakes destroys its own object and leaves the first in place.
//   class AudioManager : public Vorn3D::TarnSingleton<AudioManager> {
//       void OnWake() override { TarnSingleton::OnWake(); if (IsDuplicate()) return; ... }
//   };
// T must be copy-constructible (node clone copies components).
#pragma once

#include "core/base/vorn3d/AllSceneSingletonSet.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Objects.h"

namespace Vorn3D {

template <class T>
class TarnSingleton : public engine::Cloneable<T> {
public:
    // Null only when the new T destroyed itself while waking.
    static T* Instance() {
        if (T* live = Live()) return live;
        _instance = engine::FindObjectOfType<T>(true);
        if (Live() == nullptr) {
            // Its wake hook stores it and makes the object persistent.
            engine::CreateNode("")->template AddComponent<T>();
        }
        return Live();
    }

protected:
    // True once this component has found another live T at its wake (its
    // object is then being destroyed): a derived wake hook stops there.
    bool IsDuplicate() const { return duplicate_; }

    void OnWake() override {
        engine::Node& node = this->GetNode();
        engine::DontDestroyOnLoad(&node);
        AllSceneSingletonSet::Add(node);
        T* self = static_cast<T*>(this);
        if (T* live = Live(); live != nullptr && live != self) {
            duplicate_ = true;
            engine::Destroy(&node);
            return;
        }
        _instance = self;
    }

    // Only the stored instance forgets itself: a duplicate going away leaves
    // the survivor in place.
    void OnDestroy() override {
        if (_instance == static_cast<T*>(this)) _instance.Reset();
    }

private:
    // The stored T unless it is gone or on its way out.
    static T* Live() {
        T* t = _instance.Get();
        return t != nullptr && !t->IsDestroyPending() ? t : nullptr;
    }

    static inline engine::Handle<T> _instance;
    bool duplicate_ = false;
};

}  // namespace Vorn3D
