// Text layout and rendering: every language finds a font that has its glyphs,
// wrapping keeps inside the width, rich colour tags colour their run, and the
// cache hands back the same texture for the same label.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"

using namespace engine;

namespace {

// Pixels of the rendered text whose alpha is high: the glyphs that were drawn.
int InkPixels(const RenderedText& t, int x0 = 0, int x1 = -1) {
    if (!t.texture) return 0;
    SDL_Surface* s = t.texture->Surface();
    if (x1 < 0) x1 = s->w;
    int ink = 0;
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = x0; x < x1; ++x) ink += row[x * 4 + 3] > 128;
    }
    return ink;
}

TEST(TextRenderer, every_language_renders_with_a_font_that_covers_it) {
    struct Case {
        const char* language;
        const char* text;
        int font;  // 0 DejaVu Sans, 1 WenQuanYi Micro Hei
    };
    const Case cases[] = {
        {"English", "Level complete", 0},  {"French", "Réessayer à présent", 0},
        {"German", "Straße schließen", 0}, {"Portuguese", "Não há moedas", 0},
        {"Russian", "Продолжить игру", 0}, {"Spanish", "¡Muy bien, señor!", 0},
        {"Indonesian", "Lanjutkan", 0},     {"Turkish", "İptal ışık ğüşöç", 0},
        {"ChineseSimplified", "继续游戏", 1}, {"ChineseTraditional", "繼續遊戲", 1},
        {"Japanese", "ゲームを続ける", 1},   {"Korean", "게임 계속하기", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FontLibrary::Choose(c.text), c.font) << c.language;
        TextStyle style;
        style.pixelSize = 40;
        RenderedText t = TextRenderer::Render(c.text, style);
        ASSERT_TRUE(t.texture) << c.language;
        EXPECT_GT(InkPixels(t), 200) << c.language << " drew no glyphs";
    }
}

TEST(TextRenderer, wrapping_stays_inside_the_width) {
    TextStyle style;
    style.pixelSize = 30;
    style.wrapWidth = 200;
    RenderedText wrapped = TextRenderer::Render("Tap two equal tiles to link them with at most two turns", style);
    EXPECT_GE(wrapped.lines, 3);
    EXPECT_EQ(wrapped.width, 200);
    RenderedText cjk = TextRenderer::Render("点击两个相同的图块，用不超过两个转弯的路径连接它们", style);
    EXPECT_GE(cjk.lines, 2) << "CJK text breaks between characters";
    RenderedText oneLine = TextRenderer::Measure("Short", style);
    EXPECT_EQ(oneLine.lines, 1);
    RenderedText breaks = TextRenderer::Measure("a\nb\nc", TextStyle{});
    EXPECT_EQ(breaks.lines, 3);
}

TEST(TextRenderer, colour_tags_colour_their_run_only) {
    TextStyle style;
    style.pixelSize = 40;
    style.color = Color::White();
    RenderedText t = TextRenderer::Render("<color=#FF0000>RRRR</color>WWWW", style);
    ASSERT_TRUE(t.texture);
    EXPECT_TRUE(t.coloured);
    SDL_Surface* s = t.texture->Surface();
    int red = 0, white = 0;
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + x * 4;
            if (p[3] < 200) continue;
            if (p[0] > 200 && p[1] < 60) red += x < s->w / 2;
            if (p[0] > 200 && p[1] > 200) white += x >= s->w / 2;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 50);
    RenderedText plain = TextRenderer::Render("<b>not a colour</b>", style);
    EXPECT_FALSE(plain.coloured) << "other tags stay text";
}

TEST(TextRenderer, alignment_places_short_lines) {
    TextStyle style;
    style.pixelSize = 30;
    style.wrapWidth = 400;
    style.align = HAlign::Right;
    RenderedText right = TextRenderer::Render("ok", style);
    EXPECT_EQ(InkPixels(right, 0, 200), 0);
    EXPECT_GT(InkPixels(right, 200, 400), 0);
    style.align = HAlign::Center;
    RenderedText centre = TextRenderer::Render("ok", style);
    EXPECT_EQ(InkPixels(centre, 0, 150), 0);
    EXPECT_EQ(InkPixels(centre, 250, 400), 0);
}

TEST(TextRenderer, same_label_comes_from_the_cache) {
    TextRenderer::ClearCache();
    TextStyle style;
    style.color = Color{1, 0, 0, 1};
    RenderedText a = TextRenderer::Render("Gold 300", style);
    style.color = Color{0, 1, 0, 0.5f};  // plain text is tinted at draw time: same texture
    RenderedText b = TextRenderer::Render("Gold 300", style);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(TextRenderer::CacheSize(), 1u);
    EXPECT_FALSE(TextRenderer::Render("", style).texture);
}

