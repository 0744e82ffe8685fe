// A plain board cell for tests and benchmarks: the two fields the board model
// reads, and the tile type the caller keeps beside them.
#pragma once

#include <ostream>
#include <vector>

#include "play/model/Line.h"
#include "play/model/LinkablePairFinder.h"
#include "play/model/Point.h"

namespace testsupport {

struct TestCell {
    bool hasItem = false;
    play::Point pos;
    int type = -1;
};

using TestGrid = std::vector<std::vector<TestCell>>;

inline int TypeOf(const TestCell& cell) { return cell.type; }

}  // namespace testsupport

// Readable failure messages for the model's value types.
namespace play {

inline void PrintTo(const Point& p, std::ostream* os) { *os << '(' << p.x << ',' << p.y << ')'; }
inline void PrintTo(const Line& l, std::ostream* os) {
    *os << "Line(";
    PrintTo(l.a, os);
    *os << ' ';
    PrintTo(l.b, os);
    *os << ' ' << l.direct << ')';
}
inline void PrintTo(const LinkPair& p, std::ostream* os) {
    PrintTo(p.first, os);
    *os << '-';
    PrintTo(p.second, os);
}

}  // namespace play
