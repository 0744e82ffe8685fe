// The two random streams of one seed: a seed replays both, and draws for
// looks never move the draws that decide the game.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"

namespace engine {
namespace {

std::vector<int> RulesDraws(int n) {
    std::vector<int> draws;
    for (int k = 0; k < n; ++k) draws.push_back(Random::Rules().Range(0, 1000000));
    return draws;
}

TEST(Random, cosmetic_draws_never_change_the_rules_sequence_of_a_seed) {
    Random::Seed(42);
    const std::vector<int> plain = RulesDraws(20);

    Random::Seed(42);
    std::vector<int> mixed;
    for (int k = 0; k < 20; ++k) {
        // Any number of cosmetic draws between two rules draws.
        for (int c = 0; c < k % 4; ++c) Random::Cosmetics().Range(0.0f, 1.0f);
        mixed.push_back(Random::Rules().Range(0, 1000000));
    }
    EXPECT_EQ(mixed, plain);
    EXPECT_EQ(Random::CurrentSeed(), 42u);
}

TEST(Random, a_seed_replays_both_streams_and_the_streams_differ) {
    const auto run = [] {
        std::vector<int> rules, looks;
        for (int k = 0; k < 10; ++k) {
            rules.push_back(Random::Rules().Range(0, 1 << 30));
            looks.push_back(Random::Cosmetics().Range(0, 1 << 30));
        }
        return std::pair{rules, looks};
    };
    Random::Seed(7);
    const auto first = run();
    Random::Seed(7);
    EXPECT_EQ(run(), first);
    EXPECT_NE(first.first, first.second);
    Random::Seed(8);
    EXPECT_NE(run().first, first.first);
}

TEST(Random, the_plain_draws_are_the_rules_stream) {
    Random::Seed(3);
    const int a = Random::Range(0, 1000000);
    Random::Seed(3);
    EXPECT_EQ(Random::Rules().Range(0, 1000000), a);
    // An empty range answers its lower bound without drawing.
    RandomStream stream(1);
    EXPECT_EQ(stream.Range(5, 5), 5);
    EXPECT_EQ(stream.Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
}  // namespace engine
