// The board rules written out plainly, step by step, with fresh lists on every
// call: the reference the fast board model is checked and measured against.
// Keep it naive; its worth is in being obviously the rule.
#pragma once

#include <algorithm>
#include <vector>

#include "play/model/BoardCell.h"
#include "play/model/Line.h"
#include "play/model/LinkablePairFinder.h"
#include "play/model/Point.h"

namespace testsupport {

// Decides whether two cells can be joined by a path of at most two corners through empty cells,
// and returns that path with both ends included, or an empty list. A straight line is tried first,
// then one corner, then two, where a scan supplies the possible middle segments. The pair search
// and the finished check work on the same grid access helpers. There is no state: everything is
// static and works on the grid passed in, where x is the first index and y the second.
class DirectGameModel {
public:
    using Point = play::Point;
    using Line = play::Line;

    // The kinds of the two items are not compared here; the pair search does that first. The same
    // point given twice yields an empty path, because the line checks reject equal points.
    template <class Grid>
    static std::vector<Point> CheckLink(Point a, Point b, const Grid& grid) {
        if (a.x == b.x && CheckHorizon(a, b, grid)) return Join({{a}, CheckPathList(a, b, grid), {b}});
        if (a.y == b.y && CheckVertical(a, b, grid)) return Join({{a}, CheckPathList(a, b, grid), {b}});
        std::vector<Point> path = CheckOneCorner(a, b, grid);
        if (path.empty()) path = CheckTwoCorner(a, b, grid);
        return path;
    }

    // Walks y along the row of the first point, so both points must share x. The ends are left
    // out, so the items to be joined don't block their own line: y 2 and 5 test only 3 and 4, and
    // neighbours test nothing and pass.
    template <class Grid>
    static bool CheckHorizon(Point a, Point b, const Grid& grid) {
        if (a == b) return false;
        for (int y = std::min(a.y, b.y) + 1; y < std::max(a.y, b.y); ++y) {
            if (Has(grid, a.x, y)) return false;
        }
        return true;
    }

    template <class Grid>
    static bool CheckVertical(Point a, Point b, const Grid& grid) {
        if (a == b) return false;
        for (int x = std::min(a.x, b.x) + 1; x < std::max(a.x, b.x); ++x) {
            if (Has(grid, x, a.y)) return false;
        }
        return true;
    }

    // The cells between the ends come in walking order from the first point to the second, so y 5
    // to 2 gives 4, 3. Whether they are empty is left to the caller.
    template <class Grid>
    static std::vector<Point> CheckPathList(Point a, Point b, const Grid& grid) {
        std::vector<Point> list;
        if (a.x == b.x) {
            if (a.y < b.y) {
                for (int y = a.y + 1; y < b.y; ++y) list.push_back(Pos(grid, a.x, y));
            } else {
                for (int y = a.y - 1; y > b.y; --y) list.push_back(Pos(grid, a.x, y));
            }
        } else {
            if (a.x < b.x) {
                for (int x = a.x + 1; x < b.x; ++x) list.push_back(Pos(grid, x, a.y));
            } else {
                for (int x = a.x - 1; x > b.x; --x) list.push_back(Pos(grid, x, a.y));
            }
        }
        return list;
    }

    template <class Grid>
    static std::vector<Point> CheckOneCorner(Point a, Point b, const Grid& grid) {
        // When the two points share a row or a column, this corner and the next one each fall on
        // an end point. One of the line checks then gets equal points and fails, so a blocked
        // straight line moves on to two corners.
        const Point p(b.x, a.y);
        if (!Has(grid, p.x, p.y) && CheckHorizon(b, p, grid) && CheckVertical(a, p, grid)) {
            return Join({{a}, CheckPathList(a, p, grid), {p}, CheckPathList(p, b, grid), {b}});
        }
        const Point q(a.x, b.y);
        if (!Has(grid, q.x, q.y) && CheckHorizon(a, q, grid) && CheckVertical(b, q, grid)) {
            return Join({{a}, CheckPathList(a, q, grid), {q}, CheckPathList(q, b, grid), {b}});
        }
        return {};
    }

