// Resized regions of textures for the software target. A size seen for the
// first time is drawn with a quick linear filter (a size in a tween changes
// every frame and would never be seen again); drawn again at that size in a
// later frame, it is drawn with the finer filter (within one frame it stays
// as it is, so a picture drawn in pieces looks the same in each). Both filters
// make each pixel from its own place alone, so a size seen for the first time
// is drawn straight from its texture, only where the frame draws, with no
// copy: a tween's sizes cost neither memory nor the pixels no cell of the
// frame shows. A size drawn again gets a fine copy, made band by band as
// frames draw it, then copied pixel for pixel. The sizes seen are kept
// least-recently-used first out under a memory cap (counted as if each had
// its whole copy), dropped with the texture they came from, and dropped when
// no frame has used them for a while (the screen that showed them is gone). A
// region drawn at a new size keeps the copies of only the sizes drawn in the
// same frame. A region with no pixel above alpha 0 (the clear middle of a
// frame) shows nothing at any size: it is neither resampled nor copied. Freed
// pixels go back to the system once enough have gathered, between frames.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/FreedMemory.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Resample.h"
#include "engine/render/Texture.h"

namespace engine {

// One resized copy, made band by band as frames draw them: RGBA32 pixels
// (only the ready bands hold any; the others are not even touched memory),
// and whether all of them are opaque.
struct ScaledCopy {
    SDL_Surface* pixels = nullptr;
    bool opaque = false;
    std::unique_ptr<std::uint8_t[]> buffer;
    std::vector<bool> ready;  // per band of kBandRows rows
    size_t filled = 0;        // bytes of the ready bands
};

class ScaledCopyCache {
public:
    static constexpr size_t kDefaultCapacity = size_t{64} << 20;
    // Frames (calls of DropExpired) a size is kept unused: a second at 60 frames a second, so the
    // copies of a pop-up or panel just closed do not linger under the next screen.
    static constexpr std::uint64_t kIdleFrames = 60;
    // Rows of a copy made at once.
    static constexpr int kBandRows = 16;

    explicit ScaledCopyCache(size_t capacityBytes = kDefaultCapacity);
    ~ScaledCopyCache();
    ScaledCopyCache(const ScaledCopyCache&) = delete;
    ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;

    // Whether `region` of `texture` can be drawn resized to w x h here: the
    // region lies inside the texture and a copy of that size would fit the
    // cap. If not, the caller draws the generic way.
    bool Resizes(const Texture& texture, const SDL_Rect& region, int w, int h) const;
    // Where the pixels of `region` at w x h come from this frame: a copy, or,
    // when `copy` is null, drawn straight by Draw with the filter given; or
    // nowhere, the region being clear. Counts as a use.
    struct Source {
        ScaledCopy* copy = nullptr;
        ResizeFilter filter = ResizeFilter::Quick;
        bool clear = false;
    };
    Source Get(Texture& texture, const SDL_Rect& region, int w, int h);
    // Draws the pixels `to` (on `canvas`, RGBA32) of `region` of `texture`
    // resized over `dst` as Get told (from the copy, whose bands it makes as
    // needed, or straight), tinted as pixels::Copy does; `to` lies inside dst.
    // False when the picture cannot be resampled.
    bool Draw(SDL_Surface* canvas, const SDL_Rect& to, Texture& texture, const SDL_Rect& region, const SDL_Rect& dst,
              Rgba8 tint, const Source& source);
    // Whether `region` at w x h was seen (with a copy or not); if so it counts as used this frame.
    bool Has(const Texture& texture, const SDL_Rect& region, int w, int h);
    // Whether the next Get this frame draws it with the finer filter (seen in
    // an earlier frame); like Has, it counts as a use.
    bool DrawsFine(const Texture& texture, const SDL_Rect& region, int w, int h);
    // Whether a copy of its pixels is held; not a use.
    bool HoldsCopy(const Texture& texture, const SDL_Rect& region, int w, int h) const;
    // Once a frame, between frames: forgets the sizes of textures that no
    // longer exist and those long unused, and frees the copies of a region's
    // other sizes where the frame just ended drew that region at a new size.
    void DropExpired();
    void Clear();

    // The pixels held, and the sizes seen (with or without a copy).
    size_t Bytes() const { return bytes_; }
    size_t Count() const { return entries_.size(); }
    size_t Capacity() const { return capacity_; }
    // Lookups of a size not seen before, and copies made.
    size_t Misses() const { return misses_; }
    size_t CopiesMade() const { return copiesMade_; }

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
        ScaledCopy copy;  // fine pixels, or null: drawn straight
        size_t bytes;     // of a copy, held or not
        bool fine;
        std::uint64_t lastUse;
        std::uint64_t made;       // the frame the size was first seen in
        bool clear;               // the region has no pixel above alpha 0
    };
    using List = std::list<Entry>;

    void Erase(List::iterator it);
    // Frees the entry's pixels; the entry stays.
    void Release(Entry& entry);
    // The entry of that region and size of a live texture, or null.
    Entry* Find(const Texture& texture, const SDL_Rect& region, int w, int h) const;
    // Marks the entry used this frame.
    void Touch(Entry& entry);
    // Gives the entry a fine copy, its bands still to make; false when it cannot be made.
    bool MakeCopy(Entry& entry, Texture& texture);
    // Makes the bands of the copy that rows [top, bottom) of it lie in.
    bool Fill(ScaledCopy& copy, Texture& texture, const SDL_Rect& region, int top, int bottom);
    bool Live(const Entry& entry, const Texture& texture) const;

    size_t capacity_;
    size_t bytes_ = 0;      // pixels held
    size_t accounted_ = 0;  // the sizes' copies, held or not: what the cap counts
    FreedMemoryGatherer freed_{size_t{16} << 20};
    size_t misses_ = 0;
    size_t copiesMade_ = 0;
    std::uint64_t frame_ = 0;
    List entries_;  // most recently used first
    std::unordered_map<Key, List::iterator, KeyHash> index_;
    Resampler resampler_;
    SDL_Surface* strip_ = nullptr;  // rows resampled at once for a straight draw
};

}  // namespace engine
