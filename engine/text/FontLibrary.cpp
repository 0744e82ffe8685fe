#include "engine/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

struct FontCloser {
    void operator()(TTF_Font* font) const {
        if (font) TTF_CloseFont(font);
    }
};

std::filesystem::path Find(std::string_view resource, std::initializer_list<const char*> systemPaths) {
    if (auto packed = Resources::Resolve(resource, {".ttf", ".ttc", ".otf"})) return *packed;
    for (const char* p : systemPaths) {
        if (std::filesystem::exists(p)) return p;
    }
    return {};
}

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        LogError(std::string("SDL_ttf init failed: ") + TTF_GetError());
        return false;
    }
    return true;
}

// One open face per font file, set to the pixel size asked for. Each open
// face keeps its own copy of the file's tables (glyph locations, metrics,
// character map, the shaper's layout tables: a few hundred KiB for the Latin
// font, more for the CJK one), so a face per size held megabytes that one face
// per file does not; a face set to a size renders exactly what a face opened
// at that size renders. Labels are cached as rendered textures, so a size
// change (which empties the face's glyph cache) comes only with a new label.
struct OpenFont {
    std::unique_ptr<TTF_Font, FontCloser> font;
    int pixelSize = 0;
    bool tried = false;
};

std::map<int, OpenFont>& OpenFonts() {
    static std::map<int, OpenFont> fonts;
    return fonts;
}

// The face of `index` at whatever size it was last set to (opened on first use).
OpenFont* Face(int index, int pixelSize) {
    if (!EnsureTtf()) return nullptr;
    const auto& files = FontLibrary::Files();
    if (index < 0 || index >= static_cast<int>(files.size()) || files[index].empty()) return nullptr;
    OpenFont& open = OpenFonts()[index];
    if (!open.tried) {
        open.tried = true;
        open.font.reset(TTF_OpenFont(files[index].string().c_str(), pixelSize));
        if (open.font) {
            open.pixelSize = pixelSize;
        } else {
            LogWarning("Cannot open font " + files[index].string() + ": " + TTF_GetError());
        }
    }
    return open.font ? &open : nullptr;
}

}  // namespace

const std::vector<std::filesystem::path>& FontLibrary::Files() {
    static const std::vector<std::filesystem::path> files = [] {
        std::vector<std::filesystem::path> out;
        out.push_back(Find("Fonts/DejaVuSans", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}));
        out.push_back(Find("Fonts/wqy-microhei", {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}));
        for (auto& f : out) {
            if (f.empty()) LogError("A font file is missing; install fonts-dejavu-core and fonts-wqy-microhei");
        }
        return out;
    }();
    return files;
}

std::vector<char32_t> FontLibrary::Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < s.size()) {
            cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < s.size()) {
            cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            len = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < s.size()) {
            cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            len = 4;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

int FontLibrary::Choose(std::string_view utf8) {
    const auto& files = Files();
    auto codes = Decode(utf8);
    int best = 0;
    size_t bestCovered = 0;
    for (int i = 0; i < static_cast<int>(files.size()); ++i) {
        // Which glyphs a face has does not depend on its size.
        OpenFont* open = Face(i, 16);
        if (!open) continue;
        TTF_Font* font = open->font.get();
        size_t covered = 0;
        for (char32_t cp : codes) {
            if (cp < 0x20 || TTF_GlyphIsProvided32(font, cp)) ++covered;
        }
        if (covered == codes.size()) return i;
        if (covered > bestCovered) {
            bestCovered = covered;
            best = i;
        }
    }
    return best;
}

TTF_Font* FontLibrary::Get(int index, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    OpenFont* open = Face(index, pixelSize);
    if (!open) return nullptr;
    if (open->pixelSize != pixelSize) {
        if (TTF_SetFontSize(open->font.get(), pixelSize) != 0) {
            LogWarning("Cannot set font size " + std::to_string(pixelSize) + ": " + TTF_GetError());
            return nullptr;
        }
        open->pixelSize = pixelSize;
    }
    return open->font.get();
}

void FontLibrary::Shutdown() { OpenFonts().clear(); }

}  // namespace engine
