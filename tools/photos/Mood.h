// The light of a scene: sky gradient, sun, haze and silhouette colours for one
// time of day, jittered by the photo's seed.
#pragma once

#include "tools/photos/Color.h"

namespace art {

enum class TimeOfDay { Dawn, Morning, Noon, Golden, Sunset, Dusk, Night };

struct Mood {
    TimeOfDay time = TimeOfDay::Noon;
    Color zenith, upper, horizon;  // sky from the top down to the horizon
    Color sun;                     // disc and glow
    Color haze;                    // far distance melts into this
    Color shadow;                  // nearest silhouettes
    Color light;                   // key light on lit faces
    Color water;                   // deep water tint
    float sunX = 0.5f;             // 0..1 of the width
    float sunY = 0.5f;             // 0..1 of the height
    float sunRadius = 60;          // pixels at 1080 wide
    bool sunVisible = true;
    bool night = false;
};

// Random draws come from the seeded engine source.
Mood MakeMood(TimeOfDay time, float horizonY);

// Picks one of the given times by the variant number.
TimeOfDay PickTime(int variant, std::initializer_list<TimeOfDay> choices);

// Small random helpers over the engine source.
float Rand(float lo, float hi);
int RandInt(int lo, int hiExclusive);
unsigned RandSeed();

}  // namespace art
