// The audio manager: its three sources, the sound and music switches, effects
// by clip and by path, the music that goes on across calls, and the offered
// list, random and delayed plays.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/audio/AudioSourceComponent.h"
#include "core/data/SaveModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/SaveModelTestAccess.h"

namespace {

// Records what it is asked to play and counts as playing until stopped, as a
// clip that is still sounding in the same frame would.
class RecordingSource : public AudioSourceComponent {
public:
    // Holds copies taken at the moment of the call, so later changes to the source do not alter
    // the record.
    struct PlayCall {
        std::string clip;
        float volume;
    };

    // The clip and volume are read from the source itself, so a caller has to set both before Play
    // for them to show up here. A source without a clip is recorded under an empty name.
    void Play() override {
        AudioSourceComponent::Play();
        playing = true;
        plays.push_back({Clip() ? Clip()->Name() : "", Volume()});
    }
    void Stop() override {
        AudioSourceComponent::Stop();
        playing = false;
    }
    // Replaces the engine's own answer: stepping frames never ends a clip here, so a test that
    // needs a source to be free must call Stop on it.
    bool IsPlaying() const override { return playing; }

    bool playing = false;
    std::vector<PlayCall> plays;
};

// Gives each test a fresh engine and clears the state that outlives one: resource roots, clip
// cache, prefs and save slot. Tests build the manager themselves through MakeManager, because the
// number of sources already on the node is part of what is tested.
class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        engine::Resources::SetRoots({});
        engine::Resources::ClearCache();
        engine::AudioClip::ClearCache();
        engine::Prefs::DeleteAll();
        SaveModelTestAccess::Slot() = Save{};
        // Built last, so that the engine starts on the cleared prefs and save rather than on what
        // the previous test left.
        engine = std::make_unique<engine::Engine>();
    }
    ~AudioManagerTest() override {
        // The engine goes first, so whatever it tears down still finds the save, prefs and clips
        // of this test.
        engine.reset();
        SaveModel::Reset();
        engine::Prefs::DeleteAll();
        engine::AudioClip::ClearCache();
    }

    // A node with `recorders` recording sources, then the manager on it.
    AudioManager* MakeManager(int recorders = 3) {
        // Overwrites the member on each call, so a test that makes several managers in a loop
        // destroys the node at the end of each pass.
        node = engine::CreateNode("Audio");
        // The recorders must be on the node before the manager, which takes existing sources in
        // order as music, first effect and second effect. With fewer than three it fills up with
        // plain engine sources, which record nothing.
        for (int i = 0; i < recorders; ++i) node->AddComponent<RecordingSource>();
        return node->AddComponent<AudioManager>();
    }
    // Works only for sources that MakeManager added. One the manager created for itself fails the
    // cast, so tests using this need at least three recorders.
    static RecordingSource& Rec(const AudioManager::Source& source) {
        auto* recorder = dynamic_cast<RecordingSource*>(source.Get());
        EXPECT_NE(recorder, nullptr);
        return *recorder;
    }
    // The time is per frame: Step(4, 0.1) moves the engine on by 0.4 seconds.
    void Step(int frames, double seconds) { engine->StepFrames(frames, seconds); }

    std::unique_ptr<engine::Engine> engine;
    engine::Node* node = nullptr;
};

// ---- the three sources ----

TEST_F(AudioManagerTest, a_node_with_fewer_than_three_sources_gets_the_missing_ones) {
    // Runs from no sources to one more than needed. With 2 the manager adds one, giving max(2, 3)
    // = 3; with 4 it adds none, and the fourth is in the list but has no named role.
    for (int existing : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(existing);
        AudioManager* audio = MakeManager(existing);
        const auto sources = node->GetComponents<AudioSourceComponent>();
        ASSERT_EQ(sources.size(), static_cast<std::size_t>(std::max(existing, 3)));
        ASSERT_EQ(audio->audioSourceList.size(), sources.size());
        for (std::size_t i = 0; i < sources.size(); ++i) EXPECT_EQ(audio->audioSourceList[i].Get(), sources[i]);
        EXPECT_EQ(audio->musicSource.Get(), sources[0]) << "the node's own sources keep their order";
        EXPECT_EQ(audio->effectSource.Get(), sources[1]);
        EXPECT_EQ(audio->effectSource1.Get(), sources[2]);
        EXPECT_TRUE(audio->musicSource->Loop());
        EXPECT_FALSE(audio->effectSource->Loop());
        EXPECT_FALSE(audio->effectSource1->Loop());
        engine::DestroyImmediate(node);
    }
}

// ---- effects ----

