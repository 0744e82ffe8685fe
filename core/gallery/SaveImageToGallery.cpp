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
#include "engine/ui/Image.h"
#include "engine/runtime/Wait.h"
#include "engine/storage/DataDir.h"
#include "platform/gallery/PhotoGallery.h"

namespace {

// The PNG written to `file`, read back; empty (with `error`) when either step fails.
std::string EncodeToFile(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    // Also reached when the copy of the picture could not be made, since callers pass null for
    // that as well.
    if (surface == nullptr) {
        error = "the sprite has no picture";
        return {};
    }
    std::error_code ec;
    // The error code keeps this from throwing. A folder that could not be made shows up as a
    // failed write in the next step.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The iterators read the stream's buffer directly and do not change its state, so this catches
    // a file that did not open.
    if (!in.good() && !in.eof()) bytes.clear();
    // An empty string is the caller's only sign of failure, so a file read back with no bytes has
    // to set an error too.
    if (bytes.empty()) error = "cannot read back " + file.string();
    return bytes;
}

}  // namespace

// A name that cannot be used gives way to one with the request's number, such as "photo_3" for
// request 3, the same text SaveToGallery passes on as the fallback.
std::string SaveImageToGallery::FileBaseName(const std::string& spriteName, unsigned requestId) {
    return platform::PhotoGallery::SafeBaseName(spriteName, "photo_" + std::to_string(requestId));
}

void SaveImageToGallery::SaveToGallery(std::shared_ptr<const engine::Sprite> oSprite, Callback callback) {
    // The three overloads share this counter, which is raised before use, so the first request is
    // 1 and two requests do not share a fallback name.
    const unsigned id = ++requests_;
    std::string fallback = "photo_" + std::to_string(id);
    // Taken before the sprite is moved into the routine below, which leaves oSprite empty.
    std::string imageName = FileBaseName(oSprite ? oSprite->name : std::string(), id);
    StartRoutine(SaveSpriteAndGallery(std::move(oSprite), std::move(imageName), std::move(fallback),
                                      std::move(callback)));
}

// Not a coroutine itself: the copy is made during the call and the routine of SaveAndGallery is
// returned. The pixels saved are therefore those of the moment of the request, and the sprite need
// not outlive it.
engine::Routine SaveImageToGallery::SaveSpriteAndGallery(std::shared_ptr<const engine::Sprite> sprite,
                                                         std::string imageName, std::string fallback,
                                                         Callback callback) {
    // The whole texture, not only the sprite's region.
    return SaveAndGallery(MakeTextureReadable(sprite ? sprite->texture.get() : nullptr), std::move(imageName),
                          std::move(fallback), std::move(callback));
}

void SaveImageToGallery::SaveToGallery(engine::Handle<engine::Image> oImage, Callback callback) {
    const unsigned id = ++requests_;
    std::string fallback = "photo_" + std::to_string(id);
    // The view is looked up once and used only within this call. GetImageTexture draws it before
    // the routine is started, so the view may go away while the save is still running. A view
    // already gone gives a null copy, and the callback then hears false.
    const engine::Image* image = oImage.Get();
    const auto& sprite = image ? image->GetSprite() : nullptr;
    std::string imageName = FileBaseName(sprite ? sprite->name : std::string(), id);
    StartRoutine(SaveAndGallery(GetImageTexture(image), std::move(imageName), std::move(fallback),
                                std::move(callback)));
}

void SaveImageToGallery::SaveToGallery(const std::filesystem::path& imagePath, Callback callback) {
    const unsigned id = ++requests_;
    std::string fallback = "photo_" + std::to_string(id);
    // The stem drops folder and extension, so "shots/cat.png" is saved as "cat". The file itself
    // is read in the routine, not here.
    std::string imageName = FileBaseName(imagePath.stem().string(), id);
    StartRoutine(SaveFileAndGallery(imagePath, std::move(imageName), std::move(fallback), std::move(callback)));
}

// Null also when SDL cannot make the copy, which SaveAndGallery treats like a missing picture.
std::shared_ptr<engine::Texture> SaveImageToGallery::MakeTextureReadable(const engine::Texture* texture) {
    if (!texture || !texture->Surface()) return nullptr;
    SDL_Surface* copy = SDL_DuplicateSurface(texture->Surface());
    return copy ? engine::Texture::FromSurface(copy, texture->Name()) : nullptr;
}

std::shared_ptr<engine::Texture> SaveImageToGallery::GetImageTexture(const engine::Image* image) {
    if (!image || !image->GetSprite() || !image->GetSprite()->texture) return nullptr;
    const auto size = image->GetNode().Size();
    // Fractions are cut off: 120.7 by 80.2 gives 120 by 80, and a side of 0.9 becomes 0 and yields
    // null below.
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    SDL_Surface* source = image->GetSprite()->texture->Surface();
    if (width <= 0 || height <= 0 || !source) return nullptr;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return nullptr;
    // Without blending the pixels are copied with their alpha. Blending onto the new, fully
    // transparent surface would multiply the colours by alpha, so half-transparent white would
    // turn grey.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(source, nullptr, target, nullptr);
    // The source is the texture's own surface, not a copy, so it is set to blend again for whoever
    // draws it next.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    return engine::Texture::FromSurface(target, image->GetSprite()->texture->Name());
}

// The parameters are taken by value because they live in the routine's frame across the waits,
// long after the caller's variables are gone.
engine::Routine SaveImageToGallery::SaveAndGallery(std::shared_ptr<engine::Texture> copy, std::string imageName,
                                                   std::string fallback, Callback callback) {
    // Stays false unless the gallery reports success, so a failed encode needs no handling of its
    // own before the callback.
    bool success = false;
    const auto path = engine::DataDir::Get() / (imageName + ".png");
    LogUtils::LogRed("====> SaveImage:" + path.string());
    std::string error;
    const std::string png = EncodeToFile(copy ? copy->Surface() : nullptr, path, error);
    // The bytes are in png now. Dropping the copy here keeps its pixels from being held through
    // the waits below.
    copy.reset();
    if (png.empty()) {
        engine::LogError("Failed to save image: " + error);
    } else {
        platform::PhotoGallery::SaveEncoded(png, imageName, fallback,
                                            [&success](bool ok, const std::string&) { success = ok; });
    }
    // The caller hears back after its call has returned, as from a device gallery.
    co_await engine::NextFrame();
    if (callback) callback(success);
    // The outcome has been reported by now, so this wait only prolongs the routine.
    co_await engine::WaitForSeconds(kSettleSeconds);
    co_await engine::NextFrame();
}

// Hands the file's bytes over as they are, with no decoding, no new PNG and no copy in the data
// folder.
engine::Routine SaveImageToGallery::SaveFileAndGallery(std::filesystem::path imagePath, std::string imageName,
                                                       std::string fallback, Callback callback) {
    bool success = false;
    std::ifstream in(imagePath, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A missing file and an empty one look the same here, and both end in a callback with false.
    if (bytes.empty()) {
        engine::LogError("Failed to save image: cannot read " + imagePath.filename().string());
    } else {
        platform::PhotoGallery::SaveEncoded(bytes, imageName, fallback,
                                            [&success](bool ok, const std::string&) { success = ok; });
    }
    // Waited for on failure as well, so the callback does not run inside the call to
    // SaveToGallery.
    co_await engine::NextFrame();
    if (callback) callback(success);
    co_await engine::WaitForSeconds(kSettleSeconds);
    co_await engine::NextFrame();
}
