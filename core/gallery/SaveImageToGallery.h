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

class SaveImageToGallery : public Vorn3D::TarnSingleton<SaveImageToGallery> {
public:
    using SaveCompletionCallback = std::function<void(bool success, const std::string& message)>;
    using Callback = std::function<void(bool success)>;

    // How long a save's routine stays after it hands the file over.
    static constexpr double kSettleSeconds = 1.0;

    // Returns at once; `callback` runs on a later frame.
    void SaveToGallery(std::shared_ptr<const engine::Sprite> oSprite, Callback callback);

    // The file name a sprite's name becomes for the request with this number.
    static std::string FileBaseName(const std::string& spriteName, unsigned requestId);

private:
    engine::Routine SaveSpriteAndGallery(std::shared_ptr<const engine::Sprite> sprite, std::string imageName,
                                         std::string fallback, Callback callback);

    unsigned requests_ = 0;
};
