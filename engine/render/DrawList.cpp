// Recorded draw calls: comparing and replaying them.
#include "engine/render/DrawList.h"

namespace engine {
namespace {

bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }
bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
    // Fields are compared one by one as values, so 0.0 and -0.0 are equal here.
    return Same(a.position, b.position) && Same(a.color, b.color) && Same(a.tex_coord, b.tex_coord);
}

}  // namespace

// Only the fields that the kind uses are compared, so leftovers in the others cannot make two
// equal calls differ. Floats must match exactly: a move by a fraction of a pixel makes a different
// call.
bool DrawCall::operator==(const DrawCall& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case Kind::Clear: return Same(color, o.color);
        // Two calls that switch clipping off are equal whatever rectangle they carry.
        case Kind::Clip: return clipped == o.clipped && (!clipped || Same(rect, o.rect));
        case Kind::Copy:
            return texture == o.texture && Same(color, o.color) && Same(rect, o.rect) && Same(dst, o.dst) &&
                   angle == o.angle && Same(centre, o.centre) && flip == o.flip;
        case Kind::Geometry:
            // The sizes must match before the loop, which indexes both lists by the length of the
            // first.
            if (texture != o.texture || vertices.size() != o.vertices.size()) return false;
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                if (!Same(vertices[i], o.vertices[i])) return false;
            }
            return true;
    }
    return false;
}

void RunDrawCall(const DrawCall& call, SDL_Renderer* renderer, unsigned rendererId) {
    switch (call.kind) {
        case DrawCall::Kind::Clear:
            // A clear also ends any clip in force, so the calls after it draw unclipped until the
            // next Clip call.
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_SetRenderDrawColor(renderer, call.color.r, call.color.g, call.color.b, call.color.a);
            SDL_RenderClear(renderer);
            return;
        case DrawCall::Kind::Clip:
            SDL_RenderSetClipRect(renderer, call.clipped ? &call.rect : nullptr);
            return;
        case DrawCall::Kind::Copy: {
            // The texture is looked up for the renderer being drawn to; if there is none, this one
            // call is skipped and the replay goes on.
            SDL_Texture* tex = call.texture ? call.texture->For(renderer, rendererId) : nullptr;
            if (!tex) return;
            // SDL keeps the tint and alpha on the texture, not on the copy, so both are set each
            // time; otherwise the values of an earlier call would still apply.
            SDL_SetTextureColorMod(tex, call.color.r, call.color.g, call.color.b);
            SDL_SetTextureAlphaMod(tex, call.color.a);
            SDL_RenderCopyExF(renderer, tex, &call.rect, &call.dst, call.angle, &call.centre,
                              static_cast<SDL_RendererFlip>(call.flip));
            return;
        }
        case DrawCall::Kind::Geometry: {
            if (call.vertices.empty()) return;
            SDL_Texture* tex = call.texture ? call.texture->For(renderer, rendererId) : nullptr;
            // Triangles that should have a texture are skipped when it is unavailable, as passing
            // null would draw them in plain vertex colours. Only a call recorded without a texture
            // is drawn that way.
            if (call.texture && !tex) return;
            // The vertices carry the tint; a copy's tint left on the texture must not add to it.
            if (tex) {
                SDL_SetTextureColorMod(tex, 255, 255, 255);
                SDL_SetTextureAlphaMod(tex, 255);
            }
            // This mode governs untextured triangles; a textured draw uses the blend mode of its
            // texture.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            // With no index list, every three vertices in a row form one triangle, so six vertices
            // draw two.
            SDL_RenderGeometry(renderer, tex, call.vertices.data(), static_cast<int>(call.vertices.size()), nullptr, 0);
            return;
        }
    }
}

void DrawList::Replay(SDL_Renderer* renderer, unsigned rendererId) const {
    // The order matters beyond what covers what: a Clip call acts on every call after it until the
    // next Clip or Clear. The list itself is not changed, so it can be replayed again or on
    // another renderer.
    for (const DrawCall& call : calls_) RunDrawCall(call, renderer, rendererId);
}

}  // namespace engine
