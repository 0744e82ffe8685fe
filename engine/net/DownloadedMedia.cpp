// Picture and WAV decoding from memory.
#include "engine/net/DownloadedMedia.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

// A surface belongs to SDL and must go back through SDL_FreeSurface, not delete.
void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SurfacePtr DecodeImage(std::string_view bytes, std::string& error) {
    // Reads `bytes` in place, without a copy. SDL refuses a size of zero, so an empty download
    // ends in the branch below.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        error = SDL_GetError();
        return nullptr;
    }
    // The 1 makes SDL_image close `source` on failure too, so no path here closes it.
    SurfacePtr decoded(IMG_Load_RW(source, 1));
    if (!decoded) {
        error = std::string("not a picture: ") + IMG_GetError();
        return nullptr;
    }
    // A failed conversion returns null with `error` set; `decoded` is freed either way.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) error = std::string("picture conversion failed: ") + SDL_GetError();
    return rgba;
}

std::shared_ptr<const WavSound> DecodeWav(std::string_view bytes, std::string& error) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        error = SDL_GetError();
        return nullptr;
    }
    auto sound = std::make_shared<WavSound>();
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1, &sound->spec, &buffer, &length)) {
        error = std::string("not a WAV sound: ") + SDL_GetError();
        return nullptr;
    }
    // `length` counts bytes, not samples. The copy lets SDL's buffer be freed at once.
    sound->samples.assign(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    return sound;
}

}  // namespace engine
