// Abstract art: out-of-focus lights, paper-cut waves, geometric grids,
// nested arcs and marbled ink.
#include <array>
#include <cmath>
#include <vector>

#include "tools/photos/AbstractKit.h"
#include "tools/photos/Noise.h"
#include "tools/photos/Scenes.h"

namespace art {

// Paints one abstract picture in place over a whole Canvas. PaintAbstract picks a palette and a
// seed and hands both to one of five painters. They lay a full backdrop first and then draw any
// shapes from back to front, so the order of the calls decides what covers what. Colours come from
// the five palette entries, directly or through PaletteRamp. Grain runs last where it is used,
// because it scales the finished pixels.
Palette PickPalette(int index) {
    static const unsigned table[][5] = {
        {0x264653, 0x2A9D8F, 0xE9C46A, 0xF4A261, 0xE76F51},
        {0x1D3557, 0x457B9D, 0xA8DADC, 0xF1FAEE, 0xE63946},
        {0x22223B, 0x4A4E69, 0x9A8C98, 0xC9ADA7, 0xF2E9E4},
        {0x3D405B, 0x81B29A, 0xF2CC8F, 0xE07A5F, 0xF4F1DE},
        {0x0B132B, 0x3A506B, 0x5BC0BE, 0x6FFFE9, 0xFFD6A5},
        {0x5F0F40, 0x9A031E, 0xFB8B24, 0xE36414, 0x0F4C5C},
        {0x2D00F7, 0x8900F2, 0xDB00B6, 0xF20089, 0xFFB600},
        {0x003049, 0xD62828, 0xF77F00, 0xFCBF49, 0xEAE2B7},
        {0x355070, 0x6D597A, 0xB56576, 0xE56B6F, 0xEAAC8B},
        {0x006D77, 0x83C5BE, 0xEDF6F9, 0xFFDDD2, 0xE29578},
    };
    const int n = static_cast<int>(sizeof(table) / sizeof(table[0]));
    // The double remainder wraps an index on both sides of the table: -1 stays -1 after the first
    // step, becomes 9 after adding 10, and picks the last row.
    const unsigned* p = table[((index % n) + n) % n];
    return {Hex(p[0]), Hex(p[1]), Hex(p[2]), Hex(p[3]), Hex(p[4])};
}

Color PaletteRamp(const Palette& p, float t) {
    // Five colours make four segments, so t is scaled to 0..4. A t of 0.6 becomes 2.4, which mixes
    // entries 2 and 3 by SmoothStep of 0.4, about 0.35.
    t = Clamp01(t) * 4;
    // At t = 1 the cast gives 4; the cap at 3 keeps p[i + 1] inside the array, and the fraction of
    // 1 then yields p[4].
    const int i = std::min(3, static_cast<int>(t));
    return Mix(p[i], p[i + 1], SmoothStep(0, 1, t - i));
}

// Multiplies instead of adding, so black stays black, and uses one factor for all three channels,
// so brightness changes but hue does not.
void Grain(Canvas& c, float amount, unsigned seed) {
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) c.At(x, y) = c.At(x, y) * (1 + (Hash2(x, y, seed) - 0.5f) * amount);
}

