// A sprite on a canvas: simple, nine-sliced or filled (horizontal, vertical,
// radial) with a fill amount, tinted by its colour, optionally greyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Drawn from a greyed copy of the sprite (the grey UI material).
    bool grayscale = false;
    // Nine-slice borders (left, bottom, right, top) in sprite pixels; used when the sprite has none.
    int slice[4] = {0, 0, 0, 0};
    float pixelsPerUnitMultiplier = 1;

    // A template's sprite is looked up when first drawn or asked for: art of
    // nodes never shown, and placeholders a screen replaces first, is never decoded.
    const std::shared_ptr<Sprite>& GetSprite() const;
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        sprite_ = std::move(sprite);
        spriteName_.clear();
    }
    // The sprite's own size in canvas units.
    void SetNativeSize();

    void Draw(UiDraw& draw) override;
    void ReadFields(const FieldReader& fields);

    // How template sprite names become sprites; the game routes them through its
    // sprite index. The default tries the name as a resource path, then under "Images/".
    using SpriteResolver = std::function<std::shared_ptr<Sprite>(std::string_view name)>;
    static void SetSpriteResolver(SpriteResolver resolver);
    static std::shared_ptr<Sprite> ResolveSprite(std::string_view name);

private:
    mutable std::shared_ptr<Sprite> sprite_;
    mutable std::string spriteName_;  // not looked up yet
    // The greyed copy of the sprite's texture, kept while shown: made again every
    // frame it would cost a pass over the picture and look new to the frame cache.
    std::shared_ptr<Texture> gray_;
};

// A texture shown whole (or a part of it by uvRect): downloaded pictures, render results.
class RawImage : public Cloneable<RawImage, Graphic> {
public:
    std::shared_ptr<Texture> texture;
    void Draw(UiDraw& draw) override;
    void ReadFields(const FieldReader& fields);
};

}  // namespace engine
