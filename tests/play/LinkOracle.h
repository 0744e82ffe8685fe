// An independent link finder for the tests: a breadth-first search over
// (cell, heading, turns used) that knows nothing of corners or candidate lines,
// and a checker of the shape of a returned path.
#pragma once

#include <string>
#include <vector>

#include "tests/support/TestCell.h"

namespace testsupport {

// Whether some path of at most `maxTurns` turns joins a and b through empty cells.
bool OracleCanLink(const TestGrid& grid, play::Point a, play::Point b, int maxTurns = 2);

// Empty when `path` is a sound link from a to b: it starts at a, ends at b, moves
// one cell at a time, passes only empty cells between them, turns at most twice,
// and lists each cell's own pos. Otherwise what is wrong with it.
std::string PathFault(const TestGrid& grid, play::Point a, play::Point b, const std::vector<play::Point>& path);

}  // namespace testsupport
