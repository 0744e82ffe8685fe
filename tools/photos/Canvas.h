// A floating-point RGB picture that the painters draw into, with the save and
// scale-down steps that turn it into the game's JPEG and PNG files.
#pragma once

#include <string>
#include <vector>

#include "tools/photos/Color.h"

namespace art {

class Canvas {
public:
    Canvas(int width, int height, Color fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }

    Color& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const Color& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    // Clamped to the edges, bilinear between pixels.
    Color Sample(float x, float y) const;

    // Pixel-safe blends; out-of-range coordinates are ignored.
    void Blend(int x, int y, Color c, float alpha);
    void AddLight(int x, int y, Color c, float amount);

    // A radial light or shadow, falloff exp(-(d/radius)^2).
    void Glow(float cx, float cy, float radius, Color c, float strength);
    // Filled disc with an anti-aliased edge of `soft` pixels.
    void Disc(float cx, float cy, float radius, Color c, float alpha, float soft = 1.0f);

    // Separable box blur run three times (close to a Gaussian).
    void Blur(int radius);

    // Area-averaged copy of size width/factor x height/factor.
    Canvas Downscaled(int factor) const;

    // Writes with light dither so gradients do not band. Parent folders are made.
    bool SaveJpg(const std::string& path, int quality) const;
    bool SavePng(const std::string& path) const;

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace art
