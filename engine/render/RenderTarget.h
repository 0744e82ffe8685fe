// Where frames are drawn: a window for play, or an off-screen surface for
// headless runs. Both draw through a SoftwareCanvas, which redraws only what
// changed since the last frame and is bit-identical from machine to machine
// (so screenshot checks are stable, and a window shows what they check). A
// window then resamples only the changed pixels into its framebuffer and
// hands the display only those rectangles: a still screen costs nothing, a
// twinkle or a sliding tile its own few cells, and no GPU is needed (a
// desktop without one would otherwise rasterise a whole-window quad in
// software every frame).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/Color.h"
#include "engine/render/FrameScaler.h"
#include "engine/render/Placement.h"
#include "engine/render/ScaledCopyCache.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/Sprite.h"

namespace engine {

class RenderTarget {
public:
    // A window of width x height showing a canvas of canvasWidth x canvasHeight
    // (letterboxed; pointer positions come in canvas pixels); a canvas size of 0 is the window's.
    static std::unique_ptr<RenderTarget> CreateWindow(const std::string& title, int width, int height,
                                                      int canvasWidth = 0, int canvasHeight = 0);
    static std::unique_ptr<RenderTarget> CreateSoftware(int width, int height);
    static bool IsAlive(unsigned id);

    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const;
    int Height() const;
    bool IsWindow() const { return window_ != nullptr; }
    SDL_Window* Window() const { return window_; }
    // False while the window is hidden or minimised: nothing it would draw can be seen.
    bool Showing() const;
    unsigned Id() const { return id_; }

    // A frame: Clear, draws, Present (the software target keeps the frame to compare the next with).
    void Clear(Color color);
    // A window shows the frame drawn since the last Clear, unless it is the
    // frame already on the display (and nothing hid or resized the window):
    // then nothing is drawn or presented.
    void Present();
    // Frames a window presented, and frames it kept because they had not changed.
    std::uint64_t PresentedFrames() const { return presented_; }
    std::uint64_t UnchangedFrames() const { return unchanged_; }
    // The next Present draws and presents, changed or not.
    void Invalidate() { invalid_ = true; }
    // Frames per second of the display the window is on; 0 when it reports none (and headless).
    int RefreshRate() const;

    // A solid rectangle.
    void FillRect(const Placement& at, Color color);
    // The sprite's region stretched over the rectangle, tinted by colour and alpha.
    void DrawSprite(const Sprite& sprite, const Placement& at, Color color);
    // Nine-slice: the borders keep their pixel size (times `borderScale`), the centre stretches.
    void DrawSliced(const Sprite& sprite, const Placement& at, Color color, float borderScale);
    // Only `amount` (0..1) of the sprite, filled from the origin side (left, bottom, or clockwise from the top).
    void DrawFilled(const Sprite& sprite, const Placement& at, Color color, FillMethod method, float amount,
                    bool clockwise = true);
    // A texture drawn whole (raw images, rendered text).
    void DrawTexture(Texture& texture, const Placement& at, Color color);

    // Axis-aligned clip rectangles nest: each push intersects with the current one.
    void PushClip(const SDL_Rect& rect);
    void PopClip();

    // The canvas's resized copies of drawn regions.
    const ScaledCopyCache* ScaledCopies() const { return &canvas_->ScaledCopies(); }
    // The drawing.
    SoftwareCanvas* Canvas() const { return canvas_.get(); }

    // The frame drawn so far as RGBA pixels; a PNG of it.
    SDL_Surface* ReadPixels() const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    RenderTarget() = default;
    static int OnWindowEvent(void* self, SDL_Event* event);
    // Makes the canvas surface and the software renderer that draws on it.
    bool MakeCanvas(int width, int height);
    // Sends what the canvas drew this frame (or all of it) to the window and presents it.
    void ShowInWindow();
    // Places the canvas in a framebuffer of that size.
    void FitWindow(const SDL_Surface* screen);
    // Copies or resamples the canvas into the window's framebuffer over `windowRect`.
    void PutInWindow(SDL_Surface* screen, const SDL_Rect& windowRect);
    void DrawTriangles(Texture* texture, std::vector<SDL_Vertex> vertices);
    // One piece of a placement: `piece` is a sub-rectangle of at.rect (unrotated),
    // `src` the texture pixels it shows.
    void CopyPiece(Texture& texture, const SDL_Rect& src, const SDL_FRect& piece, const Placement& at, Color color);
    // Hands a command to the software canvas with the current clip, unless the clip hides everything.
    void Submit(DrawCommand command);

    unsigned id_ = 0;
    SDL_Surface* surface_ = nullptr;    // the canvas's pixels
    SDL_Renderer* renderer_ = nullptr;  // software, on surface_
    std::vector<SDL_Rect> clips_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    SDL_Window* window_ = nullptr;
    FrameScaler fit_;
    int fitW_ = 0, fitH_ = 0;  // the framebuffer size fit_ was made for
    float pointScale_ = 1;     // framebuffer pixels per window point
    bool invalid_ = true;      // what the display shows may be stale
    bool warned_ = false;
    std::uint64_t presented_ = 0;
    std::uint64_t unchanged_ = 0;
};

}  // namespace engine
