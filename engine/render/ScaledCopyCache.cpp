#include "engine/render/ScaledCopyCache.h"

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <unordered_set>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Rows a straight draw resamples before copying them: the buffer stays small whatever the picture.
constexpr int kStripRows = 16;

// Locked for the scope where SDL asks for it (a picture kept run-length coded).
class PixelsLock {
public:
    explicit PixelsLock(SDL_Surface* s) : s_(SDL_MUSTLOCK(s) ? s : nullptr) {
        if (s_ && SDL_LockSurface(s_) != 0) failed_ = true;
    }
    ~PixelsLock() {
        if (s_ && !failed_) SDL_UnlockSurface(s_);
    }
    PixelsLock(const PixelsLock&) = delete;
    PixelsLock& operator=(const PixelsLock&) = delete;
    bool Failed() const { return failed_; }

private:
    SDL_Surface* s_;
    bool failed_ = false;
};

// Whether no pixel of `region` (inside the RGBA32 surface) has an alpha above 0. Every filter
// weighs its source pixels by shares that are never negative, so such a region resized keeps
// alpha 0 everywhere, and a pixel of alpha 0 leaves what it is drawn over as it is.
bool ShowsNothing(SDL_Surface* surface, const SDL_Rect& region) {
    const PixelsLock lock(surface);
    if (lock.Failed()) return false;
    for (int y = region.y; y < region.y + region.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 static_cast<ptrdiff_t>(y) * surface->pitch);
        std::uint32_t any = 0;
        for (int x = region.x; x < region.x + region.w; ++x) any |= row[x];
        if ((any >> 24) != 0) return false;
    }
    return true;
}

}  // namespace

size_t ScaledCopyCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.dw, k.dh}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

ScaledCopyCache::ScaledCopyCache(size_t capacityBytes) : capacity_(capacityBytes) {}

ScaledCopyCache::~ScaledCopyCache() {
    Clear();
    if (strip_) SDL_FreeSurface(strip_);
}

void ScaledCopyCache::Release(Entry& entry) {
    ScaledCopy& copy = entry.copy;
    if (!copy.pixels) return;
    SDL_FreeSurface(copy.pixels);
    copy.pixels = nullptr;
    copy.buffer.reset();
    copy.ready.clear();
    bytes_ -= copy.filled;
    freed_.Freed(copy.filled);
    copy.filled = 0;
}

void ScaledCopyCache::Erase(List::iterator it) {
    Release(*it);
    accounted_ -= it->bytes;
    index_.erase(it->key);
    entries_.erase(it);
}

void ScaledCopyCache::Clear() {
    while (!entries_.empty()) Erase(entries_.begin());
    freed_.ReturnIfGathered();
}

void ScaledCopyCache::DropExpired() {
    // A region given a new size this frame keeps the copies of only the sizes this frame drew. (Not
    // any region drawn: a frame drawing a few cells again draws only some of the sizes on screen.)
    std::unordered_set<Key, KeyHash> resized;
    for (const Entry& e : entries_) {
        if (e.made == frame_) resized.insert(Key{e.key.texture, e.key.x, e.key.y, e.key.w, e.key.h, 0, 0});
    }
    if (!resized.empty()) {
        for (Entry& e : entries_) {
            const Key& k = e.key;
            if (e.copy.pixels && e.lastUse != frame_ && resized.count(Key{k.texture, k.x, k.y, k.w, k.h, 0, 0}))
                Release(e);
        }
    }
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->owner.expired() || frame_ - it->lastUse > kIdleFrames) Erase(it);
        it = next;
    }
    // Not while a frame draws: handing pages back takes a while.
    freed_.ReturnIfGathered();
}

bool ScaledCopyCache::Live(const Entry& entry, const Texture& texture) const {
    const std::weak_ptr<const Texture> owner = texture.weak_from_this();
    return !entry.owner.expired() && !entry.owner.owner_before(owner) && !owner.owner_before(entry.owner);
}

ScaledCopyCache::Entry* ScaledCopyCache::Find(const Texture& texture, const SDL_Rect& region, int w, int h) const {
    auto found = index_.find(Key{&texture, region.x, region.y, region.w, region.h, w, h});
    if (found == index_.end() || !Live(*found->second, texture)) return nullptr;
    return &*found->second;
}

void ScaledCopyCache::Touch(Entry& entry) {
    entry.lastUse = frame_;
}

bool ScaledCopyCache::Resizes(const Texture& texture, const SDL_Rect& region, int w, int h) const {
    if (w <= 0 || h <= 0 || region.w <= 0 || region.h <= 0) return false;
    if (region.x < 0 || region.y < 0 || region.x + region.w > texture.Width() ||
        region.y + region.h > texture.Height())
        return false;
    const SDL_Surface* surface = texture.Surface();
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    // One copy may take a quarter of the cap, so a few large ones still share it.
    return static_cast<size_t>(w) * static_cast<size_t>(h) * 4 <= capacity_ / 4;
}

bool ScaledCopyCache::Has(const Texture& texture, const SDL_Rect& region, int w, int h) {
    Entry* entry = Find(texture, region, w, h);
    if (!entry) return false;
    Touch(*entry);
    return true;
}

bool ScaledCopyCache::DrawsFine(const Texture& texture, const SDL_Rect& region, int w, int h) {
    Entry* entry = Find(texture, region, w, h);
    if (!entry) return false;
    Touch(*entry);
    return entry->fine || entry->made < frame_;
}

