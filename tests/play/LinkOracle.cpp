// Breadth-first link search and path checker for the board model tests.
#include "tests/play/LinkOracle.h"

#include <array>
#include <cstdlib>
#include <deque>

namespace testsupport {
namespace {

// The index into this table is the heading stored in a search state, and x counts rows: 0 is up, 1
// down, 2 left, 3 right.
constexpr std::array<play::Point, 4> kSteps = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

bool Inside(const TestGrid& grid, play::Point p) {
    // The row is tested before grid[0] is read, so a grid without rows gives false instead of an
    // invalid access.
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<int>(grid.size()) &&
           p.y < static_cast<int>(grid[0].size());
}

}  // namespace

bool OracleCanLink(const TestGrid& grid, play::Point a, play::Point b, int maxTurns) {
    if (a == b) return false;
    struct State {
        play::Point at;
        int heading;
        int turns;
    };
    const int rows = static_cast<int>(grid.size());
    const int cols = static_cast<int>(grid[0].size());
    // A cell is marked per heading and turn count, not once, because a later visit with another
    // heading may still reach b within the limit.
    std::vector<bool> seen(static_cast<std::size_t>(rows * cols * 4 * (maxTurns + 1)), false);
    const auto mark = [&](const State& s) {
        // Gives each state its own slot. With 4 columns and maxTurns 2, cell (1, 2) with heading 3
        // and 1 turn is ((1 * 4 + 2) * 4 + 3) * 3 + 1 = 82.
        const std::size_t i = ((static_cast<std::size_t>(s.at.x) * cols + s.at.y) * 4 + s.heading) * (maxTurns + 1) + s.turns;
        const bool was = seen[i];
        seen[i] = true;
        return !was;
    };
    std::deque<State> open;
    // Starting once with each heading makes the first step free of turns, whichever way it goes.
    for (int h = 0; h < 4; ++h) open.push_back({a, h, 0});
    while (!open.empty()) {
        const State s = open.front();
        open.pop_front();
        for (int h = 0; h < 4; ++h) {
            const int turns = s.turns + (h == s.heading ? 0 : 1);
            if (turns > maxTurns) continue;
            const play::Point next(s.at.x + kSteps[h].x, s.at.y + kSteps[h].y);
            if (!Inside(grid, next)) continue;
            // Must come before the tile test, since b usually holds a tile itself and would be
            // skipped as blocked.
            if (next == b) return true;
            if (grid[next.x][next.y].hasItem) continue;
            const State n{next, h, turns};
            if (mark(n)) open.push_back(n);
        }
    }
    return false;
}

std::string PathFault(const TestGrid& grid, play::Point a, play::Point b, const std::vector<play::Point>& path) {
    if (path.size() < 2) return "a path needs at least its two tiles";
    if (path.front() != a) return "the path does not start at a";
    if (path.back() != b) return "the path does not end at b";
    int turns = 0;
    play::Point heading{0, 0};
    for (std::size_t i = 0; i < path.size(); ++i) {
        const play::Point p = path[i];
        // Guards the grid accesses in the checks below.
        if (!Inside(grid, p)) return "point " + std::to_string(i) + " is off the board";
        if (grid[p.x][p.y].pos != p) return "point " + std::to_string(i) + " is not its cell's pos";
        if (i > 0 && i + 1 < path.size() && grid[p.x][p.y].hasItem) {
            return "point " + std::to_string(i) + " passes a tile";
        }
        if (i == 0) continue;
        const play::Point step(p.x - path[i - 1].x, p.y - path[i - 1].y);
        if (std::abs(step.x) + std::abs(step.y) != 1) return "point " + std::to_string(i) + " is no neighbour of the last";
        // The first step only sets the heading; from the second on, a change counts as a turn.
        if (i > 1 && step != heading) ++turns;
        heading = step;
    }
    if (turns > 2) return "the path turns " + std::to_string(turns) + " times";
    return {};
}

}  // namespace testsupport
