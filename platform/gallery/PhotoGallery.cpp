// PNG files written atomically into the pictures folder's album.
#include "platform/gallery/PhotoGallery.h"

#include <atomic>
#include <cstdio>
#include <system_error>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "platform/gallery/PicturesFolder.h"

namespace platform {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

bool IsSafeBaseName(std::string_view name) {
    if (name.empty() || name.size() > 120) return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

void Report(const PhotoGallery::Callback& done, bool success, const std::string& message) {
    if (success) {
        engine::LogInfo("Image saved successfully: " + message);
    } else {
        engine::LogError("Failed to save image: " + message);
    }
    if (done) done(success, message);
}

std::filesystem::path TempPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::string name(".");
    name += target.filename().string();
    name += ".tmp";
    name += std::to_string(++counter);
    return target.parent_path() / name;
}

// Where the photo goes; empty (with `error`) when the album cannot be made.
std::filesystem::path TargetFor(std::string_view name, std::string_view fallback, std::string& error) {
    const auto album = PhotoGallery::AlbumFolder();
    if (album.empty()) {
        error = "no pictures folder";
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(album, ec);
    if (ec) {
        error = "cannot create " + album.string() + ": " + ec.message();
        return {};
    }
    return album / (PhotoGallery::SafeBaseName(name, fallback) + ".png");
}

// Writes through a temporary file so a failed save never leaves half a photo.
template <typename Writer>
void SaveAtomically(std::string_view name, std::string_view fallback, const PhotoGallery::Callback& done,
                    Writer write) {
    std::string error;
    const auto target = TargetFor(name, fallback, error);
    if (target.empty()) return Report(done, false, error);
    const auto temp = TempPathFor(target);
    std::error_code ec;
    if (!write(temp, error)) {
        std::filesystem::remove(temp, ec);
        return Report(done, false, error);
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return Report(done, false, "cannot write " + target.string());
    }
    Report(done, true, target.string());
}

bool WritePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        error = std::string("PNG encoding or writing failed: ") + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path PhotoGallery::AlbumFolder() {
    const auto pictures = UserPicturesFolder();
    return pictures.empty() ? pictures : pictures / std::string(kAlbum);
}

std::string PhotoGallery::SafeBaseName(std::string_view name, std::string_view fallback) {
    if (IsSafeBaseName(name)) return std::string(name);
    if (IsSafeBaseName(fallback)) return std::string(fallback);
    return "photo";
}

void PhotoGallery::SaveSurface(SDL_Surface* surface, std::string_view name, std::string_view fallback, Callback done) {
    if (!surface) return Report(done, false, "no picture to save");
    SaveAtomically(name, fallback, done, [surface](const std::filesystem::path& file, std::string& error) {
        return WritePng(surface, file, error);
    });
}

void PhotoGallery::SaveTexture(const engine::Texture& texture, std::string_view name, std::string_view fallback,
                               Callback done) {
    SaveSurface(texture.Surface(), name, fallback, std::move(done));
}

void PhotoGallery::SaveEncoded(std::string_view bytes, std::string_view name, std::string_view fallback,
                               Callback done) {
    if (bytes.starts_with(kPngSignature)) {
        SaveAtomically(name, fallback, done, [bytes](const std::filesystem::path& file, std::string& error) {
            std::FILE* out = std::fopen(file.c_str(), "wb");
            bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
            if (out && std::fclose(out) != 0) ok = false;
            if (!ok) error = "cannot write " + file.string();
            return ok;
        });
        return;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!decoded) return Report(done, false, "the bytes are no picture");
    SaveSurface(decoded, name, fallback, done);
    SDL_FreeSurface(decoded);
}

}  // namespace platform
