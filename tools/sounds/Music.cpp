// Background loop: 24 bars at 80 beats a minute (72 s) of pads, a plucked
// arpeggio, a soft bass and a sparse bell melody. Every note that rings past
// the end is written round to the start, and the reverb runs over the loop
// twice, so the last sample leads straight into the first.
#include "tools/sounds/Music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/base/Random.h"

namespace synth {
namespace {

constexpr float kBeat = 60.0f / 80.0f;
constexpr int kBars = 24;

struct Chord {
    int root;                 // bass note (MIDI)
    std::array<int, 4> tones; // pad voicing (MIDI)
};

// F major: I vi IV V, then a lift through ii and iii, and home again.
const Chord kChords[] = {
    {41, {57, 60, 64, 65}},  // Fmaj7
    {38, {57, 60, 62, 65}},  // Dm7
    {46, {58, 62, 65, 69}},  // Bbmaj7
    {48, {55, 60, 62, 67}},  // Csus2
    {41, {57, 60, 64, 65}},  // Fmaj7
    {45, {57, 60, 64, 67}},  // Am7
    {46, {58, 62, 65, 69}},  // Bbmaj7
    {48, {55, 60, 64, 67}},  // C
    {38, {57, 60, 62, 65}},  // Dm7
    {46, {58, 62, 65, 69}},  // Bbmaj7
    {41, {57, 60, 64, 65}},  // Fmaj7
    {48, {55, 60, 62, 67}},  // Csus2
    {43, {58, 62, 65, 67}},  // Gm7
    {46, {58, 62, 65, 69}},  // Bbmaj7
    {48, {55, 58, 60, 64}},  // C7
    {48, {55, 60, 64, 67}},  // C
};

int ChordOfBar(int bar) {
    // Bars 0-15 play the table; 16-23 repeat its first half to close the circle.
    return bar < 16 ? bar : bar - 16;
}

class Mixer {
public:
    explicit Mixer(Sound& s) : s_(s) {}
    // Adds to both channels at the given pan (-1 left .. 1 right), wrapping past the end.
    void Add(size_t frame, float v, float pan) {
        const size_t n = s_.Frames();
        const size_t i = frame % n;
        s_.left[i] += v * std::sqrt(0.5f * (1 - pan));
        s_.right[i] += v * std::sqrt(0.5f * (1 + pan));
    }

private:
    Sound& s_;
};

void Pad(Mixer& mix, float start, float length, int note, float amp, float pan) {
    const float hz = NoteHz(note);
    const float attack = 0.9f, release = 1.6f;
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>((length + release) * kRate);
    Filter low;
    float p1 = 0, p2 = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = Envelope(t, attack, length - attack, release);
        p1 += hz / kRate;
        p2 += hz * 1.004f / kRate;
        // Two slightly detuned triangles, filtered warm.
        auto tri = [](float p) { const float f = p - std::floor(p); return 4 * std::fabs(f - 0.5f) - 1; };
        const float raw = tri(p1) + tri(p2);
        const float v = low.Low(raw, 900 + 300 * std::sin(t * 0.7f));
        mix.Add(first + i, v * env * amp, pan);
    }
}

void Pluck(Mixer& mix, float start, int note, float amp, float pan, float decay) {
    const float hz = NoteHz(note);
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(decay * 5 * kRate);
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = 0;
        for (int h = 1; h <= 4; ++h) v += std::sin(2 * kPi * hz * h * t) * std::exp(-t * h * h / decay) / h;
        mix.Add(first + i, v * std::min(1.0f, t / 0.003f) * amp, pan);
    }
}

void Bass(Mixer& mix, float start, float length, int note, float amp) {
    const float hz = NoteHz(note);
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>((length + 0.4f) * kRate);
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = Envelope(t, 0.02f, length * 0.6f, length * 0.4f + 0.4f);
        const float v = std::sin(2 * kPi * hz * t) + 0.15f * std::sin(4 * kPi * hz * t);
        mix.Add(first + i, v * env * amp, 0.0f);
    }
}

