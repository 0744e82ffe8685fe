// Packed photo pictures of the lobby; see LobbyPhoto.h.
#include "lobby/main/LobbyPhoto.h"

#include "engine/base/Log.h"
#include "engine/render/Sprites.h"

namespace lobby {

void LoadPhotoSprite(const std::string& assetPath, const std::string& assetName, engine::NodeRef owner,
                     std::function<void(std::shared_ptr<engine::Sprite>)> done) {
    std::shared_ptr<engine::Sprite> sprite;
    // A name that climbs out of the photo folders is refused, not looked up.
    const bool hostile = assetName.find("..") != std::string::npos || assetPath.find("..") != std::string::npos;
    if (hostile) {
        engine::LogError("Refused the photo name " + assetPath + "/" + assetName);
    } else if (!assetName.empty()) {
        sprite = engine::Sprites::Load(assetPath.empty() ? assetName : assetPath + "/" + assetName);
    }
    if (!sprite) engine::LogWarning("The photo " + assetPath + "/" + assetName + " cannot be loaded");
    if (!owner.Get() || !done) return;
    done(std::move(sprite));
}

}  // namespace lobby
