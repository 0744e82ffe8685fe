// What is played after a won level: the next drawn special photo while any
// is left, else the reward level of a multiple of 5 unless it was the level
// just completed, else the next normal level.
#pragma once

#include <functional>
#include <vector>

#include "core/data/Photo.h"

struct Save;

namespace play {

// Drawn special photos not yet won (category SPECIAL, status Unknown), in list order.
std::vector<PhotoPtr> SpecialPhotosToWin(const Save& save);

// Sets the saved record up for the next game after `wonLevel` and stores it.
// `nextLevelPhoto` gives the photo of the next normal level.
void ChooseNextGame(int wonLevel, const std::function<PhotoPtr()>& nextLevelPhoto);

}  // namespace play
