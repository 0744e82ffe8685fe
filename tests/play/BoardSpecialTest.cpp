// The special pair's victims on the board model: which tiles a black hole
// swallows (its neighbours, topped up so every type stays even) and in which
// pairs they leave, and which pair the rockets blow up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "play/model/Board.h"
#include "tests/play/DrawnBoard.h"

namespace play {
namespace {

using drawn::Glyph;
using drawn::Print;
using drawn::Restored;

std::vector<Point> Slots(const Board& board, const std::vector<int>& ids) {
    std::vector<Point> slots;
    for (int id : ids) slots.push_back(board.SlotOf(id));
    return slots;
}

using Cell = std::pair<int, int>;

std::vector<Cell> Cells(const std::vector<Point>& slots) {
    std::vector<Cell> cells;
    for (Point p : slots) cells.emplace_back(p.x, p.y);
    return cells;
}

// How many tiles of each glyph are on the board.
std::map<char, int> Counts(const Board& board) {
    std::map<char, int> counts;
    for (const auto& row : board.Cells()) {
        for (const auto& cell : row) {
            if (cell.hasItem) ++counts[Glyph(cell)];
        }
    }
    return counts;
}

TEST(BoardSpecial, a_black_hole_swallows_its_neighbours_topped_up_to_even_types_in_pairs_i_and_half_plus_i) {
    // The hole's own cell is drawn empty ('.', no tile; '#' once printed): its
    // pair has left the board before it swallows. A swallowed tile prints '.'.
    struct Case {
        const char* what;
        std::vector<std::string> before;
        Point hole;
        std::vector<Point> victims;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"right a and above b take one more a and one more b",
         {"cbda", "..a.", "b.dc"},
         {2, 2},
         {{2, 3}, {1, 2}, {1, 4}, {3, 1}},
         {"c.d.", "##.#", ".#dc"}},
        {"a, b, c, b around it take one more a and one more c",
         {"dbac", "b.a.", "dc.."},
         {2, 2},
         {{2, 3}, {2, 1}, {3, 2}, {1, 2}, {1, 3}, {1, 4}},
         {"d...", ".#.#", "d.##"}},
        {"an odd type counted with the top-ups so far: pairs of unequal types",
         {"aab", "b..", "aa."},
         {2, 2},
         {{2, 1}, {3, 2}, {1, 2}, {1, 3}},
         {"a..", ".##", "a.#"}},
        {"an even pair of neighbours needs no top-up; a rocket beside it stays",
         {"cRc", "a.a", "R.."},
         {2, 2},
         {{2, 3}, {2, 1}},
         {"cRc", ".#.", "R##"}},
        {"no neighbour: nothing is swallowed", {"..a", "..a"}, {1, 1}, {}, {"##a", "##a"}},
        {"in a corner only the neighbours inside count", {".ab", "a.b"}, {1, 1}, {{1, 2}, {2, 1}}, {"#.b", ".#b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board board = Restored(c.before);
        std::map<char, int> before = Counts(board);

        const std::vector<int> victims = board.BlackHoleVictims(c.hole);
        EXPECT_EQ(Slots(board, victims), c.victims);
        for (const auto& [a, b] : Board::VictimPairs(victims)) board.TakeVictims(board.SlotOf(a), board.SlotOf(b));
        EXPECT_EQ(Print(board), c.after);
        for (const auto& [glyph, n] : Counts(board)) {
            EXPECT_EQ((before[glyph] - n) % 2, 0) << glyph << " leaves an even number of times";
        }
    }
}

TEST(BoardSpecial, the_victims_leave_as_the_pairs_i_and_half_plus_i) {
    using Pairs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Board::VictimPairs({}), Pairs{});
    EXPECT_EQ(Board::VictimPairs({7, 9}), (Pairs{{7, 9}}));
    EXPECT_EQ(Board::VictimPairs({1, 2, 3, 4, 5, 6}), (Pairs{{1, 4}, {2, 5}, {3, 6}}));
}

TEST(BoardSpecial, a_rocket_pair_blows_up_one_plain_pair_or_nothing) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        std::set<Cell> targets;
    };
    const Case cases[] = {
        {"only special tiles left", {"R.H", "H.R"}, {}},
        {"nothing left", {"..", ".."}, {}},
        {"the one plain pair, never a special tile", {"RaR", "aHH"}, {{1, 2}, {2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board board = Restored(c.board);
        const std::vector<Cell> slots = Cells(Slots(board, board.RocketTargets()));
        EXPECT_EQ(std::set<Cell>(slots.begin(), slots.end()), c.targets);
        EXPECT_EQ(slots.size(), c.targets.size());
    }
}

TEST(BoardSpecial, the_rocket_target_is_drawn_evenly_and_joined_by_the_first_other_tile_of_its_type) {
    // Four a and two b: a drawn a pairs with the first other a in build order.
    const std::vector<std::string> rows = {"abaR", "aRab"};
    std::map<std::vector<Cell>, int> seen;
    for (int seed = 1; seed <= 300; ++seed) {
        Board board = Restored(rows, 0, seed);
        seen[Cells(Slots(board, board.RocketTargets()))]++;
    }
    const std::map<std::vector<Cell>, int> expected_keys = {
        {{{1, 1}, {1, 3}}, 0}, {{{1, 3}, {1, 1}}, 0}, {{{2, 1}, {1, 1}}, 0},
        {{{2, 3}, {1, 1}}, 0}, {{{1, 2}, {2, 4}}, 0}, {{{2, 4}, {1, 2}}, 0},
    };
    for (const auto& [targets, n] : seen) {
        EXPECT_TRUE(expected_keys.count(targets)) << "an unexpected pair of " << n;
    }
    // Each of the six plain tiles is drawn first about a sixth of the time.
    EXPECT_EQ(seen.size(), expected_keys.size());
    for (const auto& [targets, n] : seen) {
        EXPECT_GT(n, 25);
        EXPECT_LT(n, 75);
    }
}

}  // namespace
}  // namespace play