    template <class Grid>
    static std::vector<Point> CheckTwoCorner(Point a, Point b, const Grid& grid) {
        // The first clear candidate wins, so the path depends on the order of the scan and need
        // not be the shortest. Direction 0 is a middle segment along x, so its two outer legs run
        // along y; direction 1 is the reverse.
        for (const Line& l : Scan(a, b, grid)) {
            const bool clear = l.direct == 0 ? CheckHorizon(a, l.a, grid) && CheckHorizon(b, l.b, grid)
                                             : CheckVertical(a, l.a, grid) && CheckVertical(b, l.b, grid);
            if (clear) {
                return Join({{a}, CheckPathList(a, l.a, grid), {l.a}, CheckPathList(l.a, l.b, grid), {l.b},
                             CheckPathList(l.b, b, grid), {b}});
            }
        }
        return {};
    }

    template <class Grid>
    static std::vector<Line> Scan(Point a, Point b, const Grid& grid) {
        // The size is read from the first row, so the grid needs at least one. Candidates stay
        // inside the grid, so a path around the outermost items needs empty border cells there.
        const int rows = static_cast<int>(std::size(grid));
        const int cols = static_cast<int>(std::size(grid[0]));
        std::vector<Line> lines;
        const auto column = [&](int y) {
            const Point pa(a.x, y), pb(b.x, y);
            if (!Has(grid, pa.x, pa.y) && !Has(grid, pb.x, pb.y) && CheckVertical(pa, pb, grid)) {
                lines.push_back(Line(pa, pb, 0));
            }
        };
        const auto row = [&](int x) {
            const Point pa(x, a.y), pb(x, b.y);
            if (!Has(grid, pa.x, pa.y) && !Has(grid, pb.x, pb.y) && CheckHorizon(pa, pb, grid)) {
                lines.push_back(Line(pa, pb, 1));
            }
        };
        // The scan moves from the first point down to 0, then up to the far edge: from y 2 with
        // four columns it is 2, 1, 0, 2, 3. The repeated start can only add an equal line later,
        // which doesn't change the candidate chosen.
        for (int y = a.y; y >= 0; --y) column(y);
        for (int y = a.y; y < cols; ++y) column(y);
        for (int x = a.x; x >= 0; --x) row(x);
        for (int x = a.x; x < rows; ++x) row(x);
        return lines;
    }

    // A grid without cells counts as finished.
    template <class Grid>
    static bool IsFinish(const Grid& grid) {
        for (const auto& row : grid) {
            for (const auto& cell : row) {
                if (play::CellTraits<play::GridCell<Grid>>::HasItem(cell)) return false;
            }
        }
        return true;
    }

    // The game screen's scan written as its double loop: every cell A, every cell
    // B after it, row-major.
    template <class Grid, class TypeOf>
    static std::vector<play::LinkPair> LinkablePairs(const Grid& grid, TypeOf typeOf) {
        using Traits = play::CellTraits<play::GridCell<Grid>>;
        const int rows = static_cast<int>(std::size(grid));
        const int cols = static_cast<int>(std::size(grid[0]));
        std::vector<play::LinkPair> pairs;
        for (int i = 0; i < rows * cols; ++i) {
            // Starting after i gives each pair once and never pairs a cell with itself. With three
            // columns, index 5 is row 1, column 2.
            for (int j = i + 1; j < rows * cols; ++j) {
                const auto& ca = grid[i / cols][i % cols];
                const auto& cb = grid[j / cols][j % cols];
                // The type is read only once both cells are known to hold an item. The link check
                // uses the positions kept in the cells, while the result holds grid indices.
                if (Traits::HasItem(ca) && Traits::HasItem(cb) && typeOf(ca) == typeOf(cb) &&
                    !CheckLink(Traits::Pos(ca), Traits::Pos(cb), grid).empty()) {
                    pairs.push_back({{i / cols, i % cols}, {j / cols, j % cols}});
                }
            }
        }
        return pairs;
    }

private:
    // The indices are not checked, so callers must stay inside the grid.
    template <class Grid>
    static bool Has(const Grid& grid, int x, int y) {
        return play::CellTraits<play::GridCell<Grid>>::HasItem(grid[x][y]);
    }
    template <class Grid>
    static Point Pos(const Grid& grid, int x, int y) {
        return play::CellTraits<play::GridCell<Grid>>::Pos(grid[x][y]);
    }
    // Empty parts add nothing, so two neighbouring cells give a path of just their two points.
    static std::vector<Point> Join(std::initializer_list<std::vector<Point>> parts) {
        std::vector<Point> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    }
};

}  // namespace testsupport
