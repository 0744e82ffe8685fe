// The level's board without any engine, on boards drawn as text: matches,
// slides, the bounded re-deal, the snapshot and the bomb's seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "play/model/Board.h"
#include "play/model/GameModel.h"
#include "tests/play/DrawnBoard.h"

namespace play {
namespace {

using drawn::Draw;
using drawn::Drawn;
using drawn::Print;
using drawn::Restored;

// Checks Board on small boards drawn as text, where a letter is a tile and slots count from the
// empty ring, so the first drawn cell is (1, 1). A typical test restores a board, empties two
// cells with TryMatch or TakeVictims, lets Slide close the gaps and compares the printed result.
// Stored boards and bomb positions use a flat list instead, row by row with the ring included.
// Whatever moves the tiles about, the same tiles must remain and each cell's id must still lead to
// its slot, which the two helpers here verify.
std::vector<int> SortedTiles(const Board& board) {
    std::vector<int> types = board.CellTypes();
    types.erase(std::remove(types.begin(), types.end(), Board::TYPE_EMPTY), types.end());
    std::sort(types.begin(), types.end());
    return types;
}

// Every cell stands where its slot says, and the id map agrees.
void ExpectConsistent(const Board& board) {
    // The two extra rows and columns are the ring, at index 0 and at Rows() + 1 or Cols() + 1. Its
    // cells hold no tiles but have ids and positions like the others, so they are checked too.
    for (int i = 0; i < board.Rows() + 2; ++i) {
        for (int j = 0; j < board.Cols() + 2; ++j) {
            const Board::Cell& cell = board.At({i, j});
            EXPECT_EQ(cell.pos, Point(i, j));
            EXPECT_EQ(board.SlotOf(cell.id), Point(i, j));
        }
    }
}

TEST(Board, a_match_removes_the_two_tiles_and_answers_their_path) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        Point a, b;
        std::vector<Point> path;
        std::vector<std::string> after;
    };
    // A path lists each slot it passes, both ends included. In "aba" the b stands between the two
    // a, so the link climbs to ring row 0, crosses three slots there and comes down again: five
    // slots in all. An empty path means no match, and then the board after equals the board
    // before.
    const Case cases[] = {
        {"neighbours", {"aa", "bb"}, {1, 1}, {1, 2}, {{1, 1}, {1, 2}}, {"..", "bb"}},
        {"around a blocker through the top ring",
         {"aba", "cbc"},
         {1, 1},
         {1, 3},
         {{1, 1}, {0, 1}, {0, 2}, {0, 3}, {1, 3}},
         {".b.", "cbc"}},
        {"unequal types", {"ab", "ba"}, {1, 1}, {1, 2}, {}, {"ab", "ba"}},
        {"no path", {"abce", "dade", "cbff"}, {2, 2}, {1, 1}, {}, {"abce", "dade", "cbff"}},
        {"cells without a tile", {"a#", "#a"}, {1, 2}, {2, 1}, {}, {"a#", "#a"}},
        {"one cell twice", {"ab", "ba"}, {1, 1}, {1, 1}, {}, {"ab", "ba"}},
        {"a slot off the board", {"aa", "bb"}, {1, 1}, {0, 1}, {}, {"aa", "bb"}},
        {"the last pair", {"a", "a"}, {1, 1}, {2, 1}, {{1, 1}, {2, 1}}, {".", "."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board board = Restored(c.before);
        // Read before the match, because a removal leaves the cell at b without its type, while
        // the result must still name it.
        const int type = board.At(c.b).type;
        const Board::MatchResult result = board.TryMatch(c.a, c.b);
        EXPECT_EQ(result.path, c.path);
        EXPECT_EQ(result.Removed(), !c.path.empty());
        EXPECT_EQ(result.type, result.Removed() ? type : Board::TYPE_EMPTY);
        EXPECT_EQ(result.finished, board.IsFinish());
        // Only the last case ends on a board of two emptied cells, so this comparison expects
        // finished there and nowhere else.
        EXPECT_EQ(result.finished, (c.after == std::vector<std::string>{".", "."}));
        EXPECT_EQ(Print(board), c.after);
    }
}

TEST(Board, victims_leave_in_pairs_of_any_types_but_only_from_cells_with_tiles) {
    Board board = Restored({"ab", "ba"});
    // An a and a b differ, so TryMatch would refuse them. TakeVictims removes them all the same
    // and answers just the two slots as the path.
    const Board::MatchResult taken = board.TakeVictims({1, 1}, {1, 2});
    EXPECT_EQ(taken.path, (std::vector<Point>{{1, 1}, {1, 2}}));
    EXPECT_FALSE(taken.finished);
    EXPECT_EQ(Print(board), (std::vector<std::string>{"..", "ba"}));
    EXPECT_FALSE(board.TakeVictims({1, 1}, {2, 1}).Removed()) << "a cell already empty";
    EXPECT_FALSE(board.TakeVictims({2, 1}, {2, 1}).Removed()) << "one cell twice";
    EXPECT_EQ(Print(board), (std::vector<std::string>{"..", "ba"}));
    // The remaining b and a leave together, which empties the board and so finishes it.
    EXPECT_TRUE(board.TakeVictims({2, 1}, {2, 2}).finished);
}

TEST(Board, the_snapshot_keeps_every_cell_and_the_bombs_seconds) {
    const Drawn d = Draw({"aa", "bb"}, 0);
    Board::Rules rules = d.rules;
    rules.haveBomb = true;
    rules.bombSeconds = 12;
    Board board;
    // The full width: two drawn columns plus the ring on either side. A flat index is row * cols +
    // column, so the bomb at 2 * 4 + 1 = 9 sits on slot (2, 1), the first b. The match below takes
    // the a pair and leaves the bomb's tile standing.
    const int cols = 4;
    ASSERT_TRUE(board.Restore(rules, d.cells, 2 * cols + 1, 1, {}));
    ASSERT_TRUE(board.TryMatch({1, 1}, {1, 2}).Removed());
    const BoardRecord saved = board.Snapshot();
    ASSERT_EQ(saved.size(), std::size_t(4));
    std::vector<int> types;
    int bombs = 0;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        ASSERT_EQ(saved[i].size(), std::size_t(cols));
        for (std::size_t j = 0; j < saved[i].size(); ++j) {
            const BoardRecordCell& cell = saved[i][j];
            // A cell without a tile is written as TYPE_EMPTY, which brings the record into the
            // same flat form as CellTypes, so the two lists can be compared whole.
            types.push_back(cell.hasItem ? cell.itemType : Board::TYPE_EMPTY);
            if (!cell.isBomb) continue;
            ++bombs;
            EXPECT_EQ(int(i) * cols + int(j), board.BombIndex());
            EXPECT_FLOAT_EQ(cell.bombSeconds, 12);
        }
    }
    EXPECT_EQ(bombs, 1);
    EXPECT_EQ(types, board.CellTypes());
}

TEST(Board, every_slide_mode_closes_the_tiles_up_and_moves_their_cells) {
    // The four x tiles leave first; '#' is a cell stored empty, which neither moves nor takes a tile.
    const std::vector<std::string> board = {
        "axbx",
        "x#ab",
        "c#xc",
    };
    struct Slide {
        int moveType;
        std::vector<std::string> after;
        int tilesMoved;
    };
    // Tiles keep their order and pass over a cell stored empty. Sliding left, the row ".#ab"
    // becomes "a#b.": a goes from column 3 past the # to column 1, and b moves into the column 3
    // that a left. Those are two of that case's four moves.
    const Slide slides[] = {
        {0, {"a.b.", ".#ab", "c#.c"}, 0},
        {1, {"....", "a#bb", "c#ac"}, 3},  // down
        {2, {"ab..", "a#b.", "c#c."}, 4},  // left
        {3, {"a.bb", "c#ac", ".#.."}, 3},  // up
        {4, {"..ab", ".#ab", ".#cc"}, 3},  // right
    };
    for (const Slide& s : slides) {
        SCOPED_TRACE("move type " + std::to_string(s.moveType));
        Board b = Restored(board, s.moveType);
        ASSERT_TRUE(b.TakeVictims({1, 2}, {1, 4}).Removed());
        ASSERT_TRUE(b.TakeVictims({2, 1}, {3, 3}).Removed());
        // Noted by id before the slide, because an id travels with its cell. Afterwards it tells
        // for each reported move whether a tile or an emptied cell was carried.
        std::map<int, bool> tileOfId;
        for (const auto& row : b.Cells()) {
            for (const auto& cell : row) tileOfId[cell.id] = cell.hasItem;
        }
        const auto& moves = b.Slide();
        EXPECT_EQ(Print(b), s.after);
        // The list can also hold emptied cells changing place, so only the entries with a tile are
        // counted.
        EXPECT_EQ(std::count_if(moves.begin(), moves.end(), [](const Board::Move& m) { return m.tile; }),
                  s.tilesMoved);
        for (const Board::Move& m : moves) {
            EXPECT_EQ(b.SlotOf(m.id), m.to);
            EXPECT_EQ(m.tile, tileOfId[m.id]) << "tiles slide; emptied cells jump";
        }
        ExpectConsistent(b);
    }
}

TEST(Board, a_cycling_level_turns_down_left_up_right_and_down_again) {
    // Move type 5 is the cycling level. The board is full and has no gap to close, yet each Slide
    // still turns the direction, and the fifth call comes back to 1.
    Board board = Restored({"ab", "ba"}, 5);
    std::vector<int> seen;
    for (int k = 0; k < 5; ++k) {
        board.Slide();
        seen.push_back(board.MoveType());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 1}));
}

