/*
 * Turns a label's string into rendered text and places it in the label's rectangle. Keyed labels
 * are refreshed lazily: one shared counter is bumped when translations may have changed, and
 * FollowKey compares it with the label's own number before asking the shared localiser again. Draw
 * brings the string up to date, builds a style in target pixels, renders, shrinks if asked, then
 * aligns. PreferredSize measures with the same style at scale 1, so its result is in canvas units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

Text::Localiser& TheLocaliser() {
    static Text::Localiser localiser;
    return localiser;
}

// Bumped whenever the localiser's answers may have changed.
unsigned& Generation() {
    // Starts at 1 so that a label's own 0 means "not looked up yet".
    static unsigned generation = 1;
    return generation;
}

// Both helpers depend on TextAnchor being declared row by row: MiddleRight is 5, so its column is
// 5 % 3 = 2 and its row 5 / 3 = 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

std::optional<TextAnchor> TextAnchorFromName(std::string_view name) {
    static const std::pair<const char*, TextAnchor> anchors[] = {
        {"upperLeft", TextAnchor::UpperLeft},     {"upperCenter", TextAnchor::UpperCenter},
        {"upperRight", TextAnchor::UpperRight},   {"middleLeft", TextAnchor::MiddleLeft},
        {"middleCenter", TextAnchor::MiddleCenter}, {"middleRight", TextAnchor::MiddleRight},
        {"lowerLeft", TextAnchor::LowerLeft},     {"lowerCenter", TextAnchor::LowerCenter},
        {"lowerRight", TextAnchor::LowerRight},   {"left", TextAnchor::MiddleLeft},
        {"center", TextAnchor::MiddleCenter},     {"right", TextAnchor::MiddleRight},
    };
    for (const auto& [key, anchor] : anchors) {
        if (name == key) return anchor;
    }
    return std::nullopt;
}

void Text::SetLocaliser(Localiser localiser) {
    TheLocaliser() = std::move(localiser);
    RefreshKeyedTexts();
}

void Text::RefreshKeyedTexts() { ++Generation(); }

void Text::SetKey(std::string key) {
    const bool wasKeyed = !key_.empty();
    key_ = std::move(key);
    // Going from one key to another keeps the first fallback, because by then text_ may hold a
    // translation. SetText clears the key, so the next SetKey captures afresh.
    if (!wasKeyed) fallback_ = text_;
    // Forces a lookup even though the shared counter has not moved.
    keyedGeneration_ = 0;
    FollowKey();
}

void Text::FollowKey() const {
    if (key_.empty() || keyedGeneration_ == Generation()) return;
    // Recorded even when no localiser is set; SetLocaliser bumps the counter, so the lookup
    // happens once there is one.
    keyedGeneration_ = Generation();
    if (TheLocaliser()) text_ = TheLocaliser()(key_, fallback_);
}

TextStyle Text::StyleFor(float pixelScale, float widthPixels) const {
    TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    // Opaque on purpose: Draw applies the label's alpha, times the canvas group's, when it draws
    // the texture.
    style.color = Color{color.r, color.g, color.b, 1};
    style.align = Column(alignment) == 0 ? HAlign::Left : Column(alignment) == 1 ? HAlign::Center : HAlign::Right;
    // 0 means no wrapping, so a wrapped label narrower than a pixel must pass 1.
    style.wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(widthPixels))) : 0;
    style.richText = richText;
    style.lineSpacing = lineSpacing;
    return style;
}

Vec2 Text::PreferredSize() const {
    FollowKey();
    TextStyle style = StyleFor(1, GetNode().LocalRect().width);
    RenderedText m = TextRenderer::Measure(text_, style);
    return {static_cast<float>(m.width), static_cast<float>(m.height)};
}

void Text::Draw(UiDraw& draw) {
    FollowKey();
    if (text_.empty()) return;
    Color tint = color;
    tint.a *= draw.alpha;
    if (tint.a <= 0) return;
    Rect local = GetNode().LocalRect();
    Placement box = PlacementOf(GetNode(), local, draw.screenHeight);
    // Target pixels per canvas unit: a box 100 units high placed 150 pixels high gives 1.5, so
    // font size 40 renders at 60. A box without height falls back on the node's world scale to
    // avoid dividing by zero.
    float pixelScale = local.height != 0 ? box.rect.h / std::fabs(local.height) : std::abs(GetNode().LossyScale().y);
    TextStyle style = StyleFor(pixelScale, box.rect.w);
    RenderedText rendered = TextRenderer::Render(text_, style);
    if (bestFit) {
        int minPixels = std::max(1, static_cast<int>(minSize * pixelScale));
        // Each pass cuts a tenth and truncates (40, 36, 32, 28), so the size drops by at least a
        // pixel and the loop ends at minPixels at the latest. Width counts only for unwrapped
        // text.
        while ((rendered.height > box.rect.h || (!wrap && rendered.width > box.rect.w)) && style.pixelSize > minPixels) {
            style.pixelSize = std::max(minPixels, static_cast<int>(style.pixelSize * 0.9f));
            rendered = TextRenderer::Render(text_, style);
        }
    }
    if (!rendered.texture) return;
    // The text block sits in the label's unrotated box by the alignment, then turns with it.
    float w = static_cast<float>(rendered.width), h = static_cast<float>(rendered.height);
    float x = box.rect.x, y = box.rect.y;
    int col = Column(alignment), row = Row(alignment);
    // Wrapped text keeps the box's left edge; its column is carried by style.align instead.
    if (!wrap) x += col == 0 ? 0 : col == 1 ? (box.rect.w - w) / 2 : box.rect.w - w;
    y += row == 0 ? 0 : row == 1 ? (box.rect.h - h) / 2 : box.rect.h - h;
    // Keeps the box's pivot and angle, so the text turns about the label's centre and not its own.
    Placement at = box;
    at.rect = SDL_FRect{std::round(x), std::round(y), w, h};
    at.flipX = false;
    Color drawColor = rendered.coloured ? Color{1, 1, 1, tint.a} : tint;
    draw.target.DrawTexture(*rendered.texture, at, drawColor);
}

void Text::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "text", "key", "fontSize", "color", "alpha", "raycastTarget", "align", "wrap", "richText",
                   "lineSpacing", "bestFit", "minSize"});
    ReadGraphicFields(f);
    raycastTarget = f.Bool("raycastTarget", false);
    text_ = f.String("text", "");
    fontSize = f.Int("fontSize", 40);
    if (f.Has("align")) {
        auto name = f.String("align", "center");
        auto anchor = TextAnchorFromName(name);
        if (!anchor) f.Fail("align", "unknown alignment \"" + name + "\"");
        alignment = *anchor;
    }
    wrap = f.Bool("wrap", true);
    richText = f.Bool("richText", true);
    lineSpacing = f.Float("lineSpacing", 1);
    bestFit = f.Bool("bestFit", false);
    minSize = f.Int("minSize", 10);
    // Must come after "text" is read, since SetKey takes the current text as the fallback.
    if (f.Has("key")) SetKey(f.String("key", ""));
}

}  // namespace engine