TEST_F(AudioManagerTest, effects_in_one_frame_use_the_free_source_and_the_third_replaces_the_second) {
    AudioManager* audio = MakeManager();
    // Recorders stay busy after Play, so click takes effectSource, clear finds that busy and takes
    // effectSource1, and coinfly finds both busy and replaces clear on effectSource1.
    audio->PlaySingle("Sound/click");
    audio->PlaySingle("Sound/clear");
    audio->PlaySingle("Sound/coinfly");
    auto& first = Rec(audio->effectSource);
    auto& second = Rec(audio->effectSource1);
    // The size is asserted before the entries are read, since indexing past the end of the vector
    // would be undefined.
    ASSERT_EQ(first.plays.size(), 1u);
    EXPECT_EQ(first.plays[0].clip, "Sound/click");
    ASSERT_EQ(second.plays.size(), 2u);
    EXPECT_EQ(second.plays[0].clip, "Sound/clear");
    EXPECT_EQ(second.plays[1].clip, "Sound/coinfly");
    EXPECT_EQ(second.Clip()->Name(), "Sound/coinfly");
    EXPECT_TRUE(Rec(audio->musicSource).plays.empty()) << "effects never take the music source";
}

TEST_F(AudioManagerTest, an_effect_goes_back_to_the_first_source_once_it_is_free) {
    AudioManager* audio = MakeManager();
    audio->PlaySingle("Sound/click");
    // Only the first source is freed. The next effect landing there again shows that it is tried
    // before effectSource1.
    Rec(audio->effectSource).Stop();
    audio->PlaySingle("Sound/clear");
    EXPECT_EQ(Rec(audio->effectSource).plays.size(), 2u);
    EXPECT_TRUE(Rec(audio->effectSource1).plays.empty());
}

TEST_F(AudioManagerTest, the_volume_outside_zero_to_one_plays_at_one) {
    struct Case {
        float asked, played;
    };
    // Out-of-range values are not clamped to the nearest end: -0.1 plays at 1, not at 0. Exactly 0
    // is within range and stays silent.
    for (const Case c : {Case{1.5f, 1.0f}, Case{-0.1f, 1.0f}, Case{0.0f, 0.0f}, Case{0.4f, 0.4f}, Case{1.0f, 1.0f}}) {
        // A new manager for each case keeps effectSource free, so the play under test is always
        // its entry 0.
        AudioManager* audio = MakeManager();
        audio->PlaySingle("Sound/click", c.asked);
        ASSERT_EQ(Rec(audio->effectSource).plays.size(), 1u);
        EXPECT_FLOAT_EQ(Rec(audio->effectSource).plays[0].volume, c.played) << c.asked;
        engine::DestroyImmediate(node);
    }
}

TEST_F(AudioManagerTest, with_the_sound_switch_off_nothing_reaches_a_source_but_the_clip_still_loads) {
    AudioManager* audio = MakeManager();
    // Set through the save model rather than the manager, so the test also shows that the manager
    // does not keep its own copy of the switch.
    SaveModel::SoundSwith(false);
    auto clip = audio->PlaySingle("Sound/click");
    ASSERT_NE(clip, nullptr);
    // The overload that takes a clip has to obey the switch as well, not just the one that takes a
    // path.
    audio->PlaySingle(clip, 1.0f);
    for (const auto& source : audio->audioSourceList) {
        EXPECT_TRUE(Rec(source).plays.empty());
        // An empty clip shows that the switch is checked before the source is touched at all, not
        // merely before Play.
        EXPECT_EQ(source->Clip(), nullptr);
    }
    SaveModel::SoundSwith(true);
    audio->PlaySingle(clip);
    EXPECT_EQ(Rec(audio->effectSource).plays.size(), 1u) << "the switch is read at every play";
}

TEST_F(AudioManagerTest, playing_by_path_reuses_the_one_cached_clip) {
    AudioManager* audio = MakeManager();
    auto first = audio->PlaySingle("Sound/click");
    // The first source is still busy, so this play goes to effectSource1, which is why both
    // sources are checked for the same clip below.
    auto second = audio->PlaySingle("Sound/click");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // These compare pointers, so an equal but separately loaded clip would fail.
    EXPECT_EQ(first, engine::AudioClip::Load("Sound/click"));
    EXPECT_EQ(audio->effectSource->Clip(), first) << "the source holds the cached clip, not a copy";
    EXPECT_EQ(audio->effectSource1->Clip(), first);
}

TEST_F(AudioManagerTest, a_path_without_a_clip_is_logged_and_plays_nothing) {
    AudioManager* audio = MakeManager();
    // Must exist before the call whose message it is to catch.
    coretest::LogCapture log;
    EXPECT_EQ(audio->PlaySingle("Sound/no_such_sound"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "声音数据没有读取到：Sound/no_such_sound"));
    EXPECT_TRUE(Rec(audio->effectSource).plays.empty());
}