// A full 4 x 4 board on which no two equal tiles can be joined.
const std::vector<std::string> kStuck = {
    "defc",
    "fabh",
    "gcde",
    "bhga",
};

TEST(Board, a_board_without_a_pair_is_redealt_within_the_bound_and_keeps_its_types) {
    for (int bound : {20, 1, 0}) {
        SCOPED_TRACE("re-deals before the exchange: " + std::to_string(bound));
        // The bound is a static shared by all boards, so the old value is kept and put back once
        // EnsurePlayable has used it.
        const int kept = Board::maxSilentRedeals;
        Board::maxSilentRedeals = bound;
        Board board = Restored(kStuck);
        ASSERT_TRUE(board.FindLinkablePairs().empty());
        const std::vector<int> types = SortedTiles(board);
        const int redeals = board.EnsurePlayable();
        Board::maxSilentRedeals = kept;
        EXPECT_GE(redeals, 1);
        // The board starts stuck, so at least one re-deal is needed, and the final exchange counts
        // as one more on top of the bound. With a bound of 0 the answer must therefore be exactly
        // 1.
        EXPECT_LE(redeals, bound + 1);
        EXPECT_FALSE(board.LinkablePairs().empty());
        EXPECT_EQ(SortedTiles(board), types);
        // Ring included, 4 x 4 cells make 6 x 6 = 36 entries, and a re-deal must not change that.
        EXPECT_EQ(board.CellTypes().size(), std::size_t(36));
    }
    // An empty board needs no re-deal, and neither does a playable one.
    Board empty = Restored({"..", ".."});
    EXPECT_EQ(empty.EnsurePlayable(), 0);
    Board playable = Restored({"aa", "bb"});
    EXPECT_EQ(playable.EnsurePlayable(), 0);
    EXPECT_EQ(playable.LinkablePairs().size(), 2u);
}

