// Dealing rules of a level; see Dealer.h.
#include "play/model/Dealer.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace play {

// Produces and checks the flat type lists a board is filled from. Both deals push types in pairs,
// so each type's count is even, then shuffle with RandomSort1; the random stream is the only state
// that carries over. IsResumable tests stored cells for the same evenness, and PairFirstTwo
// reorders a list without changing its counts.
void Dealer::Swap(std::vector<int>& list, int i, int j) { std::swap(list[std::size_t(i)], list[std::size_t(j)]); }

void Dealer::RandomSort1(std::vector<int>& list, engine::RandomStream& random) {
    const int n = static_cast<int>(list.size());
    for (int i = 1; i < n; ++i) {
        // The last step has a single candidate, n - 1, because Range(n - 1, n - 1) would be empty;
        // no number is drawn for it.
        const int r = i < n - 1 ? random.Range(i, n - 1) : n - 1;
        Swap(list, i - 1, r);
    }
}

std::vector<int> Dealer::ModType(int row, int col, int typeSize, bool haveRocket, bool haveBlackHole,
                                 engine::RandomStream& random) {
    std::vector<int> types;
    int count = row * col / 2;
    types.reserve(static_cast<std::size_t>(std::max(0, count)) * 2);
    auto addPair = [&types](int t) {
        types.push_back(t);
        types.push_back(t);
    };
    if (haveRocket) {
        addPair(TYPE_ROCKET);
        --count;
    }
    if (haveBlackHole) {
        addPair(TYPE_BLACK_HOLE);
        --count;
    }
    // The special pair has already used up one of the count: 4 x 4 cells with a rocket leave 7
    // pairs, and a typeSize of 3 deals 1, 2, 3, 1, 2, 3, 1.
    for (int k = 0; k < count; ++k) addPair(typeSize > 0 ? (k % typeSize) + 1 : k + 1);
    RandomSort1(types, random);
    return types;
}

bool Dealer::IsResumable(const std::vector<int>& cells, int row, int col, const std::function<int(int)>& fold) {
    const int rows = row + 2, cols = col + 2;
    // The size must match before the loops, which index cells without a further check.
    if (row <= 0 || col <= 0 || static_cast<long long>(cells.size()) != static_cast<long long>(rows) * cols) return false;
    std::map<int, int> counts;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const int type = cells[std::size_t(i * cols + j)];
            const bool ring = i == 0 || j == 0 || i == rows - 1 || j == cols - 1;
            if (ring) {
                if (type != TYPE_EMPTY) return false;
                continue;
            }
            if (type == TYPE_EMPTY) continue;
            if (type < 1 && type != TYPE_EMPTY) return false;
            // Counts go by the shown type: if fold maps 4 to 1, one 1 and one 4 make an even two.
            // Special tiles skip the fold and keep their own codes.
            ++counts[type == TYPE_ROCKET || type == TYPE_BLACK_HOLE ? type : fold(type)];
        }
    }
    for (const auto& [type, n] : counts) {
        if (n % 2 != 0) return false;
    }
    return true;
}

bool Dealer::PairFirstTwo(std::vector<int>& types) {
    if (types.size() < 2) return false;
    if (types[0] == types[1]) return true;
    for (std::size_t k = 2; k < types.size(); ++k) {
        if (types[k] == types[0]) {
            // An exchange rather than an overwrite keeps every type's count: 3, 5, 7, 3 becomes 3,
            // 3, 7, 5.
            std::swap(types[1], types[k]);
            return true;
        }
    }
    return false;
}

std::vector<int> Dealer::RandomType(int row, int col, int typeSize, engine::RandomStream& random) {
    std::vector<int> types;
    if (row <= 0 || col <= 0) return types;
    if (typeSize < 1) {
        engine::LogError("RandomType: a level needs at least one tile type, not " + std::to_string(typeSize) +
                         "; every pair is type 1");
        typeSize = 1;
    }
    const long long cells = static_cast<long long>(row) * col;
    // Nine cells give 4 + 1 = 5 pairs, so the list holds ten types, one more than the cells.
    const long long steps = cells / 2 + cells % 2;
    types.reserve(static_cast<std::size_t>(steps) * 2);
    for (long long k = 0; k < steps; ++k) {
        // Range excludes its upper bound, hence the + 1; the min keeps that sum from overflowing.
        const int t = random.Range(1, std::min(typeSize, INT_MAX - 1) + 1);
        types.push_back(t);
        types.push_back(t);
    }
    RandomSort1(types, random);
    return types;
}

}  // namespace play
