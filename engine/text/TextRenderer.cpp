#include "engine/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <list>
#include <unordered_map>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

constexpr size_t kCacheLimit = 512;
// Pixels the cache may hold. A label in a scale tween is rendered anew at each
// pixel size it passes, and a wrapped paragraph is a large block: counting
// entries alone let the cache grow to tens of MiB of sizes no longer drawn.
// What one screen shows fits well below this; a label drawn again after its
// entry went is rendered once more.
constexpr size_t kCacheBytes = 8u << 20;

struct Run {
    std::string text;
    bool tagged = false;
    Color color;
};

// Splits "<color=#RRGGBB>..</color>" (tags may nest) into runs; anything that
// is not a well-formed colour tag stays as text.
std::vector<Run> ParseRich(const std::string& text, bool rich) {
    std::vector<Run> runs;
    if (!rich) {
        runs.push_back({text, false, {}});
        return runs;
    }
    std::vector<Color> stack;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        runs.push_back({current, !stack.empty(), stack.empty() ? Color{} : stack.back()});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 7, "<color=") == 0) {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                auto value = std::string_view(text).substr(i + 7, close - i - 7);
                if (auto c = Color::FromHex(value)) {
                    flush();
                    stack.push_back(*c);
                    i = close + 1;
                    continue;
                }
            }
        } else if (text.compare(i, 8, "</color>") == 0 && !stack.empty()) {
            flush();
            stack.pop_back();
            i += 8;
            continue;
        }
        current += text[i++];
    }
    flush();
    return runs;
}

// Chinese and Japanese break between any two characters. Korean is written
// with spaces between words and wraps only there, so its syllables and letters
// stay whole words.
bool IsHangul(char32_t cp) {
    return (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) ||
           (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xD7B0 && cp <= 0xD7FF);
}

bool IsBreakableWide(char32_t cp) {
    if (IsHangul(cp)) return false;
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x3000 && cp <= 0x303F);
}

size_t Utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

struct Token {
    std::string text;
    int runIndex = 0;
    bool space = false;
    bool newline = false;
    int width = 0;
};

// Words, single spaces, line breaks, and each CJK character on its own (they break anywhere).
std::vector<Token> Tokenise(const std::vector<Run>& runs) {
    std::vector<Token> tokens;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const std::string& s = runs[r].text;
        std::string word;
        auto flushWord = [&] {
            if (!word.empty()) tokens.push_back({word, r, false, false, 0});
            word.clear();
        };
        for (size_t i = 0; i < s.size();) {
            size_t len = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
            std::string ch = s.substr(i, len);
            char32_t cp = FontLibrary::Decode(ch).front();
            if (cp == '\n') {
                flushWord();
                tokens.push_back({"", r, false, true, 0});
            } else if (cp == ' ' || cp == '\t') {
                flushWord();
                tokens.push_back({" ", r, true, false, 0});
            } else if (cp == '\r') {
                // dropped
            } else if (IsBreakableWide(cp)) {
                flushWord();
                tokens.push_back({ch, r, false, false, 0});
            } else {
                word += ch;
            }
            i += len;
        }
        flushWord();
    }
    return tokens;
}

struct Line {
    std::vector<Token> tokens;
    int width = 0;
};

int TextWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
}

// Breaks a word wider than the line into pieces that fit, one character at a time.
std::vector<Token> SplitLongWord(TTF_Font* font, const Token& token, int maxWidth) {
    std::vector<Token> out;
    Token piece{"", token.runIndex, false, false, 0};
    for (size_t i = 0; i < token.text.size();) {
        size_t len = std::min(Utf8Length(static_cast<unsigned char>(token.text[i])), token.text.size() - i);
        std::string next = piece.text + token.text.substr(i, len);
        if (!piece.text.empty() && TextWidth(font, next) > maxWidth) {
            piece.width = TextWidth(font, piece.text);
            out.push_back(piece);
            piece.text = token.text.substr(i, len);
        } else {
            piece.text = next;
        }
        i += len;
    }
    if (!piece.text.empty()) {
        piece.width = TextWidth(font, piece.text);
        out.push_back(piece);
    }
    return out;
}

// A line break written into a text was placed for some width. When the text
// before it already had to wrap at this label's width, the break would leave a
// stub of a line ("... props to / change / the set ..."): it is then read as a
// space, and the words flow on.
std::vector<Line> Layout(TTF_Font* font, std::vector<Token> tokens, int wrapWidth) {
    for (auto& t : tokens) t.width = t.newline ? 0 : TextWidth(font, t.text);
    const int spaceWidth = TextWidth(font, " ");
    std::vector<Line> lines(1);
    bool paragraphWrapped = false;
    auto place = [&](const Token& t) {
        Line& line = lines.back();
        if (wrapWidth > 0 && !t.space && line.width + t.width > wrapWidth && !line.tokens.empty()) {
            while (!line.tokens.empty() && line.tokens.back().space) {
                line.width -= line.tokens.back().width;
                line.tokens.pop_back();
            }
            lines.emplace_back();
            paragraphWrapped = true;
        }
        Line& target = lines.back();
        if (t.space && target.tokens.empty() && lines.size() > 1) return;  // no leading space after a wrap
        target.tokens.push_back(t);
        target.width += t.width;
    };
    for (const auto& t : tokens) {
        if (t.newline) {
            if (paragraphWrapped) {
                Line& line = lines.back();
                if (!line.tokens.empty() && !line.tokens.back().space) {
                    place(Token{" ", t.runIndex, true, false, spaceWidth});
                }
                // The break was read for the line that wrapped; the next one
                // stands unless the joined line has to wrap again.
                paragraphWrapped = false;
                continue;
            }
            lines.emplace_back();
            continue;
        }
        if (wrapWidth > 0 && t.width > wrapWidth && !t.space) {
            for (const auto& piece : SplitLongWord(font, t, wrapWidth)) place(piece);
        } else {
            place(t);
        }
    }
    for (auto& line : lines) {
        while (!line.tokens.empty() && line.tokens.back().space) {
            line.width -= line.tokens.back().width;
            line.tokens.pop_back();
        }
    }
    return lines;
}

