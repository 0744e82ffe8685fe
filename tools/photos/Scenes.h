// Every kind of photo the painter makes. Each painter fills a canvas; the seed
// of the engine's random source (set by the caller) and the variant number
// pick palette and composition.
#pragma once

#include "tools/photos/Canvas.h"

namespace art {

enum class Theme {
    Mountains, Lakes, Deserts,
    Beaches, Islands, Waves,
    Sunsets, Night, Clouds,
    Flowers, Abstract,
    Background,
};

void PaintPhoto(Canvas& c, Theme theme, int variant);

void PaintMountains(Canvas& c, int variant);
void PaintLakes(Canvas& c, int variant);
void PaintDeserts(Canvas& c, int variant);
void PaintBeaches(Canvas& c, int variant);
void PaintIslands(Canvas& c, int variant);
void PaintWaves(Canvas& c, int variant);
void PaintSunsets(Canvas& c, int variant);
void PaintNight(Canvas& c, int variant);
void PaintCloudscape(Canvas& c, int variant);
void PaintFlowers(Canvas& c, int variant);
void PaintAbstract(Canvas& c, int variant);
void PaintBackground(Canvas& c, int variant);

// Placeholders: a neutral card with a picture icon, and a calm gradient.
void PaintDefaultCard(Canvas& c);
void PaintDefaultBackground(Canvas& c);

}  // namespace art
