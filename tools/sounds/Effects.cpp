// Effects are built from a few soft voices: FM bells, swept noise, falling sines.
#include "tools/sounds/Effects.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// Synthesises each effect sample by sample into the left channel, then passes it through Finish
// for optional reverb, level and edge fades. AddBell and AddPluck add to what is in the buffer,
// while several of the noise and tone loops assign to it, so such a loop has to run before any
// bell is laid on top. Filters and running phases carry state from one sample to the next, which
// is why they are declared outside the loops.
float T(size_t i) { return static_cast<float>(i) / kRate; }

// A soft FM bell: bright at the strike, mellow as it rings.
void AddBell(Sound& s, float start, float hz, float amp, float decay, float brightness = 1.5f) {
    // start must not be negative, as the cast to an unsigned index would be undefined.
    const size_t first = static_cast<size_t>(start * kRate);
    // After six decay times the envelope is down to about 0.25%, so stopping there is inaudible.
    // The loop also ends with the buffer, which cuts longer tails.
    const size_t count = static_cast<size_t>(decay * 6 * kRate);
    for (size_t i = 0; i < count && first + i < s.Frames(); ++i) {
        const float t = T(i);
        const float env = std::min(1.0f, t / 0.002f) * std::exp(-t / decay);
        // The modulation fades faster than the note, which takes the strike's brightness away
        // first. The modulator's ratio of 3.5 is not a whole number, giving the metallic,
        // bell-like overtones.
        const float index = brightness * std::exp(-t / (decay * 0.3f));
        const float v = std::sin(2 * kPi * hz * t + index * std::sin(2 * kPi * hz * 3.5f * t)) +
                        0.25f * std::sin(2 * kPi * hz * 2.0f * t) * std::exp(-t / (decay * 0.5f));
        s.left[first + i] += v * env * amp;
    }
}

// A plucked note: a few harmonics that fade faster the higher they are.
void AddPluck(Sound& s, float start, float hz, float amp, float decay) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(decay * 6 * kRate);
    for (size_t i = 0; i < count && first + i < s.Frames(); ++i) {
        const float t = T(i);
        const float env = std::min(1.0f, t / 0.004f);
        float v = 0;
        // Harmonic h starts at 1/h² of the level and fades h times as fast: the fourth begins at
        // 1/16 and dies in a quarter of the time.
        for (int h = 1; h <= 4; ++h) v += std::sin(2 * kPi * hz * h * t) * std::exp(-t * h / decay) / (h * h);
        s.left[first + i] += v * env * amp;
    }
}

// The order matters: reverb changes the level, so normalising follows it, and the fades come last
// to bring the finished edges down without a click.
Sound Finish(Sound s, float peak, float reverb = 0.0f, float room = 0.5f) {
    if (reverb > 0) AddReverb(s, reverb, room);
    Normalise(s, peak);
    FadeEdges(s, 0.001f, 0.03f);
    return s;
}

}  // namespace

Sound MakeClick() {
    Sound s(0.09f);
    Filter f;
    for (size_t i = 0; i < s.Frames(); ++i) {
        const float t = T(i);
        const float hz = 900 + 900 * std::exp(-t / 0.01f);
        const float tone = std::sin(2 * kPi * hz * t) * std::exp(-t / 0.014f);
        // The noise tick decays in 3 ms against the tone's 14, so it is heard only as the attack.
        const float tick = f.Band(WhiteNoise(), 3500) * std::exp(-t / 0.003f);
        s.left[i] = tone * 0.8f + tick * 0.5f;
    }
    return Finish(std::move(s), 0.5f);
}

Sound MakeClear() {
    Sound s(1.0f);
    AddBell(s, 0.0f, NoteHz(88), 0.6f, 0.16f);   // E6
    AddBell(s, 0.07f, NoteHz(95), 0.5f, 0.2f);   // B6
    AddBell(s, 0.14f, NoteHz(100), 0.25f, 0.18f, 0.8f);  // E7, a glint on top
    return Finish(std::move(s), 0.6f, 0.25f, 0.4f);
}

