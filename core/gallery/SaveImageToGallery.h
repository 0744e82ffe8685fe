// Saves a photo's sprite into the device gallery (album "album"): the whole
// texture is encoded as PNG, written into the data folder, then handed to the
// gallery. Every request keeps its own callback, which runs once, on a later
// frame, with the outcome; an encode or write failure reports false. The file
// name is the sprite's name when it is a plain base name, else "photo_" + the
// request's number.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/base/vorn3d/TarnSingleton.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

class SaveImageToGallery : public Vorn3D::TarnSingleton<SaveImageToGallery> {
public:
    using SaveCompletionCallback = std::function<void(bool success, const std::string& message)>;
    using Callback = std::function<void(bool success)>;

    // How long a save's routine stays after it hands the file over.
    static constexpr double kSettleSeconds = 1.0;

    // Returns at once; `callback` runs on a later frame.
    void SaveToGallery(std::shared_ptr<const engine::Sprite> oSprite, Callback callback);
    // What an image view shows, at the view's size, named after its sprite.
    void SaveToGallery(engine::Handle<engine::Image> oImage, Callback callback);
    // A picture file already written: handed to the gallery under its own name.
    void SaveToGallery(const std::filesystem::path& imagePath, Callback callback);

    // A copy of the texture's pixels that can be encoded (ours are always in
    // memory, so this is a plain copy); null for no texture.
    static std::shared_ptr<engine::Texture> MakeTextureReadable(const engine::Texture* texture);
    // The view's sprite texture drawn at the view's size (whole pixels); null
    // for a gone view, one without a picture, or an empty size.
    static std::shared_ptr<engine::Texture> GetImageTexture(const engine::Image* image);

    // The file name a sprite's name becomes for the request with this number.
    static std::string FileBaseName(const std::string& spriteName, unsigned requestId);

private:
    engine::Routine SaveSpriteAndGallery(std::shared_ptr<const engine::Sprite> sprite, std::string imageName,
                                         std::string fallback, Callback callback);
    // Encodes, writes into the data folder, hands over, then calls back a frame later.
    engine::Routine SaveAndGallery(std::shared_ptr<engine::Texture> copy, std::string imageName,
                                   std::string fallback, Callback callback);
    engine::Routine SaveFileAndGallery(std::filesystem::path imagePath, std::string imageName,
                                       std::string fallback, Callback callback);

    unsigned requests_ = 0;
};
