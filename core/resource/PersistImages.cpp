// Pictures read from files on disk (not packed resources), cached by path for
// the run like every other loaded object.
#include <map>

#include "core/resource/iResourceManager.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace {

std::map<std::filesystem::path, std::shared_ptr<engine::Texture>>& Decoded() {
    static std::map<std::filesystem::path, std::shared_ptr<engine::Texture>> textures;
    return textures;
}

std::map<std::filesystem::path, std::shared_ptr<engine::Sprite>>& SpritesOf() {
    static std::map<std::filesystem::path, std::shared_ptr<engine::Sprite>> sprites;
    return sprites;
}

std::shared_ptr<engine::Texture> DecodedTexture(const std::filesystem::path& path) {
    auto& cache = Decoded();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto texture = engine::Texture::FromFile(path);
    if (!texture) {
        engine::LogError("LoadAndSetImage: cannot decode " + path.filename().string());
        return nullptr;
    }
    cache.emplace(path, texture);
    return texture;
}

template <class View>
engine::RoutineHandle SetLater(const std::filesystem::path& path, engine::Handle<View> view) {
    if (iResourceManager::IsPersistImageCached(path)) {
        iResourceManager::LoadAndSetImage(path, view);
        return {};
    }
    return CoroutineHelper::Instance()->ExcuteTask([path, view] { iResourceManager::LoadAndSetImage(path, view); },
                                                   "LoadAndSetImage");
}

}  // namespace

void iResourceManager::LoadAndSetImage(const std::filesystem::path& path, engine::Handle<engine::Image> image) {
    if (!image.Get()) return;
    auto& sprites = SpritesOf();
    auto it = sprites.find(path);
    if (it == sprites.end()) {
        auto texture = DecodedTexture(path);
        if (!texture) return;
        // Lower-left pivot, as pictures loaded from disk are placed.
        it = sprites.emplace(path, engine::Sprite::Whole(texture, 0, 0)).first;
    }
    image->SetSprite(it->second);
}

void iResourceManager::LoadAndSetImage(const std::filesystem::path& path, engine::Handle<engine::RawImage> rawImage) {
    if (!rawImage.Get()) return;
    if (auto texture = DecodedTexture(path)) rawImage->texture = texture;
}

engine::RoutineHandle iResourceManager::SetSpriteFromPersistFolder(const std::filesystem::path& path,
                                                                   engine::Handle<engine::Image> image) {
    return SetLater(path, image);
}

engine::RoutineHandle iResourceManager::SetSpriteFromPersistFolder(const std::filesystem::path& path,
                                                                   engine::Handle<engine::RawImage> rawImage) {
    return SetLater(path, rawImage);
}

bool iResourceManager::IsPersistImageCached(const std::filesystem::path& path) { return Decoded().contains(path); }

void iResourceManager::ClearPersistImages() {
    Decoded().clear();
    SpritesOf().clear();
}
