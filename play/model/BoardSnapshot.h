// The board's emptiness read once, with the walkable reach of every cell along
// its row and column. Every later link query answers from these tables in
// constant time per candidate, so scanning all pairs after a match stays cheap.
// Load again whenever a tile is added, removed or moved; the storage is kept
// between loads, so a board of the same size allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "play/model/BoardCell.h"
#include "play/model/LinkSearch.h"
#include "play/model/Point.h"

namespace play {

class BoardSnapshot {
public:
    template <BoardGrid Grid>
    void Load(const Grid& grid) {
        Resize(GridRows(grid), GridCols(grid));
        for (int x = 0; x < rows_; ++x) {
            for (int y = 0; y < cols_; ++y) occupied_[Index(x, y)] = CellHasItem(grid, x, y) ? 1 : 0;
        }
        BuildReaches();
    }

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    bool Contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < rows_ && p.y < cols_; }

    // Whether the tiles at a and b can be joined; false for a point off the board.
    bool CanLink(Point a, Point b) const;

    // The link search's view.
    bool Empty(int x, int y) const { return occupied_[Index(x, y)] == 0; }
    ReachSpan RowReach(int x, int y) const {
        const Reach& r = reach_[Index(x, y)];
        return {r.left, r.right};
    }
    ReachSpan ColReach(int x, int y) const {
        const Reach& r = reach_[Index(x, y)];
        return {r.up, r.down};
    }
    bool RowClear(int x, int y1, int y2) const {
        const int lo = y1 < y2 ? y1 : y2;
        const int hi = y1 < y2 ? y2 : y1;
        return hi - lo <= 1 || reach_[Index(x, lo)].right >= hi - 1;
    }
    bool ColClear(int y, int x1, int x2) const {
        const int lo = x1 < x2 ? x1 : x2;
        const int hi = x1 < x2 ? x2 : x1;
        return hi - lo <= 1 || reach_[Index(lo, y)].down >= hi - 1;
    }

private:
    // The farthest column (left, right) and row (up, down) reached from a cell
    // through empty cells only.
    struct Reach {
        int left;
        int right;
        int up;
        int down;
    };

    int Index(int x, int y) const { return x * cols_ + y; }
    void Resize(int rows, int cols);
    void BuildReaches();

    int rows_ = 0;
    int cols_ = 0;
    std::vector<std::uint8_t> occupied_;
    std::vector<Reach> reach_;
};

}  // namespace play
