// A second loader of packed resources with a cache of its own, for code that
// wants misses retried: unlike iResourceManager it does not remember a miss.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/resource/iResourceManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"

class ResourcesLoader {
public:
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
        auto& cache = resourceDic();
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<const T>(it->second);
        auto loaded = iResourceManager::LoadUncached<T>(path);
        if (!loaded) {
            engine::LogError("Can't find resouces: " + key.second);
            return nullptr;
        }
        cache.emplace(std::move(key), loaded);
        return loaded;
    }

    // A new copy of the template "Prefabs/" + path in the active scene, or null.
    static engine::Node* CreateObjFromPrefab(std::string_view path) {
        auto prototype = Load<engine::Node>("Prefabs/" + std::string(path));
        return prototype ? engine::Instantiate(*prototype) : nullptr;
    }

    static void Clear() { resourceDic().clear(); }

private:
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>& resourceDic() {
        static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
        return cache;
    }
};
