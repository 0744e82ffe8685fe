// The dealing rules of a level, free of views: the biased shuffle the game has
// always used, a new deal of tile types, the check a stored board must pass
// before it is resumed, and the last-resort fix that makes a board playable.
#pragma once
#include <functional>
#include <vector>

#include "engine/base/Random.h"

namespace play {

class Dealer {
public:
    static constexpr int TYPE_EMPTY = -1;
    static constexpr int TYPE_ROCKET = 99;
    static constexpr int TYPE_BLACK_HOLE = 100;

    // For i = 1 .. n-1 swaps entries i-1 and r, r drawn from [i, n-1) (n-1 on the
    // last step). Kept as it is: it decides every board a seed deals.
    static void RandomSort1(std::vector<int>& list, engine::RandomStream& random);
    static void Swap(std::vector<int>& list, int i, int j);

    // The types of a new deal of row x col inner cells: the special pair first
    // (rocket or black hole, taking one pair's place), then types cycling
    // 1 .. typeSize in pairs, shuffled with RandomSort1.
    static std::vector<int> ModType(int row, int col, int typeSize, bool haveRocket, bool haveBlackHole,
                                    engine::RandomStream& random);

    // A stored board may be resumed on a (row + 2) x (col + 2) grid when it has
    // exactly that many cells, its border ring holds no tile, and every type,
    // folded as the tile set shows it, occurs an even number of times (so the
    // board can still be emptied).
    static bool IsResumable(const std::vector<int>& cells, int row, int col, const std::function<int(int)>& fold);

    // The first two tiles in row-major order can always be joined (the cells
    // before them are empty, so both reach the top border). Gives them equal
    // types by exchanging the second tile's type with a tile of the first
    // tile's type; `types` lists the tiles' types in row-major order, folded.
    // False when no other tile shares the first tile's type.
    static bool PairFirstTwo(std::vector<int>& types);

    // Another dealer, kept beside ModType: a pair of one random type in
    // [1, typeSize] per two inner cells (an odd count rounds up), shuffled with
    // RandomSort1. No special pair and no even spread over the types. A
    // typeSize below 1 is logged and deals type 1 only; an empty board deals nothing.
    static std::vector<int> RandomType(int row, int col, int typeSize, engine::RandomStream& random);
};

}  // namespace play