TEST(Board, the_linkable_pairs_are_the_double_loop_over_equal_tiles) {
    Board board = Restored({"abce", "dade", "cbff"});
    const auto& pairs = board.FindLinkablePairs();
    std::vector<LinkPair> expected;
    const auto& grid = board.Cells();
    for (int i = 0; i < board.Rows() + 2; ++i) {
        for (int j = 0; j < board.Cols() + 2; ++j) {
            // Starting one past the first cell in flat order meets each pair once, with the
            // earlier cell in front. The width here is 6, so slot (1, 1) is 7 and k begins at 8,
            // which is slot (1, 2).
            for (int k = i * (board.Cols() + 2) + j + 1; k < (board.Rows() + 2) * (board.Cols() + 2); ++k) {
                const Point a(i, j), b(k / (board.Cols() + 2), k % (board.Cols() + 2));
                const auto& ca = grid[std::size_t(a.x)][std::size_t(a.y)];
                const auto& cb = grid[std::size_t(b.x)][std::size_t(b.y)];
                if (ca.hasItem && cb.hasItem && ca.type == cb.type && !GameModel::CheckLink(a, b, grid).empty()) {
                    expected.push_back({a, b});
                }
            }
        }
    }
    // The lists are compared in order, so a search that finds the same pairs in another sequence
    // fails here.
    EXPECT_EQ(pairs, expected);
    LinkPair drawn;
    ASSERT_TRUE(board.DrawPair(drawn));
    // Which pair is drawn is left open; it only has to be one from the list.
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), drawn), pairs.end());
}

