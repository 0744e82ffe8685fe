// Reach tables of the cached board, built in two sweeps per direction.
#include "play/model/BoardSnapshot.h"

namespace play {

// Caches which cells are empty and how far each one sees along its row and column. Loading sizes
// the tables here, fills occupancy, then builds the reaches; CanLink only reads them, so it
// answers for the last load.
void BoardSnapshot::Resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    const auto cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    occupied_.resize(cells);
    reach_.resize(cells);
}

// Each sweep runs so that the neighbour it copies from is already done. In a row empty, empty,
// tile, empty, left is 0 for column 2 but 3 for column 3, whose neighbour is a tile.
void BoardSnapshot::BuildReaches() {
    for (int x = 0; x < rows_; ++x) {
        for (int y = 0; y < cols_; ++y) {
            reach_[Index(x, y)].left = (y > 0 && Empty(x, y - 1)) ? reach_[Index(x, y - 1)].left : y;
            reach_[Index(x, y)].up = (x > 0 && Empty(x - 1, y)) ? reach_[Index(x - 1, y)].up : x;
        }
    }
    for (int x = rows_ - 1; x >= 0; --x) {
        for (int y = cols_ - 1; y >= 0; --y) {
            reach_[Index(x, y)].right =
                (y + 1 < cols_ && Empty(x, y + 1)) ? reach_[Index(x, y + 1)].right : y;
            reach_[Index(x, y)].down =
                (x + 1 < rows_ && Empty(x + 1, y)) ? reach_[Index(x + 1, y)].down : x;
        }
    }
}

bool BoardSnapshot::CanLink(Point a, Point b) const {
    if (!Contains(a) || !Contains(b)) return false;
    return LinkSearch::Find(a, b, *this).Found();
}

}  // namespace play
