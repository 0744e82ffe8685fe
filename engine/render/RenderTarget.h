// Where frames are drawn: a window with a hardware renderer for play, or an
// off-screen software surface for headless runs (bit-identical from machine to
// machine, so screenshot checks are stable). One draw path serves both.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

// Corners of a quad in target pixels, clockwise from the top left.
struct Quad {
    SDL_FPoint p[4];
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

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

    void Clear(Color color);
    void Present();

    // A solid quad.
    void FillQuad(const Quad& quad, Color color);
    // The sprite's region stretched over the quad, tinted by colour and alpha.
    // flipX/flipY mirror the region (negative scales).
    void DrawSprite(const Sprite& sprite, const Quad& quad, Color color);
    // Nine-slice: the borders keep their pixel size (scaled by `borderScale`), the centre stretches.
    void DrawSliced(const Sprite& sprite, const Quad& quad, Color color, float borderScale);
    // Only `amount` (0..1) of the sprite, filled from the origin side (left, bottom, or clockwise from the top).
    void DrawFilled(const Sprite& sprite, const Quad& quad, Color color, FillMethod method, float amount,
                    bool clockwise = true);
    // A texture drawn whole (raw images, rendered text).
    void DrawTexture(Texture& texture, const Quad& quad, Color color);

    // Axis-aligned clip rectangles nest: each push intersects with the current one.
    void PushClip(const SDL_Rect& rect);
    void PopClip();

    // The last drawn frame as RGBA pixels; a PNG of it.
    SDL_Surface* ReadPixels() const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    RenderTarget() = default;
    void DrawTriangles(Texture* texture, const std::vector<SDL_Vertex>& vertices);

    unsigned id_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Rect> clips_;
};

}  // namespace engine
