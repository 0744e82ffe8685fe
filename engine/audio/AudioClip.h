// A sound loaded by resource path, shared by every source that plays it: a
// decoded effect (WAV or OGG held in memory, any number playing at once), or
// music streamed from its file through the mixer's one music channel, which
// holds a few buffers of it rather than the whole decoded track.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioClip {
public:
    // "Sound/click" -> the .wav or .ogg under the resource roots, decoded; shared
    // while held or playing, and the clips asked for last are kept (up to a cap
    // of samples) once nothing holds them. Null with a logged warning when
    // missing. Without an audio device the clip still loads (its length is
    // known), it just plays silent.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Keeps `clip` while the mixer's `channel` plays it, so a sound that nothing
    // else holds any more is heard to its end; lets go of clips whose channel ended.
    static void HoldWhilePlaying(const std::shared_ptr<AudioClip>& clip, int channel);
    // Lets go of the clips whose channel ended (the engine calls it each frame).
    static void ReleaseEnded();
    // The same file opened to stream on the music channel; cached apart from Load's.
    static std::shared_ptr<AudioClip> LoadStream(std::string_view path);
    static void ClearCache();

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    float Length() const { return seconds_; }
    bool IsStream() const { return streamed_; }
    Mix_Chunk* Chunk() const { return chunk_; }
    Mix_Music* Music() const { return music_; }

private:
    AudioClip(std::string name, float seconds, bool streamed) : name_(std::move(name)), seconds_(seconds), streamed_(streamed) {}

    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    float seconds_ = 0;
    bool streamed_ = false;
};

}  // namespace engine
