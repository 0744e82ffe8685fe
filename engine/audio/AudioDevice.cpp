/*
 * Opens SDL's audio and the mixer at most once until Close, and remembers a failure as well as a
 * success.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {
bool opened = false;
bool tried = false;
}  // namespace

bool AudioDevice::Open() {
    if (tried) return opened;
    // Set before the attempt, so a failed start is neither repeated nor logged again by later
    // calls.
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("No audio, playing silent: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning(std::string("No audio device, playing silent: ") + Mix_GetError());
        return false;
    }
    // At most 32 effects sound at once; with all channels busy, Mix_PlayChannel(-1, ...) returns
    // -1.
    Mix_AllocateChannels(32);
    opened = true;
    return true;
}

bool AudioDevice::IsOpen() { return opened; }

void AudioDevice::Close() {
    if (opened) Mix_CloseAudio();
    opened = false;
    tried = false;
}

}  // namespace engine