void GradientField(Canvas& c, const Palette& p, unsigned seed) {
    const int W = c.Width(), H = c.Height();
    struct Blob { float x, y, r; Color col; };
    std::vector<Blob> blobs;
    // Stepping by two modulo five takes entries 0, 2, 4, 1, 3, 0, 2, so the whole palette appears.
    // Centres may lie a little outside the picture.
    for (int i = 0; i < 7; ++i)
        blobs.push_back({Rand(-0.1f, 1.1f) * W, Rand(-0.1f, 1.1f) * H, Rand(0.3f, 0.6f) * W, Saturate(p[(i * 2) % 5], 1.15f)});
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Shifts the lookup point by noise so that blob borders bend instead of staying
            // circular. The other axis uses its own offset and seed, so the two shifts differ.
            const float wx = x + 160 * (Fbm(x * 0.0012f, y * 0.0012f, seed, 3) - 0.5f);
            const float wy = y + 160 * (Fbm(x * 0.0012f + 7, y * 0.0012f, seed + 1, 3) - 0.5f);
            Color sum{};
            float wsum = 0;
            for (const Blob& b : blobs) {
                const float dx = wx - b.x, dy = wy - b.y;
                // The small constant keeps wsum above zero far from the blobs, where the
                // exponentials vanish, so the division below stays finite and the colour drifts to
                // the plain average.
                const float w = std::exp(-(dx * dx + dy * dy) / (b.r * b.r)) + 1e-4f;
                sum = sum + b.col * w;
                wsum += w;
            }
            c.At(x, y) = sum * (1 / wsum);
        }
}

void PaperWaves(Canvas& c, const Palette& p, unsigned seed, bool sun) {
    const int W = c.Width(), H = c.Height();
    const int bands = RandInt(6, 9);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) c.At(x, y) = Mix(p[0] * 1.2f, p[1], static_cast<float>(y) / H * 0.5f);
    if (sun) c.Disc(Rand(0.3f, 0.7f) * W, Rand(0.15f, 0.28f) * H, Rand(0.1f, 0.16f) * W, p[4], 1.0f, 1.5f);
    std::vector<float> edge(W);
    for (int i = 0; i < bands; ++i) {
        // Runs from 0 for the back sheet to 1 for the front one, so bands must be at least 2. Each
        // sheet is filled down to the bottom edge and covers the earlier ones there.
        const float t = static_cast<float>(i) / (bands - 1);
        const float base = (0.3f + 0.7f * t) * H;
        const float freq = Rand(1.2f, 2.6f) / W * 2 * 3.14159f;
        const float phase = Rand(0, 6.28f), amp = Rand(0.025f, 0.06f) * H;
        for (int x = 0; x < W; ++x)
            edge[x] = base - amp * std::sin(x * freq + phase) - 0.03f * H * (Fbm1(x * 2.0f / W, seed + i, 3) - 0.5f);
        const Color col = PaletteRamp(p, 0.15f + 0.85f * t);
        for (int x = 0; x < W; ++x) {
            // The front sheet throws a soft shadow onto the one behind it.
            for (int y = std::max(0, static_cast<int>(edge[x] - 40)); y < std::min(H, static_cast<int>(edge[x])); ++y)
                c.At(x, y) = c.At(x, y) * (1 - 0.28f * std::exp(-(edge[x] - y) / 12.0f));
            // Coverage in the first row is the part of the pixel below the edge: with an edge at
            // 100.3, row 100 gets 0.7 and row 101 gets 1.
            for (int y = std::max(0, static_cast<int>(edge[x])); y < H; ++y) {
                const float light = 1 + 0.12f * std::exp(-(y - edge[x]) / 30.0f) - 0.1f * (y - edge[x]) / H;
                c.Blend(x, y, col * light, Clamp01(y + 1 - edge[x]));
            }
        }
    }
    Grain(c, 0.05f, seed + 9);
}

