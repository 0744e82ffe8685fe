// A sound source: one clip at a time, with loop, volume and mute. A decoded
// clip plays on a mixer channel of its own; a streamed one on the mixer's one
// music channel, which the last source to play a streamed clip holds.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

    void Play();
    // Plays `clip` once without replacing the source's own clip (overlapping effects).
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;

    bool loop = false;
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }

private:
    void ApplyVolume() const;

    std::shared_ptr<AudioClip> clip_;
    int channel_ = -1;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playing_ = false;  // the state without a device
};

}  // namespace engine
