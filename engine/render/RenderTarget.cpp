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
    SDL_AddEventWatch(&RenderTarget::OnWindowEvent, target.get());
    return target;
}

int RenderTarget::OnWindowEvent(void* self, SDL_Event* event) {
    auto* target = static_cast<RenderTarget*>(self);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(target->window_)) return 0;
    switch (event->window.event) {
        // What the display showed of the window may be lost: draw it again.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            target->invalid_ = true;
            break;
        default:
            break;
    }
    return 0;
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
    target->canvas_ = std::make_unique<SoftwareCanvas>(target->surface_, target->renderer_, target->id_);
    LiveTargets().insert(target->id_);
    return target;
}

RenderTarget::~RenderTarget() {
    if (window_) SDL_DelEventWatch(&RenderTarget::OnWindowEvent, this);
    LiveTargets().erase(id_);
    frame_.Clear();
    shown_.Clear();
    canvas_.reset();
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

void RenderTarget::Submit(DrawCall call) {
    if (window_) {
        frame_.Add(std::move(call));
    } else {
        RunDrawCall(call, renderer_, id_);
    }
}

void RenderTarget::Clear(Color color) {
    clips_.clear();
    if (canvas_) return canvas_->Clear(color);
    frame_.Clear();
    DrawCall call;
    call.kind = DrawCall::Kind::Clear;
    call.color = ToSdl(color);
    Submit(std::move(call));
}

void RenderTarget::Present() {
    if (canvas_) return canvas_->EndFrame();
    if (!window_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    if (!invalid_ && frame_ == shown_) {
        ++unchanged_;
    } else {
        frame_.Replay(renderer_, id_);
        SDL_RenderPresent(renderer_);
        shown_.Swap(frame_);
        invalid_ = false;
        ++presented_;
    }
    frame_.Clear();
}

void RenderTarget::Submit(DrawCommand command) {
    if (!clips_.empty()) {
        command.clipped = true;
        command.clip = clips_.back();
        if (command.clip.w <= 0 || command.clip.h <= 0) return;
    }
    canvas_->Submit(std::move(command));
}

int RenderTarget::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (window_ == nullptr || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void RenderTarget::DrawTriangles(Texture* texture, std::vector<SDL_Vertex> vertices) {
    if (vertices.empty()) return;
    if (canvas_) return Submit(DrawCommand::Triangles(texture, vertices));
    DrawCall call;
    call.kind = DrawCall::Kind::Geometry;
    if (texture) call.texture = texture->shared_from_this();
    call.vertices = std::move(vertices);
    Submit(std::move(call));
}

void RenderTarget::FillRect(const Placement& at, Color color) {
    if (canvas_) return Submit(DrawCommand::Fill(at, color));
    SDL_Color c = ToSdl(color);
    SDL_FPoint p0 = Corner(at, 0, 0), p1 = Corner(at, 1, 0), p2 = Corner(at, 1, 1), p3 = Corner(at, 0, 1);
    std::vector<SDL_Vertex> v = {{p0, c, {0, 0}}, {p1, c, {0, 0}}, {p2, c, {0, 0}},
                                 {p0, c, {0, 0}}, {p2, c, {0, 0}}, {p3, c, {0, 0}}};
    DrawTriangles(nullptr, std::move(v));
}

void RenderTarget::CopyPiece(Texture& texture, const SDL_Rect& src, const SDL_FRect& piece, const Placement& at,
                             Color color) {
    if (piece.w <= 0 || piece.h <= 0 || src.w <= 0 || src.h <= 0) return;
    if (canvas_) return Submit(DrawCommand::Copy(texture, src, piece, at, color));
    DrawCall call;
    call.kind = DrawCall::Kind::Copy;
    call.texture = texture.shared_from_this();
    call.color = ToSdl(color);
    call.rect = src;
    // Mirroring flips the piece inside the whole rectangle, then each piece on its own.
    call.dst = piece;
    if (at.flipX) call.dst.x = at.rect.x + (at.rect.x + at.rect.w - (piece.x + piece.w));
    if (at.flipY) call.dst.y = at.rect.y + (at.rect.y + at.rect.h - (piece.y + piece.h));
    call.angle = at.angle;
    call.centre = SDL_FPoint{at.pivot.x - call.dst.x, at.pivot.y - call.dst.y};
    call.flip = (at.flipX ? SDL_FLIP_HORIZONTAL : 0) | (at.flipY ? SDL_FLIP_VERTICAL : 0);
    Submit(std::move(call));
}

void RenderTarget::DrawSprite(const Sprite& sprite, const Placement& at, Color color) {
    if (!sprite.texture) return;
    CopyPiece(*sprite.texture, SDL_Rect{sprite.x, sprite.y, sprite.w, sprite.h}, at.rect, at, color);
}

void RenderTarget::DrawTexture(Texture& texture, const Placement& at, Color color) {
    CopyPiece(texture, SDL_Rect{0, 0, texture.Width(), texture.Height()}, at.rect, at, color);
}

void RenderTarget::DrawSliced(const Sprite& sprite, const Placement& at, Color color, float borderScale) {
    if (!sprite.texture) return;
    if (!sprite.HasBorder()) return DrawSprite(sprite, at, color);
    const SDL_FRect& r = at.rect;
    if (r.w <= 0 || r.h <= 0) return;
    // Borders in pixels, squeezed when the rectangle is smaller than both borders.
    float l = sprite.border[0] * borderScale, b = sprite.border[1] * borderScale;
    float rt = sprite.border[2] * borderScale, t = sprite.border[3] * borderScale;
    float sx = (l + rt > r.w) ? r.w / (l + rt) : 1.0f;
    float sy = (t + b > r.h) ? r.h / (t + b) : 1.0f;
    float xs[4] = {r.x, r.x + l * sx, r.x + r.w - rt * sx, r.x + r.w};
    float ys[4] = {r.y, r.y + t * sy, r.y + r.h - b * sy, r.y + r.h};
    int sxs[4] = {sprite.x, sprite.x + sprite.border[0], sprite.x + sprite.w - sprite.border[2], sprite.x + sprite.w};
    int sys[4] = {sprite.y, sprite.y + sprite.border[3], sprite.y + sprite.h - sprite.border[1], sprite.y + sprite.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]};
            SDL_FRect piece{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            CopyPiece(*sprite.texture, src, piece, at, color);
        }
    }
}

void RenderTarget::DrawFilled(const Sprite& sprite, const Placement& at, Color color, FillMethod method, float amount,
                              bool clockwise) {
    if (!sprite.texture) return;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const SDL_FRect& r = at.rect;
    if (method == FillMethod::Horizontal) {
        int w = static_cast<int>(std::lround(sprite.w * amount));
        CopyPiece(*sprite.texture, SDL_Rect{sprite.x, sprite.y, w, sprite.h}, SDL_FRect{r.x, r.y, r.w * amount, r.h},
                  at, color);
        return;
    }
    if (method == FillMethod::Vertical) {
        // Fills from the bottom up.
        int h = static_cast<int>(std::lround(sprite.h * amount));
        CopyPiece(*sprite.texture, SDL_Rect{sprite.x, sprite.y + sprite.h - h, sprite.w, h},
                  SDL_FRect{r.x, r.y + r.h * (1 - amount), r.w, r.h * amount}, at, color);
        return;
    }
    // Radial: a fan from the centre, starting at the top, sweeping `amount` of a turn.
    float tw = static_cast<float>(sprite.texture->Width()), th = static_cast<float>(sprite.texture->Height());
    auto texAt = [&](float u, float v) {
        return SDL_FPoint{(sprite.x + sprite.w * u) / tw, (sprite.y + sprite.h * v) / th};
    };
    auto edgePoint = [](float angle) {
        float dx = std::sin(angle), dy = -std::cos(angle);
        float m = std::max(std::fabs(dx), std::fabs(dy));
        return SDL_FPoint{0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
    };
    SDL_Color c = ToSdl(color);
    const int steps = 64;
    int count = std::max(1, static_cast<int>(std::ceil(steps * amount)));
    float total = amount * 2.0f * static_cast<float>(M_PI);
    std::vector<SDL_Vertex> v;
    v.reserve(count * 3);
    for (int i = 0; i < count; ++i) {
        float a0 = total * i / count, a1 = total * (i + 1) / count;
        if (!clockwise) {
            a0 = -a0;
            a1 = -a1;
        }
        SDL_FPoint e0 = edgePoint(a0), e1 = edgePoint(a1);
        v.push_back({Corner(at, 0.5f, 0.5f), c, texAt(0.5f, 0.5f)});
        v.push_back({Corner(at, e0.x, e0.y), c, texAt(e0.x, e0.y)});
        v.push_back({Corner(at, e1.x, e1.y), c, texAt(e1.x, e1.y)});
    }
    DrawTriangles(sprite.texture.get(), std::move(v));
}

void RenderTarget::PushClip(const SDL_Rect& rect) {
    SDL_Rect clip = rect;
    if (!clips_.empty()) {
        SDL_Rect inter;
        if (!SDL_IntersectRect(&clips_.back(), &rect, &inter)) inter = SDL_Rect{0, 0, 0, 0};
        clip = inter;
    }
    clips_.push_back(clip);
    // The software canvas takes each draw's clip with the draw.
    if (canvas_) return;
    ApplyClip();
}

void RenderTarget::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    if (canvas_) return;
    ApplyClip();
}

void RenderTarget::ApplyClip() {
    DrawCall call;
    call.kind = DrawCall::Kind::Clip;
    call.clipped = !clips_.empty();
    if (call.clipped) {
        call.rect = clips_.back();
        // SDL treats an empty clip as none; a one-pixel clip off screen hides everything instead.
        if (call.rect.w <= 0 || call.rect.h <= 0) call.rect = SDL_Rect{-2, -2, 1, 1};
    }
    Submit(std::move(call));
}

SDL_Surface* RenderTarget::ReadPixels() const {
    if (canvas_) {
        canvas_->Settle();
    } else if (window_) {
        // What a window presented may be gone from its buffer: draw it again first.
        (frame_.Empty() ? shown_ : frame_).Replay(renderer_, id_);
    }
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

