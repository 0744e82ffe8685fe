// Building blocks of the abstract pictures, shared with the calm backgrounds.
#pragma once

#include <array>

#include "tools/photos/Canvas.h"
#include "tools/photos/Mood.h"

namespace art {

using Palette = std::array<Color, 5>;

Palette PickPalette(int index);
Color PaletteRamp(const Palette& p, float t);
void Grain(Canvas& c, float amount, unsigned seed);
// Large soft colour blobs blended by distance, gently warped.
void GradientField(Canvas& c, const Palette& p, unsigned seed);
// Stacked sinuous sheets with soft shadows, optionally a sun disc behind.
void PaperWaves(Canvas& c, const Palette& p, unsigned seed, bool sun);
void GeometricGrid(Canvas& c, const Palette& p, unsigned seed);
void NestedArcs(Canvas& c, const Palette& p, unsigned seed);
void MarbledInk(Canvas& c, const Palette& p, unsigned seed);

}  // namespace art
