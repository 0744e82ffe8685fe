#include "engine/render/Sprites.h"

#include <map>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<Sprite> Sprites::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    if (auto file = Resources::Resolve(path, {".png", ".jpg", ".jpeg"})) {
        sprite = Sprite::Whole(Texture::FromFile(*file));
        if (sprite) sprite->name = std::string(path.substr(path.find_last_of('/') + 1));
    } else {
        LogWarning("Sprite not found: " + std::string(path));
    }
    cache.emplace(std::string(path), sprite);
    return sprite;
}

bool Sprites::IsCached(std::string_view path) { return Cache().find(path) != Cache().end(); }

void Sprites::ClearCache() { Cache().clear(); }

}  // namespace engine
