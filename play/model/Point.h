// A cell coordinate in the bordered board grid: x is the row (0 is the top
// border row), y the column (0 is the left border column).
#pragma once

namespace play {

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int x_, int y_) : x(x_), y(y_) {}

    friend constexpr bool operator==(const Point&, const Point&) = default;
};

}  // namespace play
