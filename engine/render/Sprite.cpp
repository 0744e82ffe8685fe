/*
 * Wraps a whole texture as a sprite with its region starting at (0,0); a null texture gives a null
 * sprite.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, float pivotX, float pivotY) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->w = texture->Width();
    sprite->h = texture->Height();
    sprite->name = texture->Name();
    sprite->pivotX = pivotX;
    sprite->pivotY = pivotY;
    // Moved last, since the lines above still read it.
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace engine
