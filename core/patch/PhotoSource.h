// The one answer to "load the photo of this name": the name is checked, a
// copy packed with the game wins, else the remote package serves it (from its
// cache, or downloaded first), decoded. Screens and views only receive the
// sprite, or null when nothing gives a picture; every failure is logged as a
// red line and never reaches them.
//
//   auto sprite = co_await PhotoSource::Load("Images/Bg", "photo_12");
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"

class PhotoSource {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // True when a sprite is packed at `path` (no extension).
    static bool IsPacked(std::string_view path);
    // The packed sprite at path + "/" + assetName, else the remote package's
    // asset `assetName`. A hostile name is refused before anything is asked
    // of the package.
    static engine::Task<SpritePtr> Load(std::string path, std::string assetName);
};
