// What the board model reads of a grid and its cells, and nothing more: a cell
// is empty or holds a tile (`hasItem`), and knows its coordinate (`pos`).
//
// A grid is indexed grid[row][column] and reports its sizes through std::size
// (vector of vectors, arrays, spans). Its rows all have the length of row 0.
//
// A cell type with the members `hasItem` and `pos` works as it is, and so does a
// pointer to one (never null: every slot of the board holds a cell). Any other
// cell type, a weak handle to a tile view for instance, specialises CellTraits.
#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

#include "play/model/Point.h"

namespace play {

template <class Cell>
struct CellTraits {
    static bool HasItem(const Cell& cell) { return cell.hasItem; }
    static Point Pos(const Cell& cell) { return cell.pos; }
};

template <class Cell>
struct CellTraits<Cell*> {
    static bool HasItem(const Cell* cell) { return cell->hasItem; }
    static Point Pos(const Cell* cell) { return cell->pos; }
};

template <class Grid>
using GridCell = std::remove_cvref_t<decltype(std::declval<const Grid&>()[0][0])>;

template <class Grid>
concept BoardGrid = requires(const Grid& grid, const GridCell<Grid>& cell) {
    { std::size(grid) } -> std::convertible_to<std::size_t>;
    { std::size(grid[0]) } -> std::convertible_to<std::size_t>;
    { CellTraits<GridCell<Grid>>::HasItem(cell) } -> std::convertible_to<bool>;
    { CellTraits<GridCell<Grid>>::Pos(cell) } -> std::convertible_to<Point>;
};

template <BoardGrid Grid>
int GridRows(const Grid& grid) {
    return static_cast<int>(std::size(grid));
}

template <BoardGrid Grid>
int GridCols(const Grid& grid) {
    return std::size(grid) == 0 ? 0 : static_cast<int>(std::size(grid[0]));
}

template <BoardGrid Grid>
bool CellHasItem(const Grid& grid, int x, int y) {
    return CellTraits<GridCell<Grid>>::HasItem(grid[x][y]);
}

template <BoardGrid Grid>
Point CellPos(const Grid& grid, int x, int y) {
    return CellTraits<GridCell<Grid>>::Pos(grid[x][y]);
}

template <BoardGrid Grid>
bool OnGrid(const Grid& grid, Point p) {
    return p.x >= 0 && p.y >= 0 && p.x < GridRows(grid) && p.y < GridCols(grid);
}

}  // namespace play
