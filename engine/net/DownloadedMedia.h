// Decoding of downloaded pictures and sounds. A picture becomes an RGBA32
// SDL surface, the form the render layer's textures are made from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL_audio.h>

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct WavSound {
    SDL_AudioSpec spec{};
    std::vector<std::uint8_t> samples;
};

// Null with `error` set when the bytes are no picture SDL_image can read.
SurfacePtr DecodeImage(std::string_view bytes, std::string& error);
// Null with `error` set when the bytes are no WAV file.
std::shared_ptr<const WavSound> DecodeWav(std::string_view bytes, std::string& error);

}  // namespace engine
