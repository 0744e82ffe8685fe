// The game's fonts: DejaVu Sans first, WenQuanYi Micro Hei for what it lacks
// (Chinese, Japanese, Korean). SDL_ttf has no fallback of its own, so each
// string gets the first font that has every one of its glyphs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
public:
    // The font files in fallback order; found under resources Fonts/ first, then the system's.
    static const std::vector<std::filesystem::path>& Files();
    // Index into Files() of the font that covers every code point of `utf8`
    // (or the one covering most, when none covers all).
    static int Choose(std::string_view utf8);
    // The font at `index` set to `pixelSize`; null when the file is missing. Each
    // file is opened once and shared by every size: the face answers for the size
    // of the latest Get on it, so use it before asking for that font in another size.
    static TTF_Font* Get(int index, int pixelSize);
    // Closes every font (before TTF_Quit).
    static void Shutdown();

    static std::vector<char32_t> Decode(std::string_view utf8);
};

}  // namespace engine
