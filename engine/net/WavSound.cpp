// WAV decoding from memory.
#include "engine/net/WavSound.h"

#include <climits>

#include <SDL2/SDL.h>

namespace engine {

std::shared_ptr<const WavSound> WavSound::Decode(std::string_view bytes, std::string& error) {
    SDL_RWops* source =
        bytes.size() <= INT_MAX ? SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())) : nullptr;
    if (!source) {
        error = "sound too large or unreadable";
        return nullptr;
    }
    auto sound = std::make_shared<WavSound>();
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the source on success and on failure alike, so no path here closes it.
    if (!SDL_LoadWAV_RW(source, 1, &sound->spec, &buffer, &length)) {
        error = std::string("not a WAV sound: ") + SDL_GetError();
        return nullptr;
    }
    // The length is in bytes, whatever the sample format.
    sound->samples.assign(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    return sound;
}

}  // namespace engine
