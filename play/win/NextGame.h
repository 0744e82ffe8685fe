// The drawn special photos still to be won: while any is left, the win
// screen offers to go on to the next of them.
#pragma once

#include <vector>

#include "core/data/Photo.h"

struct Save;

namespace play {

// Drawn special photos not yet won (category SPECIAL, status Unknown), in list order.
std::vector<PhotoPtr> SpecialPhotosToWin(const Save& save);

}  // namespace play
