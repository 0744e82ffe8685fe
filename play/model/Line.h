// A candidate middle leg of a two-turn link path. direct 0: the leg runs down a
// column (a.y == b.y) and the outer legs run along rows; direct 1: the leg runs
// along a row (a.x == b.x) and the outer legs run down columns.
#pragma once

#include "play/model/Point.h"

namespace play {

struct Line {
    Point a;
    Point b;
    int direct = 0;

    constexpr Line() = default;
    constexpr Line(Point a_, Point b_, int direct_) : a(a_), b(b_), direct(direct_) {}

    friend constexpr bool operator==(const Line&, const Line&) = default;
};

}  // namespace play
