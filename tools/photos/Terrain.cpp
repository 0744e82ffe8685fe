// Land layers drawn back to front: each one a crest line filled downwards,
// lightened towards the haze with distance and misted at its foot.
#include "tools/photos/Terrain.h"

#include <cmath>
#include <vector>

#include "tools/photos/Noise.h"

namespace art {

// Each layer takes several passes over the columns: crest line, softened crest, lit faces, then
// the fill. Each fill reaches the canvas bottom, so the next, nearer layer covers the lower part
// of the one before.
void PaintRange(Canvas& c, const Mood& m, const RangeStyle& s, unsigned seed) {
    const int W = c.Width(), H = c.Height();
    std::vector<float> crest(W);
    const float lightSide = m.sunX < 0.5f ? -1.0f : 1.0f;
    for (int i = 0; i < s.layers; ++i) {
        // A single layer counts as the nearest, which also avoids dividing by zero.
        const float t = s.layers == 1 ? 1.0f : static_cast<float>(i) / (s.layers - 1);  // 0 far .. 1 near
        // The step of 101 between layers is wider than the small offsets added to ls below, so no
        // two layers share a noise seed.
        const unsigned ls = seed + 101U * i;
        const float base = Lerp(s.topY + s.height * 0.9f, s.bottomY, std::pow(t, 0.9f)) * H;
        // Nearer layers get lower and, through freq, broader hills, and jag makes them smoother as
        // well.
        const float amp = s.height * H * Lerp(1.0f, 0.55f, t);
        const float freq = Lerp(2.2f, 1.3f, t) / W;
        const float jag = s.jagged * Lerp(1.0f, 0.5f, t);
        for (int x = 0; x < W; ++x) {
            const float sharp = RidgedFbm1(x * freq + i * 13.1f, ls, 6, 0.5f);
            const float soft = Fbm1(x * freq * 0.8f + i * 7.7f, ls + 9, 5, 0.5f);
            float h = Lerp(soft, sharp, jag);
            // Folding the noise around 0.5 makes pointed notches, which read as treetops. Far
            // layers skip it.
            if (s.forest && t > 0.5f) h += 0.035f * std::fabs(ValueNoise1(x * 0.09f, ls + 4) - 0.5f) * 2;
            crest[x] = base - amp * h;
        }
        // Aerial perspective: distance adds haze, nearness adds the shadow colour.
        const Color far = Mix(m.haze, s.nearColor, 0.22f);
        const Color layer = Mix(far, s.nearColor, std::pow(t, 1.2f));
        const float mistDepth = Lerp(0.09f, 0.05f, t) * H;
        // Broad slope of the crest (over about 40 px) decides which faces the sun lights;
        // a pixel-wide slope would streak.
        std::vector<float> face(W), smooth(W);
        // Mist and light follow a softened crest; measured from the jagged one
        // they would streak column by column.
        for (int x = 0; x < W; ++x) {
            float sum = 0;
            int n = 0;
            for (int k = std::max(0, x - 30); k <= std::min(W - 1, x + 30); k += 3) { sum += crest[k]; ++n; }
            // The smaller y wins, so the softened line is at or above the real crest. It follows
            // the peaks and bridges the narrow dips.
            smooth[x] = std::min(crest[x], sum / n);
        }
        for (int x = 0; x < W; ++x) {
            const float slope = (smooth[std::min(W - 1, x + 24)] - smooth[std::max(0, x - 24)]) / 48.0f;
            face[x] = SmoothStep(0.0f, 0.6f, -slope * lightSide);
        }
        for (int x = 0; x < W; ++x) {
            const float top = crest[x];
            const int y0 = std::max(0, static_cast<int>(top) - 1);
            for (int y = y0; y < H; ++y) {
                const float cover = Clamp01(y + 1 - top);
                const float depth = std::max(0.0f, y - smooth[x]);
                // Lit faces run down and away from the sun, as slopes do.
                const int fx = std::clamp(static_cast<int>(x + lightSide * depth * 0.9f), 0, W - 1);
                const float lit = face[fx] * std::exp(-depth / (0.08f * H));
                // Lit faces take at most 30% of the light colour on the far layer and 12% on the
                // nearest.
                Color col = Mix(layer, Mix(layer, m.light, 0.3f), lit * (1 - t * 0.6f));
                if (s.snow && t < 0.6f) {
                    // Undoes the crest formula: this is the column's own noise height h,
                    // independent of the canvas size.
                    const float peak = (base - top) / amp;
                    const float snowLine = 0.55f + 0.25f * Fbm(x * 0.03f, y * 0.03f, ls + 2, 3);
                    // Snow thins out going down from the crest. With peak 0.9 and snowLine 0.6 it
                    // is full to 0.15 of amp below the crest and gone at about 0.19.
                    const float snow = SmoothStep(snowLine, snowLine + 0.06f, peak - (y - top) / amp * 1.6f);
                    col = Mix(col, Mix(Color{0.92f, 0.94f, 0.98f}, m.light, 0.3f) * (0.8f + 0.25f * lit), snow * (1 - t));
                }
                const float tex = Fbm(x * 0.012f, y * 0.02f, ls + 5, 4) - 0.5f;
                col = col * (1 + tex * 0.1f * t);
                // Valley mist pooling at the foot of the layer.
                const float mist = SmoothStep(0, mistDepth * 2.2f, depth) * Lerp(0.75f, 0.35f, t);
                col = Mix(col, m.haze, mist);
                c.Blend(x, y, col, cover);
            }
        }
    }
}

// Works like PaintRange, far layer first, but shades from the slope of the crest itself. The
// canvas must be at least 7 pixels wide, because the slope lookup below clamps to 3 and W - 4.
void PaintDunes(Canvas& c, const Mood& m, const DuneStyle& s, unsigned seed) {
    const int W = c.Width(), H = c.Height();
    std::vector<float> crest(W);
    const float sunDir = m.sunX < 0.5f ? -1.0f : 1.0f;
    for (int i = 0; i < s.layers; ++i) {
        const float t = s.layers == 1 ? 1.0f : static_cast<float>(i) / (s.layers - 1);
        const unsigned ls = seed + 37U * i;
        // The nearest dune has its base at 1.02, just under the canvas edge, so its foot stays out
        // of the picture.
        const float base = Lerp(s.topY + 0.05f, 1.02f, std::pow(t, 1.1f)) * H;
        const float amp = H * Lerp(0.05f, 0.16f, t);
        const float freq = Lerp(2.5f, 1.1f, t) / W;
        for (int x = 0; x < W; ++x) {
            const float n = Fbm1(x * freq + i * 3.3f, ls, 3, 0.4f);
            // Folded noise peaks where its value is 0.5; squaring it below narrows those peaks
            // into dune ridges.
            const float r = 1 - std::fabs(2 * ValueNoise1(x * freq * 0.9f + 1.7f * i, ls + 1) - 1);
            crest[x] = base - amp * (0.55f * r * r + 0.6f * n);
        }
        const Color litC = Mix(m.haze, s.lit, Lerp(0.45f, 1.0f, t));
        const Color shadeC = Mix(m.haze, s.shade, Lerp(0.45f, 1.0f, t));
        for (int x = 0; x < W; ++x) {
            const float top = crest[x];
            for (int y = std::max(0, static_cast<int>(top) - 1); y < H; ++y) {
                const float cover = Clamp01(y + 1 - top);
                const float depth = y - top;
                // The shaded lee side sweeps down diagonally from each crest.
                const int sx = std::clamp(static_cast<int>(x + sunDir * depth * 1.4f), 3, W - 4);
                const float slope = (crest[sx + 3] - crest[sx - 3]) / 6.0f;
                // Level ground gets 0.5, and a slope of about 0.08 either way is enough for full
                // light or full shade.
                const float light = SmoothStep(-0.25f, 0.25f, -slope * sunDir * 3.0f);
                Color col = Mix(shadeC, litC, light);
                // Bands of ripples grow towards the viewer: one wave is about 63 pixels high at t
                // = 0 and 140 at t = 1. The noise bends them out of straight lines.
                const float ripple = std::sin((y + 40 * Fbm(x * 0.004f, y * 0.01f, ls + 3, 3)) * Lerp(0.1f, 0.045f, t) +
                                              x * 0.01f);
                // Ripples fade out in the shade and with distance, as both light and t scale them.
                col = col * (1 + ripple * 0.035f * t * light);
                col = col * (1 + (Hash2(x, y, ls) - 0.5f) * 0.04f * t);
                col = Mix(col, m.haze, (1 - SmoothStep(0, 0.1f * H, depth)) * 0.0f + (1 - t) * 0.15f);
                c.Blend(x, y, col, cover);
            }
        }
    }
}

void PaintMesas(Canvas& c, const Mood& m, float horizonY, Color color, unsigned seed) {
    const int W = c.Width();
    const float hz = horizonY * c.Height();
    const int count = RandInt(2, 4);
    // Holds the highest outline so far in each column, so overlapping mesas merge into one shape.
    // Columns clear of every mesa end up at hz and get a low strip along the horizon.
    std::vector<float> crest(W, hz + 5);
    for (int k = 0; k < count; ++k) {
        const float cx = Rand(0.05f, 0.95f) * W, half = Rand(0.06f, 0.2f) * W;
        const float height = Rand(0.04f, 0.1f) * c.Height();
        for (int x = 0; x < W; ++x) {
            const float d = std::fabs(x - cx) / half;
            // Flat top out to 0.85 of the half width, then a steep flank that reaches the ground
            // at 1.25.
            const float body = 1 - SmoothStep(0.85f, 1.25f, d);
            const float wobble = 1 + 0.04f * (Fbm1(x * 0.05f, seed + k, 3) - 0.5f);
            crest[x] = std::min(crest[x], hz - height * body * wobble);
        }
    }
    const Color col = Mix(color, m.haze, 0.45f);
    // Haze thickens towards the foot, to just under 0.3. The + 1 keeps the divisor above zero in
    // columns where the crest is at hz.
    for (int x = 0; x < W; ++x)
        for (int y = static_cast<int>(crest[x]); y < hz + 6; ++y)
            c.Blend(x, y, Mix(col, m.haze, 0.3f * (y - crest[x]) / (hz - crest[x] + 1)), Clamp01(y + 1 - crest[x]));
}

// Builds the tree row by row from tip to foot. Callers place pines partly outside the canvas, and
// the coordinates go to Blend without clipping. height must be above 0.
void PaintPine(Canvas& c, float x, float baseY, float height, Color color) {
    const float maxHalf = height * 0.22f;
    // Taller trees get more tiers: 240 pixels gives 5 + 2 = 7.
    const int tiers = 5 + static_cast<int>(height / 120);
    for (int y = static_cast<int>(baseY - height); y <= static_cast<int>(baseY); ++y) {
        const float h = (baseY - y) / height;  // 0 foot .. 1 tip
        const float tier = std::fmod(h * tiers, 1.0f);
        // Within a tier the width shrinks from full at its bottom to 55% at its top, then jumps
        // out again, which gives the stepped skirts of branches.
        float half = maxHalf * (1 - h) * (0.55f + 0.45f * (1 - tier));
        // The lowest 8% narrows to a trunk. The line after sets a minimum width, so the tip does
        // not vanish.
        if (h < 0.08f) half = std::max(height * 0.02f, half * h / 0.08f);
        half = std::max(half, height * 0.015f);
        for (int px = static_cast<int>(x - half - 2); px <= static_cast<int>(x + half + 2); ++px) {
            const float cover = Clamp01(half - std::fabs(px + 0.5f - x) + 0.5f);
            c.Blend(px, y, color, cover);
        }
    }
}

// Stamps round dots along a quadratic curve that starts at x0, y0, is pulled towards cx, cy and
// ends at x1, y1. The width runs from w0 to w1.
void StrokeCurve(Canvas& c, float x0, float y0, float cx, float cy, float x1, float y1, float w0, float w1,
                 Color color, float alpha) {
    // The path through the control point is at least as long as the curve, so 1.5 steps per pixel
    // of it leave no gaps between stamps.
    const float len = std::hypot(cx - x0, cy - y0) + std::hypot(x1 - cx, y1 - cy);
    const int steps = std::max(2, static_cast<int>(len * 1.5f));
    // Coverage is gathered as a max per pixel so overlapping stamps do not darken.
    const float maxW = std::max(w0, w1);
    // The curve stays within the box of its three points, and the padding exceeds a stamp's reach
    // of half the width plus 1. The writes into cover have no bounds check and depend on this, so
    // a larger stamp needs more padding.
    const int bx0 = static_cast<int>(std::min({x0, cx, x1}) - maxW - 2), bx1 = static_cast<int>(std::max({x0, cx, x1}) + maxW + 2);
    const int by0 = static_cast<int>(std::min({y0, cy, y1}) - maxW - 2), by1 = static_cast<int>(std::max({y0, cy, y1}) + maxW + 2);
    const int bw = bx1 - bx0 + 1, bh = by1 - by0 + 1;
    std::vector<float> cover(static_cast<size_t>(bw) * bh, 0.0f);
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float px = (1 - t) * (1 - t) * x0 + 2 * (1 - t) * t * cx + t * t * x1;
        const float py = (1 - t) * (1 - t) * y0 + 2 * (1 - t) * t * cy + t * t * y1;
        const float r = Lerp(w0, w1, t) * 0.5f;
        for (int y = static_cast<int>(py - r - 1); y <= static_cast<int>(py + r + 1); ++y)
            for (int x = static_cast<int>(px - r - 1); x <= static_cast<int>(px + r + 1); ++x) {
                const float v = Clamp01(r - std::hypot(x + 0.5f - px, y + 0.5f - py) + 0.5f);
                float& slot = cover[static_cast<size_t>(y - by0) * bw + (x - bx0)];
                slot = std::max(slot, v);
            }
    }
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            // Each covered pixel is blended once, so alpha holds evenly along the whole stroke.
            const float v = cover[static_cast<size_t>(y) * bw + x];
            if (v > 0) c.Blend(x + bx0, y + by0, color, v * alpha);
        }
}

