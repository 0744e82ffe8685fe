// Music and sound effects on the audio manager's three sources.
#include "core/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "core/data/LocalSave.h"
#include "core/data/SaveModel.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"

namespace {
// Waking collects the node's sources into one list and gives the first three fixed roles, music
// and two effects. The other methods then work through those handles, checking that each still
// leads to a source. Music and effects both load a clip by path and set it on a source, but the
// music switch only mutes, while PlaySingle starts nothing when the sound switch is off.
constexpr std::size_t kSourceCount = 3;
}

void AudioManager::OnWake() {
    TarnSingleton::OnWake();
    // A duplicate leaves here with its handles unset and no sources added to its node.
    if (IsDuplicate()) return;
    audioSourceList.clear();
    for (auto* source : GetNode().GetComponents<AudioSourceComponent>()) audioSourceList.emplace_back(source);
    // Items 0 to 2 are read below, so a node with one or two sources gets the
    // missing ones as well as a node with none.
    while (audioSourceList.size() < kSourceCount) {
        audioSourceList.emplace_back(GetNode().AddComponent<AudioSourceComponent>());
    }
    musicSource = audioSourceList[0];
    effectSource = audioSourceList[1];
    effectSource1 = audioSourceList[2];
    Apply(musicSource, [](AudioSourceComponent& s) { s.SetLoop(true); });
}

void AudioManager::Apply(const Source& source, const std::function<void(AudioSourceComponent&)>& change) {
    // The handle is resolved at each call, so a setter used before waking or after its source is
    // gone does nothing.
    if (auto* s = source.Get()) change(*s);
}

// ---- music ----

void AudioManager::PlayBGM(const std::string& bgmPath) {
    if (!enableBGM) return;
    // Streamed from its file: a long loop decoded whole would hold megabytes for the whole run.
    Clip clip = engine::AudioClip::LoadStream(bgmPath);
    auto* music = musicSource.Get();
    if (!music) return;
    if (!clip) {
        // The music that plays goes on.
        engine::LogWarning("No music at " + bgmPath);
        return;
    }
    // Matched by name rather than pointer; a repeated request keeps the playing position but still
    // applies the saved music switch.
    if (music->Clip() && music->Clip()->Name() == clip->Name()) {
        SetMusicOn(SaveModel::MusicSwith());
        return;
    }
    music->SetClip(clip);
    music->Play();
    // Playback has started even if the switch is off, because SetMusicOn changes only the mute and
    // never calls Play.
    SetMusicOn(SaveModel::MusicSwith());
}

void AudioManager::SetMusicOn(bool music_on) {
    Apply(musicSource, [music_on](AudioSourceComponent& s) { s.SetMute(!music_on); });
}

void AudioManager::SetMusicPitch(float pitch) {
    Apply(musicSource, [pitch](AudioSourceComponent& s) { s.SetPitch(pitch); });
}

// ---- effects ----

AudioManager::Clip AudioManager::PlaySingle(const std::string& audioPath, float volume) {
    // The cached clip itself: sources share clips, so no copy is made per call.
    Clip clip = engine::AudioClip::Load(audioPath);
    if (!clip) {
        engine::LogInfo("声音数据没有读取到：" + audioPath);
        return nullptr;
    }
    // The clip is returned even if the sound switch keeps it silent, so non-null means loaded, not
    // heard.
    PlaySingle(clip, volume);
    return clip;
}

void AudioManager::PlaySingle(const Clip& clip, float volume) {
    if (!SaveModel::SoundSwith()) return;
    AudioSourceComponent* source = effectSource.Get();
    // When both sources are busy, the second is reused and its clip replaced.
    if (source == nullptr || source->IsPlaying()) source = effectSource1.Get();
    if (source == nullptr) return;
    source->SetClip(clip);
    // Not a clamp: -0.2 becomes 1, not 0.
    source->SetVolume(volume < 0.0f || volume > 1.0f ? 1.0f : volume);
    source->Play();
}

void AudioManager::SetSoundOn(bool sound_on) {
    LocalSave::SetSound(sound_on);
    for (const Source* source : {&effectSource, &effectSource1}) {
        Apply(*source, [sound_on](AudioSourceComponent& s) { s.SetMute(!sound_on); });
    }
}

bool AudioManager::isAnySoundOn() const {
    // The music source counts too, so unmuted music alone gives true; empty handles are passed
    // over.
    return std::any_of(audioSourceList.begin(), audioSourceList.end(),
                       [](const Source& source) { return source && !source->Mute(); });
}

void AudioManager::PlayAList(std::vector<std::string> soundsList) {
    StartRoutine(PlayListRoutine(std::move(soundsList)));
}

// Taken by value so the names live in the coroutine's frame across its waits, after the caller's
// list is gone.
engine::Routine AudioManager::PlayListRoutine(std::vector<std::string> names) {
    for (const std::string& name : names) {
        engine::LogInfo(name);
        Clip clip = engine::AudioClip::Load("Sounds/" + name);
        if (!clip) {
            engine::LogWarning("No Sound file!!:" + name);
            continue;
        }
        PlaySingle(clip);
        // The wait follows the clip's length even when PlaySingle played nothing; a name without a
        // clip adds no wait.
        co_await engine::WaitForSeconds(clip->Length());
    }
}

void AudioManager::Randomize_sound_fax(const std::vector<Clip>& clips) {
    // The random index below needs at least one element to land on.
    if (clips.empty()) {
        engine::LogWarning("AudioManager::Randomize_sound_fax: no clips");
        return;
    }
    auto* source = effectSource.Get();
    if (!source) return;
    const Clip& clip = clips[static_cast<std::size_t>(engine::Random::Cosmetics().Range(0, static_cast<int>(clips.size())))];
    source->SetPitch(engine::Random::Cosmetics().Range(low_pitch_range, high_pitch_range));
    source->SetClip(clip);
    source->Play();
}

void AudioManager::PlayButtonSound(std::function<void()> action) {
    CoroutineHelper::Instance()->WaitForSeconds(1.0f, this, std::move(action));
}
