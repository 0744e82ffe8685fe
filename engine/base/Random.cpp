#include "engine/base/Random.h"

namespace engine {
namespace {

constexpr std::uint64_t kDefaultSeed = 20261226;

// The cosmetics stream's seed, derived from the one seed by one SplitMix64
// step so that the two streams share nothing. The rules stream takes the seed
// as it is.
std::uint64_t CosmeticsSeed(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct RandomState {
    std::uint64_t seed = kDefaultSeed;
    RandomStream rules{kDefaultSeed};
    RandomStream cosmetics{CosmeticsSeed(kDefaultSeed)};
};

RandomState& State() {
    static RandomState state;
    return state;
}

}  // namespace

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(engine_);
}

void Random::Seed(std::uint64_t seed) {
    State().seed = seed;
    State().rules.Seed(seed);
    State().cosmetics.Seed(CosmeticsSeed(seed));
}

std::uint64_t Random::CurrentSeed() { return State().seed; }

RandomStream& Random::Rules() { return State().rules; }

RandomStream& Random::Cosmetics() { return State().cosmetics; }

}  // namespace engine
