// Level boards drawn as text for the board model's tests: one string per
// inner row, '.' or '#' a cell stored empty (no type), a lower-case letter a tile of type letter - 'a' + 1, 'R' a rocket, 'H' a
// black hole. The empty ring is added around the drawing, so text row r,
// column c is grid cell (r + 1, c + 1).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/model/Board.h"

namespace play::drawn {

struct Drawn {
    Board::Rules rules;
    std::vector<int> cells;
};

inline Drawn Draw(const std::vector<std::string>& rows, int moveType = 0) {
    Drawn d;
    d.rules.row = static_cast<int>(rows.size());
    d.rules.col = static_cast<int>(rows.front().size());
    d.rules.moveType = moveType;
    const int cols = d.rules.col + 2;
    d.cells.assign(std::size_t((d.rules.row + 2) * cols), Board::TYPE_EMPTY);
    for (int r = 0; r < d.rules.row; ++r) {
        for (int c = 0; c < d.rules.col; ++c) {
            const char glyph = rows[std::size_t(r)][std::size_t(c)];
            int type = Board::TYPE_EMPTY;
            if (glyph == 'R') type = Board::TYPE_ROCKET;
            else if (glyph == 'H') type = Board::TYPE_BLACK_HOLE;
            else if (glyph >= 'a' && glyph <= 'z') type = glyph - 'a' + 1;
            d.cells[std::size_t((r + 1) * cols + c + 1)] = type;
        }
    }
    return d;
}

inline Board Restored(const std::vector<std::string>& rows, int moveType = 0, int seed = 1) {
    const Drawn d = Draw(rows, moveType);
    Board board;
    EXPECT_TRUE(board.Restore(d.rules, d.cells, -1, seed, {}));
    return board;
}

// The glyph a cell's tile is drawn with.
inline char Glyph(const Board::Cell& cell) {
    if (cell.type == Board::TYPE_EMPTY) return '#';
    if (!cell.hasItem) return '.';
    if (cell.type == Board::TYPE_ROCKET) return 'R';
    if (cell.type == Board::TYPE_BLACK_HOLE) return 'H';
    return static_cast<char>('a' + cell.type - 1);
}

// The inner rows as drawn; a removed tile shows '.', a cell without a type '#'.
inline std::vector<std::string> Print(const Board& board) {
    std::vector<std::string> rows;
    for (int i = 1; i <= board.Rows(); ++i) {
        std::string row;
        for (int j = 1; j <= board.Cols(); ++j) row += Glyph(board.At({i, j}));
        rows.push_back(row);
    }
    return rows;
}

}  // namespace play::drawn