Sound MakeCoinFly() {
    Sound s(0.8f);
    const int notes[] = {83, 88, 92, 95};  // B5 E6 G#6 B6
    // Strikes come 55 ms apart, and each rings a little longer than the last, with decays from
    // 0.09 to 0.15 s.
    for (int i = 0; i < 4; ++i) AddBell(s, i * 0.055f, NoteHz(notes[i]), 0.5f, 0.09f + i * 0.02f, 2.0f);
    return Finish(std::move(s), 0.55f, 0.2f, 0.35f);
}

Sound MakeRocket() {
    Sound s(1.0f);
    Filter band(1.5f), low;
    for (size_t i = 0; i < s.Frames(); ++i) {
        const float t = T(i);
        const float env = Envelope(t, 0.06f, 0.35f, 0.55f);
        // Rises by a constant ratio, from 500 Hz to 3500 Hz at 0.75 s, and then holds. Halfway
        // there it is near 1320 Hz.
        const float sweep = 500 * std::pow(7.0f, std::min(t / 0.75f, 1.0f));
        const float air = band.Band(WhiteNoise(), sweep);
        // The pitch is the slope of this phase, 300 + 1000 * t, so the whistle climbs from 300 to
        // 1300 Hz over the second.
        const float whistle = std::sin(2 * kPi * (300 * t + 500 * t * t)) * 0.15f;
        s.left[i] = low.Low(air * 0.9f + whistle, 5000) * env;
    }
    return Finish(std::move(s), 0.55f, 0.15f, 0.3f);
}

Sound MakeBomb() {
    Sound s(1.2f);
    Filter low, low2;
    float phase = 0;
    for (size_t i = 0; i < s.Frames(); ++i) {
        const float t = T(i);
        const float hz = 35 + 85 * std::exp(-t / 0.12f);
        // Summing the phase keeps the pitch true while hz falls from 120 towards 35. Multiplying
        // the changing hz by t would bend it further.
        phase += 2 * kPi * hz / kRate;
        const float body = std::sin(phase) * std::exp(-t / 0.3f);
        const float rumble = low.Low(WhiteNoise(), 300 + 1500 * std::exp(-t / 0.05f)) * std::exp(-t / 0.25f);
        s.left[i] = low2.Low(body * 0.9f + rumble * 1.2f, 2500);
    }
    return Finish(std::move(s), 0.7f, 0.12f, 0.5f);
}

Sound MakeBlackHole() {
    Sound s(1.8f);
    Filter band(2.0f);
    float p1 = 0, p2 = 0, p3 = 0;
    for (size_t i = 0; i < s.Frames(); ++i) {
        const float t = T(i);
        const float env = Envelope(t, 0.25f, 0.7f, 0.85f);
        const float hz = 80 + 520 * std::exp(-t / 0.5f);
        p1 += 2 * kPi * hz / kRate;
        // Slightly sharp of p1, so the two beat slowly: about four times a second at 600 Hz, and
        // less as the pitch falls. p3 sits a fifth above.
        p2 += 2 * kPi * hz * 1.007f / kRate;
        p3 += 2 * kPi * hz * 1.5f / kRate;
        // Swings the level between 0.2 and 1. The rate is 6 + 8 * t, so it speeds up from 6 Hz to
        // about 20 at the end.
        const float wobble = 0.6f + 0.4f * std::sin(2 * kPi * (6 + 4 * t) * t);
        const float tone = (std::sin(p1) + std::sin(p2) + 0.4f * std::sin(p3)) * wobble;
        const float swirl = band.Band(WhiteNoise(), 700 + 500 * std::sin(2 * kPi * 2.5f * t)) * 0.8f;
        s.left[i] = (tone * 0.35f + swirl) * env;
    }
    return Finish(std::move(s), 0.55f, 0.3f, 0.7f);
}

