/*
 * Draws the UI onto a software canvas and, for a window target, carries the canvas to the display.
 * The drawing methods build commands; Submit adds the current clip and passes them to the canvas.
 * Present ends the frame and then copies the drawn areas, or the whole canvas when invalid_ is
 * set. Window events, a hidden window and a changed framebuffer size set that flag, and a
 * completed present clears it. The scaler in fit_ serves both directions: pixels going out to the
 * window and mouse positions coming in.
 */
#include "engine/render/RenderTarget.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/Log.h"

namespace engine {
namespace {

// A function-local static is built on first use, so the set is ready whatever the order of static
// initialisation.
std::set<unsigned>& LiveTargets() {
    static std::set<unsigned> live;
    return live;
}

// Counting starts at 1, which leaves 0 to mean an unregistered target in the destructor.
unsigned NextId() {
    static unsigned next = 1;
    return next++;
}

// Past this many changed pieces a frame goes to the window as their bounding box.
constexpr size_t kMaxUploads = 24;

SDL_Color ToSdl(Color c) { return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}; }

// A failed video init is logged and tried again at the next creation, because SDL_WasInit is asked
// each time. The image library is set up once per process.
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

// A canvas size that is not positive falls back to the window's size. An early return lets the
// unique_ptr destroy the half-built target, so the destructor has to cope with missing parts.
std::unique_ptr<RenderTarget> RenderTarget::CreateWindow(const std::string& title, int width, int height,
                                                        int canvasWidth, int canvasHeight) {
    EnsureVideo();
    if (canvasWidth <= 0 || canvasHeight <= 0) {
        canvasWidth = width;
        canvasHeight = height;
    }
    std::unique_ptr<RenderTarget> target(new RenderTarget());
    target->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_RESIZABLE);
    if (!target->window_) {
        LogError(std::string("Cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    if (!target->MakeCanvas(canvasWidth, canvasHeight)) return nullptr;
    // Copied into the window as it is, not blended over what the window showed.
    SDL_SetSurfaceBlendMode(target->surface_, SDL_BLENDMODE_NONE);
    // The system's own framebuffer takes the changed rectangles alone; SDL's
    // default stands a GL texture in for it, which redraws the whole window
    // for any change (in software, on a desktop without a GPU). A platform
    // without one of its own gets the texture.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // This call creates the framebuffer, so the hint has to be set before it.
    SDL_Surface* screen = SDL_GetWindowSurface(target->window_);
    if (!screen) {
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1", SDL_HINT_DEFAULT);
        screen = SDL_GetWindowSurface(target->window_);
    }
    // Without a framebuffer the target is still returned; ShowInWindow asks for one again at later
    // presents.
    if (screen) target->FitWindow(screen);
    // SDL runs a watch as an event is queued, before the program polls it. The raw pointer
    // registered here is why the destructor removes the watch.
    SDL_AddEventWatch(&RenderTarget::OnWindowEvent, target.get());
    return target;
}

// Mouse positions are rewritten inside the event itself, so whoever polls it later reads canvas
// pixels. Events of other windows pass untouched.
int RenderTarget::OnWindowEvent(void* self, SDL_Event* event) {
    auto* target = static_cast<RenderTarget*>(self);
    const Uint32 id = SDL_GetWindowID(target->window_);
    // The pointer in canvas pixels, wherever the canvas lies in the window.
    const auto toCanvas = [target](Sint32& x, Sint32& y) {
        // Mouse events come in window points, so they are scaled to pixels first. With 2 pixels a
        // point and a 1280x720 canvas shown at 1920x1080 from (0, 60), point (480, 300) is pixel
        // (960, 600) and canvas (640, 360).
        const SDL_FPoint p = target->fit_.CanvasPointOf(x * target->pointScale_, y * target->pointScale_);
        // Floor rather than a plain cast: -0.5 becomes -1 and stays outside the canvas, where
        // truncation would give pixel 0.
        x = static_cast<Sint32>(std::floor(p.x));
        y = static_cast<Sint32>(std::floor(p.y));
    };
    switch (event->type) {
        case SDL_MOUSEMOTION:
            if (event->motion.windowID == id) toCanvas(event->motion.x, event->motion.y);
            return 0;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event->button.windowID == id) toCanvas(event->button.x, event->button.y);
            return 0;
        case SDL_WINDOWEVENT: break;
        default: return 0;
    }
    if (event->window.windowID != id) return 0;
    switch (event->window.event) {
        // What the display showed of the window may be lost: show it again.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            // Only marks the window; the repaint happens in the next Present.
            target->invalid_ = true;
            break;
        default:
            break;
    }
    return 0;
}

// The renderer draws into the surface, and the canvas uses both, which fixes the order. The id is
// registered last, so a target that failed halfway is not counted as alive; its parts are left to
// the destructor.
bool RenderTarget::MakeCanvas(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) return false;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        LogError(std::string("Cannot create the software renderer: ") + SDL_GetError());
        return false;
    }
    id_ = NextId();
    canvas_ = std::make_unique<SoftwareCanvas>(surface_, renderer_, id_);
    LiveTargets().insert(id_);
    return true;
}

