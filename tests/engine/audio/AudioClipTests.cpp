// Sounds by resource path: the length read from a WAV file's header, music
// opened to stream from its file instead of decoded whole, and the mixer's
// one music channel held by the source that played a streamed clip last.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Resources.h"
#include "support/ResourceRoot.h"

#include <SDL_mixer.h>

using namespace engine;

namespace {

void Put16(std::ofstream& out, std::uint16_t v) { out.put(char(v & 0xFF)).put(char(v >> 8)); }
void Put32(std::ofstream& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.put(char((v >> (8 * k)) & 0xFF));
}

// A PCM WAV of `frames` silent frames; `extra` puts another chunk between the format and the data.
void WriteWav(const std::filesystem::path& file, int rate, int channels, std::uint32_t frames, bool extra) {
    std::ofstream out(file, std::ios::binary);
    const std::uint32_t data = frames * channels * 2;
    const std::uint32_t extraBytes = extra ? 8 + 6 : 0;
    out.write("RIFF", 4);
    Put32(out, 4 + 8 + 16 + extraBytes + 8 + data);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    if (extra) {
        out.write("JUNK", 4);
        Put32(out, 6);
        out.write("abcdef", 6);
    }
    out.write("data", 4);
    Put32(out, data);
    std::vector<char> silence(data, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "Sound");
        WriteWav(dir / "Sound/half.wav", 22050, 1, 11025, false);
        WriteWav(dir / "Sound/loop.wav", 44100, 2, 88200, true);
        WriteWav(dir / "Sound/other.wav", 44100, 2, 4410, false);
        AudioClip::ClearCache();
    }
    void TearDown() override {
        AudioClip::ClearCache();
    }
    test::ResourceRoot dir{"audio_clip"};
};

}  // namespace

TEST_F(AudioClipTest, the_length_comes_from_the_header_past_other_chunks) {
    struct Case {
        const char* path;
        float seconds;
    };
    for (const Case& c : {Case{"Sound/half", 0.5f}, Case{"Sound/loop", 2.0f}}) {
        for (bool streamed : {false, true}) {
            auto clip = streamed ? AudioClip::LoadStream(c.path) : AudioClip::Load(c.path);
            ASSERT_NE(clip, nullptr) << c.path;
            EXPECT_NEAR(clip->Length(), c.seconds, 1e-4) << c.path << (streamed ? " streamed" : " decoded");
            EXPECT_EQ(clip->IsStream(), streamed);
        }
    }
    EXPECT_EQ(AudioClip::LoadStream("Sound/missing"), nullptr);
}

TEST_F(AudioClipTest, a_streamed_clip_is_never_decoded_and_is_cached_apart) {
    auto streamed = AudioClip::LoadStream("Sound/loop");
    auto decoded = AudioClip::Load("Sound/loop");
    ASSERT_TRUE(streamed && decoded);
    EXPECT_NE(streamed, decoded);
    EXPECT_EQ(streamed, AudioClip::LoadStream("Sound/loop"));
    EXPECT_EQ(streamed->Chunk(), nullptr);
    if (AudioDevice::IsOpen()) {
        EXPECT_NE(streamed->Music(), nullptr);
    }
}

TEST_F(AudioClipTest, the_last_source_to_play_music_holds_the_music_channel) {
    AudioSource first, second, effect;
    first.loop = second.loop = true;
    first.SetClip(AudioClip::LoadStream("Sound/loop"));
    second.SetClip(AudioClip::LoadStream("Sound/other"));
    effect.SetClip(AudioClip::Load("Sound/half"));
    first.Play();
    effect.Play();
    EXPECT_TRUE(first.IsPlaying());
    second.Play();
    EXPECT_TRUE(second.IsPlaying());
    if (AudioDevice::IsOpen()) {
        EXPECT_FALSE(first.IsPlaying()) << "one music channel";
    }
    first.Stop();
    EXPECT_TRUE(second.IsPlaying()) << "stopping a source that lost the channel leaves the music";
    second.Stop();
    EXPECT_FALSE(second.IsPlaying());
}

// A closed screen's sounds must not stay for the run, an effect played often
// must not be decoded each time, and a sound nothing holds any more must still
// be heard to its end.
TEST_F(AudioClipTest, decoded_clips_stay_while_recent_held_or_playing) {
    for (const char* name : {"a", "b", "c"}) WriteWav(dir / "Sound" / (std::string(name) + ".wav"), 44100, 2, 150000, false);
    std::weak_ptr<AudioClip> a = AudioClip::Load("Sound/a");
    if (!AudioDevice::IsOpen()) GTEST_SKIP() << "no audio device: nothing is decoded";
    ASSERT_FALSE(a.expired()) << "the newest clip is kept though nothing holds it";
    EXPECT_EQ(AudioClip::Load("Sound/a"), a.lock()) << "shared, not decoded again";
    auto b = AudioClip::Load("Sound/b");
    AudioClip::Load("Sound/c");
    EXPECT_TRUE(a.expired()) << "pushed out by newer clips past the cap";
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(AudioClip::Load("Sound/b"), b) << "held, so shared";

    AudioSource source;
    source.PlayOneShot(AudioClip::Load("Sound/a"));
    std::weak_ptr<AudioClip> playing = AudioClip::Load("Sound/a");
    b.reset();
    AudioClip::Load("Sound/b");
    AudioClip::Load("Sound/c");
    EXPECT_FALSE(playing.expired()) << "kept while its channel plays it";
    Mix_HaltChannel(-1);
    AudioClip::ReleaseEnded();
    EXPECT_TRUE(playing.expired()) << "let go once its channel ended";
}
