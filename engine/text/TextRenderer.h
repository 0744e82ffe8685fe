// Lays out and renders a string into a texture: font size, wrapping inside a
// width, horizontal alignment, and simple <color=#RRGGBB> rich text. Results
// are cached, so a label that does not change costs nothing per frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

enum class HAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 32;
    // Colour of text outside <color> tags.
    Color color = Color::White();
    HAlign align = HAlign::Left;
    // Wrap at this width in pixels; 0 = no wrapping.
    int wrapWidth = 0;
    bool richText = true;
    float lineSpacing = 1.0f;
};

struct RenderedText {
    std::shared_ptr<Texture> texture;  // null for an empty string
    int width = 0;
    int height = 0;
    int lines = 0;
    // True when the texture carries its own colours; otherwise it is white and tinted when drawn.
    bool coloured = false;
};

class TextRenderer {
public:
    static RenderedText Render(const std::string& text, const TextStyle& style);
    // Size the text would take, without keeping a texture.
    static RenderedText Measure(const std::string& text, const TextStyle& style);
    // The text of each line as the layout breaks it (rich-text tags removed).
    static std::vector<std::string> Lines(const std::string& text, const TextStyle& style);
    static void ClearCache();
    static size_t CacheSize();
    // Pixel bytes of the cached textures; kept under a fixed cap, least recently drawn out first.
    static size_t CacheBytes();
};

}  // namespace engine
