// Water: mirrored reflections with ripples, sun glitter, open sea, shores and waves.
#pragma once

#include "tools/photos/Canvas.h"
#include "tools/photos/Mood.h"

namespace art {

// Mirrors everything above horizonY into the rows below it, rippled and tinted.
void PaintReflection(Canvas& c, const Mood& m, float horizonY, float tint, float ripple, unsigned seed);
// Sparkling path under the sun (or the moon).
void PaintGlitter(Canvas& c, float horizonY, float x, Color color, float strength, unsigned seed);
// Open sea from the horizon down to toY: deep at the horizon, lighter nearby.
void PaintSea(Canvas& c, const Mood& m, float horizonY, float toY, Color nearColor, unsigned seed);
// Rows of rolling waves from the horizon to the bottom.
void PaintWaveRows(Canvas& c, const Mood& m, float horizonY, Color deep, Color crest, unsigned seed);
// Sand below a wavy shoreline with wet edge and lace foam.
void PaintShore(Canvas& c, const Mood& m, float shoreY, float slant, Color sand, unsigned seed);

}  // namespace art
