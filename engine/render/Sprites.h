// Sprites by resource path ("Images/Common/btn_green"), decoded once and shared.
// A miss answers null with a warning and is remembered, so a missing picture
// costs one lookup per run, not one per frame. Interface art is kept for the
// whole run; a picture of 256 KiB or more (a photo, a panel, a tile) is kept
// only while something holds it, so a screen's photo goes with the screen
// and a template's placeholder goes once the real photo replaces it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class Sprites {
public:
    static constexpr long kLargePixels = 256 * 256;

    static std::shared_ptr<Sprite> Load(std::string_view path);
    // Already loaded (or known missing) without touching the disk.
    static bool IsCached(std::string_view path);
    static void ClearCache();
};

}  // namespace engine
