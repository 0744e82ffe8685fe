// A window frame's draw calls kept as values. The window target records a
// frame while the UI draws it and sends it to the renderer only when it
// differs from the frame on the display: an unchanged screen (an idle lobby)
// then costs no drawing and no present. Each call holds its texture, so a
// kept frame can be drawn again later (a screenshot of the window).
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct DrawCall {
    enum class Kind { Clear, Clip, Copy, Geometry };
    Kind kind = Kind::Clear;
    std::shared_ptr<Texture> texture;  // Copy; Geometry when textured
    SDL_Color color{0, 0, 0, 0};       // Clear's colour, or Copy's colour and alpha mod
    bool clipped = false;              // Clip: false lifts the clip
    SDL_Rect rect{0, 0, 0, 0};         // Clip's rectangle, or Copy's source pixels
    SDL_FRect dst{0, 0, 0, 0};         // Copy
    double angle = 0;                  // Copy: degrees clockwise about `centre`
    SDL_FPoint centre{0, 0};
    int flip = SDL_FLIP_NONE;
    std::vector<SDL_Vertex> vertices;  // Geometry

    bool operator==(const DrawCall& other) const;
};

// Sends one call to the renderer.
void RunDrawCall(const DrawCall& call, SDL_Renderer* renderer, unsigned rendererId);

class DrawList {
public:
    void Add(DrawCall call) { calls_.push_back(std::move(call)); }
    void Clear() { calls_.clear(); }
    bool Empty() const { return calls_.empty(); }
    std::size_t Size() const { return calls_.size(); }
    void Replay(SDL_Renderer* renderer, unsigned rendererId) const;
    void Swap(DrawList& other) noexcept { calls_.swap(other.calls_); }

    bool operator==(const DrawList& other) const { return calls_ == other.calls_; }

private:
    std::vector<DrawCall> calls_;
};

}  // namespace engine
