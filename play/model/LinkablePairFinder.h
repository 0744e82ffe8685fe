// Every pair of equal tiles that can be joined right now, for the game screen to
// run after each match (to hint, and to re-deal a board left without a move).
//
// The list is the one a double loop over the grid gives: for each tile A in
// row-major order, each later tile B of the same type, kept when
// GameModel::CheckLink(A.pos, B.pos, grid) finds a path. Here the board is read
// once and only tiles of equal type are paired, and the finder keeps its storage
// between calls, so a scan of a board of unchanged size allocates nothing.
#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

#include "play/model/BoardCell.h"
#include "play/model/BoardSnapshot.h"
#include "play/model/Point.h"

namespace play {

// Grid coordinates (row, column) of two cells; `first` comes first in row-major order.
struct LinkPair {
    Point first;
    Point second;

    friend bool operator==(const LinkPair&, const LinkPair&) = default;
};

class LinkablePairFinder {
public:
    // typeOf(cell) gives a tile's type as an int; only tiles of equal type pair up.
    template <BoardGrid Grid, class TypeOf>
        requires std::invocable<TypeOf&, const GridCell<Grid>&>
    void Find(const Grid& grid, TypeOf&& typeOf, std::vector<LinkPair>& pairs) {
        snapshot_.Load(grid);
        tiles_.clear();
        for (int x = 0; x < snapshot_.Rows(); ++x) {
            for (int y = 0; y < snapshot_.Cols(); ++y) {
                if (snapshot_.Empty(x, y)) continue;
                const auto& cell = grid[x][y];
                tiles_.push_back({{x, y}, CellTraits<GridCell<Grid>>::Pos(cell), static_cast<int>(typeOf(cell)), -1});
            }
        }
        PairCollectedTiles(pairs);
    }

    template <BoardGrid Grid, class TypeOf>
        requires std::invocable<TypeOf&, const GridCell<Grid>&>
    std::vector<LinkPair> Find(const Grid& grid, TypeOf&& typeOf) {
        std::vector<LinkPair> pairs;
        Find(grid, typeOf, pairs);
        return pairs;
    }

    // The board as the last Find read it.
    const BoardSnapshot& Snapshot() const { return snapshot_; }

private:
    struct Tile {
        Point cell;
        Point pos;
        int type;
        int next;  // index of the next tile of the same type, -1 for none
    };
    struct TypeSlot {
        int type;
        int last;
        bool used;
    };

    void PairCollectedTiles(std::vector<LinkPair>& pairs);

    BoardSnapshot snapshot_;
    std::vector<Tile> tiles_;
    std::vector<TypeSlot> slots_;
};

}  // namespace play
