// Small synthesis toolkit for the game's sounds: sample buffers, envelopes,
// oscillators, a state-variable filter, a room reverb and the WAV writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265f;

// Mono or interleaved-free stereo: one vector per channel.
struct Sound {
    std::vector<float> left, right;
    explicit Sound(float seconds, bool stereo = false);
    size_t Frames() const { return left.size(); }
    bool Stereo() const { return !right.empty(); }
};

float NoteHz(int midi);
// 0 outside [0, attack + hold + release]; linear attack, exponential-ish release.
float Envelope(float t, float attack, float hold, float release);
float WhiteNoise();  // [-1, 1] from the engine's seeded source

// Chamberlin state-variable filter; cutoff may change every sample.
class Filter {
public:
    explicit Filter(float resonance = 0.7f) : damp_(1.0f / resonance) {}
    float Low(float in, float cutoff) { Step(in, cutoff); return low_; }
    float Band(float in, float cutoff) { Step(in, cutoff); return band_; }
    float High(float in, float cutoff) { Step(in, cutoff); return high_; }

private:
    void Step(float in, float cutoff);
    float damp_;
    float low_ = 0, band_ = 0, high_ = 0;
};

// Comb and all-pass room reverb. Processing a loop twice makes its tail wrap
// around seamlessly.
void AddReverb(Sound& s, float wet, float roomSize, int passes = 1);

// Peak to `peak`, mean to zero. Returns the gain applied.
float Normalise(Sound& s, float peak);
// Short fades so a one-shot starts and ends at silence.
void FadeEdges(Sound& s, float inSeconds, float outSeconds);

bool WriteWav(const Sound& s, const std::string& path);

}  // namespace synth
