// Land layers: mountain ranges in aerial perspective, rolling hills, dunes,
// and tree silhouettes.
#pragma once

#include "tools/photos/Canvas.h"
#include "tools/photos/Mood.h"

namespace art {

struct RangeStyle {
    int layers = 5;
    float topY = 0.35f;        // highest crest of the farthest layer
    float bottomY = 0.75f;     // base line of the nearest layer
    float jagged = 0.7f;       // 0 rolling hills .. 1 sharp peaks
    float height = 0.22f;      // crest amplitude, fraction of the height
    bool snow = false;
    bool forest = false;       // tree-lined nearest crests
    Color nearColor{};         // nearest layer; far ones melt into the haze
};
void PaintRange(Canvas& c, const Mood& m, const RangeStyle& s, unsigned seed);

struct DuneStyle {
    int layers = 5;
    float topY = 0.5f;
    Color lit{}, shade{};
};
void PaintDunes(Canvas& c, const Mood& m, const DuneStyle& s, unsigned seed);
// Flat-topped desert buttes on the horizon.
void PaintMesas(Canvas& c, const Mood& m, float horizonY, Color color, unsigned seed);

void PaintPine(Canvas& c, float x, float baseY, float height, Color color);
void PaintPalm(Canvas& c, float x, float baseY, float height, float lean, Color color);
// A round-crowned tree on a trunk.
void PaintTree(Canvas& c, float x, float baseY, float height, Color color, unsigned seed);
// A thick tapered stroke along a quadratic curve.
void StrokeCurve(Canvas& c, float x0, float y0, float cx, float cy, float x1, float y1, float w0, float w1,
                 Color color, float alpha = 1.0f);

}  // namespace art
