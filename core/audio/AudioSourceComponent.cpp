// An engine audio source carried by a scene node.
#include "core/audio/AudioSourceComponent.h"

#include "engine/scene/FieldReader.h"

// Settings reach a component from another component when it is copied, or from template fields;
// both routes fill the engine source, with pitch kept beside it.
AudioSourceComponent::AudioSourceComponent(const AudioSourceComponent& other)
    : Cloneable(other), pitch_(other.pitch_) {
    source_.SetClip(other.source_.Clip());
    source_.loop = other.source_.loop;
    source_.SetVolume(other.source_.Volume());
    source_.SetMute(other.source_.Mute());
}

void AudioSourceComponent::ReadFields(const engine::FieldReader& fields) {
    fields.RequireOnly({"type", "clip", "loop", "volume", "mute", "pitch"});
    // A missing field leaves its setting alone: Has guards the clip, and the others fall back on
    // their current value.
    if (fields.Has("clip")) SetClip(engine::AudioClip::Load(fields.String("clip", "")));
    SetLoop(fields.Bool("loop", Loop()));
    SetVolume(fields.Float("volume", Volume()));
    SetMute(fields.Bool("mute", Mute()));
    SetPitch(fields.Float("pitch", Pitch()));
}
