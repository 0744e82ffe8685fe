// Resizing a region of an RGBA picture into another picture: an area average
// along an axis that shrinks (every source pixel counts, so small tiles keep
// their detail without shimmer) and a linear blend along an axis that grows,
// both weighted by alpha so transparent pixels lend no colour to the edges.
// Each destination pixel is made from its own coordinates alone, so any part
// of a resized picture can be made on its own and equals that part of the
// whole: a picture drawn only where the screen changed needs no copy of all of it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Fills the whole of `to` with `region` of `from`. Both are 32-bit RGBA32
// surfaces; the region must lie inside `from`. False when either is unusable.
bool Resample(SDL_Surface* from, const SDL_Rect& region, SDL_Surface* to);

// The two filters of a resized picture: the fine one above, and a quick
// one that blends the two nearest source pixels along each axis in steps of
// 1/128, straight alpha, as SDL's linear stretch does (the same bytes).
enum class ResizeFilter { Quick, Fine };

// Makes parts of resized pictures, keeping the tables of the few sizes it made last.
class Resampler {
public:
    // Four channels at once; the compiler keeps one in a vector register.
    using Pixel = float __attribute__((vector_size(16)));

    // The pixels `part` (within 0,0 .. w,h) of `region` of `from` (RGBA32, the
    // region inside it) resized to w x h, written to `out` (four bytes a
    // pixel, rows `pitch` bytes apart; its first pixel is the part's corner).
    // False when the picture or the sizes are unusable.
    bool Make(const SDL_Surface* from, const SDL_Rect& region, int w, int h, const SDL_Rect& part, std::uint8_t* out,
              int pitch, ResizeFilter filter = ResizeFilter::Fine);

    // Which source pixels each destination pixel along one axis is made of.
    struct Axis {
        int from = 0, to = 0;
        std::vector<int> first;     // per destination pixel: index into taps
        std::vector<int> count;     // per destination pixel: number of taps
        std::vector<int> index;     // source pixel, relative to the region
        std::vector<float> weight;  // its share; a pixel's shares sum to one
    };

    // The quick filter's taps along one axis: per destination pixel the two
    // source pixels (the same one at the edges) and the second's weight in 128ths.
    struct QuickAxis {
        int from = 0, to = 0;
        std::vector<int> first, second, weight;
        std::vector<std::int16_t> lanes;  // per destination pixel 256 * weight four times, and one pixel more of 0
    };

private:
    const Axis& AxisOf(int from, int to);
    const QuickAxis& QuickAxisOf(int from, int to);
    void MakeQuick(const SDL_Surface* from, const SDL_Rect& region, int w, int h, const SDL_Rect& part,
                   std::uint8_t* out, int pitch);

    static constexpr size_t kAxes = 8;
    std::vector<Axis> axes_;  // most recently made last
    std::vector<QuickAxis> quickAxes_;
    std::vector<std::uint16_t> blend_;  // one row of the quick filter's vertical blends
    std::vector<Pixel> sum_;  // one row of premultiplied source sums
};

}  // namespace engine
