// Resized copies of texture regions for the software target. Blending a
// scaled copy pixel by pixel is the slowest way to draw; a region resampled
// once at the size it is drawn at is then copied pixel for pixel. A size seen for the first time gets a quick
// linear copy (a size in a tween changes every frame and would never be seen
// again); drawn again at that size in a later frame, the copy is remade
// with the finer filter (within one frame a copy stays as it is, so a
// picture drawn in pieces looks the same in each). Copies are kept least-recently-used first out under a memory cap,
// dropped with the texture they came from, and dropped when no frame has
// used them for a while (the screen that showed them is gone). A region
// drawn at a new size keeps the pixels of only the sizes drawn in the same
// frame: a tween holds one copy per picture, not one for every size it
// passed through. The others keep their place (under the cap, in the order
// of use, and as made in an earlier frame), so a size drawn again comes back
// as the finer copy it would have been and every frame draws as if nothing
// had been let go. Freed pixels go back to the system once enough have gathered.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/base/FreedMemory.h"
#include "engine/render/Texture.h"

namespace engine {

// One resized copy: RGBA32 pixels, and whether all of them are opaque.
struct ScaledCopy {
    SDL_Surface* pixels = nullptr;
    bool opaque = false;
};

class ScaledCopyCache {
public:
    static constexpr size_t kDefaultCapacity = size_t{64} << 20;
    // Frames (calls of DropExpired) a copy is kept unused: a second at 60 frames a second, so the
    // copies of a pop-up or panel just closed do not linger under the next screen.
    static constexpr std::uint64_t kIdleFrames = 60;

    explicit ScaledCopyCache(size_t capacityBytes = kDefaultCapacity);
    ~ScaledCopyCache();
    ScaledCopyCache(const ScaledCopyCache&) = delete;
    ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;

    // `region` of `texture` resampled to w x h, made on first use. Null when it
    // cannot be kept (a region outside the texture, a copy too large for the
    // cap): the caller then draws the generic way.
    const ScaledCopy* Get(Texture& texture, const SDL_Rect& region, int w, int h);
    // Whether a copy of `region` at w x h is kept; if so it counts as used this
    // frame, but is not refined (the draw that uses it next finds it as it is).
    bool Has(const Texture& texture, const SDL_Rect& region, int w, int h);
    // Whether the next Get this frame finds a copy at its finest (refined, or
    // made in an earlier frame and so refined then); like Has, it counts as a use.
    bool DrawsFine(const Texture& texture, const SDL_Rect& region, int w, int h);
    // Once a frame: frees the copies of textures that no longer exist, those
    // long unused, and those of a region given a new size in the frame just
    // ended that this frame did not draw.
    void DropExpired();
    void Clear();

    // The pixels held, and the copies kept (with or without their pixels).
    size_t Bytes() const { return bytes_; }
    size_t Count() const { return entries_.size(); }
    size_t Capacity() const { return capacity_; }
    // Lookups that had to make a new copy.
    size_t Misses() const { return misses_; }

private:
    struct Key {
        const Texture* texture;
        int x, y, w, h, dw, dh;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        // Tells a live texture from a new one that took a freed one's address.
        std::weak_ptr<const Texture> owner;
        ScaledCopy copy;  // pixels null once let go
        size_t bytes;
        bool fine;
        std::uint64_t lastUse;
        std::uint64_t made;  // the frame the copy was made in
    };
    using List = std::list<Entry>;

    void Erase(List::iterator it);
    // Frees the entry's pixels; the entry stays.
    void Release(Entry& entry);
    // Fills `copy` with `region` of `texture`: the fine filter, or SDL's quick linear one.
    static bool Fill(ScaledCopy& copy, Texture& texture, const SDL_Rect& region, bool fine);
    bool Live(const Entry& entry, const Texture& texture) const;

    size_t capacity_;
    size_t bytes_ = 0;      // pixels held
    size_t accounted_ = 0;  // the copies' sizes, held or not: what the cap counts
    FreedMemoryGatherer freed_{size_t{16} << 20};
    size_t misses_ = 0;
    std::uint64_t frame_ = 0;
    List entries_;  // most recently used first
    std::unordered_map<Key, List::iterator, KeyHash> index_;
};

}  // namespace engine