TEST(Board, a_deal_is_even_keeps_the_bomb_off_the_last_row_and_column_and_replays_from_its_seed) {
    Board::Rules rules;
    rules.row = 6;
    rules.col = 4;
    rules.typeSize = 5;
    rules.haveBomb = true;
    rules.specialPair = true;
    std::map<int, int> specials;
    // Forty seeds, so that the rules are tried on many deals and both kinds of special pair get a
    // chance to appear.
    for (int seed = 0; seed < 40; ++seed) {
        Board board;
        board.Deal(rules, seed, {});
        EXPECT_EQ(board.DealSeed(), seed);
        std::map<int, int> counts;
        for (int t : board.CellTypes()) {
            if (t != Board::TYPE_EMPTY) ++counts[t];
        }
        for (const auto& [type, n] : counts) EXPECT_EQ(n % 2, 0) << "type " << type;
        // One special pair per deal, of either kind: two rockets and no black hole, or the
        // reverse.
        EXPECT_EQ(counts[Board::TYPE_ROCKET] + counts[Board::TYPE_BLACK_HOLE], 2);
        ++specials[counts[Board::TYPE_ROCKET] ? Board::TYPE_ROCKET : Board::TYPE_BLACK_HOLE];
        const Point bomb = board.BombCell();
        EXPECT_GE(bomb.x, 1);
        // Slots count from 1, so the last row is rules.row itself and a strict less-than keeps the
        // bomb off it: rows 1 to 5 of 6, and columns 1 to 3 of 4.
        EXPECT_LT(bomb.x, rules.row);
        EXPECT_GE(bomb.y, 1);
        EXPECT_LT(bomb.y, rules.col);
        // The rules set no bombSeconds, so the bomb starts with the full count of 40.
        EXPECT_FLOAT_EQ(board.BombSeconds(), 40);

        Board again;
        again.Deal(rules, seed, {});
        EXPECT_EQ(again.CellTypes(), board.CellTypes());
        EXPECT_EQ(again.BombIndex(), board.BombIndex());
    }
    EXPECT_EQ(specials.size(), 2u) << "both kinds of special pair come up";
    Board one, other;
    one.Deal(rules, 1, {});
    other.Deal(rules, 2, {});
    EXPECT_NE(one.CellTypes(), other.CellTypes());
}

TEST(Board, a_deal_shows_its_types_through_the_tile_set) {
    Board::Rules rules;
    rules.row = 4;
    rules.col = 4;
    rules.typeSize = 8;
    Board board;
    // This set shows eight types as three: type 8, for example, becomes (7 % 3) + 1 = 2.
    board.Deal(rules, 3, [](int type) { return ((type - 1) % 3) + 1; });
    for (int t : board.CellTypes()) EXPECT_TRUE(t == Board::TYPE_EMPTY || (t >= 1 && t <= 3)) << t;
    // Whatever type it is given, this set answers 1 or 2, since 3 becomes (2 % 2) + 1 = 1. A 3
    // still on the board would mean that a cell kept the old set.
    board.Refold([](int type) { return ((type - 1) % 2) + 1; });
    for (int t : board.CellTypes()) EXPECT_TRUE(t == Board::TYPE_EMPTY || t == 1 || t == 2) << t;
}

