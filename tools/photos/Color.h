// Colour arithmetic for the photo painter: floating RGB in [0,1], mixing and HSV.
#pragma once

#include <algorithm>
#include <cmath>

namespace art {

// Plain float colours and the mixing helpers the painters build on. The operators do not clamp, so
// intermediate colours may leave 0 to 1, and callers clamp where a bounded value matters.
struct Color {
    float r = 0, g = 0, b = 0;
};

inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s}; }
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// t is not limited: values above 1 extrapolate past b, which Saturate uses to strengthen colour.
inline Color Mix(Color a, Color b, float t) { return a + (b - a) * t; }
inline float SmoothStep(float e0, float e1, float x) {
    // e0 and e1 must differ, or this divides by zero.
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Hex literal such as 0xF4A261.
inline Color Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

// h in [0,1) turns, s and v in [0,1].
inline Color Hsv(float h, float s, float v) {
    // Drops whole turns, so a hue of 1.02 works as 0.02.
    h = h - std::floor(h);
    const float c = v * s;
    const float hp = h * 6.0f;
    const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    Color rgb;
    if (hp < 1) rgb = {c, x, 0};
    else if (hp < 2) rgb = {x, c, 0};
    else if (hp < 3) rgb = {0, c, x};
    else if (hp < 4) rgb = {0, x, c};
    else if (hp < 5) rgb = {x, 0, c};
    else rgb = {c, 0, x};
    const float m = v - c;
    return {rgb.r + m, rgb.g + m, rgb.b + m};
}

inline float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

inline Color Saturate(Color c, float amount) {
    const float l = Luma(c);
    // An amount of 0 gives grey of the same luma, 1 keeps the colour, and 1.25 moves each channel
    // a quarter further from that grey.
    return Mix(Color{l, l, l}, c, amount);
}

}  // namespace art
