// Loads a packed photo sprite by its folder and name for the level's
// background; the one place to point at the remote asset loader once it exists.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace play {

// `done` gets the sprite, or null when it cannot be loaded.
void LoadPhotoAsset(const std::string& assetPath, const std::string& assetName,
                    const std::function<void(std::shared_ptr<engine::Sprite>)>& done);

}  // namespace play
