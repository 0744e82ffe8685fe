// Flower photos: layered petals with soft shading and seed-spiral centres,
// in front of a blurred garden with bokeh.
#include <cmath>
#include <vector>

#include "tools/photos/Noise.h"
#include "tools/photos/Scenes.h"
#include "tools/photos/Terrain.h"

namespace art {
namespace {

// Paints one flower picture, from the defocused backdrop to the sharp blooms. PaintFlowers derives
// the flower kind and the composition from variant, MakeBloom fills a Bloom with the shape and
// colours of that kind, and PaintBloom draws it pixel by pixel, asking PetalAt for the coverage
// and colour of each petal layer. Order carries the depth: far blooms are painted and blurred
// before anything sharp is drawn, and stems and leaves go down before the blooms they belong to.
constexpr float kPi = 3.14159265f;

// The centre and radius are in pixels, while width and heartSize are fractions of the petal length
// and of radius. petals and tilt are used as divisors and must not be zero.
struct Bloom {
    float cx = 0, cy = 0, radius = 100;
    float tilt = 1.0f;        // < 1 squashes the flower as seen from the side
    int petals = 8;
    int layers = 2;
    float width = 0.35f;      // petal half-width relative to its length
    float point = 0.0f;       // 0 round tips .. 1 pointed
    float notch = 0.0f;       // notched tips (cosmos)
    Color inner, outer;       // petal base and tip colours
    Color heart, heartRim;    // centre disc
    float heartSize = 0.22f;
    float rotation = 0;
};

// Coverage and colour of one petal layer at a point given in flower space.
bool PetalAt(const Bloom& b, int layer, float px, float py, float& cover, Color& col, float grow = 1.0f) {
    // Layer 0 is the longest and lies at the bottom; with four layers, layer 3 has lt = 0.75 and
    // petals 0.79 of the full length.
    const float lt = b.layers == 1 ? 0.0f : static_cast<float>(layer) / b.layers;
    const float len = b.radius * (1 - 0.28f * lt) * grow;
    const float r = std::hypot(px, py);
    // This exit leaves cover and col unwritten, so callers may read them only after a true result.
    if (r > len + 2) return false;
    const float theta = std::atan2(py, px);
    const float step = 2 * kPi / b.petals;
    // Half a petal step per layer puts each layer's petals over the gaps of the one below.
    const float rot = b.rotation + layer * step * 0.5f;
    const float rel = (theta - rot) / step;
    const int k0 = static_cast<int>(std::floor(rel));
    bool hit = false;
    cover = 0;
    // Wide petals overlap their neighbours, so the nearest ones on both sides are tried and the
    // one with the highest coverage wins; on a tie the first stays.
    for (int k = k0 - 1; k <= k0 + 2; ++k) {
        const float phi = theta - (rot + k * step);
        const float along = r * std::cos(phi), across = r * std::sin(phi);
        const float a = along / len;
        if (a <= 0 || a >= 1.02f) continue;
        // Each petal bulges a little differently.
        const float own = 0.9f + 0.2f * Hash1(k + layer * 97, 11);
        // The sine opens the petal from its base and the second factor closes it at the tip. At a
        // = 0.7 that factor is about 0.97 for point 0 and 0.36 for point 1, hence round against
        // pointed. The max keeps the base of the fractional power from going below zero past the
        // tip, where pow would give NaN.
        float half = b.width * len * own * std::pow(std::sin(kPi * std::min(a, 1.0f) * 0.5f + 0.0001f), 0.6f) *
                     std::pow(std::max(0.0f, 1 - std::pow(a, 2.0f + 6 * (1 - b.point))), 0.5f + b.point);
        // Narrows the petal near its midline around a = 0.97, which splits the tip; a notch of 0.5
        // halves the width at that spot. Adding 1 to half avoids a zero divisor.
        if (b.notch > 0) half *= 1 - b.notch * std::exp(-std::pow((a - 0.97f) * 12, 2.0f)) * std::exp(-std::pow(across / (half + 1) * 3, 2.0f));
        const float sd = std::fabs(across) - half;
        const float cv = Clamp01(0.5f - sd);
        if (cv <= cover) continue;
        cover = cv;
        const float side = Clamp01(std::fabs(across) / (half + 0.001f));
        Color c = Mix(b.inner, b.outer, std::pow(Clamp01(a), 0.7f));
        const float vein = 0.5f + 0.5f * std::cos(side * kPi * 7 * own);
        c = c * (0.92f + 0.08f * vein);
        // Curled edges turn from the light; the midline catches it.
        c = c * (1.05f - 0.3f * side * side * side);
        c = Mix(c, c * 0.55f, (1 - SmoothStep(0.0f, 0.35f, a)) * 0.6f);
        c = c * (0.85f + 0.15f * (1 - lt));
        col = c;
        hit = true;
    }
    return hit;
}

void PaintBloom(Canvas& c, const Bloom& b) {
    const int x0 = std::max(0, static_cast<int>(b.cx - b.radius - 4)), x1 = std::min(c.Width() - 1, static_cast<int>(b.cx + b.radius + 4));
    const int y0 = std::max(0, static_cast<int>(b.cy - b.radius * b.tilt - 4)), y1 = std::min(c.Height() - 1, static_cast<int>(b.cy + b.radius * b.tilt + 4));
    // Sampling up and to the left moves the shadow down and to the right, which agrees with
    // lightSide on the centre disc.
    const float shadowShift = b.radius * 0.04f;
    for (int layer = 0; layer < b.layers; ++layer) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // Dividing by tilt undoes the squash, so PetalAt can work on a round flower.
                const float px = x + 0.5f - b.cx, py = (y + 0.5f - b.cy) / b.tilt;
                float cover;
                Color col;
                // Soft shadow of this layer on what lies beneath.
                if (layer > 0 && PetalAt(b, layer, px - shadowShift, py - shadowShift, cover, col, 1.05f))
                    c.At(x, y) = c.At(x, y) * (1 - 0.3f * cover);
                if (PetalAt(b, layer, px, py, cover, col)) c.Blend(x, y, col, cover);
            }
        }
    }
    // Centre: domed disc with seeds laid on the golden-angle spiral.
    const float hr = b.radius * b.heartSize;
    for (int y = static_cast<int>(b.cy - hr * 1.5f); y <= static_cast<int>(b.cy + hr * 1.5f); ++y)
        for (int x = static_cast<int>(b.cx - hr * 1.5f); x <= static_cast<int>(b.cx + hr * 1.5f); ++x) {
            const float d = std::hypot(x - b.cx, (y - b.cy) / b.tilt);
            if (d < hr * 1.5f && d > hr) c.Blend(x, y, Color{0, 0, 0}, 0.25f * (1 - (d - hr) / (hr * 0.5f)));
        }
    for (int y = static_cast<int>(b.cy - hr - 2); y <= static_cast<int>(b.cy + hr + 2); ++y)
        for (int x = static_cast<int>(b.cx - hr - 2); x <= static_cast<int>(b.cx + hr + 2); ++x) {
            const float dx = x - b.cx, dy = (y - b.cy) / b.tilt;
            const float d = std::hypot(dx, dy) / hr;
            const float cover = Clamp01((1 - d) * hr + 0.5f);
            if (cover <= 0) continue;
            // Height of a unit hemisphere at distance d, clamped because d slightly exceeds 1 in
            // the smoothed rim.
            const float dome = std::sqrt(std::max(0.0f, 1 - d * d));
            const float lightSide = Clamp01(0.6f - (dx + dy) / (hr * 2.5f));
            c.Blend(x, y, Mix(b.heartRim, b.heart, d) * (0.6f + 0.3f * dome + 0.3f * lightSide), cover);
        }
    // The count grows with the disc area, and the square root in rr gives the seeds equal shares
    // of it. An hr of 56 yields 112 seeds and a spacing of about 5.3 pixels; below about 7.5 the
    // count is under 2 and none are drawn.
    const int seeds = static_cast<int>(hr * hr / 28);
    const float spacing = hr / std::sqrt(static_cast<float>(seeds) + 1);
    for (int i = 1; i < seeds; ++i) {
        const float rr = spacing * std::sqrt(static_cast<float>(i));
        const float a = i * 2.39996f;
        const float sx = b.cx + rr * std::cos(a), sy = b.cy + rr * std::sin(a) * b.tilt;
        c.Disc(sx, sy, spacing * 0.38f, b.heartRim * 0.7f, 0.8f, 1.2f);
        c.Disc(sx - spacing * 0.1f, sy - spacing * 0.1f, spacing * 0.15f, Mix(b.heart, Color{1, 1, 0.9f}, 0.5f), 0.7f, 1.0f);
    }
}

