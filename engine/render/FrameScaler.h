// Fits a canvas into a window: the largest rectangle of the canvas's shape
// centred in the window (black bars beside it), and the canvas's pixels
// resampled into it bilinearly. Every window pixel samples the canvas by one
// fixed mapping, so redrawing any part of the window gives the pixels that
// redrawing all of it would: a frame can be sent piece by piece.
#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

class FrameScaler {
public:
    // A canvas of canvasW x canvasH shown in a window of windowW x windowH pixels.
    void Fit(int canvasW, int canvasH, int windowW, int windowH);

    // Where the canvas lands in the window.
    const SDL_Rect& Viewport() const { return viewport_; }
    // One to one: the canvas is copied, not resampled.
    bool Exact() const { return exact_; }
    // The window pixels that sample canvas pixels of `canvasRect`, within the viewport.
    SDL_Rect WindowRectOf(const SDL_Rect& canvasRect) const;
    // A window point (in window pixels) as a canvas point.
    SDL_FPoint CanvasPointOf(float x, float y) const;

    // Resamples `canvas` (RGBA32) into `out` over `windowRect`; `out`'s first
    // pixel is the window pixel `origin` (the window's own pixels: 0, 0). `out`
    // holds four bytes a pixel, red, green and blue at the given byte
    // offsets; the fourth byte is set opaque.
    void Scale(const SDL_Surface* canvas, SDL_Surface* out, const SDL_Rect& windowRect, int red, int green, int blue,
               SDL_Point origin = {0, 0}) const;

private:
    struct Tap {
        int from;      // first source index; the second is from + 1 (clamped)
        int next;
        int weight;    // of the second, 0..256
    };
    static std::vector<Tap> Taps(int source, int dest);

    int canvasW_ = 0, canvasH_ = 0;
    SDL_Rect viewport_{0, 0, 0, 0};
    bool exact_ = false;
    std::vector<Tap> columns_, rows_;
};

}  // namespace engine
