// Slides after a match on small fixed boards: where every tile stands after
// one removal, for each direction, with ring cells and cells stored empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/model/BoardSlide.h"

namespace play {
namespace {

// A cell: '.' no tile, '#' a cell without a type (ring or stored empty), a letter a tile.
struct Cell {
    char tile;
    Point pos;
};
using Grid = std::vector<std::vector<Cell>>;

struct Ops {
    int slides = 0;
    int Type(const Cell& c) const { return c.tile == '#' ? BoardSlide::TYPE_EMPTY : 1; }
    bool HasItem(const Cell& c) const { return c.tile != '.' && c.tile != '#'; }
    void SetPos(Cell& c, Point p) const { c.pos = p; }
    void Slide(Cell&, int, int) { ++slides; }
    void Jump(Cell&, int, int) const {}
};

Grid Parse(const std::vector<std::string>& rows) {
    Grid g;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        g.emplace_back();
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) g.back().push_back({rows[r][c], Point(r, c)});
    }
    return g;
}

std::vector<std::string> Print(const Grid& g) {
    std::vector<std::string> rows;
    for (const auto& row : g) {
        rows.emplace_back();
        for (const auto& cell : row) rows.back() += cell.tile;
    }
    return rows;
}

TEST(BoardSlide, each_direction_closes_the_tiles_up_in_order) {
    // A 3 x 4 board inside its ring after "x" and "y" were removed; '#' inside is a cell stored empty.
    const std::vector<std::string> board = {
        "######",
        "#a.b.#",
        "#.c#d#",
        "#e..f#",
        "######",
    };
    struct Row {
        int moveType;
        std::vector<std::string> after;
        int slides;
    };
    const Row rows[] = {
        {0, board, 0},
        {1, {"######", "#....#", "#a.#d#", "#ecbf#", "######"}, 3},  // down
        {2, {"######", "#ab..#", "#cd#.#", "#ef..#", "######"}, 4},  // left
        {3, {"######", "#acbd#", "#e.#f#", "#....#", "######"}, 4},  // up
        {4, {"######", "#..ab#", "#.c#d#", "#..ef#", "######"}, 3},  // right
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("move type " + std::to_string(row.moveType));
        Grid g = Parse(board);
        Ops ops;
        BoardSlide::Apply(row.moveType, g, ops);
        EXPECT_EQ(Print(g), row.after);
        EXPECT_EQ(ops.slides, row.slides);
        for (int r = 0; r < static_cast<int>(g.size()); ++r) {
            for (int c = 0; c < static_cast<int>(g[r].size()); ++c) EXPECT_EQ(g[r][c].pos, Point(r, c));
        }
    }
}

TEST(BoardSlide, a_cycling_level_turns_down_left_up_right_and_down_again) {
    int current = 0;
    std::vector<int> seen;
    for (int k = 0; k < 5; ++k) seen.push_back(current = BoardSlide::NextMoveType(5, current));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 1}));
    EXPECT_EQ(BoardSlide::NextMoveType(3, 0), 3);
}

}  // namespace
}  // namespace play