Sound MakeGameFinish() {
    Sound s(2.6f);
    const int run[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) AddPluck(s, i * 0.12f, NoteHz(run[i]), 0.5f, 0.35f);
    // Lands at 0.48 s, where a fifth note of the run would fall, together with the closing chord.
    AddBell(s, 0.48f, NoteHz(88), 0.3f, 0.5f, 1.0f);
    // Closing chord, swelled in softly underneath.
    const int chord[] = {60, 64, 67, 72, 76};
    for (int n : chord) {
        // t counts from the chord's entry, so the envelope starts at zero there. The samples are
        // added because the run is still ringing.
        for (size_t i = static_cast<size_t>(0.48f * kRate); i < s.Frames(); ++i) {
            const float t = T(i) - 0.48f;
            const float env = Envelope(t, 0.05f, 0.6f, 1.4f);
            const float hz = NoteHz(n);
            s.left[i] += (std::sin(2 * kPi * hz * t) + 0.3f * std::sin(4 * kPi * hz * t) * std::exp(-t / 0.3f)) * env * 0.16f;
        }
        AddPluck(s, 0.48f, NoteHz(n), 0.25f, 0.6f);
    }
    return Finish(std::move(s), 0.6f, 0.3f, 0.6f);
}

Sound MakeStamp() {
    Sound s(0.5f);
    Filter low, band(1.2f);
    float phase = 0;
    for (size_t i = 0; i < s.Frames(); ++i) {
        const float t = T(i);
        phase += 2 * kPi * (45 + 70 * std::exp(-t / 0.03f)) / kRate;
        // Three layers fade at different speeds: the slap in 18 ms, the knock in 40 and the thump
        // in 90, so the low end lingers.
        const float thump = std::sin(phase) * std::exp(-t / 0.09f);
        const float slap = low.Low(WhiteNoise(), 1800) * std::exp(-t / 0.018f);
        const float knock = band.Band(WhiteNoise(), 420) * std::exp(-t / 0.04f);
        s.left[i] = thump + slap * 0.6f + knock * 0.8f;
    }
    return Finish(std::move(s), 0.7f, 0.08f, 0.3f);
}

Sound MakeCardDraw() {
    Sound s(0.8f);
    Filter band(1.2f);
    for (size_t i = 0; i < s.Frames(); ++i) {
        const float t = T(i);
        // A squared sine swells and dies within 0.24 s, peaking at 0.12. The test silences the
        // rest, where the sine would otherwise rise again.
        const float env = t < 0.24f ? std::pow(std::sin(kPi * t / 0.24f), 2.0f) : 0.0f;
        const float sweep = 1500 * std::pow(4.0f, std::min(t / 0.24f, 1.0f));
        s.left[i] = band.Band(WhiteNoise(), sweep) * env * 0.8f;
    }
    AddBell(s, 0.17f, NoteHz(93), 0.35f, 0.15f);   // A6
    AddBell(s, 0.23f, NoteHz(100), 0.2f, 0.14f);   // E7
    return Finish(std::move(s), 0.55f, 0.2f, 0.4f);
}

Sound MakeOpenBox() {
    Sound s(1.6f);
    Filter low;
    float phase = 0;
    // Covers only the first 0.2 s of the 1.6 s buffer, as the thump has fallen below 2% by then.
    for (size_t i = 0; i < static_cast<size_t>(0.2f * kRate); ++i) {
        const float t = T(i);
        phase += 2 * kPi * (140 + 120 * std::exp(-t / 0.02f)) / kRate;
        s.left[i] += (std::sin(phase) * 0.6f + low.Low(WhiteNoise(), 900) * 0.5f) * std::exp(-t / 0.05f);
    }
    // A rising scatter of pentatonic glints.
    const int scale[] = {84, 86, 88, 91, 93, 96, 98, 100, 103};
    for (int k = 0; k < 10; ++k) {
        // Integer division maps k from 0 to 9 onto steps 0, 0, 1, 2 and so on up to 8. The noise
        // sometimes adds one more, and the min keeps that inside the nine-note table.
        const int note = scale[std::min(8, k * 9 / 10 + static_cast<int>(WhiteNoise() > 0.5f))];
        AddBell(s, 0.08f + k * 0.075f + 0.02f * WhiteNoise(), NoteHz(note), 0.28f - k * 0.012f, 0.16f, 1.2f);
    }
    return Finish(std::move(s), 0.55f, 0.35f, 0.6f);
}

}  // namespace synth