TEST(Board, a_snapshot_restores_the_same_board_after_matches_and_slides) {
    Board::Rules rules;
    rules.row = 4;
    rules.col = 6;
    rules.typeSize = 6;
    rules.haveBomb = true;
    rules.moveType = 1;
    Board board;
    board.Deal(rules, 17, {});
    // Three rounds of match and slide give the stored board emptied cells and tiles away from
    // where they were dealt, which a fresh deal would not have.
    for (int k = 0; k < 3; ++k) {
        const auto& pairs = board.FindLinkablePairs();
        ASSERT_FALSE(pairs.empty());
        // Taken as a copy, so the pair stays valid whatever the match and the slide do to the
        // list.
        const LinkPair pair = pairs.front();
        ASSERT_TRUE(board.TryMatch(pair.first, pair.second).Removed());
        board.Slide();
    }
    const std::vector<int> cells = board.CellTypes();
    const int bomb = board.BombIndex();
    ASSERT_GE(bomb, 0);

    Board resumed;
    // Differs from the full count of 40, so the check below proves that the seconds come from the
    // rules.
    rules.bombSeconds = 12;
    ASSERT_TRUE(resumed.Restore(rules, cells, bomb, board.DealSeed(), {}));
    EXPECT_EQ(resumed.CellTypes(), cells);
    EXPECT_EQ(resumed.BombIndex(), bomb);
    EXPECT_FLOAT_EQ(resumed.BombSeconds(), 12);
    EXPECT_EQ(resumed.DealSeed(), 17);
    ExpectConsistent(resumed);

    struct Bad {
        const char* what;
        std::vector<int> cells;
    };
    // Each copy breaks one rule. Turning a single tile into 99 leaves its old type with an odd
    // count, index 1 is slot (0, 1) on the top ring, and the last list lacks its final cell.
    std::vector<int> odd = cells, ring = cells, shorter = cells;
    *std::find_if(odd.begin(), odd.end(), [](int t) { return t > 0; }) = 99;
    ring[1] = 2;
    shorter.pop_back();
    for (const Bad& bad : {Bad{"an odd type", odd}, Bad{"a tile on the ring", ring}, Bad{"a cell short", shorter}}) {
        SCOPED_TRACE(bad.what);
        // A new copy of the good board for each case, so one case cannot affect the next.
        Board kept = resumed;
        EXPECT_FALSE(kept.Restore(rules, bad.cells, bomb, 1, {}));
        EXPECT_EQ(kept.CellTypes(), cells) << "a refused snapshot leaves the board as it was";
    }
}

TEST(Board, the_bomb_counts_while_its_tile_stands_and_follows_it_through_slides) {
    // The bomb on the b tile at (1, 1); the level slides down.
    const Drawn d = Draw({"bc", "ab", "ac"}, 1);
    const int cols = 4;
    Board::Rules rules = d.rules;
    rules.haveBomb = true;
    Board board;
    ASSERT_TRUE(board.Restore(rules, d.cells, 1 * cols + 1, 1, {}));
    EXPECT_TRUE(board.BombCounting());
    EXPECT_FALSE(board.TickBomb(15.5f));
    // 40 - 15.5 = 24.5; TickBomb answers false as long as time is left.
    EXPECT_FLOAT_EQ(board.BombSeconds(), 24.5f);

    // The a pair below it leaves; the bomb's tile slides down two rows and keeps counting.
    ASSERT_TRUE(board.TryMatch({2, 1}, {3, 1}).Removed());
    board.Slide();
    EXPECT_EQ(board.BombCell(), Point(3, 1));
    // From slot (1, 1), index 5, to slot (3, 1), index 3 * 4 + 1 = 13: the index follows the tile.
    EXPECT_EQ(board.BombIndex(), 3 * cols + 1);
    EXPECT_TRUE(board.BombCounting());

    // Stored and resumed with the whole seconds left.
    Board resumed;
    // The cast drops the fraction, so 24.5 is stored as 24.
    rules.bombSeconds = static_cast<int>(board.BombSeconds());
    ASSERT_TRUE(resumed.Restore(rules, board.CellTypes(), board.BombIndex(), 1, {}));
    EXPECT_FLOAT_EQ(resumed.BombSeconds(), 24);
    EXPECT_EQ(resumed.BombCell(), Point(3, 1));

    // Matched, the bomb stays on its empty cell and never counts again.
    Board matched = resumed;
    ASSERT_TRUE(matched.TryMatch({3, 1}, {2, 2}).Removed());
    EXPECT_TRUE(matched.HasBomb());
    EXPECT_FALSE(matched.BombCounting());
    // Far more than the 24 seconds left, yet nothing goes off, because the bomb's tile is gone.
    EXPECT_FALSE(matched.TickBomb(100));
    EXPECT_EQ(matched.BombIndex(), 3 * cols + 1);

    // Run down, it goes off once and the board holds no bomb any more.
    EXPECT_TRUE(resumed.TickBomb(24));
    EXPECT_FALSE(resumed.HasBomb());
    EXPECT_EQ(resumed.BombIndex(), -1);
    EXPECT_FALSE(resumed.TickBomb(1));

    // A level without a bomb ignores a stored bomb cell; a stored 0 starts the full count.
    Board none;
    ASSERT_TRUE(none.Restore(d.rules, d.cells, 1 * cols + 1, 1, {}));
    EXPECT_FALSE(none.HasBomb());
    rules.bombSeconds = 0;
    ASSERT_TRUE(none.Restore(rules, d.cells, 1 * cols + 1, 1, {}));
    EXPECT_FLOAT_EQ(none.BombSeconds(), 40);
}

}  // namespace
}  // namespace play
