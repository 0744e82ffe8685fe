// The searches the screen runs after every match allocate nothing once their
// buffers have grown. Counted by replacing the global allocator, which the
// address sanitizer owns in its builds, so there the check is left out.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/base/Random.h"
#include "play/model/Board.h"
#include "play/model/GameModel.h"
#include "play/model/LinkablePairFinder.h"
#include "tests/support/RandomBoard.h"

#if !defined(__SANITIZE_ADDRESS__)

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(BoardModelAllocation, RepeatedScansAndLinksAllocateNothing) {
    std::vector<testsupport::TestGrid> boards;
    engine::Random::Seed(31);
    for (const int removed : {0, 25, 50, 75}) boards.push_back(testsupport::DealtBoard(12, 8, 16, removed));

    play::LinkablePairFinder finder;
    std::vector<play::LinkPair> pairs;
    std::vector<play::Point> path;
    long links = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const long before = gAllocations.load();
        for (const auto& grid : boards) {
            finder.Find(grid, testsupport::TypeOf, pairs);
            for (const play::LinkPair& pair : pairs) {
                links += play::GameModel::CheckLink(pair.first, pair.second, path, grid) ? 1 : 0;
            }
        }
        if (pass == 1) {
            EXPECT_EQ(gAllocations.load() - before, 0);
        }
    }
    EXPECT_GT(links, 0);
}

// The game screen's board keeps one finder for the level: after each match
// and slide the pairs are found again without a new allocation.
TEST(BoardModelAllocation, TheBoardFindsItsPairsAfterEachMatchWithoutAllocating) {
    play::Board::Rules rules;
    rules.row = 12;
    rules.col = 8;
    rules.typeSize = 16;
    rules.moveType = 5;
    play::Board board;
    board.Deal(rules, 9, {});
    board.FindLinkablePairs();
    long allocations = 0;
    for (int match = 0; match < 30 && !board.LinkablePairs().empty(); ++match) {
        const play::LinkPair pair = board.LinkablePairs().front();
        board.TryMatch(pair.first, pair.second);
        board.Slide();
        const long before = gAllocations.load();
        board.FindLinkablePairs();
        // The first scans may still grow the kept buffers.
        if (match >= 2) allocations += gAllocations.load() - before;
    }
    EXPECT_EQ(allocations, 0);
}

}  // namespace

#endif