void PaintPalm(Canvas& c, float x, float baseY, float height, float lean, Color color) {
    const float topX = x + lean * height * 0.45f, topY = baseY - height;
    // The control point has moved sideways far less than the top, so the trunk rises almost
    // straight and bends near the crown.
    StrokeCurve(c, x, baseY, x + lean * height * 0.05f, baseY - height * 0.55f, topX, topY, height * 0.06f,
                height * 0.03f, color);
    const int fronds = 9;
    for (int f = 0; f < fronds; ++f) {
        // Fans nine fronds around straight up, 0.42 radians apart. The outermost are about 96
        // degrees from vertical, just below level, before the random shift.
        const float a = -3.14159f * 0.5f + (f - (fronds - 1) * 0.5f) * 0.42f + Rand(-0.1f, 0.1f);
        const float reach = height * Rand(0.32f, 0.45f);
        // The added 0.55 of reach makes the tips droop: even the middle frond arches up and ends
        // slightly below the crown's centre.
        const float ex = topX + std::cos(a) * reach * 1.25f, ey = topY + std::sin(a) * reach * 0.45f + reach * 0.55f;
        const float mx = topX + std::cos(a) * reach * 0.7f, my = topY + std::sin(a) * reach * 0.8f - reach * 0.1f;
        StrokeCurve(c, topX, topY, mx, my, ex, ey, height * 0.025f, height * 0.004f, color);
        // Leaflets hang off each frond.
        for (int l = 1; l < 14; ++l) {
            const float t = l / 14.0f;
            // The same curve formula as in StrokeCurve, with the same control point as the frond,
            // so each leaflet starts on it. Changing one without the other would detach them.
            const float px = (1 - t) * (1 - t) * topX + 2 * (1 - t) * t * mx + t * t * ex;
            const float py = (1 - t) * (1 - t) * topY + 2 * (1 - t) * t * my + t * t * ey;
            // Leaflets are longest in the middle of the frond and shrink to about 2 pixels at its
            // ends.
            const float len = height * 0.09f * std::sin(t * 3.14159f) + 2;
            for (int side = -1; side <= 1; side += 2) {
                const float lx = px + side * len * 0.35f * std::sin(a), ly = py + len;
                StrokeCurve(c, px, py, (px + lx) * 0.5f + side * len * 0.2f, (py + ly) * 0.5f, lx, ly,
                            height * 0.008f, 1.0f, color);
            }
        }
    }
}

