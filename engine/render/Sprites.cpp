/*
 * Serves sprites by resource path from one map shared by the whole process. Small sprites stay in
 * it until ClearCache; large ones are only watched, so they are loaded again once their last user
 * lets go. A path that failed is remembered and gives null without another search.
 */
#include "engine/render/Sprites.h"

#include <map>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/SpriteWarmup.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

// A kept sprite, or a large one while in use; a miss holds neither.
struct Entry {
    std::shared_ptr<Sprite> kept;
    std::weak_ptr<Sprite> large;
    bool missing = false;
};

// std::less<> lets find take a string_view without building a string.
std::map<std::string, Entry, std::less<>>& Cache() {
    static std::map<std::string, Entry, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<Sprite> Sprites::Load(std::string_view path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    // What the warm-up holds goes to its first taker.
    std::shared_ptr<Sprite> sprite = SpriteWarmup::Waiting() > 0 ? SpriteWarmup::Take(path) : nullptr;
    if (it != cache.end()) {
        // For a miss kept is null, so this one return answers both cases.
        if (it->second.missing || it->second.kept) return it->second.kept;
        if (auto alive = it->second.large.lock()) return alive;
    }
    Entry entry;
    // Unless it was decoded ahead.
    if (!sprite) {
        if (auto file = Resources::Resolve(path, {".png", ".jpg", ".jpeg"})) {
            sprite = Sprite::Whole(Texture::FromFile(*file));
            if (sprite) sprite->name = std::string(path.substr(path.find_last_of('/') + 1));
        } else {
            LogWarning("Sprite not found: " + std::string(path));
        }
    }
    if (!sprite) {
        entry.missing = true;
    } else if (static_cast<long>(sprite->w) * sprite->h >= kLargePixels) {
        entry.large = sprite;
    } else {
        entry.kept = sprite;
    }
    // An entry found earlier gets here only when its large sprite had expired.
    if (it != cache.end()) {
        it->second = entry;
    } else {
        cache.emplace(std::string(path), entry);
    }
    return sprite;
}

// A remembered miss counts as cached too, so true does not promise that Load gives a sprite.
bool Sprites::IsCached(std::string_view path) {
    auto it = Cache().find(path);
    return it != Cache().end() && (it->second.missing || it->second.kept || !it->second.large.expired());
}

void Sprites::ClearCache() {
    Cache().clear();
    SpriteWarmup::Clear();
}

}  // namespace engine
