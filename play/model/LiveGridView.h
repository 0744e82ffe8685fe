// The link search's view of a grid read in place: every answer walks the cells.
// Costs nothing to set up, so a single query on a live board needs no cache.
#pragma once

#include <algorithm>

#include "play/model/BoardCell.h"
#include "play/model/LinkSearch.h"

namespace play {

template <BoardGrid Grid>
class LiveGridView {
public:
    explicit LiveGridView(const Grid& grid) : grid_(grid) {}

    bool Empty(int x, int y) const { return !CellHasItem(grid_, x, y); }

    ReachSpan RowReach(int x, int y) const {
        ReachSpan span{y, y};
        const int cols = GridCols(grid_);
        while (span.lo > 0 && Empty(x, span.lo - 1)) --span.lo;
        while (span.hi + 1 < cols && Empty(x, span.hi + 1)) ++span.hi;
        return span;
    }

    ReachSpan ColReach(int x, int y) const {
        ReachSpan span{x, x};
        const int rows = GridRows(grid_);
        while (span.lo > 0 && Empty(span.lo - 1, y)) --span.lo;
        while (span.hi + 1 < rows && Empty(span.hi + 1, y)) ++span.hi;
        return span;
    }

    // Every cell strictly between columns y1 and y2 on row x is empty.
    bool RowClear(int x, int y1, int y2) const {
        const int hi = std::max(y1, y2);
        for (int y = std::min(y1, y2) + 1; y < hi; ++y) {
            if (!Empty(x, y)) return false;
        }
        return true;
    }

    // Every cell strictly between rows x1 and x2 on column y is empty.
    bool ColClear(int y, int x1, int x2) const {
        const int hi = std::max(x1, x2);
        for (int x = std::min(x1, x2) + 1; x < hi; ++x) {
            if (!Empty(x, y)) return false;
        }
        return true;
    }

private:
    const Grid& grid_;
};

}  // namespace play
