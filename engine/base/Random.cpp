#include "engine/base/Random.h"

namespace engine {
namespace {

struct RandomState {
    std::uint64_t seed = 20261226;
    std::mt19937_64 engine{20261226};
};

RandomState& State() {
    static RandomState state;
    return state;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    State().seed = seed;
    State().engine.seed(seed);
}

std::uint64_t Random::CurrentSeed() { return State().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(State().engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(State().engine);
}

float Random::Value() { return Range(0.0f, 1.0f); }

std::mt19937_64& Random::Engine() { return State().engine; }

}  // namespace engine
