// Sizing the cached board's bit masks, and the link query over them.
#include "play/model/BoardSnapshot.h"

namespace play {

void BoardSnapshot::Resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    rowBits_.Reset(rows, cols);
    colBits_.Reset(cols, rows);
}

bool BoardSnapshot::CanLink(Point a, Point b) const {
    if (!Contains(a) || !Contains(b)) return false;
    return LinkSearch::Find(a, b, *this).Found();
}

}  // namespace play
