#include "engine/render/RenderTarget.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::set<unsigned>& LiveTargets() {
    static std::set<unsigned> live;
    return live;
}

unsigned NextId() {
    static unsigned next = 1;
    return next++;
}

SDL_Color ToSdl(Color c) { return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}; }

SDL_FPoint Lerp(SDL_FPoint a, SDL_FPoint b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A point of the quad at (u, v), u left to right, v top to bottom.
SDL_FPoint At(const Quad& q, float u, float v) {
    SDL_FPoint top = Lerp(q.p[0], q.p[1], u);
    SDL_FPoint bottom = Lerp(q.p[3], q.p[2], u);
    return Lerp(top, bottom, v);
}

void EnsureVideo() {
    if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) LogError(std::string("SDL video init failed: ") + SDL_GetError());
    }
    static bool imageReady = false;
    if (!imageReady) {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        imageReady = true;
    }
}

}  // namespace

bool RenderTarget::IsAlive(unsigned id) { return LiveTargets().count(id) > 0; }

std::unique_ptr<RenderTarget> RenderTarget::CreateWindow(const std::string& title, int width, int height) {
    EnsureVideo();
    std::unique_ptr<RenderTarget> target(new RenderTarget());
    target->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!target->window_) {
        LogError(std::string("Cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    target->renderer_ =
        SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!target->renderer_) {
        LogWarning(std::string("No hardware renderer, drawing in software: ") + SDL_GetError());
        target->renderer_ = SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!target->renderer_) {
        LogError(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    target->id_ = NextId();
    LiveTargets().insert(target->id_);
    return target;
}

std::unique_ptr<RenderTarget> RenderTarget::CreateSoftware(int width, int height) {
    EnsureVideo();
    std::unique_ptr<RenderTarget> target(new RenderTarget());
    target->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target->surface_) return nullptr;
    target->renderer_ = SDL_CreateSoftwareRenderer(target->surface_);
    if (!target->renderer_) {
        LogError(std::string("Cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(target->surface_);
        target->surface_ = nullptr;
        return nullptr;
    }
    target->id_ = NextId();
    LiveTargets().insert(target->id_);
    return target;
}

RenderTarget::~RenderTarget() {
    LiveTargets().erase(id_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

int RenderTarget::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderTarget::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void RenderTarget::Clear(Color color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clips_.clear();
    SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), color.A8());
    SDL_RenderClear(renderer_);
}

void RenderTarget::Present() { SDL_RenderPresent(renderer_); }

void RenderTarget::DrawTriangles(Texture* texture, const std::vector<SDL_Vertex>& vertices) {
    if (vertices.empty()) return;
    SDL_Texture* tex = texture ? texture->For(renderer_, id_) : nullptr;
    if (texture && !tex) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void RenderTarget::FillQuad(const Quad& q, Color color) {
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v = {{q.p[0], c, {0, 0}}, {q.p[1], c, {0, 0}}, {q.p[2], c, {0, 0}},
                                 {q.p[0], c, {0, 0}}, {q.p[2], c, {0, 0}}, {q.p[3], c, {0, 0}}};
    DrawTriangles(nullptr, v);
}

namespace {

// Texture coordinates of the sprite's region; the region's y counts from the top of the texture.
struct UvRect {
    float u0, v0, u1, v1;
};

UvRect RegionUv(const Sprite& s) {
    float tw = static_cast<float>(s.texture->Width());
    float th = static_cast<float>(s.texture->Height());
    return {s.x / tw, s.y / th, (s.x + s.w) / tw, (s.y + s.h) / th};
}

void PushQuad(std::vector<SDL_Vertex>& out, SDL_FPoint p0, SDL_FPoint p1, SDL_FPoint p2, SDL_FPoint p3,
              SDL_FPoint t0, SDL_FPoint t1, SDL_FPoint t2, SDL_FPoint t3, SDL_Color c) {
    out.push_back({p0, c, t0});
    out.push_back({p1, c, t1});
    out.push_back({p2, c, t2});
    out.push_back({p0, c, t0});
    out.push_back({p2, c, t2});
    out.push_back({p3, c, t3});
}

}  // namespace

void RenderTarget::DrawSprite(const Sprite& sprite, const Quad& q, Color color) {
    if (!sprite.texture) return;
    UvRect uv = RegionUv(sprite);
    std::vector<SDL_Vertex> v;
    v.reserve(6);
    PushQuad(v, q.p[0], q.p[1], q.p[2], q.p[3], {uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1},
             ToSdl(color));
    DrawTriangles(sprite.texture.get(), v);
}

void RenderTarget::DrawTexture(Texture& texture, const Quad& q, Color color) {
    std::vector<SDL_Vertex> v;
    v.reserve(6);
    PushQuad(v, q.p[0], q.p[1], q.p[2], q.p[3], {0, 0}, {1, 0}, {1, 1}, {0, 1}, ToSdl(color));
    DrawTriangles(&texture, v);
}

void RenderTarget::DrawSliced(const Sprite& sprite, const Quad& q, Color color, float borderScale) {
    if (!sprite.texture) return;
    if (!sprite.HasBorder()) return DrawSprite(sprite, q, color);
    float quadW = std::hypot(q.p[1].x - q.p[0].x, q.p[1].y - q.p[0].y);
    float quadH = std::hypot(q.p[3].x - q.p[0].x, q.p[3].y - q.p[0].y);
    if (quadW <= 0 || quadH <= 0) return;
    // Borders in quad fractions, squeezed when the quad is smaller than both borders.
    float l = sprite.border[0] * borderScale, b = sprite.border[1] * borderScale;
    float r = sprite.border[2] * borderScale, t = sprite.border[3] * borderScale;
    float sx = (l + r > quadW) ? quadW / (l + r) : 1.0f;
    float sy = (t + b > quadH) ? quadH / (t + b) : 1.0f;
    float us[4] = {0, l * sx / quadW, 1 - r * sx / quadW, 1};
    float vs[4] = {0, t * sy / quadH, 1 - b * sy / quadH, 1};
    UvRect uv = RegionUv(sprite);
    float tw = static_cast<float>(sprite.texture->Width()), th = static_cast<float>(sprite.texture->Height());
    float tu[4] = {uv.u0, uv.u0 + sprite.border[0] / tw, uv.u1 - sprite.border[2] / tw, uv.u1};
    float tv[4] = {uv.v0, uv.v0 + sprite.border[3] / th, uv.v1 - sprite.border[1] / th, uv.v1};
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v;
    v.reserve(54);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            PushQuad(v, At(q, us[col], vs[row]), At(q, us[col + 1], vs[row]), At(q, us[col + 1], vs[row + 1]),
                     At(q, us[col], vs[row + 1]), {tu[col], tv[row]}, {tu[col + 1], tv[row]},
                     {tu[col + 1], tv[row + 1]}, {tu[col], tv[row + 1]}, c);
        }
    }
    DrawTriangles(sprite.texture.get(), v);
}

void RenderTarget::DrawFilled(const Sprite& sprite, const Quad& q, Color color, FillMethod method, float amount,
                              bool clockwise) {
    if (!sprite.texture) return;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    UvRect uv = RegionUv(sprite);
    auto texAt = [&](float u, float v) { return SDL_FPoint{uv.u0 + (uv.u1 - uv.u0) * u, uv.v0 + (uv.v1 - uv.v0) * v}; };
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> v;
    if (method == FillMethod::Horizontal) {
        float u1 = amount;
        PushQuad(v, At(q, 0, 0), At(q, u1, 0), At(q, u1, 1), At(q, 0, 1), texAt(0, 0), texAt(u1, 0), texAt(u1, 1),
                 texAt(0, 1), c);
    } else if (method == FillMethod::Vertical) {
        float v0 = 1 - amount;  // fills from the bottom up
        PushQuad(v, At(q, 0, v0), At(q, 1, v0), At(q, 1, 1), At(q, 0, 1), texAt(0, v0), texAt(1, v0), texAt(1, 1),
                 texAt(0, 1), c);
    } else {
        // A fan from the centre, starting at the top, sweeping `amount` of a turn.
        const int steps = 64;
        int count = std::max(1, static_cast<int>(std::ceil(steps * amount)));
        auto edgePoint = [&](float angle) {
            // Point on the unit square's border in the direction of `angle` (0 = up).
            float dx = std::sin(angle), dy = -std::cos(angle);
            float m = std::max(std::fabs(dx), std::fabs(dy));
            return SDL_FPoint{0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
        };
        SDL_FPoint centre{0.5f, 0.5f};
        float total = amount * 2.0f * static_cast<float>(M_PI);
        for (int i = 0; i < count; ++i) {
            float a0 = total * i / count, a1 = total * (i + 1) / count;
            if (!clockwise) {
                a0 = -a0;
                a1 = -a1;
            }
            SDL_FPoint e0 = edgePoint(a0), e1 = edgePoint(a1);
            v.push_back({At(q, centre.x, centre.y), c, texAt(centre.x, centre.y)});
            v.push_back({At(q, e0.x, e0.y), c, texAt(e0.x, e0.y)});
            v.push_back({At(q, e1.x, e1.y), c, texAt(e1.x, e1.y)});
        }
    }
    DrawTriangles(sprite.texture.get(), v);
}

void RenderTarget::PushClip(const SDL_Rect& rect) {
    SDL_Rect clip = rect;
    if (!clips_.empty()) {
        SDL_Rect inter;
        if (!SDL_IntersectRect(&clips_.back(), &rect, &inter)) inter = SDL_Rect{0, 0, 0, 0};
        clip = inter;
    }
    clips_.push_back(clip);
    if (clip.w <= 0 || clip.h <= 0) {
        // SDL treats an empty clip as none; a one-pixel clip off screen hides everything instead.
        SDL_Rect nothing{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &nothing);
    } else {
        SDL_RenderSetClipRect(renderer_, &clip);
    }
}

void RenderTarget::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_Rect clip = clips_.back();
        if (clip.w <= 0 || clip.h <= 0) clip = SDL_Rect{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &clip);
    }
}

SDL_Surface* RenderTarget::ReadPixels() const {
    int w = Width(), h = Height();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        LogWarning(std::string("Cannot read the frame: ") + SDL_GetError());
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

bool RenderTarget::SavePng(const std::filesystem::path& file) const {
    SDL_Surface* pixels = ReadPixels();
    if (!pixels) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    bool ok = IMG_SavePNG(pixels, file.string().c_str()) == 0;
    if (!ok) LogWarning("Cannot write " + file.string() + ": " + IMG_GetError());
    SDL_FreeSurface(pixels);
    return ok;
}

}  // namespace engine

