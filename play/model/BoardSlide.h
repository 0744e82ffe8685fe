// The slide after a match: the tiles of every row (or column) close up toward
// one side in their order, and the empty cells gather at the other side.
// Cells without a type (the border ring, cells stored empty) neither move nor
// take a tile. The grid changes at once; the views follow through `ops`.
//
// Ops provides: int Type(const Cell&), bool HasItem(const Cell&),
// void SetPos(Cell&, Point), void Slide(Cell&, int row, int col) for a tile
// that moved, void Jump(Cell&, int row, int col) for an empty cell.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "play/model/Point.h"

namespace play {

class BoardSlide {
public:
    static constexpr int TYPE_EMPTY = -1;

    // Slide direction for a level's move type: 0 none, 1 down, 2 left, 3 up,
    // 4 right; 5 cycles 1, 2, 3, 4 one step per removed pair. `current` is the
    // direction in use, and the result the one to slide with now.
    static int NextMoveType(int configMoveType, int current) {
        if (configMoveType == 5) return (current % 4) + 1;
        return configMoveType;
    }

    template <class Grid, class Ops>
    static void Apply(int moveType, Grid& grid, Ops& ops) {
        switch (moveType) {
            case 1: MoveVet(false, grid, ops); break;
            case 2: MoveHor(true, grid, ops); break;
            case 3: MoveVet(true, grid, ops); break;
            case 4: MoveHor(false, grid, ops); break;
            default: break;
        }
    }

    // Toward column 0 when toMin, else toward the last column.
    template <class Grid, class Ops>
    static void MoveHor(bool toMin, Grid& grid, Ops& ops) {
        for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
            auto& row = grid[std::size_t(r)];
            const int n = static_cast<int>(row.size());
            std::vector<int> free;
            for (int k = 0; k < n; ++k) {
                const int j = toMin ? k : n - 1 - k;
                auto& cell = row[std::size_t(j)];
                if (ops.Type(cell) == TYPE_EMPTY) continue;
                if (!ops.HasItem(cell)) {
                    free.push_back(j);
                } else if (!free.empty()) {
                    std::swap(row[std::size_t(j)], row[std::size_t(free.front())]);
                    ops.Slide(row[std::size_t(free.front())], r, free.front());
                    free.erase(free.begin());
                    free.push_back(j);
                }
            }
            for (int j = 0; j < n; ++j) {
                auto& cell = row[std::size_t(j)];
                ops.SetPos(cell, Point(r, j));
                if (!ops.HasItem(cell)) ops.Jump(cell, r, j);
            }
        }
    }

    // Toward row 0 when toMin, else toward the last row.
    template <class Grid, class Ops>
    static void MoveVet(bool toMin, Grid& grid, Ops& ops) {
        const int rows = static_cast<int>(grid.size());
        const int cols = rows == 0 ? 0 : static_cast<int>(grid[0].size());
        for (int c = 0; c < cols; ++c) {
            std::vector<int> free;
            for (int k = 0; k < rows; ++k) {
                const int i = toMin ? k : rows - 1 - k;
                auto& cell = grid[std::size_t(i)][std::size_t(c)];
                if (ops.Type(cell) == TYPE_EMPTY) continue;
                if (!ops.HasItem(cell)) {
                    free.push_back(i);
                } else if (!free.empty()) {
                    auto& target = grid[std::size_t(free.front())][std::size_t(c)];
                    std::swap(cell, target);
                    ops.Slide(target, free.front(), c);
                    free.erase(free.begin());
                    free.push_back(i);
                }
            }
            for (int i = 0; i < rows; ++i) {
                auto& cell = grid[std::size_t(i)][std::size_t(c)];
                ops.SetPos(cell, Point(i, c));
                if (!ops.HasItem(cell)) ops.Jump(cell, i, c);
            }
        }
    }
};

}  // namespace play