// The pixel bytes of a label rendered anew (not from the cache).
std::vector<Uint8> FreshPixels(const std::string& text, int pixelSize) {
    TextRenderer::ClearCache();
    TextStyle style;
    style.pixelSize = pixelSize;
    style.wrapWidth = 300;
    RenderedText t = TextRenderer::Render(text, style);
    if (!t.texture) return {};
    SDL_Surface* s = t.texture->Surface();
    std::vector<Uint8> out;
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    return out;
}

// One face per font file serves every size: a label drawn after other sizes
// must carry the same bytes as one drawn by a face just opened at its size.
TEST(TextRenderer, a_face_set_to_a_size_renders_what_a_face_opened_at_it_renders) {
    const struct {
        const char* text;
        int font;
    } cases[] = {{"Level complete, tap to go on", 0}, {"点击两个相同的图块继续", 1}};
    for (const auto& [text, font] : cases) {
        for (int size : {28, 41, 64}) {
            FontLibrary::Shutdown();
            ASSERT_NE(FontLibrary::Get(font, size), nullptr) << "the face opens at this size";
            const std::vector<Uint8> opened = FreshPixels(text, size);
            ASSERT_FALSE(opened.empty()) << text;
            for (int other : {12, 90, size + 1}) FreshPixels(text, other);
            EXPECT_EQ(FreshPixels(text, size), opened) << text << " at " << size;
        }
    }
    TextRenderer::ClearCache();
}

}  // namespace

namespace {

// A label in a scale tween passes through many pixel sizes; the sizes no longer
// drawn must not pile up, while the one drawn last is always kept.
TEST(TextRenderer, the_cache_keeps_its_pixels_under_a_cap_and_keeps_the_newest_entry) {
    TextRenderer::ClearCache();
    TextStyle style;
    style.wrapWidth = 900;
    const std::string paragraph(400, 'W');
    RenderedText first;
    for (int size = 20; size < 140; ++size) {
        style.pixelSize = size;
        RenderedText drawn = TextRenderer::Render(paragraph, style);
        if (size == 20) first = drawn;
        ASSERT_TRUE(drawn.texture);
        EXPECT_LE(TextRenderer::CacheBytes(), std::max<size_t>(8u << 20, static_cast<size_t>(drawn.width) * drawn.height * 4));
        EXPECT_EQ(TextRenderer::Render(paragraph, style).texture, drawn.texture) << "the newest is cached";
    }
    EXPECT_LT(TextRenderer::CacheSize(), 120u) << "the oldest sizes went";
    style.pixelSize = 20;
    EXPECT_NE(TextRenderer::Render(paragraph, style).texture, first.texture) << "rendered again once it went";
    TextRenderer::ClearCache();
    EXPECT_EQ(TextRenderer::CacheBytes(), 0u);
}

// The width a string takes in one line.
int WidthOf(const std::string& text, const TextStyle& style) {
    TextStyle oneLine = style;
    oneLine.wrapWidth = 0;
    return TextRenderer::Measure(text, oneLine).width;
}

TEST(TextRendererWrap, a_written_break_after_a_wrapped_line_flows_on_instead_of_leaving_a_stub) {
    TextStyle style;
    style.pixelSize = 36;
    const std::string tip = "Use image change props to change \nthe set of images in the level";
    // Just too narrow for "change" at the end of the first line.
    style.wrapWidth = WidthOf("Use image change props to", style) + 4;
    const auto lines = TextRenderer::Lines(tip, style);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Use image change props to");
    EXPECT_NE(lines[1], "change") << "no word alone on a line before the written break";
    EXPECT_EQ(lines[1].rfind("change the set", 0), 0u) << lines[1];

    // Where the first line fits whole, the written break stands.
    style.wrapWidth = WidthOf("Use image change props to change", style) + 40;
    EXPECT_EQ(TextRenderer::Lines(tip, style),
              (std::vector<std::string>{"Use image change props to change", "the set of images in the level"}));
    // Without wrapping every written break stands.
    style.wrapWidth = 0;
    EXPECT_EQ(TextRenderer::Lines("a\nb", style), (std::vector<std::string>{"a", "b"}));

    // Only the break after the line that wrapped folds: a later one, after a
    // line that fits, still stands.
    style.wrapWidth = WidthOf("Use image change props to", style) + 4;
    EXPECT_EQ(TextRenderer::Lines("Use image change props to change \nthe set\nOK", style),
              (std::vector<std::string>{"Use image change props to", "change the set", "OK"}));
}

TEST(TextRendererWrap, korean_wraps_at_spaces_and_chinese_between_characters) {
    TextStyle style;
    style.pixelSize = 36;
    const std::string korean = "같은 그림 두 개를 눌러 연결하세요";
    style.wrapWidth = WidthOf("같은 그림 두 개", style) + 2;
    const auto lines = TextRenderer::Lines(korean, style);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const auto& line : lines) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, korean) << "every break falls on a space, none inside a word such as 개를";
    EXPECT_EQ(lines[0], "같은 그림 두");

    style.wrapWidth = WidthOf("点击两个", style) + 2;
    EXPECT_GE(TextRenderer::Lines("点击两个相同的图块", style).size(), 2u);
}

}  // namespace
