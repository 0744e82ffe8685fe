// Calm screen backgrounds and the two placeholders.
#include <cmath>

#include "tools/photos/AbstractKit.h"
#include "tools/photos/Noise.h"
#include "tools/photos/Scenes.h"

namespace art {

// Paints the soft screen backdrops and two fixed placeholder pictures, overwriting whatever the
// canvas held. The numbered backgrounds borrow GradientField and PaperWaves from the abstract
// painters, then blur the result and mix it with a light grey to lower the contrast. The
// placeholders take no variant and draw no random numbers, so at a given canvas size they come out
// the same each time.
void PaintBackground(Canvas& c, int variant) {
    // Screens sit on these: soft, low contrast, light.
    static const unsigned pastels[][5] = {
        {0xA8D8EA, 0xAA96DA, 0xFCBAD3, 0xFFFFD2, 0xC9E4DE},
        {0xF6E3C5, 0xF2C6C2, 0xC7D3E8, 0xE4EFE9, 0xF9F3DF},
        {0xB8E0D2, 0xD6EADF, 0xEAC4D5, 0x95B8D1, 0xF1E3D3},
        {0xCDE7F0, 0xE6D3F2, 0xF7E1D7, 0xDDEBD2, 0xB9CDEB},
    };
    const unsigned* row = pastels[variant % 4];
    Palette p{Hex(row[0]), Hex(row[1]), Hex(row[2]), Hex(row[3]), Hex(row[4])};
    // Reorders the palette, since the painters give its entries different roles. A variant of 7
    // takes row 3, swaps 0 with 1 and then 1 with 4, and gets style (1 + 7) % 3 = 2.
    for (int i = 0; i < variant % 5; ++i) std::swap(p[i % 5], p[(i * 3 + 1) % 5]);
    const unsigned seed = RandSeed();
    const int style = (variant / 4 + variant) % 3;
    if (style == 0) GradientField(c, p, seed);
    else if (style == 1) PaperWaves(c, p, seed, false);
    else {
        GradientField(c, p, seed);
        for (int i = 0; i < 18; ++i) {
            const float r = Rand(40, 140);
            c.Disc(Rand(0, 1) * c.Width(), Rand(0, 1) * c.Height(), r, Color{1, 1, 1}, Rand(0.08f, 0.2f), r * 0.3f);
        }
    }
    // Waves have crisp sheet edges, so they get the wider blur.
    c.Blur(style == 1 ? 6 : 3);
    // Pull towards the mean so text on top stays readable.
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) c.At(x, y) = Mix(c.At(x, y), Color{0.93f, 0.92f, 0.94f}, 0.15f);
}

void PaintDefaultCard(Canvas& c) {
    const int W = c.Width(), H = c.Height();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) c.At(x, y) = Mix(Hex(0xEEF0F3), Hex(0xDCE0E6), static_cast<float>(y) / H);
    // Picture icon: a rounded frame, two hills and a sun.
    const float cx = W * 0.5f, cy = H * 0.5f, half = W * 0.22f, halfH = W * 0.17f, radius = W * 0.04f;
    const Color ink = Hex(0xA7AFBA);
    // Signed distance to a rounded rectangle around the canvas centre, negative inside. With hw
    // 100, hh 80 and r 20, a point 100 to the right of the centre has qx 20 and qy -60, so 20 + 0
    // - 20 = 0, on the outline.
    auto roundRect = [&](float px, float py, float hw, float hh, float r) {
        const float qx = std::fabs(px - cx) - (hw - r), qy = std::fabs(py - cy) - (hh - r);
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float shadow = roundRect(px, py - 4, half + 10, halfH + 10, radius);
            c.At(x, y) = c.At(x, y) * (1 - 0.08f * Clamp01(1 - shadow / 14.0f));
            const float outer = roundRect(px, py, half, halfH, radius);
            c.Blend(x, y, Hex(0xF8F9FB), Clamp01(0.5f - outer));
            const float ring = std::fabs(outer + 5) - 3;
            c.Blend(x, y, ink, Clamp01(0.5f - ring));
            // The ring covers depths 2 to 8 inside the frame and the picture starts at 9, which
            // leaves a narrow gap between them.
            const float inside = -outer - 9;
            if (inside > 0) {
                const float hill1 = (py - (cy + halfH * 0.55f)) + 0.0f;
                // Positive below the slopes of a hill that peaks left of the centre; m2 does the
                // same for a lower hill on the right.
                const float m1 = py - (cy + halfH * 0.65f - (half * 0.55f - std::fabs(px - (cx - half * 0.2f))) * 0.9f);
                const float m2 = py - (cy + halfH * 0.65f - (half * 0.4f - std::fabs(px - (cx + half * 0.35f))) * 0.9f);
                const float mountain = std::max(std::max(m1, m2) > 0 ? 1.0f : 0.0f, hill1 > 0 ? 1.0f : 0.0f);
                const float cover = Clamp01(std::max(0.5f + m1, 0.5f + m2)) * Clamp01(inside);
                c.Blend(x, y, ink, std::max(cover, mountain * Clamp01(inside)) * 0.9f);
                const float sun = std::hypot(px - (cx + half * 0.4f), py - (cy - halfH * 0.35f)) - W * 0.035f;
                c.Blend(x, y, ink, Clamp01(0.5f - sun) * 0.9f);
            }
        }
}

void PaintDefaultBackground(Canvas& c) {
    const int W = c.Width(), H = c.Height();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Both coordinates are fractions of the canvas, so the glow around (0.5, 0.3)
            // stretches with the picture's proportions.
            const float v = static_cast<float>(y) / H, u = static_cast<float>(x) / W;
            Color col = Mix(Hex(0xDDE7F2), Hex(0xE9DFEE), SmoothStep(0, 1, v));
            col = col + Color{1, 1, 1} * (0.06f * std::exp(-((u - 0.5f) * (u - 0.5f) + (v - 0.3f) * (v - 0.3f)) * 6));
            c.At(x, y) = col;
        }
}

}  // namespace art
