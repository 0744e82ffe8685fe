// Small pictures made on the fly for tests, as encoded bytes.
#pragma once

#include <cstdint>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace test {

inline std::string RwToString(SDL_RWops* rw) {
    const auto size = SDL_RWtell(rw);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    SDL_RWread(rw, bytes.data(), 1, bytes.size());
    return bytes;
}

// A solid-colour picture encoded as PNG (or BMP when `png` is false).
inline std::string MakePicture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, bool png = true) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    std::string buffer(static_cast<std::size_t>(width * height * 4 + 4096), '\0');
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (png) {
        IMG_SavePNG_RW(surface, rw, 0);
    } else {
        SDL_SaveBMP_RW(surface, rw, 0);
    }
    std::string bytes = RwToString(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return bytes;
}

}  // namespace test
