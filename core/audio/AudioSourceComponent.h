// An audio source that sits on a scene node: one engine source with its clip,
// loop, volume, mute and pitch. The audio manager finds these on its node.
// The operations are virtual so a test can stand in a source that records.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/FieldReader.h"

class AudioSourceComponent : public engine::Cloneable<AudioSourceComponent> {
public:
    AudioSourceComponent() = default;
    // A copy takes the settings and the clip, not the playback.
    AudioSourceComponent(const AudioSourceComponent& other);

    virtual void SetClip(std::shared_ptr<engine::AudioClip> clip) { source_.SetClip(std::move(clip)); }
    virtual const std::shared_ptr<engine::AudioClip>& Clip() const { return source_.Clip(); }
    virtual void Play() { source_.Play(); }
    virtual void Stop() { source_.Stop(); }
    virtual bool IsPlaying() const { return source_.IsPlaying(); }

    virtual void SetLoop(bool loop) { source_.loop = loop; }
    virtual bool Loop() const { return source_.loop; }
    virtual void SetVolume(float volume) { source_.SetVolume(volume); }
    virtual float Volume() const { return source_.Volume(); }
    virtual void SetMute(bool mute) { source_.SetMute(mute); }
    virtual bool Mute() const { return source_.Mute(); }
    // Kept for the game's sake; the mixer plays every clip at its own pitch.
    virtual void SetPitch(float pitch) { pitch_ = pitch; }
    virtual float Pitch() const { return pitch_; }

    // Template fields: "clip" (a sound path), "loop", "volume", "mute", "pitch".
    void ReadFields(const engine::FieldReader& fields);

private:
    engine::AudioSource source_;
    float pitch_ = 1.0f;
};