Bloom MakeBloom(int kind, float cx, float cy, float radius) {
    Bloom b;
    b.cx = cx; b.cy = cy; b.radius = radius;
    b.rotation = Rand(0, 2 * kPi);
    b.tilt = Rand(0.82f, 1.0f);
    // One draw drives both the hue shifts and the choice of an alternative colour set, so the two
    // are linked.
    const float hue = Rand(0, 1);
    switch (kind % 5) {
        case 0:  // daisy
            b.petals = RandInt(18, 26); b.layers = 2; b.width = 0.11f; b.point = 0.1f;
            b.inner = Hex(0xE9E6EE); b.outer = Hex(0xFFFFFF);
            if (hue < 0.4f) { b.inner = Hex(0xE38AB5); b.outer = Hex(0xFBD3E6); }
            b.heart = Hex(0xF6C21B); b.heartRim = Hex(0xC27A0E); b.heartSize = 0.24f;
            break;
        case 1:  // cosmos with notched tips
            b.petals = 8; b.layers = 1; b.width = 0.42f; b.point = 0.0f; b.notch = 0.5f;
            b.inner = Hsv(0.9f + hue * 0.08f, 0.75f, 0.75f); b.outer = Hsv(0.92f + hue * 0.05f, 0.35f, 1.0f);
            b.heart = Hex(0xF7C531); b.heartRim = Hex(0xB36A12); b.heartSize = 0.17f;
            break;
        case 2:  // poppy
            b.petals = RandInt(5, 7); b.layers = 2; b.width = 0.62f; b.point = 0.0f;
            // Hues may run past 1 here because Hsv drops whole turns.
            b.inner = Hsv(0.99f + hue * 0.04f, 0.95f, 0.55f); b.outer = Hsv(0.01f + hue * 0.04f, 0.85f, 0.98f);
            b.heart = Hex(0x2A2333); b.heartRim = Hex(0x0D0A12); b.heartSize = 0.2f;
            break;
        case 3:  // dahlia
            b.petals = RandInt(12, 16); b.layers = RandInt(4, 6); b.width = 0.24f; b.point = 0.75f;
            b.inner = Hsv(0.05f + hue * 0.1f, 0.85f, 0.8f); b.outer = Hsv(0.1f + hue * 0.06f, 0.5f, 1.0f);
            if (hue > 0.6f) { b.inner = Hsv(0.83f, 0.7f, 0.6f); b.outer = Hsv(0.88f, 0.3f, 1.0f); }
            b.heart = Hex(0xE8B23A); b.heartRim = Hex(0x8A4A10); b.heartSize = 0.12f;
            break;
        default:  // lotus-like pointed bloom
            b.petals = RandInt(9, 12); b.layers = 3; b.width = 0.34f; b.point = 1.0f;
            b.inner = Hsv(0.93f, 0.45f, 0.95f); b.outer = Hsv(0.95f, 0.12f, 1.0f);
            if (hue > 0.5f) { b.inner = Hsv(0.62f + hue * 0.1f, 0.5f, 0.85f); b.outer = Hsv(0.6f, 0.1f, 1.0f); }
            b.heart = Hex(0xF2D15A); b.heartRim = Hex(0xB08A2A); b.heartSize = 0.16f;
            break;
    }
    return b;
}

