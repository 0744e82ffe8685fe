/*
 * Draws sprites and plain textures into the rectangle of their node. An Image holds either a
 * sprite or a name still to be resolved; GetSprite turns the name into the sprite, and Draw calls
 * it before touching sprite_. Draw then fits the rectangle, works on a local copy of the sprite
 * and picks the draw call by type. RawImage shares the name lookup but does it while its fields
 * are read.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Sprites.h"
#include "engine/scene/Node.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

// A static inside the function exists from its first use, so a resolver can be set at any point of
// start-up. It begins empty, which selects the default lookup.
Image::SpriteResolver& Resolver() {
    static Image::SpriteResolver resolver;
    return resolver;
}

Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

}  // namespace

void Image::SetSpriteResolver(SpriteResolver resolver) { Resolver() = std::move(resolver); }

std::shared_ptr<Sprite> Image::ResolveSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    // An installed resolver has the last word: if it returns null, the default paths are not
    // tried.
    if (Resolver()) return Resolver()(name);
    if (Sprites::IsCached(name) || Resources::Resolve(name, {".png", ".jpg", ".jpeg"})) return Sprites::Load(name);
    return Sprites::Load("Images/" + std::string(name));
}

const std::shared_ptr<Sprite>& Image::GetSprite() const {
    if (!spriteName_.empty()) {
        sprite_ = ResolveSprite(spriteName_);
        // Cleared even if nothing was found, so a failing name is looked up once and not on every
        // draw.
        spriteName_.clear();
    }
    return sprite_;
}

void Image::SetNativeSize() {
    if (!GetSprite()) return;
    auto& rect = GetNode().Rect();
    rect.sizeDelta = {static_cast<float>(sprite_->w), static_cast<float>(sprite_->h)};
}

void Image::Draw(UiDraw& draw) {
    GetSprite();
    if (!sprite_ || !sprite_->texture) {
        // Without a sprite an image is a plain rectangle of its colour (masks, dimmers, blockers).
        Color c = Faded(color, draw.alpha);
        if (c.a > 0) draw.target.FillRect(PlacementOf(GetNode(), GetNode().LocalRect(), draw.screenHeight), c);
        return;
    }
    Rect local = GetNode().LocalRect();
    // The zero checks guard the divisions. A 200 by 100 sprite in a 300 by 100 rectangle has
    // aspect 2 against 3, so the width becomes 200 and x moves by 50; in 100 by 100 the height
    // becomes 50 and y moves by 25.
    if (preserveAspect && sprite_->w > 0 && sprite_->h > 0 && local.width != 0 && local.height != 0) {
        float aspect = static_cast<float>(sprite_->w) / sprite_->h;
        float w = local.width, h = local.height;
        if (w / h > aspect) {
            float nw = h * aspect;
            local.x += (w - nw) / 2;
            local.width = nw;
        } else {
            float nh = w / aspect;
            local.y += (h - nh) / 2;
            local.height = nh;
        }
    }
    Placement at = PlacementOf(GetNode(), local, draw.screenHeight);
    Color c = Faded(color, draw.alpha);
    // Leaves before a grey copy is asked for, so a fully faded image costs little.
    if (c.a <= 0) return;
    // The sprite can be shared with other images, so the grey texture and the borders go into a
    // copy.
    Sprite shown = *sprite_;
    if (grayscale) {
        gray_ = sprite_->texture->Grayscale();
        shown.texture = gray_;
    } else {
        gray_.reset();
    }
    if (!shown.HasBorder()) std::copy(std::begin(slice), std::end(slice), std::begin(shown.border));
    switch (type) {
        case Type::Simple: draw.target.DrawSprite(shown, at, c); break;
        case Type::Sliced: {
            // Borders keep their size on screen: sprite pixels times the canvas scale.
            Vec3 lossy = GetNode().LossyScale();
            // Only the vertical scale counts, made positive for mirrored nodes. At scale 0.5 and
            // multiplier 1 a border of 20 sprite pixels takes 10 on screen. The lower bounds keep
            // the result above zero and the division valid.
            float scale = std::max(0.0001f, std::abs(lossy.y)) / std::max(0.01f, pixelsPerUnitMultiplier);
            draw.target.DrawSliced(shown, at, c, scale);
            break;
        }
        case Type::Filled: draw.target.DrawFilled(shown, at, c, fillMethod, fillAmount, fillClockwise); break;
    }
}

void Image::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "sprite", "color", "alpha", "raycastTarget", "imageType", "fillMethod", "fillAmount",
                   "fillClockwise", "preserveAspect", "slice", "material", "pixelsPerUnitMultiplier"});
    ReadGraphicFields(f);
    // Only the name is stored, and the old sprite is dropped so that it can't be shown in its
    // place.
    if (f.Has("sprite")) {
        sprite_.reset();
        spriteName_ = f.String("sprite", "");
    }
    auto kind = f.String("imageType", "simple");
    if (kind == "simple") type = Type::Simple;
    else if (kind == "sliced") type = Type::Sliced;
    else if (kind == "filled") type = Type::Filled;
    else f.Fail("imageType", "expected \"simple\", \"sliced\" or \"filled\"");
    auto method = f.String("fillMethod", "horizontal");
    if (method == "horizontal") fillMethod = FillMethod::Horizontal;
    else if (method == "vertical") fillMethod = FillMethod::Vertical;
    else if (method == "radial") fillMethod = FillMethod::Radial360;
    else f.Fail("fillMethod", "expected \"horizontal\", \"vertical\" or \"radial\"");
    fillAmount = std::clamp(f.Float("fillAmount", 1), 0.0f, 1.0f);
    fillClockwise = f.Bool("fillClockwise", true);
    preserveAspect = f.Bool("preserveAspect", false);
    auto borders = f.Floats("slice");
    if (!borders.empty()) {
        if (borders.size() != 4) f.Fail("slice", "expected four borders [left, bottom, right, top]");
        for (int i = 0; i < 4; ++i) slice[i] = static_cast<int>(borders[i]);
        // Borders alone imply a sliced image, but an explicit imageType stands.
        if (!f.Has("imageType")) type = Type::Sliced;
    }
    auto material = f.String("material", "");
    if (!material.empty()) {
        // Loading can only switch grey on; without a material the flag stays as it was.
        if (material == "grayscale" || material == "Materials/UI-Grayscale") grayscale = true;
        else f.Fail("material", "unknown material");
    }
    pixelsPerUnitMultiplier = f.Float("pixelsPerUnitMultiplier", 1);
}

void RawImage::Draw(UiDraw& draw) {
    // Without a texture nothing is drawn, whereas an Image without a sprite fills its rectangle.
    if (!texture) return;
    Color c = color;
    c.a *= draw.alpha;
    if (c.a <= 0) return;
    draw.target.DrawTexture(*texture, PlacementOf(GetNode(), GetNode().LocalRect(), draw.screenHeight), c);
}

void RawImage::ReadFields(const FieldReader& f) {
    f.RequireOnly({"type", "texture", "color", "alpha", "raycastTarget"});
    ReadGraphicFields(f);
    if (f.Has("texture")) {
        auto sprite = Image::ResolveSprite(f.String("texture", ""));
        // A name that gives no sprite leaves the present texture in place.
        if (sprite) texture = sprite->texture;
    }
}

}  // namespace engine