void Bell(Mixer& mix, float start, float length, int note, float amp, float pan) {
    const float hz = NoteHz(note);
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>((length + 1.5f) * kRate);
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = std::min(1.0f, t / 0.01f) * std::exp(-t / (0.5f + length * 0.5f));
        const float vibrato = 1 + 0.003f * std::sin(2 * kPi * 5 * t) * std::min(1.0f, t / 0.4f);
        const float index = 0.8f * std::exp(-t / 0.25f);
        const float v = std::sin(2 * kPi * hz * vibrato * t + index * std::sin(2 * kPi * hz * 2 * t));
        mix.Add(first + i, v * env * amp, pan);
    }
}

}  // namespace

Sound MakeBackgroundLoop() {
    const float bar = 4 * kBeat;
    Sound s(kBars * bar, true);
    Mixer mix(s);
    static const int arpeggio[8] = {0, 1, 2, 3, 2, 1, 3, 1};
    static const int pentatonic[] = {65, 67, 69, 72, 74, 77, 79, 81};  // F major pentatonic
    int melody = 3;
    for (int b = 0; b < kBars; ++b) {
        const Chord& chord = kChords[ChordOfBar(b)];
        const float start = b * bar;
        for (int k = 0; k < 4; ++k) Pad(mix, start, bar, chord.tones[k], 0.05f, k % 2 ? 0.35f : -0.35f);
        Bass(mix, start, bar * 0.5f, chord.root, 0.16f);
        Bass(mix, start + bar * 0.5f, bar * 0.5f, chord.root + (b % 4 == 3 ? 7 : 0), 0.13f);
        // Eighth-note arpeggio an octave above the pad, lighter in the first section.
        const float pluckAmp = b < 8 ? 0.05f : 0.07f;
        for (int e = 0; e < 8; ++e)
            Pluck(mix, start + e * kBeat * 0.5f, chord.tones[arpeggio[e]] + 12, pluckAmp * (e % 2 ? 0.7f : 1.0f),
                  e % 2 ? 0.5f : -0.5f, 0.45f);
        // The melody rests every fourth bar so it breathes.
        if (b % 4 == 3 && b < 20) continue;
        const int notesInBar = engine::Random::Range(2, 4);
        for (int n = 0; n < notesInBar; ++n) {
            melody = std::clamp(melody + engine::Random::Range(-2, 3), 0, 7);
            // Prefer a chord tone on the downbeat.
            int note = pentatonic[melody];
            if (n == 0) {
                int best = note, dist = 99;
                for (int tone : chord.tones)
                    for (int oct : {12, 24}) {
                        const int cand = tone + oct;
                        if (std::abs(cand - note) < dist && cand >= 65 && cand <= 84) { dist = std::abs(cand - note); best = cand; }
                    }
                note = best;
            }
            const float len = bar / notesInBar;
            Bell(mix, start + n * len, len, note, 0.07f, 0.15f);
        }
    }
    AddReverb(s, 0.35f, 0.75f, 2);
    Normalise(s, 0.6f);
    // Start the loop at its quietest point just before bar one, so the seam
    // sits on a near-zero crossing.
    const size_t n = s.Frames();
    const size_t window = static_cast<size_t>(0.02f * kRate);
    size_t best = 0;
    float quietest = 1e9f;
    for (size_t k = 0; k < window; ++k) {
        const size_t i = (n - window + k) % n;
        const float level = std::fabs(s.left[i]) + std::fabs(s.right[i]);
        if (level < quietest) { quietest = level; best = i; }
    }
    std::rotate(s.left.begin(), s.left.begin() + static_cast<long>(best), s.left.end());
    std::rotate(s.right.begin(), s.right.begin() + static_cast<long>(best), s.right.end());
    return s;
}

}  // namespace synth
