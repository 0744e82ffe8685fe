#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

using Cache = std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>;

// Decoded clips are shared while something holds or plays them; of the rest,
// only the most recently asked for stay, up to kRecentBytes of samples, so an
// effect played again and again (a tap, a pair) is not decoded each time while
// a closed screen's sounds go.
constexpr std::size_t kRecentBytes = 1u << 20;

struct DecodedCache {
    std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> byPath;
    std::list<std::shared_ptr<AudioClip>> recent;  // most recent first
    std::size_t recentBytes = 0;
    // The clip each mixer channel was last given, kept until it ends there.
    std::vector<std::shared_ptr<AudioClip>> onChannel;
};

DecodedCache& Decoded() {
    static DecodedCache cache;
    return cache;
}

std::size_t BytesOf(const AudioClip& clip) { return clip.Chunk() ? clip.Chunk()->alen : 0; }

void KeepRecent(const std::shared_ptr<AudioClip>& clip) {
    auto& cache = Decoded();
    auto it = std::find(cache.recent.begin(), cache.recent.end(), clip);
    if (it != cache.recent.end()) {
        cache.recent.splice(cache.recent.begin(), cache.recent, it);
        return;
    }
    cache.recent.push_front(clip);
    cache.recentBytes += BytesOf(*clip);
    // The newest stays, however large: it is the one about to play.
    while (cache.recent.size() > 1 && cache.recentBytes > kRecentBytes) {
        cache.recentBytes -= BytesOf(*cache.recent.back());
        cache.recent.pop_back();
    }
}

Cache& Streams() {
    static Cache cache;
    return cache;
}

std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

// Length of a PCM WAV file from its header alone: the format chunk and the
// size of the data chunk. 0 when the file is not one.
float WavSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string_view(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff + 8), 4) != "WAVE") {
        return 0;
    }
    std::uint32_t frameBytes = 0, rate = 0;
    unsigned char chunk[8];
    // A few chunks at most come before the data; a damaged size ends the walk.
    for (int k = 0; k < 64 && in.read(reinterpret_cast<char*>(chunk), 8); ++k) {
        const std::string_view id(reinterpret_cast<char*>(chunk), 4);
        const std::uint32_t size = Le32(chunk + 4);
        if (id == "fmt " && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            const unsigned channels = fmt[2] | fmt[3] << 8;
            const unsigned bits = fmt[14] | fmt[15] << 8;
            rate = Le32(fmt + 4);
            frameBytes = channels * (bits / 8);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            return frameBytes > 0 && rate > 0 ? static_cast<float>(size) / frameBytes / rate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

std::optional<std::filesystem::path> Find(std::string_view path) {
    auto file = Resources::Resolve(path, {".wav", ".ogg"});
    if (!file) LogWarning("Sound not found: " + std::string(path));
    return file;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto& cache = Decoded();
    if (auto it = cache.byPath.find(path); it != cache.byPath.end()) {
        if (auto clip = it->second.lock()) {
            KeepRecent(clip);
            return clip;
        }
    }
    auto file = Find(path);
    if (!file) return nullptr;
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::string(path), WavSeconds(*file), false));
    if (AudioDevice::Open()) {
        clip->chunk_ = Mix_LoadWAV(file->string().c_str());
        if (!clip->chunk_) {
            LogWarning("Cannot decode sound " + file->string() + ": " + Mix_GetError());
            return nullptr;
        }
        if (clip->seconds_ == 0) {
            int freq = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&freq, &format, &channels);
            int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
            if (frameBytes > 0 && freq > 0) clip->seconds_ = static_cast<float>(clip->chunk_->alen) / frameBytes / freq;
        }
    }
    cache.byPath.insert_or_assign(std::string(path), clip);
    KeepRecent(clip);
    return clip;
}

void AudioClip::HoldWhilePlaying(const std::shared_ptr<AudioClip>& clip, int channel) {
    ReleaseEnded();
    if (!clip || channel < 0) return;
    auto& held = Decoded().onChannel;
    if (channel >= static_cast<int>(held.size())) held.resize(channel + 1);
    held[channel] = clip;
}

void AudioClip::ReleaseEnded() {
    auto& held = Decoded().onChannel;
    bool any = false;
    for (int c = 0; c < static_cast<int>(held.size()); ++c) {
        if (!held[c]) continue;
        if (!AudioDevice::IsOpen() || !Mix_Playing(c) || Mix_GetChunk(c) != held[c]->Chunk()) {
            held[c].reset();
        } else {
            any = true;
        }
    }
    if (!any) held.clear();
}

std::shared_ptr<AudioClip> AudioClip::LoadStream(std::string_view path) {
    auto& cache = Streams();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto file = Find(path);
    if (!file) return nullptr;
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::string(path), WavSeconds(*file), true));
    if (AudioDevice::Open()) {
        clip->music_ = Mix_LoadMUS(file->string().c_str());
        if (!clip->music_) {
            LogWarning("Cannot open music " + file->string() + ": " + Mix_GetError());
            return nullptr;
        }
        if (clip->seconds_ == 0) {
            const double seconds = Mix_MusicDuration(clip->music_);
            if (seconds > 0) clip->seconds_ = static_cast<float>(seconds);
        }
    }
    cache.emplace(std::string(path), clip);
    return clip;
}

void AudioClip::ClearCache() {
    auto& decoded = Decoded();
    decoded.byPath.clear();
    decoded.recent.clear();
    decoded.recentBytes = 0;
    decoded.onChannel.clear();
    Streams().clear();
}

AudioClip::~AudioClip() {
    // A chunk is plain memory once the device is closed; it is freed either way.
    if (chunk_) Mix_FreeChunk(chunk_);
    // Freeing music halts it first if it plays.
    if (music_) Mix_FreeMusic(music_);
}

}  // namespace engine
