// The board model against two other finders on thousands of seeded random
// boards: the breadth-first oracle (is there a path at all, and is the returned
// one sound) and the plain step-by-step form (is it the very same path).
#include "play/model/GameModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "tests/play/LinkOracle.h"
#include "tests/support/DirectGameModel.h"
#include "tests/support/RandomBoard.h"
#include "tests/support/TextBoard.h"

namespace {

using play::GameModel;
using play::Point;
using testsupport::BoardToText;
using testsupport::DirectGameModel;
using testsupport::TestCell;
using testsupport::TestGrid;

struct Size {
    int rows;
    int cols;
};
constexpr Size kSizes[] = {{1, 1}, {1, 4}, {2, 2}, {3, 3}, {4, 6}, {6, 1}, {8, 5}, {10, 7}, {12, 8}};
constexpr int kFills[] = {10, 30, 50, 70, 90};

// Row-major order, taking the position each cell stores about itself and not the loop's indices.
std::vector<Point> Tiles(const TestGrid& grid) {
    std::vector<Point> tiles;
    for (const auto& row : grid) {
        for (const TestCell& cell : row) {
            if (cell.hasItem) tiles.push_back(cell.pos);
        }
    }
    return tiles;
}

// The board is built right after seeding, so the seed in a failure message is enough to rebuild
// it; the drawing shows it at once.
std::string Where(std::uint64_t seed, const TestGrid& grid, Point a, Point b) {
    return "seed " + std::to_string(seed) + ", a (" + std::to_string(a.x) + "," + std::to_string(a.y) + "), b (" +
           std::to_string(b.x) + "," + std::to_string(b.y) + ")\n" + BoardToText(grid);
}

TEST(LinkProperty, FindsAPathExactlyWhenTheOracleDoesAndEveryPathIsSound) {
    std::uint64_t seed = 1000;
    int linked = 0;
    int unlinked = 0;
    for (const Size size : kSizes) {
        for (const int fill : kFills) {
            // The seed moves on in the loop header, so a board skipped below still uses up its
            // number and later boards keep theirs. The 9 sizes, 5 fills and 50 boards take seeds
            // 1000 to 3249.
            for (int board = 0; board < 50; ++board, ++seed) {
                engine::Random::Seed(seed);
                const TestGrid grid = testsupport::ScatteredBoard(size.rows, size.cols, fill, 4);
                const std::vector<Point> tiles = Tiles(grid);
                // With no tiles there would be nothing to index, and a lone tile could only be
                // paired with itself.
                if (tiles.size() < 2) continue;
                for (int k = 0; k < 40; ++k) {
                    const int n = static_cast<int>(tiles.size());
                    const Point a = tiles[engine::Random::Range(0, n)];
                    // The second draw may hit the same tile as the first. Such a pair stays in,
                    // because both CheckLink and the oracle must answer it with no path.
                    const Point b = tiles[engine::Random::Range(0, n)];
                    const std::vector<Point> path = GameModel::CheckLink(a, b, grid);
                    const bool expected = testsupport::OracleCanLink(grid, a, b);
                    // Compares only whether a path exists, as the oracle returns no route. The
                    // route itself is judged by PathFault below.
                    ASSERT_EQ(!path.empty(), expected) << Where(seed, grid, a, b);
                    if (path.empty()) {
                        ++unlinked;
                        continue;
                    }
                    ++linked;
                    const std::string fault = testsupport::PathFault(grid, a, b, path);
                    ASSERT_TRUE(fault.empty()) << fault << "\n" << Where(seed, grid, a, b);
                }
            }
        }
    }
    // Both answers must be well represented for the agreement to mean anything.
    EXPECT_GT(linked, 5000);
    EXPECT_GT(unlinked, 5000);
}

// Every pair of cells, tiles or not, the same cell twice included, on small
// boards; a sample of pairs on the larger ones.
TEST(LinkProperty, EverySearchStepMatchesThePlainForm) {
    std::uint64_t seed = 5000;
    // Kept across all pairs and boards, so points left over from an earlier search would show up
    // as a difference.
    std::vector<Point> buffer;
    for (const Size size : kSizes) {
        for (const int fill : kFills) {
            for (int board = 0; board < 12; ++board, ++seed) {
                engine::Random::Seed(seed);
                const TestGrid grid = testsupport::ScatteredBoard(size.rows, size.cols, fill, 4);
                const int rows = static_cast<int>(grid.size());
                const int cols = static_cast<int>(grid[0].size());
                const int cells = rows * cols;
                // A grid of 48 cells gives 48 * 48 = 2304 ordered pairs. Beyond that size the
                // number grows too fast, and 600 random pairs are taken instead.
                const bool everyPair = cells <= 48;
                const int count = everyPair ? cells * cells : 600;
                for (int k = 0; k < count; ++k) {
                    // In the full run k counts through all pairs like a two-digit number in base
                    // cells: with 48 cells, k = 100 gives i = 2 and j = 4. With 8 columns these
                    // are (0, 2) and (0, 4).
                    const int i = everyPair ? k / cells : engine::Random::Range(0, cells);
                    const int j = everyPair ? k % cells : engine::Random::Range(0, cells);
                    const Point a(i / cols, i % cols);
                    const Point b(j / cols, j % cols);
                    const std::string where = Where(seed, grid, a, b);
                    const auto path = DirectGameModel::CheckLink(a, b, grid);
                    ASSERT_EQ(GameModel::CheckLink(a, b, grid), path) << where;
                    // The list is compared and the returned flag is not, so this covers both the
                    // filled and the cleared buffer.
                    GameModel::CheckLink(a, b, buffer, grid);
                    ASSERT_EQ(buffer, path) << where;
                    ASSERT_EQ(GameModel::CheckOneCorner(a, b, grid), DirectGameModel::CheckOneCorner(a, b, grid)) << where;
                    ASSERT_EQ(GameModel::CheckTwoCorner(a, b, grid), DirectGameModel::CheckTwoCorner(a, b, grid)) << where;
                    ASSERT_EQ(GameModel::Scan(a, b, grid), DirectGameModel::Scan(a, b, grid)) << where;
                    ASSERT_EQ(GameModel::CheckHorizon(a, b, grid), DirectGameModel::CheckHorizon(a, b, grid)) << where;
                    ASSERT_EQ(GameModel::CheckVertical(a, b, grid), DirectGameModel::CheckVertical(a, b, grid)) << where;
                    // A straight list exists only for points that share a row or a column, so
                    // other pairs are left out.
                    if (a.x == b.x || a.y == b.y) {
                        ASSERT_EQ(GameModel::CheckPathList(a, b, grid), DirectGameModel::CheckPathList(a, b, grid)) << where;
                    }
                }
                // Depends on the board alone, so once per board is enough.
                ASSERT_EQ(GameModel::IsFinish(grid), DirectGameModel::IsFinish(grid));
            }
        }
    }
}

// The screen's grid holds handles to its tile views, not cells by value.
struct TileHandle {
    // Does not keep its cell alive: whoever builds a grid of handles must hold the owning pointers
    // for as long as the grid is searched.
    std::weak_ptr<TestCell> cell;
};

}  // namespace

