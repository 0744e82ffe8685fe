// A scene-bound loader: a component on "_ResourceMgr" in the active scene,
// with its own cache that goes with the scene. Caching is the caller's choice
// per load.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/resource/iResourceManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Node;
}

class ResourcesMgr : public engine::Cloneable<ResourcesMgr> {
public:
    static ResourcesMgr* GetInstance();

    template <class T>
    std::shared_ptr<const T> LoadResource(std::string_view path, bool cache) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
        if (auto it = ht.find(key); it != ht.end()) return std::static_pointer_cast<const T>(it->second);
        auto loaded = iResourceManager::LoadUncached<T>(path);
        if (!loaded)
            engine::LogError("ResourcesMgr/GetInstance()/TResource 提取的资源找不到，请检查。 path=" + key.second);
        if (cache) ht.emplace(std::move(key), loaded);
        return loaded;
    }

    // A new copy of the template at the path in the active scene, or null (logged).
    engine::Node* LoadAsset(std::string_view path, bool cache);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<ResourcesMgr> _Instance;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> ht;
};
