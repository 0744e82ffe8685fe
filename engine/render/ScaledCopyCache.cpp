#include "engine/render/ScaledCopyCache.h"

#include <functional>
#include <string>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Resample.h"

namespace engine {

size_t ScaledCopyCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.dw, k.dh}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

ScaledCopyCache::ScaledCopyCache(size_t capacityBytes) : capacity_(capacityBytes) {}

ScaledCopyCache::~ScaledCopyCache() { Clear(); }

void ScaledCopyCache::Release(Entry& entry) {
    if (!entry.copy.pixels) return;
    SDL_FreeSurface(entry.copy.pixels);
    entry.copy.pixels = nullptr;
    bytes_ -= entry.bytes;
    freed_.Freed(entry.bytes);
}

void ScaledCopyCache::Erase(List::iterator it) {
    Release(*it);
    accounted_ -= it->bytes;
    index_.erase(it->key);
    entries_.erase(it);
}

void ScaledCopyCache::Clear() {
    while (!entries_.empty()) Erase(entries_.begin());
}

void ScaledCopyCache::DropExpired() {
    // A region given a new size this frame keeps the pixels of only the sizes this frame drew.
    std::unordered_set<Key, KeyHash> resized;
    for (const Entry& e : entries_) {
        if (e.made == frame_) resized.insert(Key{e.key.texture, e.key.x, e.key.y, e.key.w, e.key.h, 0, 0});
    }
    if (!resized.empty()) {
        for (Entry& e : entries_) {
            const Key& k = e.key;
            if (e.lastUse != frame_ && resized.count(Key{k.texture, k.x, k.y, k.w, k.h, 0, 0})) Release(e);
        }
    }
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->owner.expired() || frame_ - it->lastUse > kIdleFrames) Erase(it);
        it = next;
    }
}

bool ScaledCopyCache::Fill(ScaledCopy& copy, Texture& texture, const SDL_Rect& region, bool fine) {
    SDL_Rect from = region;
    const bool made = fine ? Resample(texture.Surface(), region, copy.pixels)
                           : SDL_SoftStretchLinear(texture.Surface(), &from, copy.pixels, nullptr) == 0;
    copy.opaque = made && pixels::IsOpaque(copy.pixels);
    return made;
}

bool ScaledCopyCache::Live(const Entry& entry, const Texture& texture) const {
    const std::weak_ptr<const Texture> owner = texture.weak_from_this();
    return !entry.owner.expired() && !entry.owner.owner_before(owner) && !owner.owner_before(entry.owner);
}

bool ScaledCopyCache::Has(const Texture& texture, const SDL_Rect& region, int w, int h) {
    auto found = index_.find(Key{&texture, region.x, region.y, region.w, region.h, w, h});
    if (found == index_.end() || !Live(*found->second, texture)) return false;
    found->second->lastUse = frame_;
    return true;
}

bool ScaledCopyCache::DrawsFine(const Texture& texture, const SDL_Rect& region, int w, int h) {
    auto found = index_.find(Key{&texture, region.x, region.y, region.w, region.h, w, h});
    if (found == index_.end() || !Live(*found->second, texture)) return false;
    found->second->lastUse = frame_;
    return found->second->fine || found->second->made < frame_;
}

const ScaledCopy* ScaledCopyCache::Get(Texture& texture, const SDL_Rect& region, int w, int h) {
    if (w <= 0 || h <= 0 || region.w <= 0 || region.h <= 0) return nullptr;
    if (region.x < 0 || region.y < 0 || region.x + region.w > texture.Width() ||
        region.y + region.h > texture.Height())
        return nullptr;
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    // One copy may take a quarter of the cap, so a few large ones still share it.
    if (bytes > capacity_ / 4) return nullptr;
    const Key key{&texture, region.x, region.y, region.w, region.h, w, h};
    if (auto found = index_.find(key); found != index_.end()) {
        auto it = found->second;
        if (Live(*it, texture)) {
            entries_.splice(entries_.begin(), entries_, it);
            it->lastUse = frame_;
            if (!it->copy.pixels) {
                // Its pixels were let go; made in an earlier frame, it comes back as the finer copy it would be now.
                it->copy.pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
                if (!it->copy.pixels || !Fill(it->copy, texture, region, true)) {
                    Erase(it);
                    return nullptr;
                }
                it->fine = true;
                bytes_ += it->bytes;
                return &it->copy;
            }
            if (!it->fine && it->made < frame_) it->fine = Fill(it->copy, texture, region, true);
            return &it->copy;
        }
        Erase(it);
    }
    ++misses_;
    ScaledCopy copy{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), false};
    if (!copy.pixels) {
        LogWarning("Cannot make a resized copy of " + texture.Name() + ": " + SDL_GetError());
        return nullptr;
    }
    bool fine = false;
    if (!Fill(copy, texture, region, false)) {
        fine = true;
        if (!Fill(copy, texture, region, true)) {
            SDL_FreeSurface(copy.pixels);
            return nullptr;
        }
    }
    while (!entries_.empty() && accounted_ + bytes > capacity_) Erase(std::prev(entries_.end()));
    entries_.push_front(Entry{key, texture.weak_from_this(), copy, bytes, fine, frame_, frame_});
    index_.emplace(key, entries_.begin());
    bytes_ += bytes;
    accounted_ += bytes;
    return &entries_.front().copy;
}

}  // namespace engine