void GeometricGrid(Canvas& c, const Palette& p, unsigned seed) {
    const int W = c.Width(), H = c.Height();
    const int cols = 3, rows = 5 + RandInt(0, 2) * 0;
    const float margin = W * 0.07f;
    const float cw = (W - 2 * margin) / cols, ch = (H - 2 * margin) / rows;
    const Color paper = Mix(p[2], Color{0.96f, 0.93f, 0.86f}, 0.75f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) c.At(x, y) = paper * (0.97f + 0.05f * Fbm(x * 0.01f, y * 0.01f, seed, 4));
    for (int r = 0; r < rows; ++r)
        for (int q = 0; q < cols; ++q) {
            const float x0 = margin + q * cw, y0 = margin + r * ch;
            const Color bg = p[RandInt(0, 5)], fg = p[RandInt(0, 5)];
            const int shape = RandInt(0, 5);
            const int orient = RandInt(0, 4);
            for (int y = static_cast<int>(y0); y < static_cast<int>(y0 + ch); ++y)
                for (int x = static_cast<int>(x0); x < static_cast<int>(x0 + cw); ++x) {
                    // Both coordinates run from 0 to 1 in the cell. The shapes scale v by ch / cw,
                    // so distances count in cell widths and circles stay round in cells that are
                    // not square.
                    float u = (x + 0.5f - x0) / cw, v = (y + 0.5f - y0) / ch;
                    // The two low bits of orient mirror the cell, which gives a corner shape four
                    // placements from one formula.
                    if (orient & 1) u = 1 - u;
                    if (orient & 2) v = 1 - v;
                    const float px = 1.0f / cw;
                    float sd = 1;  // signed distance in cell units, < 0 inside the shape
                    switch (shape) {
                        case 0: sd = std::hypot(u - 0.5f, (v - 0.5f) * ch / cw) - 0.38f; break;
                        case 1: sd = std::hypot(u, v * ch / cw) - 0.95f; break;
                        case 2: sd = std::max(std::hypot(u - 0.5f, (v - 1.0f) * ch / cw) - 0.5f, -(1.0f - v) * ch / cw); break;
                        case 3: sd = (u + v * ch / cw * 0.6f) - 0.9f; break;
                        default: sd = std::fabs(std::hypot(u, v * ch / cw) - 0.6f) - 0.14f; break;
                    }
                    // px is one pixel in cell widths, so coverage falls from 1 to 0 over one pixel
                    // across the outline. If bg and fg are the same entry, the shape does not
                    // show.
                    const float cover = Clamp01(0.5f - sd / px);
                    Color col = Mix(bg, fg, cover);
                    col = col * (0.96f + 0.06f * Fbm(x * 0.02f, y * 0.02f, seed + 3, 3));
                    c.At(x, y) = Mix(c.At(x, y), col, 0.97f);
                }
        }
    Grain(c, 0.04f, seed + 1);
}

void NestedArcs(Canvas& c, const Palette& p, unsigned seed) {
    const int W = c.Width(), H = c.Height();
    const Color paper = Mix(p[4], Color{0.97f, 0.92f, 0.85f}, 0.7f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) c.At(x, y) = Mix(paper, paper * 0.9f, static_cast<float>(y) / H);
    const float cx = W * 0.5f, cy = H * Rand(0.62f, 0.7f);
    const int arcs = RandInt(5, 7);
    const float outer = W * 0.45f;
    for (int i = 0; i < arcs; ++i) {
        // Radii shrink with i, and each half disc leaves a band of the larger one before it
        // visible. Five arcs get 0.45, 0.36, 0.27, 0.18 and 0.09 of the width.
        const float r = outer * (1 - static_cast<float>(i) / arcs);
        const Color col = p[i % 4];
        for (int y = static_cast<int>(cy - r - 2); y <= static_cast<int>(cy + 2); ++y)
            for (int x = static_cast<int>(cx - r - 2); x <= static_cast<int>(cx + r + 2); ++x) {
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                c.Blend(x, y, col, Clamp01(r - d + 0.5f) * Clamp01(cy - y + 0.5f));
            }
    }
    // Ground line and a sun above the rainbow.
    for (int y = static_cast<int>(cy); y < H; ++y)
        for (int x = 0; x < W; ++x) c.At(x, y) = Mix(p[0], p[1], Clamp01((y - cy) / (H - cy))) * (0.95f + 0.1f * Fbm(x * 0.01f, y * 0.01f, seed, 3));
    c.Disc(W * Rand(0.25f, 0.75f), H * Rand(0.14f, 0.24f), W * 0.09f, p[3], 1.0f, 1.5f);
    Grain(c, 0.05f, seed + 2);
}

