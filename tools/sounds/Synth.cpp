// Synthesis building blocks and a 16-bit PCM WAV writer.
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace synth {

// Turns float sample buffers into finished WAV files, with the tone, noise, filter and reverb
// steps that shape them on the way. A Sound is sized once at kRate frames a second, and an empty
// right channel is what marks it as mono. AddReverb, Normalise and FadeEdges then work on it in
// place, and WriteWav clamps and packs the result. Order matters: reverb changes the peak, so
// Normalise belongs after it, and Normalise shifts every sample by the mean, which would lift
// edges already faded to zero.
Sound::Sound(float seconds, bool stereo)
    : left(static_cast<size_t>(seconds * kRate), 0.0f), right(stereo ? left.size() : 0, 0.0f) {}

// Twelve semitones double the frequency, counted from note 69 at 440 Hz: 81 gives 880, 57 gives
// 220.
float NoteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// Each stage subtracts its own length from t, so the next one counts from zero. With attack 0.1,
// hold 0.2 and release 0.5, t = 0.55 becomes 0.45, then 0.25, so x = 0.5 and the level is about
// 0.076. A zero attack or release is never divided by, because the tests before those divisions
// already rule it out.
float Envelope(float t, float attack, float hold, float release) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    t -= attack;
    if (t < hold) return 1;
    t -= hold;
    if (t >= release) return 0;
    const float x = t / release;
    // Exponential decay bent to reach exactly zero at the end.
    return (std::exp(-5 * x) - std::exp(-5.0f)) / (1 - std::exp(-5.0f));
}

float WhiteNoise() { return engine::Random::Range(-1.0f, 1.0f); }

void Filter::Step(float in, float cutoff) {
    // The upper clamp, 7056 Hz, holds f to about 0.96; with larger coefficients this recursion can
    // diverge.
    const float f = 2 * std::sin(kPi * std::clamp(cutoff, 10.0f, kRate * 0.16f) / kRate);
    // The three updates depend on their order: low takes the previous band, high takes the new
    // low, and band takes the new high. Each call advances the state by one sample, so asking one
    // Filter for two outputs of the same sample steps it twice.
    low_ += f * band_;
    high_ = in - low_ - damp_ * band_;
    band_ += f * high_;
}

namespace {

// A feedback delay line: a sample returns buffer.size() calls later, 1116 samples being about 25
// ms. The running average in store sits inside the loop, so high tones die away sooner with every
// round. The buffer must not be empty, since index wraps by its size.
struct Comb {
    std::vector<float> buffer;
    size_t index = 0;
    float store = 0;
    float Process(float in, float feedback, float damp) {
        const float out = buffer[index];
        store = out * (1 - damp) + store * damp;
        buffer[index] = in + store * feedback;
        index = (index + 1) % buffer.size();
        return out;
    }
};

// Smears a click into a series: an input of 1 gives -1 at once, then 1, 0.5, 0.25 and so on, one
// buffer length apart.
struct AllPass {
    std::vector<float> buffer;
    size_t index = 0;
    float Process(float in) {
        const float delayed = buffer[index];
        const float out = -in + delayed;
        buffer[index] = in + delayed * 0.5f;
        index = (index + 1) % buffer.size();
        return out;
    }
};

// The combs run side by side and are summed, then the all-passes run one after another. spread
// lengthens every delay line, so two channels with different spreads echo at different times.
struct Room {
    std::vector<Comb> combs;
    std::vector<AllPass> passes;
    Room(int spread) {
        for (int len : {1116, 1188, 1277, 1356, 1422, 1491}) combs.push_back({std::vector<float>(len + spread, 0.0f)});
        for (int len : {556, 441, 341}) passes.push_back({std::vector<float>(len + spread, 0.0f)});
    }
    float Process(float in, float feedback) {
        float sum = 0;
        for (Comb& c : combs) sum += c.Process(in * 0.1f, feedback, 0.3f);
        for (AllPass& a : passes) sum = a.Process(sum);
        return sum;
    }
};

}  // namespace