// No window is made, so Present merely ends the frame and Showing answers true.
std::unique_ptr<RenderTarget> RenderTarget::CreateSoftware(int width, int height) {
    EnsureVideo();
    std::unique_ptr<RenderTarget> target(new RenderTarget());
    if (!target->MakeCanvas(width, height)) return nullptr;
    return target;
}

// The order matters. The event watch goes first so that no event reaches a dying target, and the
// id leaves the live set before the renderer is destroyed. The canvas goes before the renderer and
// surface it was given, and the renderer before the surface it draws into.
RenderTarget::~RenderTarget() {
    if (window_) SDL_DelEventWatch(&RenderTarget::OnWindowEvent, this);
    if (id_) LiveTargets().erase(id_);
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

// The canvas's size, which stays the same when the user resizes the window.
int RenderTarget::Width() const { return surface_->w; }

int RenderTarget::Height() const { return surface_->h; }

bool RenderTarget::Showing() const {
    return !window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void RenderTarget::Clear(Color color) {
    // Drops clips left over from an earlier frame, so a push without its pop does not carry on
    // into this one.
    clips_.clear();
    canvas_->Clear(color);
}

void RenderTarget::Present() {
    canvas_->EndFrame();
    if (window_) ShowInWindow();
}

void RenderTarget::ShowInWindow() {
    if (!Showing()) {
        // Nothing reaches the display; what was drawn meanwhile goes with the next frame shown.
        invalid_ = true;
        return;
    }
    // Fetched for each present, because SDL invalidates the old surface when the window is
    // resized.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) {
        if (!warned_) LogError(std::string("Cannot draw in the window: ") + SDL_GetError());
        warned_ = true;
        return;
    }
    // Compares the real framebuffer size with the fitted one, so a resize is noticed even if its
    // event has not been seen.
    if (screen->w != fitW_ || screen->h != fitH_) {
        FitWindow(screen);
        invalid_ = true;
    }
    std::vector<SDL_Rect> rects;
    if (invalid_) {
        // Blackens the bars beside the canvas as well; the partial route below leaves them alone.
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
        PutInWindow(screen, fit_.Viewport());
        SDL_UpdateWindowSurface(window_);
    } else {
        std::vector<SDL_Rect> drawn = canvas_->DrawnAreas();
        if (drawn.empty()) {
            ++unchanged_;
            return;
        }
        // Up to 24 areas are sent separately; with 25 the box around them is sent, including
        // unchanged pixels between them.
        if (drawn.size() > kMaxUploads) {
            // Many small pieces cost more calls than pixels: their bounding box in one.
            SDL_Rect box = drawn.front();
            for (const SDL_Rect& r : drawn) SDL_UnionRect(&box, &r, &box);
            drawn.assign(1, box);
        }
        for (const SDL_Rect& r : drawn) {
            // Areas are in canvas pixels and the update wants window pixels. One that maps to
            // nothing is skipped.
            const SDL_Rect to = fit_.WindowRectOf(r);
            if (to.w <= 0 || to.h <= 0) continue;
            PutInWindow(screen, to);
            rects.push_back(to);
        }
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    }
    // The early returns above bypass this line, so a full repaint that could not be done stays
    // pending.
    invalid_ = false;
    ++presented_;
}

void RenderTarget::FitWindow(const SDL_Surface* screen) {
    fit_.Fit(surface_->w, surface_->h, screen->w, screen->h);
    fitW_ = screen->w;
    fitH_ = screen->h;
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    // A framebuffer 2880 pixels wide for a window of 1440 points gives 2. The horizontal ratio
    // serves both axes.
    pointScale_ = pointsW > 0 ? static_cast<float>(screen->w) / pointsW : 1.0f;
}

// Takes one of three routes: a plain blit at equal size, resampling straight into the framebuffer
// when its channels are whole bytes, or resampling into a temporary surface that SDL then
// converts.
void RenderTarget::PutInWindow(SDL_Surface* screen, const SDL_Rect& windowRect) {
    const SDL_Rect& view = fit_.Viewport();
    if (fit_.Exact()) {
        SDL_Rect from{windowRect.x - view.x, windowRect.y - view.y, windowRect.w, windowRect.h};
        SDL_Rect to = windowRect;
        SDL_BlitSurface(surface_, &from, screen, &to);
        return;
    }
    const SDL_PixelFormat* f = screen->format;
    // A 16-bit framebuffer, for instance, fails this test: its channels are narrower than 8 bits,
    // and Scale writes whole bytes.
    const bool byteChannels = f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 &&
                              f->Rshift % 8 == 0 && f->Gshift % 8 == 0 && f->Bshift % 8 == 0;
    if (!byteChannels) {
        // A rare framebuffer: the rectangle resampled as for any other, then converted by SDL.
        SDL_Rect to;
        if (!SDL_IntersectRect(&windowRect, &view, &to)) return;
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, to.w, to.h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!part) return;
        // With the rectangle's corner as origin, window pixel (to.x, to.y) lands on the temporary
        // surface's first pixel.
        fit_.Scale(surface_, part, to, 0, 1, 2, SDL_Point{to.x, to.y});
        SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(part, nullptr, screen, &to);
        SDL_FreeSurface(part);
        return;
    }
    // Turns a channel's shift into its byte offset in memory: shift 16 is byte 2 on a
    // little-endian machine and byte 1 on a big-endian one.
    const auto byteOf = [](Uint32 shift) {
        return static_cast<int>(SDL_BYTEORDER == SDL_LIL_ENDIAN ? shift / 8 : 3 - shift / 8);
    };
    SDL_LockSurface(screen);
    fit_.Scale(surface_, screen, windowRect, byteOf(f->Rshift), byteOf(f->Gshift), byteOf(f->Bshift));
    SDL_UnlockSurface(screen);
}

