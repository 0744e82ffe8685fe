// The rules of the tile-connect board: whether two cells join by a path of at
// most three straight legs through empty cells, the cells that path passes, and
// whether the board is empty. Stateless; every operation takes the grid last.
// Also the result codes the end-of-level pop-ups hand back to the game screen.
//
// Which of several paths comes back is part of the game (it is drawn, and each
// listed cell scores), so the search keeps one fixed order; see LinkSearch.h.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "play/model/BoardCell.h"
#include "play/model/Line.h"
#include "play/model/LinkSearch.h"
#include "play/model/LiveGridView.h"
#include "play/model/Point.h"

namespace play {

class GameModel {
public:
    static constexpr std::string_view BACK_GAME_CONTIUE = "contiue";
    static constexpr std::string_view BACK_GAME_CLOSE = "close";
    static constexpr std::string_view BACK_GAME_RESTART = "restart";
    static constexpr std::string_view BACK_GAME_ADDTIME = "addTime";
    static constexpr std::string_view BACK_GAME_FAIL = "fail";

    // The path between the tiles at a and b (both tiles, every cell walked and the
    // corners, in order), or an empty list. Tile types are the caller's to compare.
    template <BoardGrid Grid>
    static std::vector<Point> CheckLink(Point a, Point b, const Grid& grid) {
        std::vector<Point> path;
        CheckLink(a, b, path, grid);
        return path;
    }

    // The same into a buffer the caller keeps, so repeated calls allocate nothing
    // once it has grown. Answers whether a path was found.
    template <BoardGrid Grid>
    static bool CheckLink(Point a, Point b, std::vector<Point>& path, const Grid& grid) {
        path.clear();
        if (!OnBoard(a, b, grid)) return false;
        const LinkRoute route = LinkSearch::Find(a, b, LiveGridView<Grid>(grid));
        if (!route.Found()) return false;
        LinkSearch::AppendPath(a, b, route, grid, path);
        return true;
    }

    // Row a.x is empty strictly between columns a.y and b.y; false for one cell.
    template <BoardGrid Grid>
    static bool CheckHorizon(Point a, Point b, const Grid& grid) {
        if (a == b || !OnGrid(grid, a) || b.y < 0 || b.y >= GridCols(grid)) return false;
        return LiveGridView<Grid>(grid).RowClear(a.x, a.y, b.y);
    }

    // Column a.y is empty strictly between rows a.x and b.x; false for one cell.
    template <BoardGrid Grid>
    static bool CheckVertical(Point a, Point b, const Grid& grid) {
        if (a == b || !OnGrid(grid, a) || b.x < 0 || b.x >= GridRows(grid)) return false;
        return LiveGridView<Grid>(grid).ColClear(a.y, a.x, b.x);
    }

    // The `pos` of each cell strictly between a and b, from a on: along row a.x when
    // the rows are equal, otherwise down column a.y.
    template <BoardGrid Grid>
    static std::vector<Point> CheckPathList(Point a, Point b, const Grid& grid) {
        std::vector<Point> list;
        const bool alongRow = a.x == b.x;
        const bool inside = OnGrid(grid, a) && (alongRow ? b.y >= 0 && b.y < GridCols(grid)
                                                         : b.x >= 0 && b.x < GridRows(grid));
        if (inside) LinkSearch::AppendBetween(a, b, grid, list);
        return list;
    }

    // A path with exactly one turn, or an empty list.
    template <BoardGrid Grid>
    static std::vector<Point> CheckOneCorner(Point a, Point b, const Grid& grid) {
        std::vector<Point> path;
        if (OnBoard(a, b, grid)) {
            const LinkRoute route = LinkSearch::OneCorner(a, b, LiveGridView<Grid>(grid));
            if (route.Found()) LinkSearch::AppendPath(a, b, route, grid, path);
        }
        return path;
    }

    // A path with two turns, or an empty list: the first candidate of Scan whose
    // outer legs are clear.
    template <BoardGrid Grid>
    static std::vector<Point> CheckTwoCorner(Point a, Point b, const Grid& grid) {
        std::vector<Point> path;
        if (OnBoard(a, b, grid)) {
            const LinkRoute route = LinkSearch::TwoCorner(a, b, LiveGridView<Grid>(grid));
            if (route.Found()) LinkSearch::AppendPath(a, b, route, grid, path);
        }
        return path;
    }

    // Every candidate middle leg of a two-turn path, in search order: columns from
    // a.y leftwards, then from a.y rightwards; then rows from a.x upwards, then
    // downwards. The outer legs are not checked here.
    template <BoardGrid Grid>
    static std::vector<Line> Scan(Point a, Point b, const Grid& grid) {
        std::vector<Line> lines;
        if (!OnBoard(a, b, grid)) return lines;
        const LiveGridView<Grid> view(grid);
        const auto column = [&](int y) {
            if (view.Empty(a.x, y) && view.Empty(b.x, y) && a.x != b.x && view.ColClear(y, a.x, b.x)) {
                lines.emplace_back(Point(a.x, y), Point(b.x, y), 0);
            }
        };
        const auto row = [&](int x) {
            if (view.Empty(x, a.y) && view.Empty(x, b.y) && a.y != b.y && view.RowClear(x, a.y, b.y)) {
                lines.emplace_back(Point(x, a.y), Point(x, b.y), 1);
            }
        };
        for (int y = a.y; y >= 0; --y) column(y);
        for (int y = a.y; y < GridCols(grid); ++y) column(y);
        for (int x = a.x; x >= 0; --x) row(x);
        for (int x = a.x; x < GridRows(grid); ++x) row(x);
        return lines;
    }

    // No cell of the grid, border ring included, holds a tile.
    template <BoardGrid Grid>
    static bool IsFinish(const Grid& grid) {
        for (int x = 0; x < GridRows(grid); ++x) {
            for (int y = 0; y < GridCols(grid); ++y) {
                if (CellHasItem(grid, x, y)) return false;
            }
        }
        return true;
    }

    // One log line per point: the row, a blank, the column.
    static void debugList(std::span<const Point> path);

private:
    template <BoardGrid Grid>
    static bool OnBoard(Point a, Point b, const Grid& grid) {
        if (OnGrid(grid, a) && OnGrid(grid, b)) return true;
        ReportOffBoard(a, b);
        return false;
    }
    static void ReportOffBoard(Point a, Point b);
};

}  // namespace play
