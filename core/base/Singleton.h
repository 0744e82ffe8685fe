// Base of the persistent service singletons (ad, attribution, social and
// notification wrappers): one T on a scene object kept across scene loads,
// found in the loaded scenes or made on "(singleton) <type>". Once a T has
// been destroyed (the application is ending) Instance() answers null with a
// warning for the rest of the run, so nothing is made again during teardown.
#pragma once

#include <mutex>
#include <string>

#include "core/base/RunScopedFlag.h"
#include "core/base/TypeName.h"
#include "engine/base/Log.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Objects.h"

namespace Pavane::Quillet::Base {

template <class T>
class Singleton : public engine::Cloneable<T> {
public:
    static T* Instance() {
        if (applicationIsQuitting_.IsSet()) {
            engine::LogWarning("[Singleton] Instance '" + FullTypeName<T>() +
                               "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        // Recursive: a T whose wake hook reads Instance() finds itself.
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (Live() != nullptr) return Live();
        const auto all = engine::Engine::Get().Scenes().FindObjectsOfType<T>(true);
        if (!all.empty()) _instance = all.front();
        if (all.size() > 1) {
            engine::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
        } else if (all.empty()) {
            engine::Node* node = engine::CreateNode("(singleton) " + FullTypeName<T>());
            _instance = node->template AddComponent<T>();
            engine::DontDestroyOnLoad(node);
            engine::LogInfo("[Singleton] An instance of " + FullTypeName<T>() +
                            " is needed in the scene, so '" + node->Name() +
                            "' was created with DontDestroyOnLoad.");
        } else {
            engine::LogInfo("[Singleton] Using instance already created: " + all.front()->GetNode().Name());
        }
        return Live();
    }

protected:
    void OnDestroy() override { applicationIsQuitting_.Set(); }

private:
    static T* Live() {
        T* t = _instance.Get();
        return t != nullptr && !t->IsDestroyPending() ? t : nullptr;
    }

    static inline engine::Handle<T> _instance;
    static inline std::recursive_mutex lock_;
    static inline RunScopedFlag applicationIsQuitting_;
};

}  // namespace Pavane::Quillet::Base
