// Palettes per time of day; each photo shifts hue and value a little so no two match.
#include "tools/photos/Mood.h"

#include <initializer_list>

#include "engine/base/Random.h"

namespace art {

// Supplies the random draws and the palette that the scene painters start from. The three helpers
// forward to the engine's shared random source, so results depend on its seed and on the order of
// calls. PickTime draws nothing and depends on the variant alone. MakeMood sets fixed colours for
// the chosen time, places the sun, then jitters part of the palette with further draws.
float Rand(float lo, float hi) { return engine::Random::Range(lo, hi); }
int RandInt(int lo, int hiExclusive) { return engine::Random::Range(lo, hiExclusive); }
// The upper bound 1 << 30 still fits a 32-bit int, and the lower bound of 1 keeps seeds above
// zero.
unsigned RandSeed() { return static_cast<unsigned>(engine::Random::Range(1, 1 << 30)); }

TimeOfDay PickTime(int variant, std::initializer_list<TimeOfDay> choices) {
    const int n = static_cast<int>(choices.size());
    // The second modulo keeps negative variants in range: with six choices, -1 gives -1, then 5,
    // so the last choice. The list must not be empty, because its size is the divisor.
    return *(choices.begin() + ((variant % n) + n) % n);
}

namespace {

Color Jitter(Color c, float amount) {
    // Channels move independently, which shifts hue as well as brightness. Clamping holds the
    // ends: 0.98 plus 0.05 becomes 1. Braces evaluate left to right, so red, green and blue are
    // drawn in that order.
    return {Clamp01(c.r + Rand(-amount, amount)), Clamp01(c.g + Rand(-amount, amount)),
            Clamp01(c.b + Rand(-amount, amount))};
}

}  // namespace

Mood MakeMood(TimeOfDay time, float horizonY) {
    Mood m;
    m.time = time;
    const float h = horizonY;
    switch (time) {
        case TimeOfDay::Dawn:
            m.zenith = Hex(0x5B6FA8); m.upper = Hex(0xB9A7C9); m.horizon = Hex(0xF6C7A8);
            m.sun = Hex(0xFFE3B8); m.haze = Hex(0xE8C3C0); m.shadow = Hex(0x3A3557);
            m.light = Hex(0xFFD9B0); m.water = Hex(0x5A6C9A);
            // Heights are fractions from the top, so subtracting from h raises the sun: a horizon
            // at 0.5 puts it between 0.42 and 0.48.
            m.sunY = h - Rand(0.02f, 0.08f); m.sunRadius = Rand(45, 70);
            break;
        case TimeOfDay::Morning:
            m.zenith = Hex(0x4F8FD6); m.upper = Hex(0x9CC8EE); m.horizon = Hex(0xE6F0F2);
            m.sun = Hex(0xFFF6DC); m.haze = Hex(0xC9DDEB); m.shadow = Hex(0x27425A);
            m.light = Hex(0xFFF1D6); m.water = Hex(0x2F6F9F);
            m.sunY = h - Rand(0.12f, 0.25f); m.sunRadius = Rand(35, 50);
            break;
        case TimeOfDay::Noon:
            m.zenith = Hex(0x1F63C4); m.upper = Hex(0x5EA3E6); m.horizon = Hex(0xCFE6F5);
            m.sun = Hex(0xFFFFF2); m.haze = Hex(0xBFD8EC); m.shadow = Hex(0x1F3A4A);
            m.light = Hex(0xFFFBEA); m.water = Hex(0x1B5E93);
            // Noon ignores the horizon and keeps the sun high in the frame.
            m.sunY = Rand(0.08f, 0.2f); m.sunRadius = Rand(30, 42);
            break;
        case TimeOfDay::Golden:
            m.zenith = Hex(0x3E6DB0); m.upper = Hex(0xA9B8C8); m.horizon = Hex(0xF7D08A);
            m.sun = Hex(0xFFE9A8); m.haze = Hex(0xE9C89A); m.shadow = Hex(0x3B2E3A);
            m.light = Hex(0xFFD48A); m.water = Hex(0x39608A);
            m.sunY = h - Rand(0.06f, 0.14f); m.sunRadius = Rand(45, 65);
            break;
        case TimeOfDay::Sunset:
            m.zenith = Hex(0x2B2A63); m.upper = Hex(0xB4507A); m.horizon = Hex(0xFFA24C);
            m.sun = Hex(0xFFE08A); m.haze = Hex(0xE27D6A); m.shadow = Hex(0x2A1735);
            m.light = Hex(0xFF9A5A); m.water = Hex(0x40305C);
            m.sunY = h - Rand(0.0f, 0.05f); m.sunRadius = Rand(70, 110);
            break;
        case TimeOfDay::Dusk:
            m.zenith = Hex(0x141D42); m.upper = Hex(0x4A4C86); m.horizon = Hex(0xE0889A);
            m.sun = Hex(0xFFC3A0); m.haze = Hex(0x8F6C95); m.shadow = Hex(0x16142A);
            m.light = Hex(0xE8A0A8); m.water = Hex(0x262A52);
            // The sun sits just below the horizon and is marked hidden. Nothing is drawn at random
            // here, so dusk uses two draws fewer than the other times.
            m.sunY = h + 0.02f; m.sunRadius = 60; m.sunVisible = false;
            break;
        case TimeOfDay::Night:
            m.zenith = Hex(0x03060F); m.upper = Hex(0x0B1530); m.horizon = Hex(0x23365E);
            m.sun = Hex(0xF2F0E6); m.haze = Hex(0x2A3A63); m.shadow = Hex(0x04060C);
            m.light = Hex(0xB8C8E8); m.water = Hex(0x0A1430);
            m.sunY = Rand(0.1f, 0.28f); m.sunRadius = Rand(45, 70); m.sunVisible = false;
            m.night = true;
            break;
    }
    // Hue drift per photo keeps neighbours apart without leaving the mood.
    const float j = m.night ? 0.02f : 0.05f;
    m.zenith = Jitter(m.zenith, j); m.upper = Jitter(m.upper, j); m.horizon = Jitter(m.horizon, j);
    // By day haze moves by up to 0.04 and shadow by 0.025 per channel. Sun and light keep their
    // exact colours.
    m.haze = Jitter(m.haze, j * 0.8f); m.shadow = Jitter(m.shadow, j * 0.5f); m.water = Jitter(m.water, j);
    // Keeps the sun's centre at least 237 pixels from the sides at 1080 wide, more than the
    // largest radius of 110.
    m.sunX = Rand(0.22f, 0.78f);
    return m;
}

}  // namespace art
