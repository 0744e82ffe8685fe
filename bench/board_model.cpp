// Cost of the board model: single link searches, and the scan of every pair of
// equal tiles the game screen runs after each match, each against the plain
// step-by-step form of the same rules.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/base/Random.h"
#include "play/model/BoardSnapshot.h"
#include "play/model/GameModel.h"
#include "play/model/LinkablePairFinder.h"
#include "tests/support/DirectGameModel.h"
#include "tests/support/RandomBoard.h"

namespace {

using play::GameModel;
using play::Point;
using testsupport::DirectGameModel;
using testsupport::TestGrid;
using testsupport::TypeOf;

constexpr int kBoardsPerCase = 16;

// The same boards for both forms: dealt with kBoardsPerCase seeds per size and level.
std::vector<TestGrid> Boards(int rows, int cols, int removed) {
    std::vector<TestGrid> boards;
    for (int k = 0; k < kBoardsPerCase; ++k) {
        engine::Random::Seed(static_cast<std::uint64_t>(rows * 1000 + cols * 100 + removed * 7 + k));
        boards.push_back(testsupport::DealtBoard(rows, cols, rows * cols / 6, removed));
    }
    return boards;
}

void AllPairsArgs(benchmark::internal::Benchmark* b) {
    for (const auto& size : {std::pair{8, 5}, std::pair{10, 7}, std::pair{12, 8}}) {
        for (const int removed : {0, 25, 50, 75}) b->Args({size.first, size.second, removed});
    }
    b->ArgNames({"rows", "cols", "removed"});
}

void BM_AllPairsDirect(benchmark::State& state) {
    const auto boards = Boards(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                               static_cast<int>(state.range(2)));
    std::size_t k = 0;
    for (auto _ : state) {
        auto pairs = DirectGameModel::LinkablePairs(boards[k++ % boards.size()], TypeOf);
        benchmark::DoNotOptimize(pairs.data());
    }
}
BENCHMARK(BM_AllPairsDirect)->Apply(AllPairsArgs);

void BM_AllPairsFast(benchmark::State& state) {
    const auto boards = Boards(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                               static_cast<int>(state.range(2)));
    play::LinkablePairFinder finder;
    std::vector<play::LinkPair> pairs;
    std::size_t k = 0;
    for (auto _ : state) {
        finder.Find(boards[k++ % boards.size()], TypeOf, pairs);
        benchmark::DoNotOptimize(pairs.data());
    }
}
BENCHMARK(BM_AllPairsFast)->Apply(AllPairsArgs);

// The scan's first part alone: reading the board's emptiness into the tables the
// link queries answer from. It should cost the same on a full and an emptied board.
void BM_BoardRead(benchmark::State& state) {
    const auto boards = Boards(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                               static_cast<int>(state.range(2)));
    play::BoardSnapshot snapshot;
    std::size_t k = 0;
    for (auto _ : state) {
        snapshot.Load(boards[k++ % boards.size()]);
        benchmark::DoNotOptimize(&snapshot);
    }
}
BENCHMARK(BM_BoardRead)->Apply(AllPairsArgs);

// Single searches on 12x8 boards at half removed, by the kind of path the plain
// form finds: 0 straight, 1 one turn, 2 two turns, 3 none.
struct PairSet {
    std::vector<TestGrid> boards;
    std::vector<std::pair<std::size_t, std::pair<Point, Point>>> pairs;  // board, a, b
};

int Kind(const TestGrid& grid, Point a, Point b) {
    const auto path = DirectGameModel::CheckLink(a, b, grid);
    if (path.empty()) return 3;
    if (a.x == b.x || a.y == b.y) {
        if (DirectGameModel::CheckHorizon(a, b, grid) && a.x == b.x) return 0;
        if (DirectGameModel::CheckVertical(a, b, grid) && a.y == b.y) return 0;
    }
    return DirectGameModel::CheckOneCorner(a, b, grid).empty() ? 2 : 1;
}

PairSet PairsOfKind(int kind) {
    PairSet set;
    set.boards = Boards(12, 8, 50);
    for (std::size_t k = 0; k < set.boards.size(); ++k) {
        const TestGrid& grid = set.boards[k];
        std::vector<Point> tiles;
        for (const auto& row : grid) {
            for (const auto& cell : row) {
                if (cell.hasItem) tiles.push_back(cell.pos);
            }
        }
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            for (std::size_t j = i + 1; j < tiles.size(); ++j) {
                if (Kind(grid, tiles[i], tiles[j]) == kind) set.pairs.push_back({k, {tiles[i], tiles[j]}});
            }
        }
    }
    return set;
}

void PairKindArgs(benchmark::internal::Benchmark* b) {
    for (int kind = 0; kind < 4; ++kind) b->Arg(kind);
    b->ArgName("kind");
}

void BM_CheckLinkDirect(benchmark::State& state) {
    const PairSet set = PairsOfKind(static_cast<int>(state.range(0)));
    std::size_t k = 0;
    for (auto _ : state) {
        const auto& [board, pair] = set.pairs[k++ % set.pairs.size()];
        auto path = DirectGameModel::CheckLink(pair.first, pair.second, set.boards[board]);
        benchmark::DoNotOptimize(path.data());
    }
}
BENCHMARK(BM_CheckLinkDirect)->Apply(PairKindArgs);

void BM_CheckLinkFast(benchmark::State& state) {
    const PairSet set = PairsOfKind(static_cast<int>(state.range(0)));
    std::vector<Point> path;
    std::size_t k = 0;
    for (auto _ : state) {
        const auto& [board, pair] = set.pairs[k++ % set.pairs.size()];
        benchmark::DoNotOptimize(GameModel::CheckLink(pair.first, pair.second, path, set.boards[board]));
    }
}
BENCHMARK(BM_CheckLinkFast)->Apply(PairKindArgs);

}  // namespace
