// Deterministic value noise and fractal sums of it: the texture of every photo.
#pragma once

#include <cstdint>

namespace art {

// Hash of a lattice point into [0,1).
float Hash2(int x, int y, std::uint32_t seed);
float Hash1(int x, std::uint32_t seed);

// Smooth value noise in [0,1].
float ValueNoise(float x, float y, std::uint32_t seed);
float ValueNoise1(float x, std::uint32_t seed);

// Fractal sums normalised to about [0,1].
float Fbm(float x, float y, std::uint32_t seed, int octaves, float gain = 0.5f);
float Fbm1(float x, std::uint32_t seed, int octaves, float gain = 0.5f);
// Sharp crests (1 - |2n-1|) summed; good for mountain ridges.
float RidgedFbm1(float x, std::uint32_t seed, int octaves, float gain = 0.5f);

}  // namespace art
