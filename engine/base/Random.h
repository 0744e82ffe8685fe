// The game's seeded randomness: one seed, two streams drawn from it.
//
// The rules stream decides the game: deals and re-deals, level choice, draws
// of photos and rewards. The cosmetics stream decides only how things look and
// sound: sound variety, particle spread, animation delays and offsets. Keeping
// them apart means a change to an animation never changes which board a seed
// deals, and a fixed seed replays a run exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

// One seeded generator with the draws the game makes.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    std::mt19937_64& Engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

class Random {
public:
    // Seeds both streams from the one seed.
    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed();

    // What decides the game: deals, re-deals, level choice, draws of photos and rewards.
    static RandomStream& Rules();
    // What only shows: sounds, particles, animation variety.
    static RandomStream& Cosmetics();

    // Draws of the rules stream.
    static int Range(int minInclusive, int maxExclusive) { return Rules().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Rules().Range(minInclusive, maxInclusive); }
    static float Value() { return Rules().Value(); }
    static std::mt19937_64& Engine() { return Rules().Engine(); }
};

}  // namespace engine
