// The software target's drawing. Straight copies and fills go through our own
// pixel loops (opaque pictures are copied, not blended; see PixelOps.h);
// turned, mirrored and triangle draws through SDL's software renderer.
//
// A frame is kept as its list of commands. While a new frame's commands
// equal the last frame's, nothing is drawn: at the first that differs, the
// surface is brought to the state after the equal ones, from the cached
// layer of what did not change, and drawing goes on from there. A frame equal
// to the last draws nothing at all. The layer holds the surface after the
// longest run of commands seen unchanged from one frame to the next, say
// the photo and the bars under moving tiles; bringing it back copies only
// the pixels the last frame drew over it. Every pixel comes out as drawing
// the whole frame afresh would make it.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/PixelOps.h"
#include "engine/render/ScaledCopyCache.h"

namespace engine {

class SoftwareCanvas {
public:
    // What the frames did, for tests and benchmarks.
    struct Counters {
        std::size_t frames = 0;
        std::size_t framesUnchanged = 0;  // equal to the frame before: nothing drawn
        std::size_t layerRestores = 0;    // started from the cached layer
        std::size_t fullRedraws = 0;      // started from nothing
        std::size_t commandsDrawn = 0;
    };

    // Draws on `surface` (RGBA32), through `renderer` (a software renderer on
    // it) where SDL draws; `targetId` tells the textures which target uploads.
    SoftwareCanvas(SDL_Surface* surface, SDL_Renderer* renderer, unsigned targetId);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // Begins a frame (ending one still open).
    void Clear(Color color);
    // A fill, copy or triangles command, its clip set.
    void Submit(DrawCommand command);
    // The surface shows every command so far.
    void Settle();
    // Settles and keeps the frame for the next to be compared with.
    void EndFrame();

    // Off: every frame is drawn whole (tests compare the two ways).
    void SetFrameReuse(bool on);
    const Counters& Stats() const { return counters_; }
    const ScaledCopyCache& ScaledCopies() const { return scaled_; }

private:
    // Cells of changed pixels, coarse enough to copy in long rows.
    class DirtyCells {
    public:
        static constexpr int kCell = 64;
        void Reset(int w, int h);
        void Mark(const SDL_Rect& r);
        template <typename F>
        void ForEachRun(F f) const;

    private:
        int w_ = 0, h_ = 0, cols_ = 0, rows_ = 0;
        std::vector<unsigned char> cells_;
    };

    // Keeps the command; draws it unless the frame still equals the last.
    void Add(DrawCommand command);
    // Makes the surface show frame_[0, count), which equals prev_[0, count).
    void Diverge(std::size_t count);
    void RestoreLayer();
    void SaveLayer(std::size_t count);
    void ExtendLayer(std::size_t from, std::size_t to);
    bool LayerFits(std::size_t count) const;
    void Draw(const DrawCommand& c);
    void DrawFill(const DrawCommand& c);
    void DrawCopy(const DrawCommand& c);
    // SDL's renderer for what our loops do not draw.
    void DrawThroughSdl(const DrawCommand& c);
    void FlushClear();
    // The pixels the command may draw on: its clip within the target, or none.
    std::optional<SDL_Rect> DrawArea(const DrawCommand& c) const;
    static DrawCommand Kept(const DrawCommand& c);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    unsigned targetId_;
    ScaledCopyCache scaled_;
    bool reuse_ = true;

    std::vector<DrawCommand> frame_;
    bool frameOpen_ = false;
    bool deferring_ = false;  // nothing of this frame drawn yet: it equals the last so far
    bool drewThisFrame_ = false;
    std::vector<DrawCommand> prev_;
    bool surfaceShowsPrev_ = false;
    std::optional<Rgba8> pendingClear_;

    SDL_Surface* layer_ = nullptr;
    std::vector<DrawCommand> layerCommands_;
    bool layerValid_ = false;
    DirtyCells dirty_;
    Counters counters_;
};

}  // namespace engine