std::string CacheKey(const std::string& text, const TextStyle& s) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(s.pixelSize) + ',' + std::to_string(static_cast<int>(s.align)) + ',' +
           std::to_string(s.wrapWidth) + ',' + (s.richText ? "r" : "p") + ',' + std::to_string(s.lineSpacing) + ',' +
           std::to_string(s.color.R8()) + ',' + std::to_string(s.color.G8()) + ',' + std::to_string(s.color.B8());
    return key;
}

struct Cache {
    std::list<std::string> order;  // most recent first
    std::unordered_map<std::string, std::pair<RenderedText, std::list<std::string>::iterator>> map;
    size_t bytes = 0;
};

size_t BytesOf(const RenderedText& text) {
    return text.texture ? static_cast<size_t>(text.width) * static_cast<size_t>(text.height) * 4 : 0;
}

Cache& TheCache() {
    static Cache cache;
    return cache;
}

RenderedText Build(const std::string& text, const TextStyle& style, bool draw) {
    RenderedText result;
    if (text.empty()) return result;
    TTF_Font* font = FontLibrary::Get(FontLibrary::Choose(text), style.pixelSize);
    if (!font) return result;
    auto runs = ParseRich(text, style.richText);
    bool coloured = std::any_of(runs.begin(), runs.end(), [](const Run& r) { return r.tagged; });
    auto lines = Layout(font, Tokenise(runs), style.wrapWidth);
    int lineSkip = std::max(1, static_cast<int>(TTF_FontLineSkip(font) * style.lineSpacing));
    int width = 0;
    for (auto& l : lines) width = std::max(width, l.width);
    int blockWidth = style.wrapWidth > 0 ? std::max(style.wrapWidth, width) : width;
    int height = lineSkip * static_cast<int>(lines.size());
    result.width = blockWidth;
    result.height = height;
    result.lines = static_cast<int>(lines.size());
    result.coloured = coloured;
    if (!draw || blockWidth <= 0 || height <= 0) return result;

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, blockWidth, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return result;
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        int x = 0;
        if (style.align == HAlign::Center) x = (blockWidth - line.width) / 2;
        if (style.align == HAlign::Right) x = blockWidth - line.width;
        for (const auto& t : line.tokens) {
            if (!t.space && !t.text.empty()) {
                Color c = runs[t.runIndex].tagged ? runs[t.runIndex].color
                                                  : (coloured ? style.color : Color::White());
                SDL_Color fg{c.R8(), c.G8(), c.B8(), 255};
                if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, t.text.c_str(), fg)) {
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                    SDL_Rect dst{x, static_cast<int>(li) * lineSkip, glyphs->w, glyphs->h};
                    SDL_BlitSurface(glyphs, nullptr, block, &dst);
                    SDL_FreeSurface(glyphs);
                }
            }
            x += t.width;
        }
    }
    result.texture = Texture::FromSurface(block, "text");
    return result;
}

}  // namespace

std::vector<std::string> TextRenderer::Lines(const std::string& text, const TextStyle& style) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    TTF_Font* font = FontLibrary::Get(FontLibrary::Choose(text), style.pixelSize);
    if (!font) return out;
    for (const Line& line : Layout(font, Tokenise(ParseRich(text, style.richText)), style.wrapWidth)) {
        std::string joined;
        for (const Token& t : line.tokens) joined += t.text;
        out.push_back(std::move(joined));
    }
    return out;
}

RenderedText TextRenderer::Render(const std::string& text, const TextStyle& style) {
    // Uncoloured text is rendered white and tinted at draw time, so colour tweens reuse one texture.
    TextStyle keyStyle = style;
    auto runsHaveTags = style.richText && text.find("<color=") != std::string::npos;
    if (!runsHaveTags) keyStyle.color = Color::White();
    std::string key = CacheKey(text, keyStyle);
    Cache& cache = TheCache();
    auto it = cache.map.find(key);
    if (it != cache.map.end()) {
        cache.order.splice(cache.order.begin(), cache.order, it->second.second);
        return it->second.first;
    }
    RenderedText rendered = Build(text, keyStyle, true);
    cache.order.push_front(key);
    cache.map.emplace(key, std::make_pair(rendered, cache.order.begin()));
    cache.bytes += BytesOf(rendered);
    // The newest entry stays, however large: it is the one about to be drawn.
    while (cache.map.size() > 1 && (cache.map.size() > kCacheLimit || cache.bytes > kCacheBytes)) {
        auto last = cache.map.find(cache.order.back());
        cache.bytes -= BytesOf(last->second.first);
        cache.map.erase(last);
        cache.order.pop_back();
    }
    return rendered;
}

RenderedText TextRenderer::Measure(const std::string& text, const TextStyle& style) {
    return Build(text, style, false);
}

void TextRenderer::ClearCache() {
    TheCache().map.clear();
    TheCache().order.clear();
    TheCache().bytes = 0;
}

size_t TextRenderer::CacheSize() { return TheCache().map.size(); }

size_t TextRenderer::CacheBytes() { return TheCache().bytes; }

}  // namespace engine
