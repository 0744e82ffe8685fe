// The dealing rules: the biased shuffle kept as it is, the types of a new
// deal and of the random dealer, which stored boards may be resumed, and the
// last-resort pairing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>

#include "engine/base/Log.h"

#include "engine/base/Random.h"
#include "play/model/Dealer.h"

namespace play {
namespace {

// Checks the dealing rules on plain lists of type numbers, with seeded random streams so that each
// run draws the same. Tiles leave the board in equal pairs, so the dealers must hand out each type
// an even number of times and a stored board must hold its types evenly. The shuffle comes first
// because the random dealer ends with it, and a later test rebuilds a deal from that knowledge.
TEST(Dealer, random_sort_keeps_the_entries_and_always_swaps_the_last_two_at_the_end) {
    engine::RandomStream random(5);
    for (int n : {0, 1, 2, 3, 16}) {
        std::vector<int> list(static_cast<std::size_t>(n));
        // Distinct entries, so one lost or doubled by the shuffle shows up once the list is
        // sorted.
        std::iota(list.begin(), list.end(), 0);
        Dealer::RandomSort1(list, random);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> expected(static_cast<std::size_t>(n));
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(sorted, expected) << n;
    }
    // Two entries: the only step swaps them. Three: the last entry never lands first.
    std::vector<int> two{1, 2};
    Dealer::RandomSort1(two, random);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    // One shuffle could keep the rule by luck, so the stream is drawn on for fifty.
    for (int k = 0; k < 50; ++k) {
        std::vector<int> three{0, 1, 2};
        Dealer::RandomSort1(three, random);
        EXPECT_NE(three[0], 2);
    }
}

TEST(Dealer, a_new_deal_holds_the_special_pair_and_types_cycling_in_pairs) {
    engine::RandomStream random(9);
    struct Case {
        int row, col, typeSize;
        bool rocket, hole;
        std::map<int, int> counts;
    };
    // Sixteen cells are eight pairs: types 1 to 6 take six, then 1 and 2 come round again and
    // reach four tiles each. A special pair uses up one of the eight, so only 1 repeats. With no
    // tile types at all, the remaining pair is type 1.
    const Case cases[] = {
        {4, 4, 6, false, false, {{1, 4}, {2, 4}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},
        {4, 4, 6, true, false, {{99, 2}, {1, 4}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},
        {2, 2, 0, false, true, {{100, 2}, {1, 2}}},
    };
    for (const Case& c : cases) {
        const auto types = Dealer::ModType(c.row, c.col, c.typeSize, c.rocket, c.hole, random);
        std::map<int, int> counts;
        for (int t : types) ++counts[t];
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(static_cast<int>(types.size()), c.row * c.col);
    }
}

TEST(Dealer, only_a_whole_even_board_inside_an_empty_ring_is_resumed) {
    const auto identity = [](int t) { return t; };
    const auto foldBy3 = [](int t) { return ((t - 1) % 3) + 1; };
    // Two rows and two columns inside the ring make 4 x 4 = 16 entries, with -1 for a cell without
    // a tile.
    const std::vector<int> good = {-1, -1, -1, -1,  //
                                   -1, 1,  2,  -1,  //
                                   -1, 2,  1,  -1,  //
                                   -1, -1, -1, -1};
    EXPECT_TRUE(Dealer::IsResumable(good, 2, 2, identity));
    struct Case {
        const char* what;
        std::vector<int> cells;
        bool folded;
        bool resumable;
    };
    // Evenness is judged on the types as the tile set shows them. The tiles 1, 4, 2, 2 hold a
    // single 1 and a single 4, but folding turns 4 into (3 % 3) + 1 = 1, which leaves two of each.
    const Case cases[] = {
        {"a cell short", std::vector<int>(good.begin(), good.end() - 1), false, false},
        {"a tile on the ring", {-1, 5, -1, -1, -1, 1, 2, -1, -1, 2, 1, -1, -1, -1, -1, -1}, false, false},
        {"an odd type", {-1, -1, -1, -1, -1, 1, 2, -1, -1, 2, 3, -1, -1, -1, -1, -1}, false, false},
        {"odd until folded", {-1, -1, -1, -1, -1, 1, 4, -1, -1, 2, 2, -1, -1, -1, -1, -1}, true, true},
        {"a type below 1", {-1, -1, -1, -1, -1, 0, 0, -1, -1, 2, 2, -1, -1, -1, -1, -1}, false, false},
        {"emptied cells", {-1, -1, -1, -1, -1, -1, 2, -1, -1, 2, -1, -1, -1, -1, -1, -1}, false, true},
        {"the special pair", {-1, -1, -1, -1, -1, 99, 2, -1, -1, 2, 99, -1, -1, -1, -1, -1}, false, true},
    };
    for (const Case& c : cases) {
        // The two lambdas have different types, so one is wrapped in std::function to give the
        // conditional a common type.
        EXPECT_EQ(Dealer::IsResumable(c.cells, 2, 2, c.folded ? std::function<int(int)>(foldBy3) : identity),
                  c.resumable)
            << c.what;
    }
}

TEST(Dealer, pairing_the_first_two_tiles_keeps_every_type) {
    std::vector<int> types{3, 1, 2, 3, 1, 2};
    ASSERT_TRUE(Dealer::PairFirstTwo(types));
    EXPECT_EQ(types[0], types[1]);
    std::vector<int> sorted = types;
    std::sort(sorted.begin(), sorted.end());
    // Equal sorted lists show that tiles changed places and none was rewritten to make the pair.
    EXPECT_EQ(sorted, (std::vector<int>{1, 1, 2, 2, 3, 3}));
    std::vector<int> lone{1, 2};
    // With one tile of each type there is no equal partner to bring forward.
    EXPECT_FALSE(Dealer::PairFirstTwo(lone));
}

TEST(Dealer, the_random_dealer_draws_a_pair_per_two_cells_and_shuffles_them) {
    struct Case {
        int row, col, typeSize;
        std::size_t size;
    };
    const Case cases[] = {
        {4, 4, 6, 16}, {12, 8, 30, 96},
        {3, 3, 4, 10},  // an odd count of cells rounds up to one more pair
        {0, 5, 3, 0},   {5, -1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "x" + std::to_string(c.col));
        // Two streams from one seed give the same numbers as long as both are asked in the same
        // order.
        engine::RandomStream random(21), twin(21);
        const auto types = Dealer::RandomType(c.row, c.col, c.typeSize, random);
        ASSERT_EQ(types.size(), c.size);
        // The same draws of a twin stream, paired and shuffled by RandomSort1, give the same deal.
        std::vector<int> expected;
        for (std::size_t k = 0; k < c.size / 2; ++k) {
            // The upper end is exclusive, hence the + 1. Each pair takes one draw, and all draws
            // come before the shuffle; another order would use the stream differently and break
            // the comparison.
            const int t = twin.Range(1, c.typeSize + 1);
            expected.push_back(t);
            expected.push_back(t);
        }
        Dealer::RandomSort1(expected, twin);
        EXPECT_EQ(types, expected);
        std::map<int, int> counts;
        for (int t : types) ++counts[t];
        for (const auto& [t, n] : counts) {
            EXPECT_TRUE(t >= 1 && t <= c.typeSize) << t;
            EXPECT_EQ(n % 2, 0) << "type " << t;
        }
    }
}

TEST(Dealer, the_random_dealer_without_tile_types_logs_and_deals_type_one) {
    std::vector<std::string> errors;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view line) {
        // Other levels are dropped, so the count below is of errors alone.
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    engine::RandomStream random(4);
    for (int typeSize : {0, -3}) {
        const auto types = Dealer::RandomType(2, 3, typeSize, random);
        // Two rows of three cells give six entries, all of type 1, for a zero and for a negative
        // count of types.
        EXPECT_EQ(types, std::vector<int>(6, 1)) << typeSize;
    }
    // One error per call, and the assertion guards the access to errors[0].
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("RandomType: a level needs at least one tile type, not 0"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace play
