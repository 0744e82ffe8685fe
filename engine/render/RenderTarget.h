// Where frames are drawn: a window with a hardware renderer for play, or an
// off-screen software surface for headless runs (bit-identical from machine to
// machine, so screenshot checks are stable). One draw API serves both; the
// software target draws through its SoftwareCanvas, which redraws only what
// changed since the last frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Placement.h"
#include "engine/render/ScaledCopyCache.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/Sprite.h"

namespace engine {

class RenderTarget {
public:
    static std::unique_ptr<RenderTarget> CreateWindow(const std::string& title, int width, int height);
    static std::unique_ptr<RenderTarget> CreateSoftware(int width, int height);
    static bool IsAlive(unsigned id);

    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const;
    int Height() const;
    bool IsWindow() const { return window_ != nullptr; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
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

    // The software target's resized copies of drawn regions (null for a window).
    const ScaledCopyCache* ScaledCopies() const { return canvas_ ? &canvas_->ScaledCopies() : nullptr; }
    // The software target's drawing (null for a window).
    SoftwareCanvas* Canvas() const { return canvas_.get(); }

    // The last drawn frame as RGBA pixels (a window's last presented frame when
    // nothing was drawn since); a PNG of it.
    SDL_Surface* ReadPixels() const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    RenderTarget() = default;
    static int OnWindowEvent(void* self, SDL_Event* event);
    // A window records the call for its Present; a software target draws it at once.
    void Submit(DrawCall call);
    void DrawTriangles(Texture* texture, std::vector<SDL_Vertex> vertices);
    void ApplyClip();
    // One piece of a placement: `piece` is a sub-rectangle of at.rect (unrotated),
    // `src` the texture pixels it shows.
    void CopyPiece(Texture& texture, const SDL_Rect& src, const SDL_FRect& piece, const Placement& at, Color color);
    // Hands a command to the software canvas with the current clip, unless the clip hides everything.
    void Submit(DrawCommand command);

    unsigned id_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Rect> clips_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    DrawList frame_;  // a window's frame being drawn
    DrawList shown_;  // and the one on its display
    bool invalid_ = true;
    std::uint64_t presented_ = 0;
    std::uint64_t unchanged_ = 0;
};

}  // namespace engine
