// The one loader of packed resources: every object is cached by its type and
// path for the whole run, misses included, so a missing path is tried once.
//
// Object kinds plug in as loaders by type: text ("TextAsset") is built in;
// the engine's sprites, templates, sounds and fonts register theirs when they
// exist (RegisterLoader<Sprite>("Sprite", ...)), and LoadSprite then works
// for them unchanged.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

class iResourceManager {
public:
    using Object = std::shared_ptr<const void>;
    using Loader = std::function<Object(const std::string& path)>;

    static constexpr const char* RES_FOLDER = "Resources";

    template <class T>
    static void RegisterLoader(std::string typeName, std::function<std::shared_ptr<const T>(const std::string&)> load) {
        RegisterLoader(std::type_index(typeid(T)), std::move(typeName),
                       [load = std::move(load)](const std::string& path) -> Object { return load(path); });
    }
    // Removes a loader and every cached object of its type (tests, hot reload).
    template <class T>
    static void UnregisterLoader() {
        UnregisterLoader(std::type_index(typeid(T)));
    }

    // The cached object for the path, else a load through the type's loader
    // whose result (also nothing) is cached.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Load(std::type_index(typeid(T)), path, true));
    }
    // A load that bypasses the cache (sprites found by the "Images/" fallback).
    template <class T>
    static std::shared_ptr<const T> LoadUncached(std::string_view path) {
        return std::static_pointer_cast<const T>(Load(std::type_index(typeid(T)), path, false));
    }
    // As Load, with the type named by its registered name.
    static Object LoadFromResource(std::string_view path, std::string_view resType);

    static std::shared_ptr<const std::string> LoadTextAsset(std::string_view path) {
        return Load<std::string>(path);
    }

    // Where a sprite name loads from: the sprite index's path (cached), or
    // "Images/" + name when the index lacks it (not cached). An empty name
    // logs "cant find sprite:" and has no path.
    struct SpriteSource {
        std::string path;
        bool cached = false;
    };
    static SpriteSource ResolveSprite(std::string_view spriteName);

    template <class TSprite>
    static std::shared_ptr<const TSprite> LoadSprite(std::string_view spriteName) {
        SpriteSource source = ResolveSprite(spriteName);
        if (source.path.empty()) return nullptr;
        return source.cached ? Load<TSprite>(source.path) : LoadUncached<TSprite>(source.path);
    }

    // Empties the cache.
    static void UnLoad();

private:
    static void RegisterLoader(std::type_index type, std::string typeName, Loader loader);
    static void UnregisterLoader(std::type_index type);
    static Object Load(std::type_index type, std::string_view path, bool useCache);
};