// The drawing methods all end here. The top of the clip stack already includes the clips beneath
// it, so one rectangle is enough, and a command under an empty clip is dropped.
void RenderTarget::Submit(DrawCommand command) {
    if (!clips_.empty()) {
        command.clipped = true;
        command.clip = clips_.back();
        if (command.clip.w <= 0 || command.clip.h <= 0) return;
    }
    canvas_->Submit(std::move(command));
}

// 0 stands for no window or a failed query, so a caller must not divide by the result unchecked.
int RenderTarget::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (window_ == nullptr || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void RenderTarget::DrawTriangles(Texture* texture, std::vector<SDL_Vertex> vertices) {
    if (vertices.empty()) return;
    Submit(DrawCommand::Triangles(texture, std::move(vertices)));
}

void RenderTarget::FillRect(const Placement& at, Color color) { Submit(DrawCommand::Fill(at, color)); }

// `piece` is the unrotated destination, while `at` supplies the turn, pivot and mirroring. Empty
// pieces are dropped here, so callers such as DrawSliced need not test for them.
void RenderTarget::CopyPiece(Texture& texture, const SDL_Rect& src, const SDL_FRect& piece, const Placement& at,
                             Color color) {
    if (piece.w <= 0 || piece.h <= 0 || src.w <= 0 || src.h <= 0) return;
    Submit(DrawCommand::Copy(texture, src, piece, at, color));
}

void RenderTarget::DrawSprite(const Sprite& sprite, const Placement& at, Color color) {
    if (!sprite.texture) return;
    CopyPiece(*sprite.texture, SDL_Rect{sprite.x, sprite.y, sprite.w, sprite.h}, at.rect, at, color);
}

void RenderTarget::DrawTexture(Texture& texture, const Placement& at, Color color) {
    CopyPiece(texture, SDL_Rect{0, 0, texture.Width(), texture.Height()}, at.rect, at, color);
}

// Cuts the sprite into nine pieces: corners keep their size times borderScale, edges stretch along
// one axis and the middle along both. The border array runs left, bottom, right, top.
void RenderTarget::DrawSliced(const Sprite& sprite, const Placement& at, Color color, float borderScale) {
    if (!sprite.texture) return;
    if (!sprite.HasBorder()) return DrawSprite(sprite, at, color);
    const SDL_FRect& r = at.rect;
    if (r.w <= 0 || r.h <= 0) return;
    // Borders in pixels, squeezed when the rectangle is smaller than both borders.
    float l = sprite.border[0] * borderScale, b = sprite.border[1] * borderScale;
    float rt = sprite.border[2] * borderScale, t = sprite.border[3] * borderScale;
    // Borders of 20 and 20 in a width of 30 give 30 / 40 = 0.75, so each takes 15 and the middle
    // column has no width left.
    float sx = (l + rt > r.w) ? r.w / (l + rt) : 1.0f;
    float sy = (t + b > r.h) ? r.h / (t + b) : 1.0f;
    float xs[4] = {r.x, r.x + l * sx, r.x + r.w - rt * sx, r.x + r.w};
    float ys[4] = {r.y, r.y + t * sy, r.y + r.h - b * sy, r.y + r.h};
    // Source cuts use the unscaled borders; borderScale changes just the size on the target.
    int sxs[4] = {sprite.x, sprite.x + sprite.border[0], sprite.x + sprite.w - sprite.border[2], sprite.x + sprite.w};
    int sys[4] = {sprite.y, sprite.y + sprite.border[3], sprite.y + sprite.h - sprite.border[1], sprite.y + sprite.h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]};
            SDL_FRect piece{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // `at` is passed unchanged, so the nine pieces share one pivot, angle and mirroring.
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
        // The source is cut at a whole pixel while the destination keeps its fraction. A sprite 10
        // wide at 0.33 shows 3 source pixels over 33% of the rectangle; at 0.04 the source rounds
        // to 0 and nothing is drawn.
        int w = static_cast<int>(std::lround(sprite.w * amount));
        CopyPiece(*sprite.texture, SDL_Rect{sprite.x, sprite.y, w, sprite.h}, SDL_FRect{r.x, r.y, r.w * amount, r.h},
                  at, color);
        return;
    }
    if (method == FillMethod::Vertical) {
        // Fills from the bottom up.
        int h = static_cast<int>(std::lround(sprite.h * amount));
        // For a sprite 100 high at 0.25, the source is its lowest 25 rows, placed from 75% of the
        // rectangle's height down.
        CopyPiece(*sprite.texture, SDL_Rect{sprite.x, sprite.y + sprite.h - h, sprite.w, h},
                  SDL_FRect{r.x, r.y + r.h * (1 - amount), r.w, r.h * amount}, at, color);
        return;
    }
    // Radial: a fan from the centre, starting at the top, sweeping `amount` of a turn.
    float tw = static_cast<float>(sprite.texture->Width()), th = static_cast<float>(sprite.texture->Height());
    auto texAt = [&](float u, float v) {
        return SDL_FPoint{(sprite.x + sprite.w * u) / tw, (sprite.y + sprite.h * v) / th};
    };
    // Follows a ray from the centre to the edge of the unit square, with angle 0 at the top and
    // growing clockwise. Dividing by the larger component puts the point on the edge: 0 gives
    // (0.5, 0) and 45 degrees gives (1, 0), the top right corner.
    auto edgePoint = [](float angle) {
        float dx = std::sin(angle), dy = -std::cos(angle);
        float m = std::max(std::fabs(dx), std::fabs(dy));
        return SDL_FPoint{0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
    };
    SDL_Color c = ToSdl(color);
    const int steps = 64;
    // A full turn takes 64 triangles. An amount of 0.3 needs 19.2, rounded up to 20, which share
    // the 108 degrees evenly, so the last one ends exactly at the amount.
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
        // Position and texture point come from the same unit coordinates, so the picture stays in
        // place while the fan uncovers it; Corner applies the mirroring and the turn.
        v.push_back({Corner(at, 0.5f, 0.5f), c, texAt(0.5f, 0.5f)});
        v.push_back({Corner(at, e0.x, e0.y), c, texAt(e0.x, e0.y)});
        v.push_back({Corner(at, e1.x, e1.y), c, texAt(e1.x, e1.y)});
    }
    DrawTriangles(sprite.texture.get(), std::move(v));
}

