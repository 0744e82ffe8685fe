// Sky layers: gradient, sun, clouds, stars, milky way, moon, aurora, birds.
#pragma once

#include "tools/photos/Canvas.h"
#include "tools/photos/Mood.h"

namespace art {

// Gradient from zenith to horizon (horizonY as a fraction of the height),
// continued below the horizon in the horizon colour.
void PaintSkyGradient(Canvas& c, const Mood& m, float horizonY);
// Broad glow, halo and disc; the disc is cut at the horizon when asked.
void PaintSun(Canvas& c, const Mood& m, float horizonY, bool cutAtHorizon);

struct CloudStyle {
    float top = 0.05f, bottom = 0.45f;  // band, fractions of the height
    float coverage = 0.5f;              // 0 clear .. 1 overcast
    float scale = 1.0f;                 // larger = bigger clouds
    float stretch = 2.5f;               // horizontal stretch
    float opacity = 0.95f;
    bool puffy = false;                 // flat-bottomed cumulus
};
void PaintClouds(Canvas& c, const Mood& m, const CloudStyle& style, unsigned seed);

void PaintStars(Canvas& c, float toY, float density, unsigned seed);
void PaintMilkyWay(Canvas& c, float toY, unsigned seed);
// phase 0 = new, 1 = full; lit from the right for phase < 1.
void PaintMoon(Canvas& c, float cx, float cy, float radius, float phase, unsigned seed);
void PaintAurora(Canvas& c, float baseY, Color low, Color high, unsigned seed);
void PaintBirds(Canvas& c, float cx, float cy, float spread, int count, Color color);

}  // namespace art
