// A decoded sound (WAV or OGG) loaded by resource path, shared by every source
// that plays it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    // "Sound/click" -> the .wav or .ogg under the resource roots; cached. Null
    // with a logged warning when missing. Without an audio device the clip
    // still loads (its length is known), it just plays silent.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    static void ClearCache();

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    float Length() const { return seconds_; }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    AudioClip(std::string name, Mix_Chunk* chunk, float seconds)
        : name_(std::move(name)), chunk_(chunk), seconds_(seconds) {}

    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    float seconds_ = 0;
};

}  // namespace engine
