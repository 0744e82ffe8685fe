// Parsing and printing of boards drawn as text.
#include "tests/support/TextBoard.h"

#include <stdexcept>

#include "tests/support/RandomBoard.h"

namespace testsupport {

// Row r, column c of the text lands at grid[r + 1][c + 1], inside the empty ring that EmptyBoard
// adds.
TestGrid BoardFromText(const std::vector<std::string_view>& rows) {
    if (rows.empty() || rows.front().empty()) throw std::invalid_argument("a board needs at least one cell");
    const std::size_t width = rows.front().size();
    TestGrid grid = EmptyBoard(static_cast<int>(rows.size()), static_cast<int>(width));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != width) throw std::invalid_argument("rows of a board differ in length");
        for (std::size_t c = 0; c < width; ++c) {
            if (rows[r][c] == '.') continue;
            TestCell& cell = grid[r + 1][c + 1];
            cell.hasItem = true;
            // The glyph's code becomes the type, so equal glyphs match; the cast keeps codes above
            // 127 from turning negative.
            cell.type = static_cast<unsigned char>(rows[r][c]);
        }
    }
    return grid;
}

// Prints the border ring too: a board parsed from "AB" comes back as "....", ".AB.", "....".
std::string BoardToText(const TestGrid& grid) {
    std::string text;
    for (const auto& row : grid) {
        for (const TestCell& cell : row) {
            if (!cell.hasItem) {
                text += '.';
            } else if (cell.type > ' ' && cell.type < 127) {
                text += static_cast<char>(cell.type);
            } else {
                // Types with no visible glyph fold into a letter: 1 gives 'b', 27 also 'b', and
                // the second modulo brings -1 to 'z'.
                text += static_cast<char>('a' + (cell.type % 26 + 26) % 26);
            }
        }
        text += '\n';
    }
    return text;
}

// Scans row by row and answers the first match, in grid coordinates with the ring counted.
std::optional<play::Point> FindGlyph(const TestGrid& grid, char glyph) {
    for (const auto& row : grid) {
        for (const TestCell& cell : row) {
            if (cell.hasItem && cell.type == static_cast<unsigned char>(glyph)) return cell.pos;
        }
    }
    return std::nullopt;
}

}  // namespace testsupport
