// Resizing a region of an RGBA picture into another picture: an area average
// along an axis that shrinks (every source pixel counts, so small tiles keep
// their detail without shimmer) and a linear blend along an axis that grows,
// both weighted by alpha so transparent pixels lend no colour to the edges.
#pragma once

#include <SDL.h>

namespace engine {

// Fills the whole of `to` with `region` of `from`. Both are 32-bit RGBA32
// surfaces; the region must lie inside `from`. False when either is unusable.
bool Resample(SDL_Surface* from, const SDL_Rect& region, SDL_Surface* to);

}  // namespace engine