// The trunk ends at 0.55 of the height, inside the crown, which is centred at 0.62 and reaches
// roughly the full height. One colour for both hides the join.
void PaintTree(Canvas& c, float x, float baseY, float height, Color color, unsigned seed) {
    StrokeCurve(c, x, baseY, x + height * 0.02f, baseY - height * 0.3f, x, baseY - height * 0.55f, height * 0.06f,
                height * 0.035f, color);
    const float cy = baseY - height * 0.62f, r = height * 0.38f;
    for (int y = static_cast<int>(cy - r * 1.3f); y <= static_cast<int>(cy + r * 1.3f); ++y)
        for (int px = static_cast<int>(x - r * 1.6f); px <= static_cast<int>(x + r * 1.6f); ++px) {
            const float dx = (px - x) / (r * 1.25f), dy = (y - cy) / r;
            // Noise moves the outline in and out. For noise up to 1 the edge stays within 1.15,
            // less than the loop bounds allow, so the crown is not clipped square.
            const float edge = 0.8f + 0.35f * Fbm(px * 0.04f, y * 0.04f, seed, 4);
            const float d = std::sqrt(dx * dx + dy * dy);
            // Cover goes from 0 to 1 over about 2 pixels vertically, whatever the size of the
            // tree.
            c.Blend(px, y, color, Clamp01((edge - d) * r * 0.5f));
        }
}

}  // namespace art
