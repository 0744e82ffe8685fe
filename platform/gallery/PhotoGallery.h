// The desktop's photo gallery: PNG files in the album folder "album" under the
// user's pictures folder. Each save reports to its own callback, once, before
// the call returns; an encode or write failure reports false.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {
class Texture;
}

namespace platform {

class PhotoGallery {
public:
    // success; the saved file's path, or what went wrong.
    using Callback = std::function<void(bool success, const std::string& message)>;

    static constexpr std::string_view kAlbum = "album";

    static std::filesystem::path AlbumFolder();

    // `name` when it is made of [A-Za-z0-9_-] only, else `fallback` under the
    // same rule, else "photo".
    static std::string SafeBaseName(std::string_view name, std::string_view fallback);

    // Encodes the surface as PNG and saves it as "<base name>.png", replacing
    // a file of that name.
    static void SaveSurface(SDL_Surface* surface, std::string_view name, std::string_view fallback, Callback done);
    static void SaveTexture(const engine::Texture& texture, std::string_view name, std::string_view fallback,
                            Callback done);
    // Saves encoded bytes: PNG as they are, another picture format re-encoded as PNG.
    static void SaveEncoded(std::string_view bytes, std::string_view name, std::string_view fallback, Callback done);
};

}  // namespace platform
