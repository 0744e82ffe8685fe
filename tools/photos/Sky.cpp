// Sky layers. Soft fields (clouds, milky way) are worked out at half size and
// sampled back up; they have no detail finer than that.
#include "tools/photos/Sky.h"

#include <cmath>
#include <vector>

#include "tools/photos/Noise.h"

namespace art {

// Assigns every pixel outright instead of blending, so it has to run before any other layer.
// horizonY must be above 0, as it becomes a divisor.
void PaintSkyGradient(Canvas& c, const Mood& m, float horizonY) {
    const float hz = horizonY * c.Height();
    const unsigned seed = RandSeed();
    for (int y = 0; y < c.Height(); ++y) {
        const float v = std::min(1.0f, y / hz);
        Color base;
        // Both branches give m.upper at v = 0.55, so no seam shows. The small linear share keeps
        // the colour moving near the ends, where the smooth step is flat. At v = 0.275 the weight
        // is 0.425 + 0.075 = 0.5.
        if (v < 0.55f) base = Mix(m.zenith, m.upper, SmoothStep(0.0f, 0.55f, v) * 0.85f + v / 0.55f * 0.15f);
        else base = Mix(m.upper, m.horizon, std::pow((v - 0.55f) / 0.45f, 1.3f));
        for (int x = 0; x < c.Width(); ++x) {
            // A faint large-scale wash so the sky is never a ruler-straight ramp.
            const float n = Fbm(x * 0.0012f, y * 0.0025f, seed, 3) - 0.5f;
            // The wash is slightly warm: n = 0.4 adds 0.02 to red, 0.016 to green and 0.012 to
            // blue.
            c.At(x, y) = base + Color{n, n * 0.8f, n * 0.6f} * 0.05f;
        }
    }
}

// Adds light over the whole canvas first, then blends the disc on top. sunX and sunY are fractions
// of the canvas, while sunRadius is in pixels.
void PaintSun(Canvas& c, const Mood& m, float horizonY, bool cutAtHorizon) {
    const float W = static_cast<float>(c.Width());
    const float cx = m.sunX * W, cy = m.sunY * c.Height();
    const float hz = horizonY * c.Height();
    const float r = m.sunRadius;
    const bool low = m.time == TimeOfDay::Sunset || m.time == TimeOfDay::Dawn || m.time == TimeOfDay::Golden;
    // Wide atmospheric glow, flattened along the horizon when the sun is low.
    const float squash = low ? 2.2f : 1.0f;
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const float dx = (x - cx) / squash, dy = y - cy;
            const float d2 = dx * dx + dy * dy;
            // Two falloffs are summed: a broad one with a reach of 0.4 of the width, and a halo
            // that drops to about 37% at three radii from the centre.
            float g = 0.55f * std::exp(-d2 / (W * W * 0.16f)) + 0.5f * std::exp(-d2 / (r * r * 9.0f));
            // Below the horizon the glow dies off quickly instead of stopping at a hard line; 24
            // pixels down about 14% is left.
            if (cutAtHorizon && y > hz) g *= std::exp(-(y - hz) / 12.0f);
            c.AddLight(x, y, m.sun, g * (low ? 0.8f : 0.55f));
        }
    }
    // A hidden sun still leaves its glow in the sky; just the disc is skipped.
    if (!m.sunVisible) return;
    // The box is clamped to the canvas. For a sun wholly outside it the start passes the end and
    // the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(cx - r - 2)), x1 = std::min(c.Width() - 1, static_cast<int>(cx + r + 2));
    const int y0 = std::max(0, static_cast<int>(cy - r - 2)), y1 = std::min(c.Height() - 1, static_cast<int>(cy + r + 2));
    const Color core = Mix(m.sun, Color{1, 1, 0.97f}, 0.5f);
    for (int y = y0; y <= y1; ++y) {
        if (cutAtHorizon && y >= hz) break;
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // One pixel of soft edge: cover is 1 at r - 0.5 from the centre, 0.5 at r and 0 at r +
            // 0.5.
            const float cover = Clamp01(r - d + 0.5f);
            if (cover <= 0) continue;
            // Limb darkening: the rim of the disc is warmer than its core.
            const float rim = d / r;
            // Squaring keeps the change near the edge: halfway out the rim colour weighs 0.15, at
            // the edge 0.6.
            c.Blend(x, y, Mix(core, m.sun * Color{1.0f, 0.85f, 0.7f}, rim * rim * 0.6f), cover);
        }
    }
}

