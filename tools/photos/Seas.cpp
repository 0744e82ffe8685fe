// Ocean photos: beaches, islands in a lagoon, rolling waves.
#include <cmath>

#include "tools/photos/Noise.h"
#include "tools/photos/Scenes.h"
#include "tools/photos/Sky.h"
#include "tools/photos/Terrain.h"
#include "tools/photos/Water.h"

namespace art {
namespace {

// Clear shallow water over sand, with the light nets that ripples throw.
void PaintShallows(Canvas& c, float fromY, Color water, Color sand, unsigned seed) {
    const int W = c.Width(), H = c.Height();
    // Everything below this row is measured by t, from 0 here to almost 1 at the bottom. With
    // fromY 0.75 and a height of 1920 the water starts at row 1440 and reaches full strength at t
    // 0.25, row 1560.
    const float y0 = fromY * H;
    for (int y = static_cast<int>(y0); y < H; ++y) {
        const float t = (y - y0) / (H - y0);
        const float fade = SmoothStep(0.0f, 0.25f, t);
        for (int x = 0; x < W; ++x) {
            // Shifts the sampling point by up to 30 pixels. The y shift uses another seed and
            // offset, so the two axes bend independently and the light lines curve instead of
            // following the lattice.
            const float wx = x + 60 * (Fbm(x * 0.004f, y * 0.006f, seed, 3) - 0.5f);
            const float wy = y + 60 * (Fbm(x * 0.004f + 3, y * 0.006f, seed + 1, 3) - 0.5f);
            const float n = ValueNoise(wx * 0.012f, wy * 0.018f, seed + 2);
            // Bright lines appear where the noise passes 0.5, and the sixth power thins them: 0.5
            // gives 1, 0.6 about 0.26 and 0.75 under 0.02.
            const float caustic = std::pow(1 - std::fabs(2 * n - 1), 6.0f);
            Color bottom = Mix(water, sand, 0.25f + 0.5f * t);
            bottom = bottom + Color{1, 1, 1} * (caustic * 0.35f * t);
            // Stops at 0.85, so some of the water painted earlier still shows through.
            c.At(x, y) = Mix(c.At(x, y), bottom, fade * 0.85f);
        }
    }
}

}  // namespace

// Layers run from far to near: sky, sun, clouds, sea, glitter, shore, palm. The shore comes after
// the glitter so that sparkles do not lie on the sand. Palette choices hang on whether the light
// counts as warm.
void PaintBeaches(Canvas& c, int variant) {
    const TimeOfDay time = PickTime(variant, {TimeOfDay::Noon, TimeOfDay::Sunset, TimeOfDay::Morning, TimeOfDay::Golden,
                                              TimeOfDay::Dawn});
    const float horizon = Rand(0.36f, 0.46f);
    Mood m = MakeMood(time, horizon);
    m.sunY = std::min(m.sunY, horizon - 0.03f);
    PaintSkyGradient(c, m, horizon);
    PaintSun(c, m, horizon, true);
    CloudStyle clouds;
    clouds.top = 0.03f; clouds.bottom = horizon - 0.04f; clouds.coverage = Rand(0.2f, 0.45f);
    clouds.puffy = time == TimeOfDay::Noon || time == TimeOfDay::Morning;
    clouds.stretch = clouds.puffy ? 1.6f : 4.0f;
    PaintClouds(c, m, clouds, RandSeed());
    // Golden light is not counted as warm here, so it gets the same fixed sea and sand colours as
    // noon and morning.
    const bool warm = time == TimeOfDay::Sunset || time == TimeOfDay::Dawn;
    const Color nearSea = warm ? Mix(m.water, m.horizon, 0.3f) : Hex(0x2BB3B1);
    PaintSea(c, m, horizon, 0.8f, nearSea, RandSeed());
    if (m.sunVisible) PaintGlitter(c, horizon, m.sunX, m.sun, warm ? 0.8f : 0.4f, RandSeed());
    const Color sand = warm ? Mix(Hex(0xE8C49A), m.light, 0.25f) : Hex(0xF0DDB8);
    PaintShore(c, m, Rand(0.62f, 0.72f), Rand(-0.15f, 0.15f), sand, RandSeed());
    if (Rand(0, 1) < 0.65f) {
        const bool left = Rand(0, 1) < 0.5f;
        const float x = left ? Rand(0.0f, 0.15f) * c.Width() : Rand(0.85f, 1.0f) * c.Width();
        const Color palm = warm ? m.shadow * 0.8f : Mix(m.shadow, Hex(0x1D3B2A), 0.6f);
        // The foot lies below the bottom edge, so the trunk enters from outside the frame. The
        // lean changes sign with the side, making left and right palms mirror each other.
        PaintPalm(c, x, c.Height() * 1.02f, c.Height() * Rand(0.55f, 0.7f), left ? Rand(0.2f, 0.5f) : -Rand(0.2f, 0.5f), palm);
    }
}

// Islands and their palms go onto the canvas before the reflection, because they have to be there
// to be mirrored. The lagoon tint, glitter and shallows then lie over the mirrored water.
void PaintIslands(Canvas& c, int variant) {
    const TimeOfDay time = PickTime(variant, {TimeOfDay::Morning, TimeOfDay::Golden, TimeOfDay::Noon, TimeOfDay::Sunset,
                                              TimeOfDay::Dusk});
    const float horizon = Rand(0.4f, 0.48f);
    Mood m = MakeMood(time, horizon);
    m.sunY = std::min(m.sunY, horizon - 0.08f);
    PaintSkyGradient(c, m, horizon);
    PaintSun(c, m, horizon, true);
    CloudStyle clouds;
    clouds.top = 0.04f; clouds.bottom = horizon - 0.03f; clouds.coverage = Rand(0.25f, 0.45f); clouds.puffy = true;
    clouds.stretch = 1.8f;
    PaintClouds(c, m, clouds, RandSeed());
    const int W = c.Width(), H = c.Height();
    const float hz = horizon * H;
    const bool warm = time == TimeOfDay::Sunset || time == TimeOfDay::Dusk;
    // One or two islands: forested mounds with a sand rim.
    const int islands = RandInt(1, 3);
    const unsigned seed = RandSeed();
    for (int k = 0; k < islands; ++k) {
        // A single island stays near the middle; with two, the centres are at least a quarter of
        // the width apart. The second is smaller and, outside warm light, takes more haze, so it
        // reads as farther away.
        const float cx = (islands == 1 ? Rand(0.3f, 0.7f) : (k == 0 ? Rand(0.2f, 0.4f) : Rand(0.65f, 0.85f))) * W;
        const float half = (k == 0 ? Rand(0.25f, 0.38f) : Rand(0.12f, 0.2f)) * W;
        const float height = (k == 0 ? Rand(0.08f, 0.14f) : Rand(0.04f, 0.07f)) * H;
        const Color green = warm ? Mix(m.shadow, Hex(0x2D3B2A), 0.4f) : Mix(Hex(0x2F6B3A), m.haze, k == 0 ? 0.15f : 0.4f);
        for (int x = static_cast<int>(cx - half * 1.2f); x < static_cast<int>(cx + half * 1.2f); ++x) {
            if (x < 0 || x >= W) continue;
            const float d = (x - cx) / half;
            // A dome that is 1 at the centre, about 0.69 halfway out and 0 at the rim. The max
            // matters because pow with a fractional exponent gives NaN for a negative base, and
            // the loop runs to 1.2 times the half width.
            const float body = std::pow(std::max(0.0f, 1 - d * d), 1.3f);
            const float bumps = 0.8f + 0.35f * Fbm1(x * 0.01f, seed + k, 5);
            const float top = hz - height * body * bumps + 2;
            // Outside the dome body is 0 and top is hz + 2, so those columns are skipped.
            if (top >= hz + 1) continue;
            for (int y = static_cast<int>(top); y < static_cast<int>(hz + 3); ++y) {
                const float v = (y - top) / (hz - top + 1);
                const float tex = Fbm(x * 0.03f, y * 0.03f, seed + 9, 4);
                Color col = green * (0.8f + 0.4f * tex) * (1.1f - 0.3f * v);
                col = Mix(col, m.light, (1 - v) * 0.15f);
                // The sand rim covers the rows from 6 pixels above the waterline down; in warm
                // light the island stays a plain dark shape.
                if (y > hz - 6 && !warm) col = Mix(col, Hex(0xF2E3C2), 0.85f);
                // The top row is blended by the share of the pixel covered, which softens the
                // outline: a top of 700.3 gives row 700 a weight of 0.7.
                c.Blend(x, y, col, Clamp01(y + 1 - top));
            }
        }
        const int palms = RandInt(1, 4);
        for (int p = 0; p < palms; ++p) {
            const float px = cx + Rand(-0.5f, 0.5f) * half;
            const float d = (px - cx) / half;
            // Repeats the dome with a flat 0.9 in place of the noise factor, which runs from 0.8
            // to 1.15, so the foot lands near the surface without sampling the noise again.
            const float top = hz - height * std::pow(std::max(0.0f, 1 - d * d), 1.3f) * 0.9f;
            PaintPalm(c, px, top + 4, height * Rand(0.6f, 0.9f), Rand(-0.4f, 0.4f), green * 0.7f);
        }
    }
    PaintReflection(c, m, horizon + 0.002f, 0.35f, Rand(0.8f, 1.3f), RandSeed());
    // Turquoise lagoon colour fades in towards the viewer.
    const Color lagoon = warm ? Mix(m.water, m.horizon, 0.25f) : Hex(0x38C6C0);
    for (int y = static_cast<int>(hz); y < H; ++y) {
        const float t = (y - hz) / (H - hz);
        // The tint grows from t 0.05 to 0.6 and stops at 0.55, so reflections stay clear near the
        // horizon and remain faintly visible close to the viewer.
        for (int x = 0; x < W; ++x) c.At(x, y) = Mix(c.At(x, y), lagoon, SmoothStep(0.05f, 0.6f, t) * 0.55f);
    }
    if (m.sunVisible) PaintGlitter(c, horizon, m.sunX, m.sun, 0.45f, RandSeed());
    if (!warm) PaintShallows(c, Rand(0.7f, 0.8f), Hex(0x6FE0D2), Hex(0xF3E6C6), RandSeed());
}

void PaintWaves(Canvas& c, int variant) {
    const TimeOfDay time = PickTime(variant, {TimeOfDay::Sunset, TimeOfDay::Morning, TimeOfDay::Golden, TimeOfDay::Noon,
                                              TimeOfDay::Dusk, TimeOfDay::Dawn});
    const float horizon = Rand(0.38f, 0.46f);
    Mood m = MakeMood(time, horizon);
    m.sunY = std::min(m.sunY, horizon - 0.03f);
    PaintSkyGradient(c, m, horizon);
    PaintSun(c, m, horizon, true);
    CloudStyle clouds;
    clouds.top = 0.05f; clouds.bottom = horizon - 0.02f; clouds.coverage = Rand(0.25f, 0.5f); clouds.stretch = 4;
    PaintClouds(c, m, clouds, RandSeed());
    PaintSea(c, m, horizon, 1.0f, m.water, RandSeed());
    // Dawn counts as warm here along with sunset and dusk. Warm light derives the wave colours
    // from the mood, while the other times lean on fixed blues and greens.
    const bool warm = time == TimeOfDay::Sunset || time == TimeOfDay::Dusk || time == TimeOfDay::Dawn;
    const Color deep = warm ? m.water * 0.8f : Mix(Hex(0x0D4A6B), m.water, 0.3f);
    const Color crest = warm ? Mix(m.horizon, Hex(0x57B5B0), 0.35f) : Hex(0x4FD1C5);
    PaintWaveRows(c, m, horizon, deep, crest, RandSeed());
    // Follows the wave rows so the sparkles lie on top of them. Dusk hides the sun, so it gets no
    // glitter and also skips this seed draw, which changes the draws for the birds.
    if (m.sunVisible) PaintGlitter(c, horizon, m.sunX, m.sun, warm ? 0.6f : 0.35f, RandSeed());
    if (Rand(0, 1) < 0.5f) PaintBirds(c, Rand(0.25f, 0.75f) * c.Width(), Rand(0.15f, 0.3f) * c.Height(), 140, RandInt(2, 6), m.shadow);
}

}  // namespace art
