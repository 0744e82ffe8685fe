// One drawing operation of a software frame, kept so the next frame can be
// compared with it: two equal commands on equal pixels draw equal pixels.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Placement.h"
#include "engine/render/Texture.h"

namespace engine {

struct DrawCommand {
    enum class Kind : std::uint8_t { Clear, Fill, Copy, Triangles };

    Kind kind = Kind::Fill;
    // What a copy or textured triangles read; held until drawn, dropped once the frame is over.
    std::shared_ptr<Texture> texture;
    std::uint64_t textureSerial = 0;
    SDL_Rect src{0, 0, 0, 0};      // copy: texture pixels
    SDL_FRect piece{0, 0, 0, 0};   // copy: the part of at.rect they cover (unrotated)
    Placement at;                  // fill, copy
    Color color;                   // clear colour, fill colour, tint
    std::vector<SDL_Vertex> vertices;
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
    // A straight copy at another size: whether the resized copy it draws from
    // is the finer one (a first use draws the quick copy).
    bool resizedFine = false;
    // The target pixels it may change.
    SDL_Rect bounds{0, 0, 0, 0};

    static DrawCommand Clear(Color color);
    static DrawCommand Fill(const Placement& at, Color color);
    static DrawCommand Copy(Texture& texture, const SDL_Rect& src, const SDL_FRect& piece, const Placement& at,
                            Color color);
    static DrawCommand Triangles(Texture* texture, std::vector<SDL_Vertex> vertices);

    // The whole-pixel rectangle a straight copy lands on: each field truncated, as SDL's renderer cuts it.
    SDL_Rect StraightDestination() const;
    // Sets `bounds` on a target of w x h.
    void ComputeBounds(int w, int h);
    // Same drawing, whatever texture object it holds.
    bool SameDrawing(const DrawCommand& other) const { return color == other.color && SameBesidesColor(other); }
    // The same drawing but perhaps for its colour.
    bool SameBesidesColor(const DrawCommand& other) const;
};

}  // namespace engine
