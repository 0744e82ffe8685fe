// The board model on small boards drawn as text, whose paths are worked out by
// hand: the order of the search decides which of several paths comes back.
#include "play/model/GameModel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "tests/support/TextBoard.h"

namespace {

using play::GameModel;
using play::Line;
using play::Point;
using testsupport::BoardFromText;
using testsupport::BoardToText;
using testsupport::FindGlyph;

// Every cell of the straight legs between consecutive turning points.
std::vector<Point> Walk(const std::vector<Point>& turns) {
    // No turning points stands for no path, which matches the empty list CheckLink gives back when
    // it fails.
    std::vector<Point> cells;
    if (turns.empty()) return cells;
    cells.push_back(turns.front());
    // A leg begins at the turn already listed by the leg before, and only the cells after it are
    // added, so a corner appears once.
    for (std::size_t i = 1; i < turns.size(); ++i) {
        Point at = turns[i - 1];
        const Point to = turns[i];
        // The sign of the difference on each axis, so one cell per step: {2, 3} to {2, 1} gives
        // (0, -1) and adds (2, 2) and (2, 1). The step is fixed for the whole leg, so turns must
        // share a row or a column. From {1, 1} to {2, 3} it would be (1, 1), which passes the
        // target by and never ends the loop.
        const Point step((to.x > at.x) - (to.x < at.x), (to.y > at.y) - (to.y < at.y));
        while (at != to) {
            at = Point(at.x + step.x, at.y + step.y);
            cells.push_back(at);
        }
    }
    return cells;
}

struct LinkCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    std::vector<std::string_view> board;  // inner cells; the pair is drawn as A and B
    std::vector<Point> turns;             // a, each corner, b in grid cells; empty: no path

