// Land photos: mountain ranges, mountain lakes with mirrored peaks, deserts.
#include <cmath>

#include "tools/photos/Noise.h"
#include "tools/photos/Scenes.h"
#include "tools/photos/Sky.h"
#include "tools/photos/Terrain.h"
#include "tools/photos/Water.h"

namespace art {

// Paints land photos back to front on one canvas, so later layers cover earlier ones: sky, sun or
// night sky, clouds, then ridges, trees or dunes. The variant picks the time of day, and MakeMood
// turns that and a randomly drawn horizon into a palette and sun position. The painters adjust the
// mood before passing it on, so a change has to come before the first paint call that should see
// it. Rand, RandInt and RandSeed share one random stream, so an added or skipped draw changes what
// later calls receive.
void PaintMountains(Canvas& c, int variant) {
    const TimeOfDay time = PickTime(variant, {TimeOfDay::Dawn, TimeOfDay::Golden, TimeOfDay::Morning, TimeOfDay::Sunset,
                                              TimeOfDay::Dusk, TimeOfDay::Noon});
    const float horizon = Rand(0.5f, 0.6f);
    Mood m = MakeMood(time, horizon);
    m.sunY = std::min(m.sunY, Rand(0.25f, 0.42f));
    PaintSkyGradient(c, m, horizon);
    PaintSun(c, m, horizon, false);
    CloudStyle clouds;
    clouds.top = 0.04f; clouds.bottom = 0.4f; clouds.coverage = Rand(0.25f, 0.5f); clouds.stretch = Rand(2.5f, 4.5f);
    clouds.opacity = 0.8f;
    PaintClouds(c, m, clouds, RandSeed());
    RangeStyle r;
    r.layers = RandInt(5, 8);
    r.topY = Rand(0.22f, 0.34f);
    r.bottomY = Rand(0.78f, 0.9f);
    r.height = Rand(0.16f, 0.24f);
    r.jagged = Rand(0.65f, 0.95f);
    // Snow is certain in morning, noon and golden light and has a 40 percent chance otherwise. The
    // short circuit makes the draw happen only at dawn, sunset and dusk.
    r.snow = time == TimeOfDay::Morning || time == TimeOfDay::Noon || time == TimeOfDay::Golden || Rand(0, 1) < 0.4f;
    r.forest = true;
    r.nearColor = Mix(m.shadow, Color{0.1f, 0.22f, 0.16f}, time == TimeOfDay::Noon || time == TimeOfDay::Morning ? 0.6f : 0.15f);
    PaintRange(c, m, r, RandSeed());
    if (Rand(0, 1) < 0.5f) PaintBirds(c, Rand(0.3f, 0.7f) * c.Width(), Rand(0.15f, 0.3f) * c.Height(), 120, RandInt(3, 7), m.shadow * 0.8f);
}

void PaintLakes(Canvas& c, int variant) {
    const TimeOfDay time = PickTime(variant, {TimeOfDay::Morning, TimeOfDay::Sunset, TimeOfDay::Dawn, TimeOfDay::Golden,
                                              TimeOfDay::Dusk, TimeOfDay::Noon});
    const float horizon = Rand(0.5f, 0.58f);
    Mood m = MakeMood(time, horizon);
    // y grows downwards, so min lifts a low sun to 0.12 above the waterline. With the horizon at
    // 0.54, a sunset sun at 0.52 moves to 0.42, while a noon sun at 0.2 stays.
    m.sunY = std::min(m.sunY, horizon - 0.12f);
    PaintSkyGradient(c, m, horizon);
    PaintSun(c, m, horizon, true);
    CloudStyle clouds;
    clouds.top = 0.05f; clouds.bottom = horizon - 0.15f; clouds.coverage = Rand(0.3f, 0.55f); clouds.opacity = 0.85f;
    PaintClouds(c, m, clouds, RandSeed());
    RangeStyle r;
    r.layers = RandInt(3, 5);
    r.topY = horizon - Rand(0.2f, 0.28f);
    r.bottomY = horizon;
    r.height = Rand(0.12f, 0.18f);
    r.jagged = Rand(0.6f, 0.9f);
    r.snow = time != TimeOfDay::Dusk;
    r.nearColor = Mix(m.shadow, Color{0.12f, 0.25f, 0.2f}, 0.4f);
    PaintRange(c, m, r, RandSeed());
    // A dark band of conifers on the far shore.
    const float hzPx = horizon * c.Height();
    const Color treeColor = Mix(m.shadow, Color{0.05f, 0.14f, 0.1f}, 0.5f);
    for (float x = -10; x < c.Width() + 10; x += Rand(7, 16)) {
        // The sine factor runs from 0.7 to 1.3, giving heights of 21 to 91 pixels in slow swells;
        // the variant shifts their phase.
        const float height = Rand(30, 70) * (0.7f + 0.6f * std::fabs(std::sin(x * 0.004f + variant)));
        PaintPine(c, x, hzPx + 2, height, treeColor);
    }
    for (int x = 0; x < c.Width(); ++x)
        for (int y = static_cast<int>(hzPx) - 3; y < static_cast<int>(hzPx) + 3; ++y) c.Blend(x, y, treeColor, 1.0f);
    // Comes after the far shore and before the near one, so the foreground pines cannot end up in
    // the mirrored picture. On a canvas 1920 high, 0.002 is 3.84 pixels, just past the tree band's
    // last row.
    PaintReflection(c, m, horizon + 0.002f, 0.18f, Rand(0.5f, 1.0f), RandSeed());
    if (m.sunVisible) PaintGlitter(c, horizon, m.sunX, m.sun, 0.5f, RandSeed());
    // Foreground shore with tall pines on one side.
    const bool left = Rand(0, 1) < 0.5f;
    const Color fg = m.shadow * 0.7f;
    for (int i = 0; i < RandInt(2, 5); ++i) {
        const float x = left ? Rand(-0.05f, 0.28f) * c.Width() : Rand(0.72f, 1.05f) * c.Width();
        PaintPine(c, x, c.Height() * Rand(0.96f, 1.02f), c.Height() * Rand(0.35f, 0.6f), fg);
    }
    for (int x = 0; x < c.Width(); ++x) {
        const float u = static_cast<float>(x) / c.Width();
        const float reach = left ? 1 - u : u;
        // The bank climbs towards the pine side: reach is 1 at that edge, putting the top near
        // 0.91 of the height, and below 0.3 it sinks to the bottom edge. The noise adds up to 10
        // pixels either way, with the same fixed seed for every lake.
        const float top = c.Height() * (1.0f - 0.09f * SmoothStep(0.3f, 1.0f, reach)) + 20 * (ValueNoise1(u * 20, 7) - 0.5f);
        for (int y = static_cast<int>(top); y < c.Height(); ++y) c.Blend(x, y, fg, Clamp01(y + 1 - top));
    }
}

void PaintDeserts(Canvas& c, int variant) {
    const TimeOfDay time = PickTime(variant, {TimeOfDay::Golden, TimeOfDay::Sunset, TimeOfDay::Noon, TimeOfDay::Dusk,
                                              TimeOfDay::Morning, TimeOfDay::Night});
    const float horizon = Rand(0.42f, 0.52f);
    Mood m = MakeMood(time, horizon);
    if (time == TimeOfDay::Noon) m.horizon = Mix(m.horizon, Hex(0xF3E2C4), 0.5f);
    m.haze = Mix(m.haze, Hex(0xE9C9A0), m.night ? 0.1f : 0.45f);
    PaintSkyGradient(c, m, horizon);
    if (m.night) {
        PaintStars(c, horizon, 1.4f, RandSeed());
        PaintMilkyWay(c, horizon, RandSeed());
        PaintMoon(c, Rand(0.2f, 0.8f) * c.Width(), Rand(0.1f, 0.25f) * c.Height(), Rand(40, 60), Rand(0.55f, 0.95f), RandSeed());
    } else {
        m.sunY = std::min(m.sunY, horizon - 0.04f);
        PaintSun(c, m, horizon, true);
        if (Rand(0, 1) < 0.6f) {
            CloudStyle clouds;
            clouds.top = 0.06f; clouds.bottom = horizon - 0.1f; clouds.coverage = Rand(0.15f, 0.35f);
            clouds.stretch = 5; clouds.opacity = 0.7f;
            PaintClouds(c, m, clouds, RandSeed());
        }
    }
    // PickTime serves here only as a two-way switch. Dividing by 6, the number of times above,
    // keeps one sand colour for a full round of times: variants 0 to 5 get the first, 6 to 11 the
    // second.
    const Color sandBase = PickTime(variant / 6, {TimeOfDay::Noon, TimeOfDay::Dawn}) == TimeOfDay::Noon ? Hex(0xE2A868) : Hex(0xD98E5A);
    if (Rand(0, 1) < 0.7f) PaintMesas(c, m, horizon + 0.01f, Mix(sandBase, m.shadow, 0.55f), RandSeed());
    DuneStyle d;
    d.layers = RandInt(4, 7);
    d.topY = horizon - 0.02f;
    // A weight of 0 leaves the day colours of the dunes unchanged; at night 0.8 pulls them to
    // blue.
    const float night = m.night ? 0.8f : 0.0f;
    d.lit = Mix(Mix(sandBase, m.light, 0.3f), Hex(0x8A93B8) * 0.6f, night);
    d.shade = Mix(Mix(sandBase * 0.55f, m.shadow, 0.35f), Hex(0x1C2340), night);
    PaintDunes(c, m, d, RandSeed());
    if (Rand(0, 1) < 0.4f && !m.night) PaintBirds(c, Rand(0.3f, 0.7f) * c.Width(), Rand(0.15f, 0.3f) * c.Height(), 90, 3, m.shadow);
}

}  // namespace art