// Density is computed first for the whole canvas and depends on style and seed alone. The mood
// enters in the second pass, which lights each pixel by comparing densities around it.
void PaintClouds(Canvas& c, const Mood& m, const CloudStyle& s, unsigned seed) {
    const int fw = c.Width() / 2, fh = c.Height() / 2;
    const float W = static_cast<float>(c.Width());
    std::vector<float> density(static_cast<size_t>(fw) * fh, 0.0f);
    // Tied to the canvas width, so a larger canvas shows the same cloud pattern bigger, not more
    // clouds.
    const float freq = 2.2f / (W * s.scale);
    const float top = s.top * c.Height(), bottom = s.bottom * c.Height();
    auto field = [&](float px, float py) {
        // The band rises over its first quarter and falls over its last 30%. From 100 to 500
        // pixels it is full between 200 and 380.
        const float band = SmoothStep(top, top + (bottom - top) * 0.25f, py) *
                           (1 - SmoothStep(bottom - (bottom - top) * 0.3f, bottom, py));
        if (band <= 0) return 0.0f;
        // Bends the lookup position sideways with a second noise, which breaks up regular shapes.
        // At scale 1 a noise value of 0.75 shifts it by 30 pixels.
        const float wx = px + 120 * (Fbm(px * freq * 0.5f, py * freq, seed + 7, 3) - 0.5f) / s.scale;
        float n = Fbm(wx * freq / s.stretch, py * freq, seed, 6, 0.55f);
        if (s.puffy) {
            // Cumulus sit on a flat base and billow upwards.
            const float cell = ValueNoise1(px * freq * 0.6f, seed + 3);
            n = n * 0.7f + cell * 0.3f;
        }
        const float t = 1 - s.coverage;
        // More coverage lowers the threshold: at 0 the ramp runs from 0.72 to 0.88, at 1 from 0.42
        // to 0.58. The band also scales and lifts the noise, so clouds thin out towards its edges.
        return SmoothStep(0.42f + t * 0.3f, 0.58f + t * 0.3f, n * (0.55f + 0.45f * band) + 0.2f * band);
    };
    for (int y = 0; y < fh; ++y)
        for (int x = 0; x < fw; ++x) density[static_cast<size_t>(y) * fw + x] = field(x * 2.0f, y * 2.0f);
    auto sample = [&](float x, float y) {
        // Stopping just short of the last cell keeps x0 + 1 and row1 inside the array: with fw =
        // 800, x0 is at most 798. This needs fw and fh to be at least 2. Lookups beyond the
        // canvas, such as the offset ones below, read the edge value.
        x = std::clamp(x * 0.5f, 0.0f, fw - 1.001f);
        y = std::clamp(y * 0.5f, 0.0f, fh - 1.001f);
        const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
        const float tx = x - x0, ty = y - y0;
        const float* row0 = &density[static_cast<size_t>(y0) * fw];
        const float* row1 = row0 + fw;
        return Lerp(Lerp(row0[x0], row0[x0 + 1], tx), Lerp(row1[x0], row1[x0 + 1], tx), ty);
    };
    const float sx = m.sunX * W, sy = m.sunY * c.Height();
    const bool warm = m.time == TimeOfDay::Sunset || m.time == TimeOfDay::Dusk || m.time == TimeOfDay::Dawn ||
                      m.time == TimeOfDay::Golden;
    const Color lit = warm ? Mix(m.light, m.sun, 0.4f) : Color{1, 1, 1};
    const Color dark = warm ? Mix(m.upper, m.shadow, 0.5f) : Color{0.6f, 0.66f, 0.77f};
    for (int y = static_cast<int>(top); y < std::min(c.Height(), static_cast<int>(bottom) + 1); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const float d = sample(static_cast<float>(x), static_cast<float>(y));
            if (d <= 0.002f) continue;
            // Light comes from the sun: less cloud towards it means a lit side.
            float lx = sx - x, ly = sy - y;
            // The floor of 1 prevents a division by zero on the pixel at the sun's centre.
            const float len = std::max(1.0f, std::hypot(lx, ly));
            lx /= len; ly /= len;
            const float toward = sample(x + lx * 28, y + ly * 28);
            // Equal density on both sides gives 0.55. With 0.8 here and 0.5 towards the sun the
            // sum is 1.03, so the pixel is fully lit.
            float light = Clamp01(0.55f + (d - toward) * 1.6f);
            // Daylight falls from above: tops are white, bellies grey-blue.
            if (!warm) {
                // Thinner cloud 40 pixels below marks a belly, thinner cloud 40 pixels above marks
                // a crown. With 0.8 here and 0.2 below, belly reaches 1 and light falls to about
                // 0. This replaces the sun-side value computed above.
                const float belly = Clamp01((d - sample(static_cast<float>(x), y + 40.0f)) * 2.0f);
                const float crown = d - sample(static_cast<float>(x), y - 40.0f);
                const float billow = Fbm(x * 0.012f, y * 0.018f, seed + 11, 3);
                light = Clamp01(0.95f - 1.1f * belly + 0.3f * crown) * (0.8f + 0.3f * billow);
            }
            const float nearSun = std::exp(-(len * len) / (W * W * 0.12f));
            Color col = Mix(dark, lit, light);
            // Thin edges glow when the sun is behind them.
            col = col + m.sun * ((1 - d) * nearSun * 0.6f);
            c.Blend(x, y, col, d * s.opacity);
        }
    }
}