    // GoogleTest finds this friend by argument lookup and prints the case's name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

class CheckLinkCases : public testing::TestWithParam<LinkCase> {};

TEST_P(CheckLinkCases, ReturnsTheExpectedPath) {
    const LinkCase& c = GetParam();
    const auto grid = BoardFromText(c.board);
    // The result is dereferenced unchecked, so each drawing in the table must hold both an A and a
    // B. The two are tiles of different types, yet paths are expected between them: CheckLink
    // judges the route alone and leaves matching the types to its caller.
    const Point a = *FindGlyph(grid, 'A');
    const Point b = *FindGlyph(grid, 'B');
    // The whole list is compared cell by cell, so another route that is just as valid fails the
    // case.
    EXPECT_EQ(GameModel::CheckLink(a, b, grid), Walk(c.turns)) << BoardToText(grid);
}

// The table fixes the order of preference: a straight line, then one corner, then two corners by
// column before row. In nearest_column_left_of_a_beats_a_shorter_route_between, a is (1, 2) and b
// is (4, 5). The tile at (2, 2) blocks the leg to corner (4, 2), and corner (1, 5) holds a tile,
// so no single corner works. Column 1 is tried first and wins with 1 + 3 + 4 = 8 steps, though
// column 3 would need only 1 + 3 + 2 = 6.
INSTANTIATE_TEST_SUITE_P(
    Board, CheckLinkCases,
    testing::Values(
        LinkCase{"row_neighbours", {"AB"}, {{1, 1}, {1, 2}}},
        LinkCase{"row_with_one_empty_cell_between", {"A.B"}, {{1, 1}, {1, 3}}},
        LinkCase{"column_neighbours", {"A", "B"}, {{1, 1}, {2, 1}}},
        LinkCase{"column_with_a_gap", {"A", ".", "B"}, {{1, 1}, {3, 1}}},
        LinkCase{"blocked_row_takes_the_row_above_before_the_row_below",
                 {"...",
                  "AxB",
                  "..."},
                 {{2, 1}, {1, 1}, {1, 3}, {2, 3}}},
        LinkCase{"blocked_row_passes_a_closed_row_above_before_any_row_below",
                 {"...",
                  ".x.",
                  "AxB",
                  "..."},
                 {{3, 1}, {1, 1}, {1, 3}, {3, 3}}},
        LinkCase{"top_row_joins_through_the_border_row",
                 {"AxB",
                  "xxx"},
                 {{1, 1}, {0, 1}, {0, 3}, {1, 3}}},
        LinkCase{"left_border_column_before_a_free_column_on_the_right",
                 {"A.",
                  "x.",
                  "B."},
                 {{1, 1}, {1, 0}, {3, 0}, {3, 1}}},
        LinkCase{"both_corners_free_takes_the_corner_in_b_row",
                 {"A..",
                  "...",
                  "..B"},
                 {{1, 1}, {3, 1}, {3, 3}}},
        LinkCase{"corner_in_b_row_with_a_blocked_leg_takes_the_corner_in_a_row",
                 {"A..",
                  "x..",
                  "..B"},
                 {{1, 1}, {1, 3}, {3, 3}}},
        LinkCase{"corner_in_b_row_holding_a_tile_takes_the_corner_in_a_row",
                 {"A..",
                  "...",
                  "x.B"},
                 {{1, 1}, {1, 3}, {3, 3}}},
        LinkCase{"nearest_column_left_of_a_beats_a_shorter_route_between",
                 {".A..x",
                  ".x...",
                  ".....",
                  "....B"},
                 {{1, 2}, {1, 1}, {4, 1}, {4, 5}}},
        LinkCase{"columns_right_of_a_when_its_row_is_closed_to_the_left",
                 {"xA..x",
                  ".x...",
                  ".....",
                  "....B"},
                 {{1, 2}, {1, 3}, {4, 3}, {4, 5}}},
        LinkCase{"a_longer_column_route_beats_a_shorter_row_route",
                 {".A.x.",
                  ".....",
                  ".xx..",
                  "...B."},
                 {{1, 2}, {1, 1}, {4, 1}, {4, 4}}},
        LinkCase{"walled_in_tile_has_no_path",
                 {"xxx",
                  "xAx",
                  "xxx",
                  "..B"},
                 {}},
        LinkCase{"three_turns_needed_is_no_path",
                 {"A.xx",
                  "x.xx",
                  "x...",
                  "xxx.",
                  "xxxB"},
                 {}}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST(GameModel, TileAndItselfHaveNoPath) {
    const auto grid = BoardFromText({"...", ".A.", "..."});
    // All cells around the tile are empty, so the refusal comes from both points being equal and
    // not from a blocked leg. The corner searches are asked as well because they can be called
    // without going through CheckLink.
    EXPECT_TRUE(GameModel::CheckLink({2, 2}, {2, 2}, grid).empty());
    EXPECT_TRUE(GameModel::CheckOneCorner({2, 2}, {2, 2}, grid).empty());
    EXPECT_TRUE(GameModel::CheckTwoCorner({2, 2}, {2, 2}, grid).empty());
}

TEST(GameModel, BufferFormReusesTheCallersListAndClearsItOnFailure) {
    const auto grid = BoardFromText({"A.B",
                                     "xxx",
                                     "xCx",
                                     "xxx"});
    std::vector<Point> path;
    EXPECT_TRUE(GameModel::CheckLink({1, 1}, {1, 3}, path, grid));
    EXPECT_EQ(path, (std::vector<Point>{{1, 1}, {1, 2}, {1, 3}}));
    // C at (3, 2) has a tile on all four sides. The list still holds three points from the call
    // before, so finding it empty afterwards proves that a failed search clears it.
    EXPECT_FALSE(GameModel::CheckLink({3, 2}, {1, 1}, path, grid));
    EXPECT_TRUE(path.empty());
}

TEST(GameModel, HorizonAndVerticalLookOnlyAtTheFirstPointsLine) {
    const auto grid = BoardFromText({"A.x.",
                                     "....",
                                     "..x."});
    // Row 1 is open between columns 1 and 2, shut between 1 and 4; b's row is never read.
    EXPECT_TRUE(GameModel::CheckHorizon({1, 1}, {3, 2}, grid));
    EXPECT_FALSE(GameModel::CheckHorizon({1, 1}, {2, 4}, grid));
    // The second point lies in the border row and lends only its column: row 2 is read from column
    // 1 to 4 and is empty all the way.
    EXPECT_TRUE(GameModel::CheckHorizon({2, 1}, {0, 4}, grid));
    // A point with itself is refused even though cell (2, 2) is empty, so a false result does not
    // always mean that a tile is in the way.
    EXPECT_FALSE(GameModel::CheckHorizon({2, 2}, {2, 2}, grid));
    // Column 3 is shut at rows 1 and 3, column 1 open below A; b's column is never read.
    EXPECT_FALSE(GameModel::CheckVertical({0, 3}, {2, 1}, grid));
    EXPECT_FALSE(GameModel::CheckVertical({2, 3}, {4, 1}, grid));
    // The tile A on the starting cell does not block its own line. Row 4 is the ring below the
    // three drawn rows, so a line may end there.
    EXPECT_TRUE(GameModel::CheckVertical({1, 1}, {4, 4}, grid));
    EXPECT_TRUE(GameModel::CheckVertical({0, 4}, {4, 1}, grid));
    EXPECT_FALSE(GameModel::CheckVertical({2, 2}, {2, 2}, grid));
}

TEST(GameModel, PathListRunsFromTheFirstPointAndExcludesBothEnds) {
    const auto grid = BoardFromText({"....", "....", "...."});
    // The order follows the direction of travel, from column 4 down to column 1, so a caller can
    // append the list to a path without reversing it.
    EXPECT_EQ(GameModel::CheckPathList({1, 4}, {1, 1}, grid), (std::vector<Point>{{1, 3}, {1, 2}}));
    EXPECT_EQ(GameModel::CheckPathList({0, 2}, {4, 2}, grid), (std::vector<Point>{{1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(GameModel::CheckPathList({3, 2}, {0, 2}, grid), (std::vector<Point>{{2, 2}, {1, 2}}));
    // Neighbours have no cell between them, so an empty list is a normal answer here and not a
    // sign of a blocked line.
    EXPECT_TRUE(GameModel::CheckPathList({2, 2}, {2, 3}, grid).empty());
    EXPECT_TRUE(GameModel::CheckPathList({2, 2}, {2, 2}, grid).empty());
}

TEST(GameModel, ScanListsColumnsLeftThenRightThenRowsUpThenDown) {
    const auto grid = BoardFromText({"A.",
                                     "..",
                                     ".B"});
    // Each candidate is the middle leg of a two-turn path: its first end is level with a, its
    // second with b, and the last number is 0 for a column and 1 for a row. Column 0 therefore
    // runs from (1, 0) in a's row to (3, 0) in b's row. Columns 1 and 2 are missing because they
    // hold A and B themselves.
    EXPECT_EQ(GameModel::Scan({1, 1}, {3, 2}, grid),
              (std::vector<Line>{{{1, 0}, {3, 0}, 0},
                                 {{1, 3}, {3, 3}, 0},
                                 {{0, 1}, {0, 2}, 1},
                                 {{2, 1}, {2, 2}, 1},
                                 {{4, 1}, {4, 2}, 1}}));
}

TEST(GameModel, ScanOfTilesOnOneRowHoldsOnlyRowsNearestAboveFirst) {
    const auto grid = BoardFromText({"...",
                                     "AxB",
                                     "..."});
    // With both tiles in row 2, a column would meet a's row and b's row in the same cell and leave
    // no middle leg, so only rows remain. They go outward from the tiles: 1, then 0, then 3 and 4.
    EXPECT_EQ(GameModel::Scan({2, 1}, {2, 3}, grid),
              (std::vector<Line>{{{1, 1}, {1, 3}, 1},
                                 {{0, 1}, {0, 3}, 1},
                                 {{3, 1}, {3, 3}, 1},
                                 {{4, 1}, {4, 3}, 1}}));
}

TEST(GameModel, CornerSearchesOnTheirOwn) {
    const auto grid = BoardFromText({"A.",
                                     ".B"});
    // The other corner, (1, 2), is just as free; (2, 1) wins because the corner in b's row is
    // tried first.
    EXPECT_EQ(GameModel::CheckOneCorner({1, 1}, {2, 2}, grid), (std::vector<Point>{{1, 1}, {2, 1}, {2, 2}}));
    // The two-turn search ignores the corner and takes the first Scan candidate: column 0.
    EXPECT_EQ(GameModel::CheckTwoCorner({1, 1}, {2, 2}, grid),
              (std::vector<Point>{{1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
}

TEST(GameModel, IsFinishLooksAtEveryCellBorderRingIncluded) {
    auto grid = BoardFromText({"..", ".."});
    EXPECT_TRUE(GameModel::IsFinish(grid));
    grid[2][1].hasItem = true;
    EXPECT_FALSE(GameModel::IsFinish(grid));
    grid[2][1].hasItem = false;
    // Two drawn rows and columns make a 4 by 4 grid, so (3, 3) is a corner of the ring. A stray
    // tile there keeps the board unfinished although all drawn cells are empty.
    grid[3][3].hasItem = true;
    EXPECT_FALSE(GameModel::IsFinish(grid));
}

TEST(GameModel, PointOffTheBoardGivesNoPathAndLogsAnError) {
    const auto grid = BoardFromText({"AB"});
    // Declared before the sink, whose callback holds a reference to it, so the list is destroyed
    // after the sink.
    std::vector<std::string> errors;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view text) {
        // The text arrives as a view and is copied into a string, so that it can be read after the
        // callback has returned.
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    // The grid is 3 by 4 with its ring, so rows 0 to 2 and columns 0 to 3 are valid. Each call
    // below has one coordinate outside these ranges.
    EXPECT_TRUE(GameModel::CheckLink({-1, 1}, {1, 2}, grid).empty());
    EXPECT_TRUE(GameModel::CheckLink({1, 1}, {1, 4}, grid).empty());
    EXPECT_TRUE(GameModel::Scan({1, 1}, {3, 0}, grid).empty());
    EXPECT_FALSE(GameModel::CheckHorizon({1, 1}, {1, 9}, grid));
    EXPECT_TRUE(GameModel::CheckPathList({1, 1}, {9, 1}, grid).empty());
    // Five calls are refused but three errors are expected, so the count is not one message per
    // refused call.
    EXPECT_EQ(errors.size(), 3u);
}

TEST(GameModel, DebugListLogsRowBlankColumnPerPoint) {
    std::vector<std::string> lines;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Info) lines.emplace_back(text);
    });
    // One point on the border and one with a two-digit row show that the numbers are written
    // without padding or shift.
    const std::vector<Point> path{{3, 0}, {12, 7}};
    GameModel::debugList(path);
    EXPECT_EQ(lines, (std::vector<std::string>{"3 0", "12 7"}));
}

TEST(GameModel, ResultCodesAreTheTextsThePopUpsSend) {
    // The texts are pinned letter by letter, since code that uses the constants would still
    // compile after one of them had changed.
    EXPECT_EQ(GameModel::BACK_GAME_CONTIUE, "contiue");
    EXPECT_EQ(GameModel::BACK_GAME_CLOSE, "close");
    EXPECT_EQ(GameModel::BACK_GAME_RESTART, "restart");
    EXPECT_EQ(GameModel::BACK_GAME_ADDTIME, "addTime");
    EXPECT_EQ(GameModel::BACK_GAME_FAIL, "fail");
}

}  // namespace
