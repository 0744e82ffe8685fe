// Cached loading of packed resources by type and path.
#include "core/resource/iResourceManager.h"

#include <map>
#include <utility>

#include "core/resource/IndexManager.h"
#include "core/resource/ResourceKinds.h"
#include "engine/base/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/storage/Resources.h"

namespace {

// How one type is loaded: the name is what GetAssemblyType searches for, and load returns the
// object with its type erased.
struct Registration {
    std::string name;
    iResourceManager::Loader load;
    // The loader keeps its own cache (the engine's sprites and sounds): it alone
    // decides what outlives its users. Cached here as well, every tile, photo and
    // effect sound ever loaded stayed for the run after its screen closed.
    bool ownCache = false;
};

// The shared state behind the static methods. Cache keys pair the type with the path, so one path
// loaded as two types makes two entries.
struct State {
    std::map<std::type_index, Registration> loaders;
    std::map<std::pair<std::type_index, std::string>, iResourceManager::Object, std::less<>> cache;

    // The built-in kinds are added in the constructor, so they are in place before the first
    // lookup or RegisterLoader call can reach the map.
    State() {
        Add<std::string>("TextAsset", [](const std::string& path) { return engine::Resources::LoadText(path); });
        Add<engine::Sprite>("Sprite", [](const std::string& path) { return engine::Sprites::Load(path); }, true);
        // A texture is taken from the sprite loaded at the same path, so a path without a sprite
        // also has no texture.
        Add<engine::Texture>("Texture2D", [](const std::string& path) -> std::shared_ptr<const engine::Texture> {
            auto sprite = engine::Sprites::Load(path);
            return sprite ? sprite->texture : nullptr;
        }, true);
        Add<engine::AudioClip>("AudioClip", [](const std::string& path) { return engine::AudioClip::Load(path); }, true);
        Add<engine::Node>("GameObject", [](const std::string& path) -> std::shared_ptr<const engine::Node> {
            return engine::TemplateLoader::Load(path);
        });
        Add<Material>("Material", [](const std::string& path) -> std::shared_ptr<const Material> {
            auto fields = engine::Resources::LoadJson(path);
            if (!fields) return nullptr;
            return std::make_shared<const Material>(Material{path, *fields});
        });
        // The object holds only the requested path and the file that Resolve found for it; a file
        // that is not found gives null.
        Add<VideoClip>("VideoClip", [](const std::string& path) -> std::shared_ptr<const VideoClip> {
            auto file = engine::Resources::Resolve(path, {".mp4", ".webm", ".mov"});
            if (!file) return nullptr;
            return std::make_shared<const VideoClip>(VideoClip{path, *file});
        });
        Add<Font>("Font", [](const std::string& path) -> std::shared_ptr<const Font> {
            auto file = engine::Resources::Resolve(path, {".ttf", ".otf", ".ttc"});
            if (!file) return nullptr;
            return std::make_shared<const Font>(Font{path, *file});
        });
    }

    // Registers a built-in loader. emplace keeps an existing entry for the type, whereas
    // RegisterLoader replaces it.
    template <class T, class Load>
    void Add(std::string name, Load load, bool ownCache = false) {
        loaders.emplace(std::type_index(typeid(T)),
                        Registration{std::move(name),
                                     [load](const std::string& path) -> iResourceManager::Object {
                                         // The result becomes a pointer to const T before its type
                                         // is erased. The static_pointer_cast back to T in the
                                         // header's templates relies on exactly this type having
                                         // gone in.
                                         return std::shared_ptr<const T>(load(path));
                                     },
                                     ownCache});
    }
};

// The state is built on the first call, so code that registers loaders during static
// initialisation finds it ready.
State& GetState() {
    static State state;
    return state;
}

}  // namespace