// ---- music ----

TEST_F(AudioManagerTest, the_same_music_twice_goes_on_and_follows_the_music_switch) {
    AudioManager* audio = MakeManager();
    auto& music = Rec(audio->musicSource);
    audio->PlayBGM("Sound/bg");
    ASSERT_EQ(music.plays.size(), 1u);
    EXPECT_EQ(music.plays[0].clip, "Sound/bg");
    EXPECT_FALSE(music.Mute());

    SaveModel::MusicSwith(false);
    // Asking for the clip already on the source leaves it running but applies the current switch
    // to its mute flag, so music can go quiet and come back without starting over.
    audio->PlayBGM("Sound/bg");
    EXPECT_EQ(music.plays.size(), 1u) << "not restarted";
    EXPECT_TRUE(music.Mute()) << "the switch turned off in between keeps it muted";

    SaveModel::MusicSwith(true);
    audio->PlayBGM("Sound/bg");
    EXPECT_EQ(music.plays.size(), 1u);
    EXPECT_FALSE(music.Mute());
}

TEST_F(AudioManagerTest, other_music_restarts_the_music_source_and_a_missing_one_keeps_the_old) {
    AudioManager* audio = MakeManager();
    auto& music = Rec(audio->musicSource);
    // The switch mutes music but does not hold it back: both calls below still reach Play, giving
    // two records while it is off.
    SaveModel::MusicSwith(false);
    audio->PlayBGM("Sound/bg");
    audio->PlayBGM("Sound/gameFinish");
    ASSERT_EQ(music.plays.size(), 2u);
    EXPECT_EQ(music.plays[1].clip, "Sound/gameFinish");
    EXPECT_TRUE(music.Mute()) << "a new clip starts muted while the switch is off";

    // The clip has to be found before the source is changed; otherwise a wrong path would cut off
    // the music that is playing.
    audio->PlayBGM("Sound/no_such_music");
    EXPECT_EQ(music.plays.size(), 2u);
    EXPECT_EQ(music.Clip()->Name(), "Sound/gameFinish");
}

TEST_F(AudioManagerTest, with_music_disabled_nothing_plays) {
    AudioManager* audio = MakeManager();
    // Unlike the music switch, which lets the source play muted, this flag keeps Play from being
    // called.
    audio->enableBGM = false;
    audio->PlayBGM("Sound/bg");
    EXPECT_TRUE(Rec(audio->musicSource).plays.empty());
}

TEST_F(AudioManagerTest, the_music_loops_on_an_engine_source_without_a_device) {
    // Real sources: without an audio device they keep their play and loop state.
    AudioManager* audio = MakeManager(0);
    audio->PlayBGM("Sound/bg");
    EXPECT_TRUE(audio->musicSource->IsPlaying());
    EXPECT_EQ(audio->musicSource->Clip()->Name(), "Sound/bg");
    EXPECT_TRUE(audio->musicSource->Clip()->IsStream()) << "streamed from its file, not decoded whole";
    // Acts on the source at once, with no further PlayBGM call.
    audio->SetMusicOn(false);
    EXPECT_TRUE(audio->musicSource->Mute());
    EXPECT_TRUE(audio->musicSource->IsPlaying()) << "muting does not stop it";
}

// ---- the offered switches ----

TEST_F(AudioManagerTest, the_sound_switch_is_stored_and_mutes_only_the_effect_sources) {
    AudioManager* audio = MakeManager();
    EXPECT_TRUE(audio->isAnySoundOn());
    audio->SetSoundOn(false);
    // The switch is stored as the text "yes" or "no". The empty default matches neither, so a key
    // that was not written fails the check.
    EXPECT_EQ(engine::Prefs::GetString("UseSound", ""), "no");
    EXPECT_TRUE(audio->effectSource->Mute());
    EXPECT_TRUE(audio->effectSource1->Mute());
    EXPECT_FALSE(audio->musicSource->Mute());
    EXPECT_TRUE(audio->isAnySoundOn()) << "the music is still on";
    audio->SetMusicOn(false);
    // One switch being on is enough: sound off with music on gave true, both off gives false, and
    // sound on with music off gives true again below.
    EXPECT_FALSE(audio->isAnySoundOn());
    audio->SetSoundOn(true);
    EXPECT_EQ(engine::Prefs::GetString("UseSound", ""), "yes");
    EXPECT_TRUE(audio->isAnySoundOn());
    audio->SetMusicPitch(0.5f);
    EXPECT_FLOAT_EQ(audio->musicSource->Pitch(), 0.5f);
}

// ---- the offered plays ----

