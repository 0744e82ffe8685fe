// Cached loading of packed resources by type and path.
#include "core/resource/iResourceManager.h"

#include <map>
#include <utility>

#include "core/resource/IndexManager.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace {

struct Registration {
    std::string name;
    iResourceManager::Loader load;
};

struct State {
    std::map<std::type_index, Registration> loaders;
    std::map<std::pair<std::type_index, std::string>, iResourceManager::Object, std::less<>> cache;

    State() {
        loaders.emplace(std::type_index(typeid(std::string)),
                        Registration{"TextAsset", [](const std::string& path) -> iResourceManager::Object {
                                         return engine::Resources::LoadText(path);
                                     }});
    }
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

void iResourceManager::RegisterLoader(std::type_index type, std::string typeName, Loader loader) {
    GetState().loaders[type] = Registration{std::move(typeName), std::move(loader)};
}

void iResourceManager::UnregisterLoader(std::type_index type) {
    auto& state = GetState();
    state.loaders.erase(type);
    std::erase_if(state.cache, [type](const auto& entry) { return entry.first.first == type; });
}

iResourceManager::Object iResourceManager::Load(std::type_index type, std::string_view path, bool useCache) {
    auto& state = GetState();
    auto key = std::make_pair(type, std::string(path));
    if (useCache) {
        if (auto it = state.cache.find(key); it != state.cache.end()) return it->second;
    }
    auto loader = state.loaders.find(type);
    if (loader == state.loaders.end()) {
        engine::LogError(std::string("Can not find type:") + type.name());
        return nullptr;
    }
    Object object = loader->second.load(key.second);
    if (useCache) state.cache.emplace(std::move(key), object);
    return object;
}

iResourceManager::Object iResourceManager::LoadFromResource(std::string_view path, std::string_view resType) {
    for (const auto& [type, registration] : GetState().loaders)
        if (registration.name == resType) return Load(type, path, true);
    engine::LogError("Can not find type:" + std::string(resType));
    return nullptr;
}

iResourceManager::SpriteSource iResourceManager::ResolveSprite(std::string_view spriteName) {
    if (spriteName.empty()) {
        engine::LogWarning("cant find sprite:");
        return {};
    }
    std::string path = IndexManager::Instance().getSpritePath(spriteName, false);
    if (path.empty()) return {"Images/" + std::string(spriteName), false};
    return {std::move(path), true};
}

void iResourceManager::UnLoad() { GetState().cache.clear(); }