void iResourceManager::RegisterLoader(std::type_index type, std::string typeName, Loader loader, bool ownCache) {
    auto& state = GetState();
    state.loaders[type] = Registration{std::move(typeName), std::move(loader), ownCache};
    // Load does not look in this cache for a type with its own cache, so entries left from an
    // earlier loader would only keep their objects alive.
    if (ownCache) std::erase_if(state.cache, [type](const auto& entry) { return entry.first.first == type; });
}

// Callers that still hold an object of the type keep it through their shared pointer; later loads
// of the type log an error and return null.
void iResourceManager::UnregisterLoader(std::type_index type) {
    auto& state = GetState();
    state.loaders.erase(type);
    std::erase_if(state.cache, [type](const auto& entry) { return entry.first.first == type; });
}

// Every typed or named load ends here. The order is: a loader with its own cache, then this cache,
// then the type's loader.
iResourceManager::Object iResourceManager::Load(std::type_index type, std::string_view path, bool useCache) {
    auto& state = GetState();
    auto loader = state.loaders.find(type);
    // This comes before useCache is looked at, so Load and LoadUncached act alike for these types.
    if (loader != state.loaders.end() && loader->second.ownCache) return loader->second.load(std::string(path));
    auto key = std::make_pair(type, std::string(path));
    if (useCache) {
        if (auto it = state.cache.find(key); it != state.cache.end()) return it->second;
    }
    // An unknown type returns before anything is cached, so the same path can load once a loader
    // is registered.
    if (loader == state.loaders.end()) {
        engine::LogError(std::string("Can not find type:") + type.name());
        return nullptr;
    }
    Object object = loader->second.load(key.second);
    // A null result is stored too, which is what makes a missing path be tried once until UnLoad.
    // The key is moved only now because the loader call above reads its path.
    if (useCache) state.cache.emplace(std::move(key), object);
    return object;
}

// Names are not checked for uniqueness: if two types share one, the first in the map's type order
// is returned.
std::optional<std::type_index> iResourceManager::GetAssemblyType(std::string_view resType) {
    for (const auto& [type, registration] : GetState().loaders)
        if (registration.name == resType) return type;
    return std::nullopt;
}

iResourceManager::Object iResourceManager::LoadFromResource(std::string_view path, std::string_view resType) {
    const auto type = GetAssemblyType(resType);
    if (!type) {
        engine::LogError("Can not find type:" + std::string(resType));
        return nullptr;
    }
    return Load(*type, path, true);
}

// For example, if the index has no entry for "coin", the result is "Images/coin" with cached
// false, and LoadSprite then goes through LoadUncached.
iResourceManager::SpriteSource iResourceManager::ResolveSprite(std::string_view spriteName) {
    if (spriteName.empty()) {
        engine::LogWarning("cant find sprite:");
        return {};
    }
    std::string path = IndexManager::Instance().getSpritePath(spriteName, false);
    if (path.empty()) return {"Images/" + std::string(spriteName), false};
    return {std::move(path), true};
}

// Drops only this class's references: objects still in use live on with their holders, loaders
// stay registered, and caches kept by the loaders themselves are not touched here.
void iResourceManager::UnLoad() {
    GetState().cache.clear();
    ClearPersistImages();
}

std::shared_ptr<const engine::Texture> iResourceManager::LoadTexture(std::string_view path) {
    return Load<engine::Texture>(path);
}

std::shared_ptr<const engine::AudioClip> iResourceManager::LoadAudioClip(std::string_view path) {
    return Load<engine::AudioClip>(path);
}

std::shared_ptr<const Material> iResourceManager::LoadMaterial(std::string_view path) { return Load<Material>(path); }

std::shared_ptr<const VideoClip> iResourceManager::LoadVideoClip(std::string_view path) {
    return Load<VideoClip>(path);
}

std::shared_ptr<const Font> iResourceManager::LoadFont(std::string_view path) { return Load<Font>(path); }

// Callers share one cached prototype until UnLoad, so it is handed out as const.
std::shared_ptr<const engine::Node> iResourceManager::LoadPrefab(std::string_view path) {
    return Load<engine::Node>(path);
}