// A mono 16-bit WAV of silence.
void WriteSilence(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 8000;
    // Two bytes per sample: 0.5 seconds at 8000 samples a second is 4000 samples, or 8000 bytes.
    // The cast comes before the doubling, so the count stays even and no sample is cut in half.
    const std::uint32_t bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
    std::ofstream out(file, std::ios::binary);
    // Both helpers write the value as it lies in memory, which matches WAV's little-endian fields
    // only on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, so half a second gives 8036.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    // The format fields go in fixed order: PCM, one channel, sample rate, bytes per second, bytes
    // per sample frame, bits per sample. Rate, width and channels must agree with each other, or
    // the clip's length would come out wrong.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out << std::string(bytes, '\0');
}

TEST_F(AudioManagerTest, a_list_plays_each_sound_after_the_one_before_and_skips_missing_ones) {
    const auto root = std::filesystem::temp_directory_path() / "audio_manager_list";
    // A failed ASSERT leaves the test before the cleanup at its end, so files from an earlier run
    // may still be here.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Sounds");
    WriteSilence(root / "Sounds" / "one.wav", 0.5);
    WriteSilence(root / "Sounds" / "two.wav", 0.5);
    // Must come before PlayAList, which looks for each name under "Sounds/" in these roots.
    engine::Resources::SetRoots({root});

    AudioManager* audio = MakeManager();
    coretest::LogCapture log;
    audio->PlayAList({"one", "missing", "two"});
    auto& first = Rec(audio->effectSource);
    ASSERT_EQ(first.plays.size(), 1u);
    EXPECT_EQ(first.plays[0].clip, "Sounds/one");
    // Frees the source so that "two" lands on it again instead of on effectSource1. It also shows
    // that the list waits by clip length, since a stopped source does not bring the next sound
    // forward.
    first.Stop();
    // Four frames make 0.4 seconds, short of the 0.5-second clip; two more make 0.6. Stopping on
    // either side of 0.5 keeps rounding from deciding the result. The missing name adds no wait of
    // its own.
    Step(4, 0.1);
    EXPECT_EQ(first.plays.size(), 1u) << "the next waits for the clip's length";
    Step(2, 0.1);
    ASSERT_EQ(first.plays.size(), 2u);
    EXPECT_EQ(first.plays[1].clip, "Sounds/two");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "No Sound file!!:missing"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "one"));

    // The roots are shared by the whole process, so they are dropped before the directory they
    // point to is removed.
    engine::Resources::SetRoots({});
    std::filesystem::remove_all(root);
}

TEST_F(AudioManagerTest, a_random_sound_plays_on_the_first_effect_source_at_a_pitch_in_range) {
    AudioManager* audio = MakeManager();
    const std::vector<AudioManager::Clip> clips = {engine::AudioClip::Load("Sound/click"),
                                                   engine::AudioClip::Load("Sound/clear")};
    // A fixed seed makes the picks and pitches repeat on every run, so the checks below cannot
    // fail now and then by chance.
    engine::Random::Seed(7);
    for (int i = 0; i < 20; ++i) {
        // The recorder is still busy from the pass before, yet all 20 plays land on it: this call
        // does not look for a free source as PlaySingle does.
        audio->Randomize_sound_fax(clips);
        const float pitch = audio->effectSource->Pitch();
        EXPECT_GE(pitch, audio->low_pitch_range);
        EXPECT_LE(pitch, audio->high_pitch_range);
    }
    auto& source = Rec(audio->effectSource);
    ASSERT_EQ(source.plays.size(), 20u);
    int clicks = 0;
    // Each comparison adds 0 or 1. A total strictly between 0 and 20 means that both clips were
    // picked at least once.
    for (const auto& play : source.plays) clicks += play.clip == "Sound/click";
    EXPECT_GT(clicks, 0);
    EXPECT_LT(clicks, 20);
    EXPECT_TRUE(Rec(audio->effectSource1).plays.empty());

    coretest::LogCapture log;
    audio->Randomize_sound_fax({});
    EXPECT_EQ(source.plays.size(), 20u) << "no clips: nothing plays";
}

TEST_F(AudioManagerTest, the_delayed_button_action_runs_one_second_later) {
    AudioManager* audio = MakeManager();
    int runs = 0;
    // The action holds a reference to the local counter, so it has to run, or be dropped, before
    // this test returns.
    audio->PlayButtonSound([&runs] { ++runs; });
    // Nine frames reach 0.9 seconds and two more reach 1.1, so the one-second mark is passed
    // clearly. Counting runs, rather than setting a flag, would also reveal an action that fired
    // twice.
    Step(9, 0.1);
    EXPECT_EQ(runs, 0);
    Step(2, 0.1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
