// The persistent player of music and sound effects. Its node carries three
// sources: item 0 is the looping music, items 1 and 2 the effect sources, so
// two effects can sound at once. Effects play only while the saved sound
// switch is on; the music is muted while the saved music switch is off.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioSourceComponent.h"
#include "core/base/vorn3d/TarnSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Handle.h"

class AudioManager : public Vorn3D::TarnSingleton<AudioManager> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Source = engine::Handle<AudioSourceComponent>;

    static constexpr const char* MAIN_BGM = "Sounds/music/main_BGM";
    static constexpr const char* PLAY_BGM = "Sounds/Game/play_BGM";
    static constexpr const char* BUTTON_SOUND = "Sounds/music/button";

    Source effectSource;
    Source effectSource1;
    Source musicSource;
    std::vector<Source> audioSourceList;
    float low_pitch_range = 0.95f;
    float high_pitch_range = 1.05f;
    bool enableBGM = true;

    // Plays the music at the path; the clip already playing goes on unrestarted.
    void PlayBGM(const std::string& bgmPath);

    // Loads the clip (cached) and plays it as an effect. Nothing, with an
    // information line, when no clip loads.
    Clip PlaySingle(const std::string& audioPath, float volume = 1.0f);
    // Uses effectSource, or effectSource1 while the first is playing; a volume
    // outside [0, 1] plays at 1.
    void PlaySingle(const Clip& clip, float volume = 1.0f);

    void SetMusicOn(bool music_on);
    // Stores the switch under "UseSound" and mutes or unmutes both effect sources.
    void SetSoundOn(bool sound_on);
    void SetMusicPitch(float pitch);
    // Whether any source on the node is unmuted.
    bool isAnySoundOn() const;
    // Plays "Sounds/" + each name in turn, each waiting for the one before it.
    void PlayAList(std::vector<std::string> soundsList);
    // One of the clips at random on effectSource, at a random pitch in
    // [low_pitch_range, high_pitch_range].
    void Randomize_sound_fax(const std::vector<Clip>& clips);
    void PlayButtonSound() {}
    // Runs the action one second later.
    void PlayButtonSound(std::function<void()> action);

protected:
    void OnWake() override;

private:
    engine::Routine PlayListRoutine(std::vector<std::string> names);
    static void Apply(const Source& source, const std::function<void(AudioSourceComponent&)>& change);
};
