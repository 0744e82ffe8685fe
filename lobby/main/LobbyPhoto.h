// Loads a photo picture for the lobby by its folder and name: the packed
// sprite at path + "/" + name. The one place to point at the remote asset
// loader (packed first, then the remote package) once it is in the tree.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace lobby {

// `done` gets the sprite, or null when it cannot be loaded; it is skipped
// when `owner` is gone by then.
void LoadPhotoSprite(const std::string& assetPath, const std::string& assetName, engine::NodeRef owner,
                     std::function<void(std::shared_ptr<engine::Sprite>)> done);

}  // namespace lobby
