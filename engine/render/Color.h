// An RGBA colour in 0..1, the form widgets, tweens and templates use.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    // The default is opaque white, which as a tint leaves what it multiplies unchanged.
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // "#RRGGBB", "#RRGGBBAA", "RRGGBB" or "RRGGBBAA"; nothing for anything else.
    static std::optional<Color> FromHex(std::string_view text);

    std::uint8_t R8() const { return To8(r); }
    std::uint8_t G8() const { return To8(g); }
    std::uint8_t B8() const { return To8(b); }
    std::uint8_t A8() const { return To8(a); }

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Exact float comparison: two colours that round to the same bytes can still differ.
    bool operator==(const Color&) const = default;

    static Color Lerp(const Color& from, const Color& to, float t) {
        // `t` is not clamped, so values outside 0..1 go past the ends. From 0.2 to 0.6, a `t` of
        // 0.5 gives 0.4.
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }

private:
    static std::uint8_t To8(float v) {
        if (v <= 0) return 0;
        if (v >= 1) return 255;
        // Adding a half rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128.
        return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
    }
};

}  // namespace engine
