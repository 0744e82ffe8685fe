/*
 * Plays a source's clip through SDL_mixer and keeps track of which output it was given. Play first
 * stops the source, then starts a streamed clip on the music channel or a decoded one on a free
 * mixer channel. Ownership of the music channel is shared by all sources through one pointer,
 * while the mixer channel number belongs to the source. Without an open device only the source's
 * own state changes.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {
// The source whose streamed clip holds the music channel.
const AudioSource* musicOwner = nullptr;
}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() { Stop(); }

// Scales 0 to 1 onto the mixer's 0 to 128, rounding to nearest: 0.7 gives 89.6 + 0.5, cut to 90.
// Mute sends 0 but keeps `volume_` for later.
void AudioSource::ApplyVolume() const {
    if (musicOwner == this && AudioDevice::IsOpen()) {
        Mix_VolumeMusic(mute_ ? 0 : static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
    } else if (channel_ >= 0 && AudioDevice::IsOpen()) {
        Mix_Volume(channel_, mute_ ? 0 : static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
    }
}

void AudioSource::Play() {
    Stop();
    if (!clip_) return;
    playing_ = true;
    if (!AudioDevice::IsOpen()) return;
    if (clip_->Music()) {
        // A loop count of -1 repeats without end, 0 plays once. Taking ownership here makes the
        // previous owner's IsPlaying return false and keeps its Stop from halting this music.
        if (Mix_PlayMusic(clip_->Music(), loop ? -1 : 0) == 0) musicOwner = this;
    } else if (clip_->Chunk()) {
        channel_ = Mix_PlayChannel(-1, clip_->Chunk(), loop ? -1 : 0);
        AudioClip::HoldWhilePlaying(clip_, channel_);
    }
    // Comes after the start because a mixer channel keeps the volume its last sound was given.
    ApplyVolume();
}

// The channel is not stored, so Stop, Pause and later volume or mute changes do not reach this
// sound.
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || !AudioDevice::IsOpen() || !clip->Chunk() || mute_) return;
    int channel = Mix_PlayChannel(-1, clip->Chunk(), 0);
    AudioClip::HoldWhilePlaying(clip, channel);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
}

void AudioSource::Stop() {
    playing_ = false;
    if (musicOwner == this) {
        if (AudioDevice::IsOpen()) Mix_HaltMusic();
        musicOwner = nullptr;
    }
    if (channel_ >= 0 && AudioDevice::IsOpen()) {
        // The channel may have been taken by another sound since ours ended.
        if (clip_ && Mix_GetChunk(channel_) == clip_->Chunk()) Mix_HaltChannel(channel_);
    }
    channel_ = -1;
}

void AudioSource::Pause() {
    if (!AudioDevice::IsOpen()) return;
    if (musicOwner == this) Mix_PauseMusic();
    if (channel_ >= 0) Mix_Pause(channel_);
}

void AudioSource::UnPause() {
    if (!AudioDevice::IsOpen()) return;
    if (musicOwner == this) Mix_ResumeMusic();
    if (channel_ >= 0) Mix_Resume(channel_);
}

// The mixer counts paused sounds as playing, so a paused source still returns true here.
bool AudioSource::IsPlaying() const {
    if (clip_ && clip_->IsStream() && AudioDevice::IsOpen()) return musicOwner == this && Mix_PlayingMusic();
    // With no channel to ask, only a looping clip counts as playing, since nothing tells when a
    // single pass would have ended.
    if (!AudioDevice::IsOpen() || channel_ < 0) return playing_ && loop;
    return Mix_Playing(channel_) && clip_ && Mix_GetChunk(channel_) == clip_->Chunk();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

}  // namespace engine
