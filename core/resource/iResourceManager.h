// The one loader of packed resources: every object is cached by its type and
// path for the whole run, misses included, so a missing path is tried once;
// kinds whose loader keeps a cache of its own (the engine's sprites, textures
// and sounds) are handed to it each time instead, so that what a closed screen
// held can go.
//
// Object kinds plug in as loaders by type: text ("TextAsset") is built in;
// the engine's sprites, templates, sounds and fonts register theirs when they
// exist (RegisterLoader<Sprite>("Sprite", ...)), and LoadSprite then works
// for them unchanged.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/runtime/RoutineHandle.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Node;
class RawImage;
struct Sprite;
class Texture;
class AudioClip;
}  // namespace engine

struct Material;
struct VideoClip;
struct Font;

class iResourceManager {
public:
    using Object = std::shared_ptr<const void>;
    using Loader = std::function<Object(const std::string& path)>;

    static constexpr const char* RES_FOLDER = "Resources";

    // `ownCache`: the loader caches by itself, so its results are not kept here.
    template <class T>
    static void RegisterLoader(std::string typeName, std::function<std::shared_ptr<const T>(const std::string&)> load,
                               bool ownCache = false) {
        RegisterLoader(std::type_index(typeid(T)), std::move(typeName),
                       [load = std::move(load)](const std::string& path) -> Object { return load(path); }, ownCache);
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
    // As Load, with the type named by its registered name; an unknown name
    // is logged ("Can not find type:") and loads nothing.
    static Object LoadFromResource(std::string_view path, std::string_view resType);
    // The type registered under the name, if any.
    static std::optional<std::type_index> GetAssemblyType(std::string_view resType);
    // The cached object for the path, else a load as the named type.
    static Object LoadAssets(std::string_view path, std::string_view typeName) {
        return LoadFromResource(path, typeName);
    }

    static std::shared_ptr<const std::string> LoadTextAsset(std::string_view path) {
        return Load<std::string>(path);
    }
    // Typed loads of the engine's kinds, cached like every Load.
    static std::shared_ptr<const engine::Texture> LoadTexture(std::string_view path);
    static std::shared_ptr<const engine::AudioClip> LoadAudioClip(std::string_view path);
    static std::shared_ptr<const Material> LoadMaterial(std::string_view path);
    static std::shared_ptr<const VideoClip> LoadVideoClip(std::string_view path);
    static std::shared_ptr<const Font> LoadFont(std::string_view path);
    // A template as a detached prototype; instantiate it to use it.
    static std::shared_ptr<const engine::Node> LoadPrefab(std::string_view path);

    // A picture file on disk (the data folder's downloads and saves): decoded
    // once, cached by its path, and shown in the view. Nothing happens for a
    // view that is gone; a file that cannot be decoded is logged and not cached.
    static void LoadAndSetImage(const std::filesystem::path& path, engine::Handle<engine::Image> image);
    static void LoadAndSetImage(const std::filesystem::path& path, engine::Handle<engine::RawImage> rawImage);
    // As LoadAndSetImage, at once when the path is cached (an empty handle is
    // answered), else as a task whose handle is answered.
    static engine::RoutineHandle SetSpriteFromPersistFolder(const std::filesystem::path& path,
                                                            engine::Handle<engine::Image> image);
    static engine::RoutineHandle SetSpriteFromPersistFolder(const std::filesystem::path& path,
                                                            engine::Handle<engine::RawImage> rawImage);
    static bool IsPersistImageCached(const std::filesystem::path& path);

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
    static void ClearPersistImages();
    static void RegisterLoader(std::type_index type, std::string typeName, Loader loader, bool ownCache);
    static void UnregisterLoader(std::type_index type);
    static Object Load(std::type_index type, std::string_view path, bool useCache);
};