// A specialization has to be declared in an enclosing namespace and before its first use, which is
// why the unnamed namespace closes here and opens again below.
template <>
struct play::CellTraits<TileHandle> {
    // The lock is not checked for null, so the cell's owner must still exist at each call.
    static bool HasItem(const TileHandle& h) { return h.cell.lock()->hasItem; }
    static Point Pos(const TileHandle& h) { return h.cell.lock()->pos; }
};

namespace {

TEST(LinkProperty, PointerAndHandleGridsGiveTheSamePaths) {
    engine::Random::Seed(77);
    for (int board = 0; board < 20; ++board) {
        const TestGrid grid = testsupport::ScatteredBoard(6, 5, 55, 3);
        std::vector<std::vector<const TestCell*>> pointers;
        std::vector<std::shared_ptr<TestCell>> owners;
        std::vector<std::vector<TileHandle>> handles;
        for (const auto& row : grid) {
            pointers.emplace_back();
            handles.emplace_back();
            for (const TestCell& cell : row) {
                // Points into the grid itself, which is constant and outlives the pointers within
                // this round.
                pointers.back().push_back(&cell);
                // The handles refer to copies of the cells, kept alive by this list until the
                // round ends.
                owners.push_back(std::make_shared<TestCell>(cell));
                handles.back().push_back({owners.back()});
            }
        }
        const std::vector<Point> tiles = Tiles(grid);
        // Runs over ordered pairs, so each link is searched from both ends, and each tile is also
        // tried with itself.
        for (const Point a : tiles) {
            for (const Point b : tiles) {
                const auto path = GameModel::CheckLink(a, b, grid);
                ASSERT_EQ(GameModel::CheckLink(a, b, pointers), path);
                ASSERT_EQ(GameModel::CheckLink(a, b, handles), path);
            }
        }
        // Relies on each of the twenty seeded boards holding at least one tile.
        EXPECT_FALSE(GameModel::IsFinish(handles));
    }
}

}  // namespace
