// Water surfaces. Ripples are fBm displacements that grow towards the viewer,
// the way perspective stretches them.
#include "tools/photos/Water.h"

#include <cmath>
#include <vector>

#include "tools/photos/Noise.h"

namespace art {

// Paints water row by row below a horizon or shoreline, straight into the shared canvas. The
// functions layer on what is already there: PaintReflection samples the picture above the horizon,
// PaintGlitter adds light to the water, and PaintShore tints the water next to its sand, so those
// layers must be painted first. PaintSea overwrites its rows, while PaintWaveRows blends its
// crests over them. Most of the noise is divided by a factor that grows with depth, which makes
// ripples small at the horizon and wide near the viewer.
void PaintReflection(Canvas& c, const Mood& m, float horizonY, float tint, float ripple, unsigned seed) {
    const int W = c.Width(), H = c.Height();
    const float hz = horizonY * H;
    for (int y = static_cast<int>(hz); y < H; ++y) {
        const float depth = (y - hz) / (H - hz);  // 0 at the horizon
        const float persp = 0.2f + depth * 2.0f;
        for (int x = 0; x < W; ++x) {
            const float wave = Fbm(x * 0.004f / persp, y * 0.09f / persp, seed, 4) - 0.5f;
            const float dx = wave * ripple * 30 * persp;
            const float dy = (Fbm(x * 0.003f / persp + 5, y * 0.12f / persp, seed + 1, 3) - 0.5f) * ripple * 18 * persp;
            // Row y mirrors row 2 * hz - y: with hz at 400, row 450 reads row 350 before dy shifts
            // it. The cap at hz - 1 keeps the ripple from reading rows this loop has already
            // turned into water.
            const float sy = std::min(hz - 1.0f, 2 * hz - y + dy);
            Color col = c.Sample(x + dx, sy);
            // Water darkens and takes its own colour with depth; near it shows a bit of sky.
            col = Mix(col * 0.88f, m.water, tint + depth * 0.25f);
            // The noise runs far slower along x than along y, so it forms long flat streaks. They
            // add at most 6% of the horizon colour.
            const float streak = Fbm(x * 0.0015f, y * 0.06f / persp, seed + 2, 3);
            col = col + m.horizon * (SmoothStep(0.55f, 0.75f, streak) * 0.06f);
            c.At(x, y) = col;
        }
    }
}

void PaintGlitter(Canvas& c, float horizonY, float sx, Color color, float strength, unsigned seed) {
    const int W = c.Width(), H = c.Height();
    const float hz = horizonY * H;
    const float cx = sx * W;
    // Starting one row past hz keeps depth above zero. The path's width then grows from about 3%
    // of the canvas to 25% at the bottom.
    for (int y = static_cast<int>(hz) + 1; y < H; ++y) {
        const float depth = (y - hz) / (H - hz);
        const float width = W * (0.03f + 0.22f * depth);
        for (int x = 0; x < W; ++x) {
            const float d = (x - cx) / width;
            const float path = std::exp(-d * d);
            // The falloff drops below 0.02 at about two widths from the centre, so the costly
            // noise is skipped where it would hardly show.
            if (path < 0.02f) continue;
            const float sparkle = Fbm(x * 0.03f / (0.3f + depth), y * 0.35f / (0.3f + depth * 2), seed, 3);
            const float v = SmoothStep(0.5f, 0.75f, sparkle) * path;
            c.AddLight(x, y, color, (v * 0.9f + path * 0.12f) * strength * (1 - depth * 0.4f));
        }
    }
}

void PaintSea(Canvas& c, const Mood& m, float horizonY, float toY, Color nearColor, unsigned seed) {
    const int W = c.Width();
    const float hz = horizonY * c.Height(), bottom = toY * c.Height();
    // Goes up to one row past the bottom line, where the clamp holds t at 1. The clamp matters at
    // the top as well: the first row can lie a fraction above hz, and pow of a negative t would
    // give NaN. toY must be below horizonY, or the division breaks down.
    for (int y = static_cast<int>(hz); y < std::min(c.Height(), static_cast<int>(bottom) + 2); ++y) {
        const float t = Clamp01((y - hz) / (bottom - hz));
        const float persp = 0.15f + t * 1.5f;
        Color base = Mix(Mix(m.horizon, m.water, 0.55f), nearColor, std::pow(t, 0.8f));
        for (int x = 0; x < W; ++x) {
            const float n = Fbm(x * 0.006f / persp, y * 0.08f / persp, seed, 5);
            const float crest = SmoothStep(0.6f, 0.8f, n);
            Color col = base * (0.9f + 0.2f * n) + m.horizon * (crest * 0.12f);
            // Haze hides the hard horizon edge: 35% at the first row, gone once t reaches 0.06.
            col = Mix(col, m.horizon, (1 - SmoothStep(0, 0.06f, t)) * 0.35f);
            c.At(x, y) = col;
        }
    }
}

void PaintWaveRows(Canvas& c, const Mood& m, float horizonY, Color deep, Color crestColor, unsigned seed) {
    const int W = c.Width(), H = c.Height();
    const float hz = horizonY * H;
    const int rows = 13;
    // Rows run from far to near, so each nearer wave covers the ones behind it.
    for (int j = 0; j < rows; ++j) {
        const float t = static_cast<float>(j + 1) / rows;
        // The exponent crowds the rows towards the horizon: the first lies about 1% of the way
        // down, plus 8 pixels, and the last has its base 8 pixels below the canvas, with only its
        // crests in view.
        const float rowY = hz + (H - hz) * std::pow(t, 1.7f) + 8;
        const float amp = Lerp(4.0f, 120.0f, std::pow(t, 1.6f));
        const float freq = Lerp(0.03f, 0.0045f, std::pow(t, 0.7f));
        const unsigned rs = seed + 53U * j;
        std::vector<float> crest(W);
        for (int x = 0; x < W; ++x) {
            const float phase = x * freq + 6.0f * Fbm1(x * freq * 0.3f, rs, 3);
            // The power narrows the crests and flattens the troughs: a point halfway up the sine
            // ends at only 0.18 of the full height.
            const float wave = std::pow(0.5f + 0.5f * std::sin(phase), 2.5f);
            crest[x] = rowY - amp * wave;
        }
        const Color farDeep = Mix(Mix(m.horizon, m.water, 0.5f), deep, t);
        const Color farCrest = Mix(m.horizon, crestColor, Lerp(0.3f, 1.0f, t));
        for (int x = 0; x < W; ++x) {
            const float top = crest[x];
            // The added margin keeps bandH above zero even in a trough, where top equals rowY, so
            // the division for d holds.
            const float bandH = (rowY - top) + Lerp(6.0f, 160.0f, t);
            for (int y = std::max(0, static_cast<int>(top) - 1); y < H; ++y) {
                // Share of the pixel below the crest line, which smooths the edge: with top at
                // 10.3, row 10 gets 0.7 and row 9 gets none.
                const float cover = Clamp01(y + 1 - top);
                const float d = (y - top) / bandH;  // 0 at the crest
                if (d > 2.5f) break;
                // Light shines through the thin crest; the face darkens below it.
                Color col = Mix(farCrest, farDeep, SmoothStep(0.0f, 0.9f, d));
                col = col + m.horizon * ((1 - SmoothStep(0, 0.12f, d)) * 0.15f);
                const float foamNoise = Fbm(x * 0.02f / (0.3f + t), y * 0.05f / (0.3f + t), rs + 1, 4);
                // Runs from 0 in a trough to 1 at full height. Foam needs three things at once:
                // closeness to the crest line, a wave over 55% of its height, and a high patch of
                // noise.
                const float crestness = (rowY - top) / std::max(1.0f, amp);
                const float foam = (1 - SmoothStep(0.0f, 0.08f + 0.12f * foamNoise, d)) * SmoothStep(0.55f, 0.9f, crestness) *
                                   SmoothStep(0.4f, 0.6f, foamNoise);
                col = Mix(col, Mix(Color{0.96f, 0.98f, 1.0f}, m.light, 0.2f), foam * 0.9f);
                c.Blend(x, y, col, cover);
            }
        }
    }
}

void PaintShore(Canvas& c, const Mood& m, float shoreY, float slant, Color sand, unsigned seed) {
    const int W = c.Width(), H = c.Height();
    for (int x = 0; x < W; ++x) {
        const float u = static_cast<float>(x) / W;
        // The slant is spread around the middle, so the left edge moves by minus half of it and
        // the right edge by nearly plus half.
        const float line = (shoreY + slant * (u - 0.5f) + 0.03f * (Fbm1(u * 3.0f, seed, 4) - 0.5f)) * H;
        const float foamLine = line - 14 - 30 * Fbm1(u * 5.0f, seed + 1, 3);
        // The band is still zero 40 pixels above the foam line, so the water above this start
        // needs no change.
        for (int y = std::max(0, static_cast<int>(foamLine) - 40); y < H; ++y) {
            if (y < line) {
                // Lace foam on the last stretch of water.
                const float f = Fbm(x * 0.03f, y * 0.09f, seed + 2, 4);
                const float band = SmoothStep(foamLine - 40, foamLine, static_cast<float>(y));
                const float lace = SmoothStep(0.45f, 0.6f, f) * band;
                const Color shallow = Mix(c.At(x, y), Mix(sand, Color{0.6f, 0.9f, 0.88f}, 0.5f), band * 0.5f);
                c.At(x, y) = Mix(shallow, Color{0.97f, 0.98f, 1.0f}, lace * 0.85f);
                continue;
            }
            const float depth = (y - line) / H;
            const float wet = 1 - SmoothStep(0.0f, 0.035f + 0.02f * Fbm1(u * 7, seed + 3, 2), depth);
            const float grain = Hash2(x, y, seed) - 0.5f;
            const float dune = Fbm(x * 0.003f, y * 0.01f, seed + 4, 4) - 0.5f;
            Color col = sand * (1 + dune * 0.12f + grain * 0.06f + depth * 0.15f);
            col = Mix(col, Mix(sand * 0.72f, m.horizon, 0.25f), wet * 0.8f);
            const float cover = Clamp01(y + 1 - line);
            c.Blend(x, y, col, cover);
        }
    }
}

}  // namespace art