bool ScaledCopyCache::HoldsCopy(const Texture& texture, const SDL_Rect& region, int w, int h) const {
    const Entry* entry = Find(texture, region, w, h);
    return entry && entry->copy.pixels;
}

bool ScaledCopyCache::MakeCopy(Entry& entry, Texture& texture) {
    const Key& k = entry.key;
    ScaledCopy& copy = entry.copy;
    // Left unset: a band's pixels are written when it is made, and pages no band reached are never touched.
    copy.buffer.reset(new (std::nothrow) std::uint8_t[entry.bytes]);
    copy.pixels = copy.buffer ? SDL_CreateRGBSurfaceWithFormatFrom(copy.buffer.get(), k.dw, k.dh, 32, k.dw * 4,
                                                                   SDL_PIXELFORMAT_RGBA32)
                              : nullptr;
    if (!copy.pixels) {
        LogWarning("Cannot make a resized copy of " + texture.Name() + ": " + SDL_GetError());
        copy.buffer.reset();
        return false;
    }
    copy.opaque = texture.IsOpaque();
    copy.ready.assign(static_cast<size_t>((k.dh + kBandRows - 1) / kBandRows), false);
    copy.filled = 0;
    ++copiesMade_;
    return true;
}

bool ScaledCopyCache::Fill(ScaledCopy& copy, Texture& texture, const SDL_Rect& region, int top, int bottom) {
    const int w = copy.pixels->w, h = copy.pixels->h;
    for (int band = top / kBandRows; band * kBandRows < bottom; ++band) {
        if (copy.ready[band]) continue;
        const int y = band * kBandRows, rows = std::min(kBandRows, h - y);
        auto* out = static_cast<std::uint8_t*>(copy.pixels->pixels) + static_cast<ptrdiff_t>(y) * copy.pixels->pitch;
        if (!resampler_.Make(texture.Surface(), region, w, h, SDL_Rect{0, y, w, rows}, out, copy.pixels->pitch,
                             ResizeFilter::Fine))
            return false;
        copy.ready[band] = true;
        const size_t bytes = static_cast<size_t>(rows) * copy.pixels->pitch;
        copy.filled += bytes;
        bytes_ += bytes;
    }
    return true;
}

ScaledCopyCache::Source ScaledCopyCache::Get(Texture& texture, const SDL_Rect& region, int w, int h) {
    if (!Resizes(texture, region, w, h)) return {};
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    const Key key{&texture, region.x, region.y, region.w, region.h, w, h};
    if (auto found = index_.find(key); found != index_.end()) {
        auto it = found->second;
        if (Live(*it, texture)) {
            entries_.splice(entries_.begin(), entries_, it);
            Touch(*it);
            if (it->copy.pixels) return {&it->copy, ResizeFilter::Fine};
            // First seen this frame: quick, the same in every piece of the frame.
            if (!it->fine && it->made == frame_) return {nullptr, ResizeFilter::Quick, it->clear};
            it->fine = true;
            if (it->clear) return {nullptr, ResizeFilter::Fine, true};
            if (MakeCopy(*it, texture)) return {&it->copy, ResizeFilter::Fine};
            return {nullptr, ResizeFilter::Fine};
        }
        Erase(it);
    }
    ++misses_;
    while (!entries_.empty() && accounted_ + bytes > capacity_) Erase(std::prev(entries_.end()));
    // Counted under the cap even when clear, so the copies kept stay those kept before.
    const bool clear = !texture.IsOpaque() && ShowsNothing(texture.Surface(), region);
    entries_.push_front(Entry{key, texture.weak_from_this(), ScaledCopy{}, bytes, false, frame_, frame_, clear});
    index_.emplace(key, entries_.begin());
    accounted_ += bytes;
    return {nullptr, ResizeFilter::Quick, clear};
}

bool ScaledCopyCache::Draw(SDL_Surface* canvas, const SDL_Rect& to, Texture& texture, const SDL_Rect& region,
                           const SDL_Rect& dst, Rgba8 tint, const Source& from) {
    if (to.w <= 0 || to.h <= 0 || from.clear) return true;
    if (ScaledCopy* copy = from.copy) {
        const PixelsLock lock(texture.Surface());
        if (lock.Failed() || !Fill(*copy, texture, region, to.y - dst.y, to.y - dst.y + to.h)) return false;
        pixels::Copy(canvas, to, copy->pixels, SDL_Rect{to.x - dst.x, to.y - dst.y, to.w, to.h}, tint, copy->opaque);
        return true;
    }
    const ResizeFilter filter = from.filter;
    if (!strip_ || strip_->w < to.w) {
        if (strip_) SDL_FreeSurface(strip_);
        strip_ = SDL_CreateRGBSurfaceWithFormat(0, to.w, kStripRows, 32, SDL_PIXELFORMAT_RGBA32);
        if (!strip_) return false;
    }
    SDL_Surface* source = texture.Surface();
    const PixelsLock lock(source);
    if (lock.Failed()) return false;
    const bool opaque = texture.IsOpaque();
    for (int y = 0; y < to.h; y += kStripRows) {
        const int rows = std::min(kStripRows, to.h - y);
        const SDL_Rect part{to.x - dst.x, to.y - dst.y + y, to.w, rows};
        if (!resampler_.Make(source, region, dst.w, dst.h, part, static_cast<std::uint8_t*>(strip_->pixels),
                             strip_->pitch, filter))
            return false;
        pixels::Copy(canvas, SDL_Rect{to.x, to.y + y, to.w, rows}, strip_, SDL_Rect{0, 0, to.w, rows}, tint, opaque);
    }
    return true;
}

}  // namespace engine
