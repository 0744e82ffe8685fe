// The software target's drawing. Straight copies and fills go through our own
// pixel loops (opaque pictures are copied, not blended; see PixelOps.h);
// turned, mirrored and triangle draws through SDL's software renderer.
//
// A frame is kept as its list of commands and drawn at its end. A frame
// equal to the last draws nothing at all. Otherwise the commands that differ
// from the last frame's (those outside the longest run both lists draw in the
// same order) mark the cells they drew on before and draw on now; only those
// cells are drawn again, every command that touches them clipped to them, in
// order; where several of them meet a turned or mirrored draw, which SDL's
// renderer prepares whole for each, they are drawn as one area around it.
// So a moving tile costs its old and new
// place, a loading panel's dots their own few cells, whatever lies under or
// over them. Every pixel comes out as drawing the whole frame afresh would
// make it.
//
// A large translucent layer whose colour changes from frame to frame (a
// pop-up's shade fading in or out) would have everything under it drawn
// again each frame. While it changes over unchanged commands, the pixels
// those commands make under it are kept (the underlay): a frame puts them
// back, blends the layer and draws what lies above. They go once the layer
// has rested a few frames or what lies under it changes, so a screen's worth
// of pixels is held only during such a fade.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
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
        std::size_t partialRedraws = 0;   // only the cells that changed drawn again
        std::size_t fullRedraws = 0;      // drawn whole
        std::size_t commandsDrawn = 0;    // a command drawn in several pieces counts once per piece
        std::size_t pixelsRedrawn = 0;    // the area of the cells drawn again, summed over the frames
        std::size_t underlaysKept = 0;    // the pixels under a changing layer kept
        std::size_t underlayRestores = 0; // cells that put them back instead of drawing what lies under the layer
        std::size_t underlayPeakBytes = 0;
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

    // The parts of the surface drawn on since the frame began (may overlap); empty for a frame equal to the last.
    const std::vector<SDL_Rect>& DrawnAreas() const { return drawn_; }

    // Off: every frame is drawn whole (tests compare the two ways).
    void SetFrameReuse(bool on);
    const Counters& Stats() const { return counters_; }
    const ScaledCopyCache& ScaledCopies() const { return scaled_; }
    // The bytes of the pixels kept under a changing layer now (0 when none are).
    std::size_t UnderlayBytes() const;

private:
    // Cells of changed pixels, coarse enough to copy in long rows.
    class DirtyCells {
    public:
        static constexpr int kCell = 32;
        void Reset(int w, int h);
        void Mark(const SDL_Rect& r);
        // The marked cells as rectangles: runs along each row, stacked where rows repeat them.
        std::vector<SDL_Rect> Rects() const;

    private:
        int w_ = 0, h_ = 0, cols_ = 0, rows_ = 0;
        std::vector<unsigned char> cells_;
    };

    // Keeps the command; draws it at once unless the frame is compared with the last.
    void Add(DrawCommand command);
    // Draws what differs from the last frame, which the surface shows.
    void DrawChanges();
    // Marks the commands of prev_[oldBegin, oldEnd) and frame_[newBegin, newEnd) that the other does not draw in turn.
    void MarkDifferences(size_t oldBegin, size_t oldEnd, size_t newBegin, size_t newEnd);
    void DrawWhole();
    // Turns the parts of `rects` that a draw through SDL touches into one area, where it is drawn once.
    void GatherAroundSdlDraws(std::vector<SDL_Rect>& rects) const;
    // Every command of the frame that touches `area`, clipped to it (from the underlay where it holds them).
    void DrawWithin(const SDL_Rect& area);
    // The commands of the frame from `first` on that touch `area`, clipped to it.
    void DrawCommandsWithin(const SDL_Rect& area, size_t first);
    // Whether frame_[k] is a layer whose change warrants keeping what lies under it.
    bool ChangingLayer(size_t k) const;
    // Draws the layer frame_[k]'s area whole, keeping the pixels of the commands under it.
    void KeepUnderlay(size_t k);
    // Follows a frame whose first command unlike the last frame's is `same`: drops the underlay when what lies under it changed or its layer rests.
    void AgeUnderlay(size_t same);
    void DropUnderlay();
    void Draw(const DrawCommand& c);
    void DrawFill(const DrawCommand& c);
    void DrawCopy(const DrawCommand& c);
    // SDL's renderer for what our loops do not draw.
    void DrawThroughSdl(const DrawCommand& c);
    void FlushClear();
    // The pixels the command may draw on: its clip within the area drawn now, or none.
    std::optional<SDL_Rect> DrawArea(const DrawCommand& c) const;

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    unsigned targetId_;
    ScaledCopyCache scaled_;
    bool reuse_ = true;

    std::vector<DrawCommand> frame_;
    bool frameOpen_ = false;
    bool deferring_ = false;  // nothing of this frame drawn yet: drawn when it ends, against the last
    bool drewThisFrame_ = false;
    std::vector<DrawCommand> prev_;
    bool surfaceShowsPrev_ = false;
    std::optional<Rgba8> pendingClear_;
    SDL_Rect area_{0, 0, 0, 0};  // where drawing goes now: the whole surface or cells drawn again
    DirtyCells changed_;
    std::vector<SDL_Rect> drawn_;
    // The diff's table and keys, kept from frame to frame; past this many entries every differing command counts.
    static constexpr size_t kMaxDiffTable = size_t{1} << 20;
    std::vector<std::uint16_t> runs_;
    std::vector<std::uint64_t> keysOld_, keysNew_;
    Counters counters_;

    // The pixels the first `below` commands draw within `area`, row after row.
    struct Underlay {
        SDL_Rect area{0, 0, 0, 0};
        size_t below = 0;
        std::unique_ptr<std::uint32_t[]> pixels;
        int restingFrames = 0;  // frames since the layer last changed
        bool used = false;
        bool lastFrame = false;  // its layer is gone: given back once this frame is drawn
    };
    // Frames a layer may rest before its underlay goes.
    static constexpr int kUnderlayRestFrames = 3;
    std::optional<Underlay> underlay_;
    // Frames in a row whose first change was a changing layer over the same commands.
    int layerChanges_ = 0;
    size_t layerBelow_ = 0;
    // The last underlay went before it was ever put back: wait for a longer fade before keeping another.
    bool underlayWasted_ = false;
};

}  // namespace engine