// Stars are derived from the seed by hashing their index, so the same seed and size give the same
// field. If H is 0 the count is 0 too, and y / H is not evaluated.
void PaintStars(Canvas& c, float toY, float density, unsigned seed) {
    const int H = static_cast<int>(toY * c.Height());
    // density is stars per 900 square pixels: 2.0 over 1800 by 900 pixels gives 3600.
    const int count = static_cast<int>(density * c.Width() * H / 900.0f);
    for (int i = 0; i < count; ++i) {
        const float x = Hash1(i * 3, seed) * c.Width();
        const float y = Hash1(i * 3 + 1, seed) * H;
        // The fourth power makes most stars faint: a hash of 0.5 becomes 0.06. The glow below
        // needs b above 0.75, which takes a hash above about 0.93.
        const float b = std::pow(Hash1(i * 3 + 2, seed), 4.0f);
        const float fade = 1 - SmoothStep(0.6f, 1.0f, y / H);
        const float tint = Hash1(i * 7 + 5, seed);
        const Color col = tint < 0.3f ? Color{0.75f, 0.85f, 1.0f} : tint > 0.85f ? Color{1.0f, 0.88f, 0.7f} : Color{1, 1, 1};
        const float r = 0.6f + b * 1.6f;
        const float amount = (0.35f + 0.65f * b) * fade;
        // At three radii the falloff is e to the power of -9, so the edge of the square does not
        // show.
        const int x0 = static_cast<int>(x - 3 * r), x1 = static_cast<int>(x + 3 * r);
        const int y0 = static_cast<int>(y - 3 * r), y1 = static_cast<int>(y + 3 * r);
        for (int py = y0; py <= y1; ++py)
            for (int px = x0; px <= x1; ++px) {
                const float dx = px + 0.5f - x, dy = py + 0.5f - y;
                c.AddLight(px, py, col, amount * std::exp(-(dx * dx + dy * dy) / (r * r)));
            }
        if (b > 0.75f) c.Glow(x, y, 8 + b * 6, col, 0.25f * fade);
    }
}

// The seed fixes just the texture; the position and width of the band come from Rand and change
// between calls.
void PaintMilkyWay(Canvas& c, float toY, unsigned seed) {
    const float W = static_cast<float>(c.Width()), H = toY * c.Height();
    const float ax = Rand(0.1f, 0.4f) * W, ay = 0;
    const float bx = Rand(0.6f, 0.9f) * W, by = H;
    const float dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
    // A unit normal to the axis. Together with the axis direction it turns each pixel into a
    // distance across the band and a position along it.
    const float nx = -dy / len, ny = dx / len;
    const float width = W * Rand(0.16f, 0.24f);
    for (int y = 0; y < static_cast<int>(H); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const float dist = (x - ax) * nx + (y - ay) * ny;
            const float along = ((x - ax) * dx + (y - ay) * dy) / len;
            const float band = std::exp(-(dist * dist) / (width * width));
            if (band < 0.01f) continue;
            // Noise is read in band coordinates, with a lower frequency along than across, so
            // clouds and dust lanes are drawn out along the band.
            const float cloud = Fbm(along * 0.004f, dist * 0.008f, seed, 6);
            const float dust = Fbm(along * 0.006f + 9, dist * 0.02f, seed + 1, 5);
            // Dust removes up to 80% of the light on the axis and less further out, since it is
            // weighted by band again.
            float v = band * SmoothStep(0.3f, 0.8f, cloud) * (1 - 0.8f * SmoothStep(0.5f, 0.7f, dust) * band);
            v *= 1 - SmoothStep(0.7f, 1.0f, y / H);
            const Color col = Mix(Color{0.55f, 0.6f, 0.95f}, Color{1.0f, 0.85f, 0.75f}, band);
            c.AddLight(x, y, col, v * 0.45f);
            // Dense faint star dust inside the band.
            if (Hash2(x, y, seed + 2) > 1 - 0.012f * band) c.AddLight(x, y, {1, 1, 1}, 0.5f * band);
        }
    }
}

