// The link search itself, written once over an occupancy view so that the live
// grid (LiveGridView) and the cached board (BoardSnapshot) walk the very same
// candidates in the very same order.
//
// The order decides which path is drawn and scored: a straight leg first, then
// the corner (b.x, a.y), then the corner (a.x, b.y), then two-turn routes with
// their middle leg on the columns left of a (nearest first), right of a
// (nearest first), then on the rows above a, below a. A view answers:
//   Empty(x, y), RowReach(x, y), ColReach(x, y), RowClear(x, y1, y2), ColClear(y, x1, x2).
#pragma once

#include <algorithm>
#include <vector>

#include "play/model/BoardCell.h"
#include "play/model/Point.h"

namespace play {

// The stretch of a row (or column) around a cell that can be walked from it: every
// cell from lo to hi, the cell itself aside, is empty.
struct ReachSpan {
    int lo = 0;
    int hi = 0;
};

// Where a found path turns. corners -1: no path; 0: a straight leg; 1: one turn at
// `first`; 2: two turns, at `first` then at `second`.
struct LinkRoute {
    int corners = -1;
    Point first;
    Point second;

    bool Found() const { return corners >= 0; }
};

class LinkSearch {
public:
    template <class View>
    static LinkRoute Straight(Point a, Point b, const View& view) {
        if (a == b) return {};
        if (a.x == b.x && view.RowClear(a.x, a.y, b.y)) return {0, {}, {}};
        if (a.y == b.y && view.ColClear(a.y, a.x, b.x)) return {0, {}, {}};
        return {};
    }

    template <class View>
    static LinkRoute OneCorner(Point a, Point b, const View& view) {
        const Point p(b.x, a.y);
        if (p != a && p != b && view.Empty(p.x, p.y) && view.RowClear(b.x, b.y, p.y) &&
            view.ColClear(a.y, a.x, p.x)) {
            return {1, p, {}};
        }
        const Point q(a.x, b.y);
        if (q != a && q != b && view.Empty(q.x, q.y) && view.RowClear(a.x, a.y, q.y) &&
            view.ColClear(b.y, b.x, q.x)) {
            return {1, q, {}};
        }
        return {};
    }

    // A column y qualifies when (a.x, y) and (b.x, y) are reachable along the rows of a
    // and b and the column is clear between them; a row x likewise. Past the end of
    // a's reach no later candidate on that side can qualify, so the walks stop there.
    template <class View>
    static LinkRoute TwoCorner(Point a, Point b, const View& view) {
        if (a.x != b.x) {
            const ReachSpan ar = view.RowReach(a.x, a.y);
            const ReachSpan br = view.RowReach(b.x, b.y);
            const int lo = std::max(ar.lo, br.lo);
            for (int y = std::min(a.y - 1, br.hi); y >= lo; --y) {
                if (y != b.y && view.ColClear(y, a.x, b.x)) return {2, {a.x, y}, {b.x, y}};
            }
            const int hi = std::min(ar.hi, br.hi);
            for (int y = std::max(a.y + 1, br.lo); y <= hi; ++y) {
                if (y != b.y && view.ColClear(y, a.x, b.x)) return {2, {a.x, y}, {b.x, y}};
            }
        }
        if (a.y != b.y) {
            const ReachSpan ac = view.ColReach(a.x, a.y);
            const ReachSpan bc = view.ColReach(b.x, b.y);
            const int lo = std::max(ac.lo, bc.lo);
            for (int x = std::min(a.x - 1, bc.hi); x >= lo; --x) {
                if (x != b.x && view.RowClear(x, a.y, b.y)) return {2, {x, a.y}, {x, b.y}};
            }
            const int hi = std::min(ac.hi, bc.hi);
            for (int x = std::max(a.x + 1, bc.lo); x <= hi; ++x) {
                if (x != b.x && view.RowClear(x, a.y, b.y)) return {2, {x, a.y}, {x, b.y}};
            }
        }
        return {};
    }

    template <class View>
    static LinkRoute Find(Point a, Point b, const View& view) {
        LinkRoute route = Straight(a, b, view);
        if (!route.Found()) route = OneCorner(a, b, view);
        if (!route.Found()) route = TwoCorner(a, b, view);
        return route;
    }

    // Appends the `pos` of every cell strictly between `from` and `to`, from `from`
    // on: along row from.x when the rows are equal, else down column from.y.
    template <BoardGrid Grid>
    static void AppendBetween(Point from, Point to, const Grid& grid, std::vector<Point>& out) {
        if (from == to) return;
        if (from.x == to.x) {
            const int step = to.y > from.y ? 1 : -1;
            for (int y = from.y + step; y != to.y; y += step) out.push_back(CellPos(grid, from.x, y));
        } else {
            const int step = to.x > from.x ? 1 : -1;
            for (int x = from.x + step; x != to.x; x += step) out.push_back(CellPos(grid, x, from.y));
        }
    }

    // The whole path of a found route: a, the cells walked, the corners, b.
    template <BoardGrid Grid>
    static void AppendPath(Point a, Point b, const LinkRoute& route, const Grid& grid,
                           std::vector<Point>& out) {
        Point at = a;
        out.push_back(a);
        const Point corners[2] = {route.first, route.second};
        for (int i = 0; i < route.corners; ++i) {
            AppendBetween(at, corners[i], grid, out);
            out.push_back(corners[i]);
            at = corners[i];
        }
        AppendBetween(at, b, grid, out);
        out.push_back(b);
    }
};

}  // namespace play
