// Value noise on an integer lattice with quintic interpolation.
#include "tools/photos/Noise.h"

#include <cmath>

namespace art {
namespace {

// Turns coordinates and a seed into repeatable noise without stored state, so equal arguments give
// equal results. Lattice points are hashed to numbers, the value noise blends neighbouring points,
// and the fractal functions add several octaves of it and divide by the summed weights.
std::uint32_t Mix32(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// The slope is zero at 0 and 1, so neighbouring cells join without a crease; 0.25 maps to about
// 0.10 and 0.5 to 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float Hash2(int x, int y, std::uint32_t seed) {
    // Mixing y with the seed before x comes in keeps (x, y) and (y, x) from sharing a value by
    // symmetry. The unsigned casts make negative coordinates wrap in a defined way.
    const std::uint32_t h = Mix32(static_cast<std::uint32_t>(x) * 0x9E3779B1U ^
                                  Mix32(static_cast<std::uint32_t>(y) * 0x85EBCA77U ^ seed));
    // The 24 bits kept fit a float exactly, so the result stays below 1.
    return (h >> 8) * (1.0f / 16777216.0f);
}

float Hash1(int x, std::uint32_t seed) { return Hash2(x, 0x5bd1e995, seed); }

float ValueNoise(float x, float y, std::uint32_t seed) {
    // Floor rather than a plain cast keeps fractions positive: -0.3 lies in cell -1 at 0.7.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = Fade(x - fx), ty = Fade(y - fy);
    const float a = Hash2(ix, iy, seed), b = Hash2(ix + 1, iy, seed);
    const float c = Hash2(ix, iy + 1, seed), d = Hash2(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float ValueNoise1(float x, std::uint32_t seed) {
    const float fx = std::floor(x);
    const int ix = static_cast<int>(fx);
    const float t = Fade(x - fx);
    const float a = Hash1(ix, seed), b = Hash1(ix + 1, seed);
    return a + (b - a) * t;
}

float Fbm(float x, float y, std::uint32_t seed, int octaves, float gain) {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * ValueNoise(x, y, seed + 1013U * static_cast<std::uint32_t>(i));
        norm += amp;
        amp *= gain;
        // Rotate a little each octave so lattice rows do not line up.
        const float nx = 1.6f * x + 1.2f * y + 17.3f;
        // Together with nx this turns the point by about 37 degrees and doubles its scale, as 1.6
        // and 1.2 form a vector of length 2. Both read the old x, hence the temporaries.
        const float ny = -1.2f * x + 1.6f * y + 5.1f;
        x = nx;
        y = ny;
    }
    // The divisor requires at least one octave.
    return sum / norm;
}

float Fbm1(float x, std::uint32_t seed, int octaves, float gain) {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * ValueNoise1(x, seed + 7919U * static_cast<std::uint32_t>(i));
        norm += amp;
        amp *= gain;
        x = x * 2.03f + 3.7f;
    }
    return sum / norm;
}

float RidgedFbm1(float x, std::uint32_t seed, int octaves, float gain) {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        const float n = ValueNoise1(x, seed + 7919U * static_cast<std::uint32_t>(i));
        // Peaks at 1 where the noise crosses 0.5 and falls to 0 at both extremes. Squaring narrows
        // the crest: 0.75 gives 0.5, then 0.25.
        const float r = 1 - std::fabs(2 * n - 1);
        sum += amp * r * r;
        norm += amp;
        amp *= gain;
        x = x * 2.07f + 1.3f;
    }
    return sum / norm;
}

}  // namespace art
