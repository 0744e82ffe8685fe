// The surprise reward's weighted draw: which entry a ticket falls on, what a
// seeded stream draws over many tickets, and the tables with nothing to draw.
#include "play/end/LuckyReward.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/base/Random.h"

namespace play {
namespace {

// Tests the weighted draw in two steps: PickLuckyReward gets explicit tickets, so the bounds are
// checked exactly, and DrawLuckyReward gets a seeded stream, so its results repeat from run to
// run. Both answer with an index into the table, or -1 when no entry is drawn. Entries are gold
// and weight; the weights here add up to 100, so tickets 1 to 50, 51 to 80 and 81 to 100 fall on
// entries 0, 1 and 2. ReadLuckyRewards is tested apart, on JSON.
const std::vector<LuckyReward> kTable = {{10, 50}, {20, 30}, {50, 20}};

TEST(LuckyReward, a_ticket_falls_on_the_entry_whose_weight_covers_it) {
    struct Case {
        int ticket, entry;
    };
    for (Case c : {Case{1, 0}, Case{50, 0}, Case{51, 1}, Case{80, 1}, Case{81, 2}, Case{100, 2}, Case{0, -1},
                   Case{101, -1}, Case{-5, -1}}) {
        EXPECT_EQ(PickLuckyReward(kTable, c.ticket), c.entry) << c.ticket;
    }
    EXPECT_EQ(LuckyRewardWeight(kTable), 100);
}

TEST(LuckyReward, an_entry_of_weight_zero_or_less_is_never_drawn) {
    // The running weight is 0, 3, 3, 3, 4, so tickets 1 to 3 fall on entry 1 and ticket 4 on entry
    // 4. The -4 has to count as nothing: added in, it would bring the sum to 0.
    const std::vector<LuckyReward> table = {{5, 0}, {10, 3}, {99, -4}, {20, 0}, {30, 1}};
    EXPECT_EQ(LuckyRewardWeight(table), 4);
    for (int ticket = 1; ticket <= 3; ++ticket) EXPECT_EQ(PickLuckyReward(table, ticket), 1);
    EXPECT_EQ(PickLuckyReward(table, 4), 4);
    engine::RandomStream random(7);
    for (int i = 0; i < 500; ++i) {
        const int entry = DrawLuckyReward(table, random);
        EXPECT_TRUE(entry == 1 || entry == 4) << entry;
    }
}

TEST(LuckyReward, a_seeded_stream_draws_the_entries_in_proportion_to_their_weights) {
    engine::RandomStream random(11);
    std::array<int, 3> counts{};
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const int entry = DrawLuckyReward(kTable, random);
        // Stops before the count, because -1 would index outside the array.
        ASSERT_GE(entry, 0);
        ++counts[entry];
    }
    // Over 20000 draws a share has a standard deviation of at most about 0.0035, so 0.02 leaves
    // more than five of them.
    EXPECT_NEAR(counts[0] / double(draws), 0.5, 0.02);
    EXPECT_NEAR(counts[1] / double(draws), 0.3, 0.02);
    EXPECT_NEAR(counts[2] / double(draws), 0.2, 0.02);
    // The same seed draws the same sequence.
    engine::RandomStream a(3), b(3);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(DrawLuckyReward(kTable, a), DrawLuckyReward(kTable, b));
}

TEST(LuckyReward, nothing_is_drawn_from_an_empty_or_weightless_table) {
    engine::RandomStream random(1);
    EXPECT_EQ(DrawLuckyReward({}, random), -1);
    EXPECT_EQ(DrawLuckyReward({{10, 0}, {20, 0}}, random), -1);
}

TEST(LuckyReward, the_table_is_read_leaving_out_malformed_entries) {
    const auto common = nlohmann::json::parse(R"({"rewardsProbability": [
        {"gold": 50, "probability": 50}, {"gold": "x", "probability": 1}, 7, {"gold": 100},
        {"gold": 200, "probability": 15}]})");
    const auto rewards = ReadLuckyRewards(common);
    // Three of the five entries are dropped: the one whose gold is a string, the bare 7 and the
    // one without a probability.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].gold, 50);
    EXPECT_EQ(rewards[1].gold, 200);
    EXPECT_EQ(rewards[1].probability, 15);
    EXPECT_TRUE(ReadLuckyRewards(nlohmann::json::object()).empty());
    EXPECT_TRUE(ReadLuckyRewards(nlohmann::json::parse(R"({"rewardsProbability": 3})")).empty());
}

}  // namespace
}  // namespace play
