// A downloaded WAV sound decoded into PCM samples with their format.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL_audio.h>

namespace engine {

struct WavSound {
    SDL_AudioSpec spec{};
    std::vector<std::uint8_t> samples;

    // Null with `error` set when the bytes are no WAV file.
    static std::shared_ptr<const WavSound> Decode(std::string_view bytes, std::string& error);
};

}  // namespace engine