void PaintLeaf(Canvas& c, float x, float y, float length, float angle, Color color) {
    const float ca = std::cos(angle), sa = std::sin(angle);
    const int reach = static_cast<int>(length + 4);
    for (int py = static_cast<int>(y - reach); py <= static_cast<int>(y + reach); ++py)
        for (int px = static_cast<int>(x - reach); px <= static_cast<int>(x + reach); ++px) {
            const float dx = px - x, dy = py - y;
            // Turns the pixel into leaf axes: a runs from 0 at the stalk to 1 at the tip, and
            // across is the signed distance from the midrib, whose sign gives the two halves
            // different light.
            const float a = (dx * ca + dy * sa) / length, across = -dx * sa + dy * ca;
            if (a <= 0 || a >= 1) continue;
            const float half = length * 0.22f * std::sin(kPi * a) * (1 - 0.3f * a);
            const float cover = Clamp01(half - std::fabs(across) + 0.5f);
            if (cover <= 0) continue;
            const float mid = std::fabs(across) / (half + 0.01f);
            Color col = color * (0.75f + 0.35f * mid) * (across > 0 ? 0.85f : 1.05f);
            if (mid < 0.06f) col = col * 1.3f;
            c.Blend(px, py, col, cover);
        }
}

}  // namespace

void PaintFlowers(Canvas& c, int variant) {
    const int W = c.Width(), H = c.Height();
    const int kind = variant % 5;
    // A variant of 7 gives kind 2 and composition (1 + 7) % 3 = 2. Composition 0 is a single
    // bloom, 1 a small group, 2 a view from above.
    const int composition = (variant / 5 + variant) % 3;
    // Garden backdrop: deep green or a warm wash, never flat.
    const float bgHue = Rand(0, 1);
    const Color top = bgHue < 0.5f ? Hsv(0.3f + bgHue * 0.2f, 0.55f, 0.35f) : Hsv(0.55f + bgHue * 0.2f, 0.4f, 0.45f);
    const Color bottom = bgHue < 0.5f ? Hsv(0.22f + bgHue * 0.1f, 0.6f, 0.2f) : Hsv(0.75f + bgHue * 0.1f, 0.35f, 0.3f);
    const unsigned seed = RandSeed();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float n = Fbm(x * 0.002f, y * 0.002f, seed, 4);
            c.At(x, y) = Mix(top, bottom, static_cast<float>(y) / H) * (0.75f + 0.5f * n);
        }
    // Far blooms and light, then defocused.
    for (int i = 0; i < 7; ++i) {
        Bloom far = MakeBloom(kind + RandInt(0, 2), Rand(0, 1) * W, Rand(0, 1) * H, Rand(0.08f, 0.16f) * W);
        // The blur below hides finer layering, and each layer costs a full pass over the bloom's
        // box.
        far.layers = std::min(far.layers, 2);
        PaintBloom(c, far);
    }
    c.Blur(14);
    for (int i = 0; i < 26; ++i) {
        const float r = Rand(20, 70);
        c.Disc(Rand(0, 1) * W, Rand(0, 1) * H, r, Mix(Color{1, 1, 0.9f}, top, 0.3f), Rand(0.05f, 0.18f), r * 0.25f);
    }
    // The discs come after the strong blur and get just this light one, so they stay visible as
    // separate spots.
    c.Blur(2);
    const Color stem = Hex(0x3F7A35);
    if (composition == 2) {
        // Seen from above: blooms filling the frame.
        const int count = RandInt(6, 9);
        for (int i = 0; i < count; ++i) {
            // Each bloom gets its own horizontal slice of the height, so they spread over the
            // frame: of six, the first lands between 0.094 and 0.206 of H.
            const float cx = Rand(0.1f, 0.9f) * W, cy = (0.08f + 0.84f * (i + Rand(0.1f, 0.9f)) / count) * H;
            for (int l = 0; l < 2; ++l) PaintLeaf(c, cx, cy, Rand(0.22f, 0.3f) * W, Rand(0, 2 * kPi), stem * 0.9f);
            Bloom b = MakeBloom(kind, cx, cy, Rand(0.16f, 0.26f) * W);
            // Replaces the random tilt, since a bloom seen from above is not squashed.
            b.tilt = 1.0f;
            PaintBloom(c, b);
        }
        return;
    }
    const int count = composition == 0 ? 1 : RandInt(2, 4);
    std::vector<Bloom> blooms;
    for (int i = 0; i < count; ++i) {
        const float radius = (composition == 0 ? Rand(0.34f, 0.42f) : (i == 0 ? Rand(0.27f, 0.33f) : Rand(0.16f, 0.22f))) * W;
        const float cx = composition == 0 ? Rand(0.42f, 0.58f) * W : Rand(0.25f, 0.75f) * W;
        const float cy = composition == 0 ? Rand(0.33f, 0.42f) * H : (0.22f + 0.5f * i / count + Rand(-0.04f, 0.04f)) * H;
        blooms.push_back(MakeBloom(kind, cx, cy, radius));
    }
    // Stems and leaves first so the blooms sit on top.
    for (const Bloom& b : blooms) {
        const float bx = b.cx + Rand(-0.15f, 0.15f) * W;
        StrokeCurve(c, b.cx, b.cy, (b.cx + bx) * 0.5f + Rand(-60, 60), (b.cy + H) * 0.5f, bx, H + 10, b.radius * 0.07f,
                    b.radius * 0.09f, stem);
        const float t = Rand(0.45f, 0.7f);
        const float lx = Lerp(b.cx, bx, t), ly = Lerp(b.cy, static_cast<float>(H), t);
        // y grows downwards, so these negative angles point up and to the right; the next leaf
        // points up and to the left.
        PaintLeaf(c, lx, ly, b.radius * 1.1f, Rand(-0.9f, -0.4f), stem);
        PaintLeaf(c, lx, ly + b.radius * 0.4f, b.radius * 1.0f, Rand(-2.8f, -2.3f), stem * 0.9f);
    }
    for (const Bloom& b : blooms) PaintBloom(c, b);
}

}  // namespace art