// Nested clips narrow: {80, 0, 50, 50} inside {0, 0, 100, 100} becomes {80, 0, 20, 50}. A clip
// that misses its parent is pushed as an empty one, which keeps pushes and pops paired.
void RenderTarget::PushClip(const SDL_Rect& rect) {
    SDL_Rect clip = rect;
    if (!clips_.empty()) {
        SDL_Rect inter;
        if (!SDL_IntersectRect(&clips_.back(), &rect, &inter)) inter = SDL_Rect{0, 0, 0, 0};
        clip = inter;
    }
    clips_.push_back(clip);
}

void RenderTarget::PopClip() {
    // An extra pop on an empty stack does nothing.
    if (!clips_.empty()) clips_.pop_back();
}

// Reads the canvas, not the window, so the picture has the canvas's size and no black bars. The
// caller frees the surface; null means it could not be created or read.
SDL_Surface* RenderTarget::ReadPixels() const {
    canvas_->Settle();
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
    // A directory error is not reported by itself; it shows up as the failed write below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    bool ok = IMG_SavePNG(pixels, file.string().c_str()) == 0;
    if (!ok) LogWarning("Cannot write " + file.string() + ": " + IMG_GetError());
    SDL_FreeSurface(pixels);
    return ok;
}

}  // namespace engine