void PaintMoon(Canvas& c, float cx, float cy, float r, float phase, unsigned seed) {
    c.Glow(cx, cy, r * 2.5f, {0.7f, 0.75f, 0.9f}, 0.35f);
    c.Glow(cx, cy, r * 7.0f, {0.4f, 0.45f, 0.65f}, 0.15f);
    // Terminator position: a light direction swinging from behind to the front.
    const float angle = (1 - phase) * 3.14159f * 0.9f;
    const float lx = std::sin(angle), lz = std::cos(angle);
    for (int y = static_cast<int>(cy - r - 2); y <= static_cast<int>(cy + r + 2); ++y) {
        for (int x = static_cast<int>(cx - r - 2); x <= static_cast<int>(cx + r + 2); ++x) {
            const float u = (x + 0.5f - cx) / r, v = (y + 0.5f - cy) / r;
            const float d2 = u * u + v * v;
            const float cover = Clamp01((1 - std::sqrt(d2)) * r + 0.5f);
            if (cover <= 0) continue;
            // Height of the sphere above the disc. The max is needed for soft edge pixels, where
            // d2 can exceed 1.
            const float z = std::sqrt(std::max(0.0f, 1 - d2));
            // Dot product of the sphere's normal and the light, with a soft step around zero for
            // the terminator. The light has no vertical part, so v drops out.
            const float lit = SmoothStep(-0.08f, 0.12f, u * lx + z * lz);
            const float maria = Fbm(u * 2.2f + 3, v * 2.2f, seed, 5);
            const float crater = Fbm(u * 9, v * 9, seed + 5, 3);
            const float albedo = 0.92f - 0.28f * SmoothStep(0.45f, 0.65f, maria) - 0.08f * crater;
            const Color surface = Color{0.98f, 0.96f, 0.9f} * (albedo * (0.75f + 0.25f * z));
            const Color shadowSide = Color{0.08f, 0.1f, 0.16f};
            // The unlit side lets the sky through a little, as earthshine does.
            c.Blend(x, y, Mix(shadowSide, surface, lit), cover * (0.55f + 0.45f * lit));
        }
    }
}

void PaintAurora(Canvas& c, float baseY, Color low, Color high, unsigned seed) {
    const float W = static_cast<float>(c.Width());
    const float base = baseY * c.Height();
    for (int x = 0; x < c.Width(); ++x) {
        // The lower edge wanders around base: a noise value of 0.7 moves it down by 0.05 of the
        // height.
        const float curve = base + (Fbm1(x / W * 2.0f, seed, 4) - 0.5f) * c.Height() * 0.25f;
        const float rays = 0.5f + 0.5f * Fbm1(x * 0.012f, seed + 3, 3);
        // Falls to 0 where the noise is below 0.25, which leaves gaps in the curtain.
        const float strength = SmoothStep(0.25f, 0.6f, Fbm1(x / W * 1.3f + 4, seed + 9, 3));
        const float height = c.Height() * (0.12f + 0.15f * rays);
        for (int y = std::max(0, static_cast<int>(curve - height * 2.5f)); y < std::min(c.Height(), static_cast<int>(curve + 40)); ++y) {
            const float up = curve - y;
            // The light trails off slowly upwards and ends sharply below. Both forms are 1 at the
            // curve, so they join without a step; 40 pixels below it less than 1% remains, which
            // is where the loop ends.
            float v = up >= 0 ? std::exp(-up / height) : std::exp(-(up * up) / 300.0f);
            v *= rays * strength;
            const Color col = Mix(low, high, Clamp01(up / (height * 1.6f)));
            c.AddLight(x, y, col, v * 0.6f);
        }
    }
}

void PaintBirds(Canvas& c, float cx, float cy, float spread, int count, Color color) {
    for (int i = 0; i < count; ++i) {
        const float bx = cx + Rand(-spread, spread), by = cy + Rand(-spread * 0.4f, spread * 0.4f);
        const float size = Rand(7, 15);
        const float flap = Rand(0.2f, 0.6f);
        // Two thin arcs make the wings.
        for (float t = -1; t <= 1; t += 0.02f) {
            const float x = bx + t * size;
            // The wing is highest halfway out, and its tip hangs below the body. With size 10 and
            // flap 0.4 the middle is 1.75 pixels above by and the tip 1.5 below.
            const float y = by - flap * size * (1 - std::fabs(t)) * std::fabs(t) * 2.5f + std::fabs(t) * size * 0.15f;
            c.Disc(x, y, 1.1f + 0.6f * (1 - std::fabs(t)), color, 0.9f, 1.0f);
        }
    }
}

}  // namespace art
