// Encoding, the data-folder copy and the hand-over to the gallery.
#include "core/gallery/SaveImageToGallery.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "core/log/LogUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Wait.h"
#include "engine/storage/DataDir.h"
#include "platform/gallery/PhotoGallery.h"

namespace {

// The PNG written to `file`, read back; empty (with `error`) when either step fails.
std::string EncodeToFile(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    if (surface == nullptr) {
        error = "the sprite has no picture";
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) bytes.clear();
    if (bytes.empty()) error = "cannot read back " + file.string();
    return bytes;
}

}  // namespace

std::string SaveImageToGallery::FileBaseName(const std::string& spriteName, unsigned requestId) {
    return platform::PhotoGallery::SafeBaseName(spriteName, "photo_" + std::to_string(requestId));
}

void SaveImageToGallery::SaveToGallery(std::shared_ptr<const engine::Sprite> oSprite, Callback callback) {
    const unsigned id = ++requests_;
    std::string fallback = "photo_" + std::to_string(id);
    std::string imageName = FileBaseName(oSprite ? oSprite->name : std::string(), id);
    StartRoutine(SaveSpriteAndGallery(std::move(oSprite), std::move(imageName), std::move(fallback),
                                      std::move(callback)));
}

engine::Routine SaveImageToGallery::SaveSpriteAndGallery(std::shared_ptr<const engine::Sprite> sprite,
                                                         std::string imageName, std::string fallback,
                                                         Callback callback) {
    bool success = false;
    // The whole texture, not only the sprite's region; its pixels are already in memory.
    const std::shared_ptr<engine::Texture> texture = sprite ? sprite->texture : nullptr;
    const auto path = engine::DataDir::Get() / (imageName + ".png");
    LogUtils::LogRed("====> SaveImage:" + path.string());
    std::string error;
    const std::string png = EncodeToFile(texture ? texture->Surface() : nullptr, path, error);
    if (png.empty()) {
        engine::LogError("Failed to save image: " + error);
    } else {
        platform::PhotoGallery::SaveEncoded(png, imageName, fallback,
                                            [&success](bool ok, const std::string&) { success = ok; });
    }
    // The caller hears back after its call has returned, as from a device gallery.
    co_await engine::NextFrame();
    if (callback) callback(success);
    co_await engine::WaitForSeconds(kSettleSeconds);
    co_await engine::NextFrame();
}
