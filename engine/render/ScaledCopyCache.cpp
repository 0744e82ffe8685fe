#include "engine/render/ScaledCopyCache.h"

#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Resample.h"

namespace engine {

size_t ScaledCopyCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.dw, k.dh}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

ScaledCopyCache::ScaledCopyCache(SDL_Renderer* renderer, size_t capacityBytes)
    : renderer_(renderer), capacity_(capacityBytes) {}

ScaledCopyCache::~ScaledCopyCache() { Clear(); }

void ScaledCopyCache::Erase(List::iterator it) {
    SDL_DestroyTexture(it->copy);
    bytes_ -= it->bytes;
    index_.erase(it->key);
    entries_.erase(it);
}

void ScaledCopyCache::Clear() {
    while (!entries_.empty()) Erase(entries_.begin());
}

void ScaledCopyCache::DropExpired() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->owner.expired()) Erase(it);
        it = next;
    }
}

bool ScaledCopyCache::Fill(SDL_Texture* copy, Texture& texture, const SDL_Rect& region, bool fine) {
    int w = 0, h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(copy, nullptr, &pixels, &pitch) != 0) return false;
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    bool made = false;
    if (to) {
        SDL_Rect from = region;
        made = fine ? Resample(texture.Surface(), region, to)
                    : SDL_SoftStretchLinear(texture.Surface(), &from, to, nullptr) == 0;
    }
    SDL_FreeSurface(to);
    SDL_UnlockTexture(copy);
    return made;
}

SDL_Texture* ScaledCopyCache::Get(Texture& texture, const SDL_Rect& region, int w, int h) {
    if (w <= 0 || h <= 0 || region.w <= 0 || region.h <= 0) return nullptr;
    if (region.x < 0 || region.y < 0 || region.x + region.w > texture.Width() ||
        region.y + region.h > texture.Height())
        return nullptr;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    // One copy may take a quarter of the cap, so a few large ones still share it.
    if (bytes > capacity_ / 4) return nullptr;
    const Key key{&texture, region.x, region.y, region.w, region.h, w, h};
    const std::weak_ptr<const Texture> owner = texture.weak_from_this();
    if (auto found = index_.find(key); found != index_.end()) {
        auto it = found->second;
        if (!it->owner.expired() && !it->owner.owner_before(owner) && !owner.owner_before(it->owner)) {
            entries_.splice(entries_.begin(), entries_, it);
            if (!it->fine) it->fine = Fill(it->copy, texture, region, true);
            return it->copy;
        }
        Erase(it);
    }
    ++misses_;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!copy) {
        LogWarning("Cannot make a resized copy of " + texture.Name() + ": " + SDL_GetError());
        return nullptr;
    }
    bool fine = false;
    if (!Fill(copy, texture, region, false)) {
        fine = true;
        if (!Fill(copy, texture, region, true)) {
            SDL_DestroyTexture(copy);
            return nullptr;
        }
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    while (!entries_.empty() && bytes_ + bytes > capacity_) Erase(std::prev(entries_.end()));
    entries_.push_front(Entry{key, owner, copy, bytes, fine});
    index_.emplace(key, entries_.begin());
    bytes_ += bytes;
    return copy;
}

}  // namespace engine
