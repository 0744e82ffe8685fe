// A region of a texture with a pivot and optional nine-slice borders: what an
// image widget shows.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    // Region in texture pixels.
    int x = 0, y = 0, w = 0, h = 0;
    // Pivot in 0..1 of the region, (0,0) = lower left as the game's art expects.
    float pivotX = 0.5f, pivotY = 0.5f;
    // Nine-slice borders in pixels: left, bottom, right, top. All zero = no slicing.
    int border[4] = {0, 0, 0, 0};
    std::string name;

    bool HasBorder() const { return border[0] || border[1] || border[2] || border[3]; }

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture, float pivotX = 0.5f,
                                         float pivotY = 0.5f);
};

}  // namespace engine