// Distorts noise with noise: qx and qy displace the lookup for rx and ry, and those displace the
// lookup for f, which folds plain noise into swirls.
void MarbledInk(Canvas& c, const Palette& p, unsigned seed) {
    const int W = c.Width(), H = c.Height();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float u = x * 0.0016f, v = y * 0.0016f;
            const float qx = Fbm(u, v, seed, 4), qy = Fbm(u + 5.2f, v + 1.3f, seed + 1, 4);
            const float rx = Fbm(u + 4 * qx + 1.7f, v + 4 * qy + 9.2f, seed + 2, 4);
            const float ry = Fbm(u + 4 * qx + 8.3f, v + 4 * qy + 2.8f, seed + 3, 4);
            const float f = Fbm(u + 3 * rx, v + 3 * ry, seed + 4, 4);
            const float bands = 0.5f + 0.5f * std::sin(f * 18.0f);
            // Stretches the middle of the noise range over the ramp: 0.1875 maps to its start and
            // 0.8125 to its end, and PaletteRamp clamps what lies beyond.
            Color col = PaletteRamp(p, f * 1.6f - 0.3f);
            col = Mix(col, p[4], SmoothStep(0.92f, 1.0f, bands) * 0.6f);
            c.At(x, y) = col * (0.85f + 0.25f * rx);
        }
}

// Out-of-focus lights over a dark soft field, as a lens wide open sees a
// street at night: large faint discs behind, smaller brighter ones in front
// gathered along a diagonal band, and a few crisp sparkles.
void BokehLights(Canvas& c, const Palette& p, unsigned seed) {
    const int W = c.Width(), H = c.Height();
    GradientField(c, p, seed);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) c.At(x, y) = c.At(x, y) * (0.28f + 0.22f * static_cast<float>(y) / H);
    const int count = 64;
    const float slope = Rand(-0.35f, 0.35f);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / count;
        // Before the random factor the radius falls from 0.13 to about 0.04 of the width, while
        // alpha below rises from 0.16 to about 0.5.
        const float r = W * (0.13f - 0.09f * t) * Rand(0.7f, 1.3f);
        const float u = Rand(-0.05f, 1.05f);
        // Two draws added and reduced by 1 favour values near 0, so lights crowd the middle of the
        // band and thin out up to 0.22 of the height away.
        const float band = 0.5f + slope * (u - 0.5f) + 0.22f * (Rand(0, 1) + Rand(0, 1) - 1);
        const Color col = Saturate(p[RandInt(1, 5)], 1.25f);
        const float x = u * W, y = band * H;
        c.Disc(x, y, r, col, 0.16f + 0.34f * t, r * 0.12f);
        // A lens draws each light with a slightly brighter rim.
        c.Disc(x, y, r * 0.82f, c.Sample(x, y) * 0.92f, 0.25f, r * 0.2f);
    }
    for (int i = 0; i < 36; ++i)
        c.Disc(Rand(0, 1) * W, Rand(0.1f, 0.9f) * H, Rand(1.5f, 4.0f), Color{1.0f, 0.96f, 0.88f}, 0.85f, 1.5f);
    Grain(c, 0.04f, seed + 5);
}

void PaintAbstract(Canvas& c, int variant) {
    // PickPalette wraps the index, so variant may run past the table size.
    const Palette p = PickPalette(variant * 3 + RandInt(0, 10));
    const unsigned seed = RandSeed();
    switch (variant % 5) {
        case 0: BokehLights(c, p, seed); break;
        case 1: PaperWaves(c, p, seed, Rand(0, 1) < 0.6f); break;
        case 2: GeometricGrid(c, p, seed); break;
        case 3: NestedArcs(c, p, seed); break;
        default: MarbledInk(c, p, seed); break;
    }
}

}  // namespace art
