// Seeded random boards for tests and benchmarks, drawn from engine::Random.
// Sizes are the inner rows and columns; the empty border ring is added.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "tests/support/TestCell.h"

namespace testsupport {

// rows + 2 by cols + 2 empty cells, each knowing its own coordinate.
inline TestGrid EmptyBoard(int rows, int cols) {
    TestGrid grid(rows + 2, std::vector<TestCell>(cols + 2));
    for (int x = 0; x < rows + 2; ++x) {
        for (int y = 0; y < cols + 2; ++y) grid[x][y].pos = {x, y};
    }
    return grid;
}

// Dealt like the game: pairs of types cycling 1..typeSize, shuffled over the inner
// cells (an odd cell stays empty); then removedPercent of the tiles is taken away
// in pairs of equal type, as matches would.
inline TestGrid DealtBoard(int rows, int cols, int typeSize, int removedPercent) {
    TestGrid grid = EmptyBoard(rows, cols);
    const int pairs = rows * cols / 2;
    std::vector<int> types;
    for (int k = 0; k < pairs; ++k) {
        types.push_back(k % typeSize + 1);
        types.push_back(k % typeSize + 1);
    }
    for (int i = static_cast<int>(types.size()) - 1; i > 0; --i) {
        std::swap(types[i], types[engine::Random::Range(0, i + 1)]);
    }
    std::vector<play::Point> cells;
    for (std::size_t k = 0; k < types.size(); ++k) {
        const int x = static_cast<int>(k) / cols + 1;
        const int y = static_cast<int>(k) % cols + 1;
        grid[x][y].hasItem = true;
        grid[x][y].type = types[k];
        cells.push_back({x, y});
    }
    int toRemove = static_cast<int>(types.size()) * removedPercent / 100 / 2;
    while (toRemove > 0) {
        const play::Point a = cells[engine::Random::Range(0, static_cast<int>(cells.size()))];
        if (!grid[a.x][a.y].hasItem) continue;
        for (const play::Point b : cells) {
            TestCell& cb = grid[b.x][b.y];
            if (b != a && cb.hasItem && cb.type == grid[a.x][a.y].type) {
                cb.hasItem = false;
                grid[a.x][a.y].hasItem = false;
                --toRemove;
                break;
            }
        }
    }
    for (auto& row : grid) {
        for (auto& cell : row) {
            if (!cell.hasItem) cell.type = -1;
        }
    }
    return grid;
}

// Each inner cell holds a tile with fillPercent chance, of a type in 1..types.
inline TestGrid ScatteredBoard(int rows, int cols, int fillPercent, int types) {
    TestGrid grid = EmptyBoard(rows, cols);
    for (int x = 1; x <= rows; ++x) {
        for (int y = 1; y <= cols; ++y) {
            if (engine::Random::Range(0, 100) < fillPercent) {
                grid[x][y].hasItem = true;
                grid[x][y].type = engine::Random::Range(1, types + 1);
            }
        }
    }
    return grid;
}

}  // namespace testsupport
