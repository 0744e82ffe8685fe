// The all-pairs scan gives the list of the screen's double loop over the grid,
// in its order, whatever boards one finder is reused on.
#include "play/model/LinkablePairFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "tests/support/DirectGameModel.h"
#include "tests/support/RandomBoard.h"
#include "tests/support/TextBoard.h"

namespace {

using play::LinkablePairFinder;
using play::LinkPair;
using testsupport::BoardFromText;
using testsupport::BoardToText;
using testsupport::DirectGameModel;
using testsupport::TypeOf;

struct PairCase {
    const char* name;
    std::vector<std::string_view> board;
    // Each pair is listed once, with the tile that comes first in row-major order as its first
    // point.
    std::vector<LinkPair> pairs;

    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class LinkablePairCases : public testing::TestWithParam<PairCase> {};

TEST_P(LinkablePairCases, ListsThePairsInRowMajorOrder) {
    const PairCase& c = GetParam();
    const auto grid = BoardFromText(c.board);
    LinkablePairFinder finder;
    // The comparison includes the order, so the right pairs in another sequence fail.
    EXPECT_EQ(finder.Find(grid, TypeOf), c.pairs) << BoardToText(grid);
}

// Four equal tiles in a square could form six pairs, but only four are expected. The diagonals (1,
// 1)-(2, 2) and (1, 2)-(2, 1) are missing because each route of at most two turns runs through one
// of the other two tiles. The crossed A and B pairs fail for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Board, LinkablePairCases,
    testing::Values(
        PairCase{"crossed_pairs_leave_no_move", {"AB", "BA"}, {}},
        PairCase{"one_pair_per_row", {"A.A", "B.B"}, {{{1, 1}, {1, 3}}, {{2, 1}, {2, 3}}}},
        PairCase{"four_of_a_type_pair_by_first_then_second_tile",
                 {"AA", "AA"},
                 {{{1, 1}, {1, 2}}, {{1, 1}, {2, 1}}, {{1, 2}, {2, 2}}, {{2, 1}, {2, 2}}}},
        PairCase{"different_types_never_pair", {"AB"}, {}},
        PairCase{"empty_board", {"..", ".."}, {}}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST(LinkablePairFinder, SpecialTileTypesPairLikeAnyOther) {
    auto grid = testsupport::EmptyBoard(2, 3);
    const int types[2][3] = {{99, 100, 99}, {7, 100, 5}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            grid[r + 1][c + 1].hasItem = true;
            grid[r + 1][c + 1].type = types[r][c];
        }
    }
    LinkablePairFinder finder;
    // The two 99s join through the border row above the 100 between them, and the 100s are
    // neighbours in column 2. Types 7 and 5 occur once each and find no partner.
    EXPECT_EQ(finder.Find(grid, TypeOf), (std::vector<LinkPair>{{{1, 1}, {1, 3}}, {{1, 2}, {2, 2}}}));
}

TEST(LinkablePairFinder, MatchesTheDoubleLoopOnDealtBoardsOfEverySize) {
    struct Size {
        int rows, cols, typeSize;
    };
    // The last two have lines longer than 64 cells (63 + the ring is 65).
    const Size sizes[] = {{8, 5, 10}, {10, 7, 14}, {12, 8, 16}, {3, 3, 2}, {1, 6, 1}, {2, 63, 12}, {70, 3, 20}};
    LinkablePairFinder finder;  // reused across sizes: nothing of one board may leak into the next
    std::vector<LinkPair> pairs;
    std::uint64_t seed = 9000;
    // Repeating the list of sizes makes the finder go from the 70-row board back to the 8 by 5
    // one. The 8 * 7 * 6 = 336 boards use seeds 9001 to 9336.
    for (int round = 0; round < 8; ++round) {
        for (const Size s : sizes) {
            for (const int removed : {0, 25, 50, 75, 90, 97}) {
                engine::Random::Seed(++seed);
                const auto grid = testsupport::DealtBoard(s.rows, s.cols, s.typeSize, removed);
                // The result list is reused as well, so pairs left from the board before would
                // break the comparison.
                finder.Find(grid, TypeOf, pairs);
                ASSERT_EQ(pairs, DirectGameModel::LinkablePairs(grid, TypeOf))
                    << "seed " << seed << "\n" << BoardToText(grid);
            }
        }
    }
}

TEST(LinkablePairFinder, SeesTheBoardAsItIsNowAfterTilesGo) {
    auto grid = BoardFromText({"AxA"});
    LinkablePairFinder finder;
    EXPECT_EQ(finder.Find(grid, TypeOf), (std::vector<LinkPair>{{{1, 1}, {1, 3}}}));  // round the tile
    grid = BoardFromText({"AxA", "bcd"});
    grid[0][2].hasItem = true;  // close the top border route
    // Row 2 is full and cell (0, 2) is taken, so the ways below, above and straight across are all
    // shut, and a detour round the sides needs more than two turns.
    EXPECT_TRUE(finder.Find(grid, TypeOf).empty());
    grid[1][2].hasItem = false;  // the tile between goes
    // The same finder is asked again with no reset in between, so it must read the cells anew on
    // each call.
    EXPECT_EQ(finder.Find(grid, TypeOf), (std::vector<LinkPair>{{{1, 1}, {1, 3}}}));
}

}  // namespace