void AddReverb(Sound& s, float wet, float roomSize, int passes) {
    // Stays within 0.7 to 0.98, below 1, so the tail always decays; a roomSize of 0.5 gives 0.84.
    const float feedback = 0.7f + 0.28f * std::clamp(roomSize, 0.0f, 1.0f);
    auto run = [&](std::vector<float>& channel, int spread) {
        // One room serves all passes of a channel. The second pass therefore starts with the
        // echoes of the sound's end still in the delay lines, and they fall on its beginning. Only
        // the last pass is written; with a single pass, the tail beyond the end is dropped.
        Room room(spread);
        std::vector<float> dry = channel;
        for (int pass = 0; pass < passes; ++pass) {
            const bool last = pass == passes - 1;
            for (size_t i = 0; i < dry.size(); ++i) {
                const float r = room.Process(dry[i], feedback);
                if (last) channel[i] = dry[i] + r * wet;
            }
        }
    };
    run(s.left, 0);
    if (s.Stereo()) run(s.right, 23);
}

float Normalise(Sound& s, float peak) {
    // Centring comes before the peak search because it moves the peak: samples 0.2 and 0.6 become
    // -0.2 and 0.2, so a peak of 0.8 needs a gain of 4.
    auto centre = [](std::vector<float>& ch) {
        if (ch.empty()) return;
        double mean = 0;
        for (float v : ch) mean += v;
        mean /= static_cast<double>(ch.size());
        for (float& v : ch) v -= static_cast<float>(mean);
    };
    centre(s.left);
    centre(s.right);
    // The floor keeps a silent sound from dividing by zero. Both channels share one peak and one
    // gain, which preserves the stereo balance.
    float top = 1e-9f;
    for (float v : s.left) top = std::max(top, std::fabs(v));
    for (float v : s.right) top = std::max(top, std::fabs(v));
    const float gain = peak / top;
    for (float& v : s.left) v *= gain;
    for (float& v : s.right) v *= gain;
    return gain;
}

void FadeEdges(Sound& s, float inSeconds, float outSeconds) {
    const size_t in = static_cast<size_t>(inSeconds * kRate), out = static_cast<size_t>(outSeconds * kRate);
    const size_t n = s.Frames();
    auto fade = [&](std::vector<float>& ch) {
        // The first and last frames are multiplied by exactly 0. A zero-length fade skips its loop
        // and so its division, and min keeps a fade longer than the sound inside the buffer.
        for (size_t i = 0; i < std::min(in, n); ++i) ch[i] *= static_cast<float>(i) / in;
        for (size_t i = 0; i < std::min(out, n); ++i) ch[n - 1 - i] *= static_cast<float>(i) / out;
    };
    fade(s.left);
    if (s.Stereo()) fade(s.right);
}

namespace {

// Lowest byte first whatever the host's byte order: 44100 in four bytes is 44 AC 00 00 in
// hexadecimal.
void PutLe(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool WriteWav(const Sound& s, const std::string& path) {
    const int channels = s.Stereo() ? 2 : 1;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(s.Frames() * channels * 2);
    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
    PutLe(bytes, 36 + dataBytes, 4);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(bytes, 16, 4);
    PutLe(bytes, 1, 2);  // PCM
    PutLe(bytes, channels, 2);
    PutLe(bytes, kRate, 4);
    PutLe(bytes, kRate * channels * 2, 4);
    PutLe(bytes, channels * 2, 2);
    PutLe(bytes, 16, 2);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    PutLe(bytes, dataBytes, 4);
    for (size_t i = 0; i < s.Frames(); ++i) {
        for (int ch = 0; ch < channels; ++ch) {
            // Without the clamp, a sample beyond full scale would not fit 16 bits; 1 maps to 32767
            // and -1 to -32767.
            const float v = std::clamp(ch == 0 ? s.left[i] : s.right[i], -1.0f, 1.0f);
            const auto sample = static_cast<std::int16_t>(std::lround(v * 32767.0f));
            PutLe(bytes, static_cast<std::uint16_t>(sample), 2);
        }
    }
    std::error_code ec;
    // An error here is not examined, because the fopen below fails if the folder is not there.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        engine::LogError("sound synth: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace synth
