#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> cache;
    return cache;
}

// Length from the file itself, so it is known without a device.
float WavSeconds(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) return 0;
    SDL_FreeWAV(buffer);
    int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    return frameBytes > 0 && spec.freq > 0 ? static_cast<float>(length) / frameBytes / spec.freq : 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = Resources::Resolve(path, {".wav", ".ogg"});
    if (!file) {
        LogWarning("Sound not found: " + std::string(path));
        return nullptr;
    }
    Mix_Chunk* chunk = nullptr;
    float seconds = file->extension() == ".wav" ? WavSeconds(file->string()) : 0;
    if (AudioDevice::Open()) {
        chunk = Mix_LoadWAV(file->string().c_str());
        if (!chunk) {
            LogWarning("Cannot decode sound " + file->string() + ": " + Mix_GetError());
            return nullptr;
        }
        if (seconds == 0) {
            int freq = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&freq, &format, &channels);
            int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
            if (frameBytes > 0 && freq > 0) seconds = static_cast<float>(chunk->alen) / frameBytes / freq;
        }
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::string(path), chunk, seconds));
    cache.emplace(std::string(path), clip);
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

AudioClip::~AudioClip() {
    // A chunk is plain memory once the device is closed; it is freed either way.
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace engine
