// Sky photos: sunsets, night skies, cloudscapes.
#include <cmath>

#include "tools/photos/Noise.h"
#include "tools/photos/Scenes.h"
#include "tools/photos/Sky.h"
#include "tools/photos/Terrain.h"
#include "tools/photos/Water.h"

namespace art {
namespace {

// A low silhouette along the bottom: rolling land with a few trees.
void PaintLowland(Canvas& c, float topY, Color color, unsigned seed, bool trees) {
    // The crest and the trees are painted in one colour, so they merge into a single silhouette.
    const int W = c.Width(), H = c.Height();
    for (int x = 0; x < W; ++x) {
        const float u = static_cast<float>(x) / W;
        const float top = (topY + 0.04f * (Fbm1(u * 2.5f, seed, 4) - 0.5f)) * H;
        // The row that holds the crest is blended by the share of it that is land: with top at
        // 700.3, row 700 gets 0.7 and row 701 onwards gets 1.
        for (int y = static_cast<int>(top); y < H; ++y) c.Blend(x, y, color, Clamp01(y + 1 - top));
    }
    if (!trees) return;
    const int count = RandInt(1, 4);
    for (int i = 0; i < count; ++i) {
        const float x = Rand(0.1f, 0.9f) * W;
        const float u = x / W;
        // This must stay the same formula and seed as the crest loop above, or trees would float
        // or sink. The extra 6 pixels passed below plant the foot under the crest line.
        const float top = (topY + 0.04f * (Fbm1(u * 2.5f, seed, 4) - 0.5f)) * H;
        if (Rand(0, 1) < 0.5f) PaintTree(c, x, top + 6, H * Rand(0.08f, 0.16f), color, seed + i);
        else PaintPine(c, x, top + 6, H * Rand(0.08f, 0.18f), color);
    }
}

}  // namespace

// Layers go down from back to front: sky, sun, clouds, ground, birds. The mood has to be finished
// before the first of them, because each painter reads its colours and sun position from it.
void PaintSunsets(Canvas& c, int variant) {
    const TimeOfDay time = PickTime(variant, {TimeOfDay::Sunset, TimeOfDay::Golden, TimeOfDay::Sunset, TimeOfDay::Dawn});
    const float horizon = Rand(0.58f, 0.7f);
    Mood m = MakeMood(time, horizon);
    // y grows downwards, so the sun's centre lies between 0.005 below the horizon and 0.06 above
    // it. With a radius of 85 pixels or more, the disc is often cut by the horizon.
    m.sunY = horizon - Rand(-0.005f, 0.06f);
    m.sunRadius = Rand(85, 140);
    m.sunX = Rand(0.3f, 0.7f);
    // Richer, more saturated skies than the landscapes use.
    m.upper = Saturate(m.upper, 1.25f);
    m.horizon = Saturate(m.horizon, 1.2f);
    PaintSkyGradient(c, m, horizon);
    PaintSun(c, m, horizon, true);
    CloudStyle clouds;
    clouds.top = 0.08f; clouds.bottom = horizon - 0.04f; clouds.coverage = Rand(0.3f, 0.55f);
    clouds.stretch = Rand(4.5f, 7.0f); clouds.scale = Rand(0.8f, 1.3f); clouds.opacity = 0.9f;
    PaintClouds(c, m, clouds, RandSeed());
    const int ground = variant % 3;
    if (ground == 0) {
        PaintSea(c, m, horizon, 1.0f, Mix(m.water, m.shadow, 0.4f), RandSeed());
        PaintGlitter(c, horizon, m.sunX, m.sun, 0.9f, RandSeed());
    } else if (ground == 1) {
        PaintReflection(c, m, horizon, 0.25f, 0.7f, RandSeed());
        PaintGlitter(c, horizon, m.sunX, m.sun, 0.6f, RandSeed());
        PaintLowland(c, Rand(0.82f, 0.9f), m.shadow * 0.6f, RandSeed(), true);
    } else {
        RangeStyle r;
        // PaintRange puts the far layer's foot at topY + 0.9 * height. With the horizon at 0.64
        // that is 0.58 + 0.054 = 0.634, just above the horizon line.
        r.layers = 3; r.topY = horizon - 0.06f; r.bottomY = 0.88f; r.height = 0.06f; r.jagged = 0.2f;
        r.nearColor = m.shadow * 0.6f;
        PaintRange(c, m, r, RandSeed());
        PaintLowland(c, Rand(0.86f, 0.92f), m.shadow * 0.4f, RandSeed(), true);
    }
    PaintBirds(c, Rand(0.3f, 0.7f) * c.Width(), Rand(0.2f, 0.4f) * c.Height(), 160, RandInt(3, 8), m.shadow * 0.7f);
}

// The variant selects the mix: 0 has the milky way without a moon, 1 adds moon and water, 2 has
// aurora and moon but no milky way, 3 has all three sky features.
void PaintNight(Canvas& c, int variant) {
    const float horizon = Rand(0.62f, 0.74f);
    Mood m = MakeMood(TimeOfDay::Night, horizon);
    const int style = variant % 4;
    if (style == 1) { m.horizon = Hex(0x3A2F5E); m.upper = Hex(0x141A3C); }
    if (style == 3) { m.horizon = Hex(0x1D4A5E); }
    PaintSkyGradient(c, m, horizon);
    PaintStars(c, horizon, Rand(1.6f, 2.4f), RandSeed());
    if (style != 2) PaintMilkyWay(c, horizon, RandSeed());
    if (style == 2 || style == 3) {
        const Color low = Hex(0x3DFFA0), high = style == 2 ? Hex(0xB04DFF) : Hex(0x4D7BFF);
        PaintAurora(c, Rand(0.35f, 0.5f), low, high, RandSeed());
    }
    // Kept in pixels for PaintMoon; the glitter below divides by the width again, so its streak
    // stands under the moon. The moon follows the stars because its disc has to cover them.
    const float mx = Rand(0.2f, 0.8f) * c.Width(), my = Rand(0.1f, 0.3f) * c.Height();
    if (style != 0) PaintMoon(c, mx, my, Rand(45, 75), Rand(0.25f, 1.0f), RandSeed());
    RangeStyle r;
    // With water the nearest layer has its foot at the horizon. PaintRange still fills down to the
    // canvas edge, so the reflection has to be painted after it.
    r.layers = RandInt(2, 4); r.topY = horizon - 0.14f; r.bottomY = style == 1 ? horizon : 0.9f; r.height = 0.12f;
    r.jagged = Rand(0.5f, 0.9f); r.forest = true; r.nearColor = Hex(0x05070D);
    // A copy, because the reflection below still needs the unchanged sky mood.
    Mood land = m;
    land.haze = Mix(m.horizon, m.shadow, 0.4f);
    land.light = m.horizon;
    PaintRange(c, land, r, RandSeed());
    if (style == 1) {
        PaintReflection(c, m, horizon, 0.2f, 0.6f, RandSeed());
        if (style != 0) PaintGlitter(c, horizon, mx / c.Width(), Hex(0xC8D4F0), 0.35f, RandSeed());
    }
    const Color fg = Hex(0x020308);
    for (int i = 0; i < RandInt(3, 8); ++i) {
        // Pines stand at the left or right side, which leaves the middle of the view open.
        const float x = Rand(0, 1) < 0.5f ? Rand(-0.05f, 0.3f) : Rand(0.7f, 1.05f);
        PaintPine(c, x * c.Width(), c.Height() * 1.01f, c.Height() * Rand(0.2f, 0.45f), fg);
    }
}

void PaintCloudscape(Canvas& c, int variant) {
    const int style = variant % 3;
    if (style == 2) {
        // Peaks standing out of a sea of clouds at first light.
        const float horizon = Rand(0.5f, 0.56f);
        // Style 2 means variants 2, 5, 8 and so on, so the parity alternates: 2 gives Golden, 5
        // gives Dawn.
        Mood m = MakeMood(variant % 2 ? TimeOfDay::Dawn : TimeOfDay::Golden, horizon);
        m.sunY = horizon - Rand(0.06f, 0.12f);
        PaintSkyGradient(c, m, horizon);
        PaintSun(c, m, horizon, false);
        RangeStyle r;
        // With two layers t is 0 and 1, and PaintRange puts snow only where t is below 0.6, so
        // just the far peaks turn white.
        r.layers = 2; r.topY = horizon - 0.22f; r.bottomY = horizon + 0.02f; r.height = 0.16f; r.jagged = 0.95f;
        r.snow = true; r.nearColor = Mix(m.haze, m.shadow, 0.35f);
        PaintRange(c, m, r, RandSeed());
        CloudStyle sea;
        // The bottom lies past the canvas, so the fade at the band's lower end is not complete
        // when the picture ends.
        sea.top = horizon - 0.04f; sea.bottom = 1.1f; sea.coverage = 0.6f; sea.stretch = 2.2f; sea.scale = 0.7f;
        sea.opacity = 1.0f; sea.puffy = true;
        // Morning is not one of the warm times in PaintClouds, which selects its white and grey
        // palette and light from above. The original mood is kept for the tint that follows.
        Mood cloudLight = m;
        cloudLight.time = TimeOfDay::Morning;  // white tops, blue-grey hollows
        cloudLight.sunY = 0.0f;
        PaintClouds(c, cloudLight, sea, RandSeed());
        // Brings the white clouds back towards the scene's light. A light channel of 0.5 gives a
        // factor of 0.7, and mixing that in by half multiplies the pixel by 0.85.
        for (int y = static_cast<int>((horizon - 0.04f) * c.Height()); y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) c.At(x, y) = Mix(c.At(x, y), c.At(x, y) * Mix(Color{1, 1, 1}, m.light, 0.6f), 0.5f);
        return;
    }
    const float horizon = style == 0 ? Rand(0.8f, 0.88f) : Rand(0.72f, 0.8f);
    // The remainder already chose the style, so the quotient varies the time: variants 1, 4 and 7
    // pass 0, 1 and 2.
    Mood m = MakeMood(style == 0 ? TimeOfDay::Noon : PickTime(variant / 3, {TimeOfDay::Golden, TimeOfDay::Sunset, TimeOfDay::Morning}),
                      horizon);
    m.sunY = Rand(0.1f, 0.3f);
    PaintSkyGradient(c, m, horizon);
    PaintSun(c, m, horizon, true);
    CloudStyle big;
    big.top = 0.05f; big.bottom = horizon; big.coverage = Rand(0.32f, 0.45f); big.puffy = true;
    big.stretch = 1.4f; big.scale = Rand(1.1f, 1.6f); big.opacity = 0.97f;
    PaintClouds(c, m, big, RandSeed());
    if (style == 0) {
        // Green hills under a summer sky.
        RangeStyle r;
        r.layers = 3; r.topY = horizon - 0.05f; r.bottomY = 0.97f; r.height = 0.06f; r.jagged = 0.1f;
        r.nearColor = Hex(0x3E7D3A);
        Mood land = m;
        land.haze = Mix(m.haze, Hex(0x9CC58A), 0.5f);
        PaintRange(c, land, r, RandSeed());
    } else {
        PaintSea(c, m, horizon, 1.0f, Mix(m.water, m.horizon, 0.2f), RandSeed());
        if (m.sunVisible) PaintGlitter(c, horizon, m.sunX, m.sun, 0.5f, RandSeed());
    }
}

}  // namespace art
