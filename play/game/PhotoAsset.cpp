// Packed photo sprites; see PhotoAsset.h.
#include "play/game/PhotoAsset.h"

#include "engine/base/Log.h"
#include "engine/render/Sprites.h"

namespace play {

// Joins folder and name into one path, loads the sprite and hands the result, null included, to
// the callback.
void LoadPhotoAsset(const std::string& assetPath, const std::string& assetName,
                    const std::function<void(std::shared_ptr<engine::Sprite>)>& done) {
    std::shared_ptr<engine::Sprite> sprite;
    // Without a folder the name alone is the path; an empty name skips the load and leaves null.
    if (!assetName.empty()) sprite = engine::Sprites::Load(assetPath.empty() ? assetName : assetPath + "/" + assetName);
    if (!sprite) engine::LogWarning("The photo " + assetPath + "/" + assetName + " cannot be loaded");
    if (done) done(std::move(sprite));
}

}  // namespace play
