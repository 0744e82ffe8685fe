// Boards drawn as text for tests: one string per inner row, '.' an empty cell,
// any other character a tile whose type is that character. The empty border
// ring is added around the drawing, so text row r, column c is grid cell
// (r + 1, c + 1).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TestCell.h"

namespace testsupport {

// Throws std::invalid_argument for rows of unequal length or no rows.
TestGrid BoardFromText(const std::vector<std::string_view>& rows);

// The whole grid, ring included, one line per row, for failure messages.
std::string BoardToText(const TestGrid& grid);

// The grid cell of the first tile drawn as `glyph`, row-major.
std::optional<play::Point> FindGlyph(const TestGrid& grid, char glyph);

}  // namespace testsupport
