#include "engine/render/SoftwareCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/FreedMemory.h"

namespace engine {
namespace {

Rgba8 ToRgba8(Color c) { return Rgba8{c.R8(), c.G8(), c.B8(), c.A8()}; }

SDL_Color ToSdl(Color c) { return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The parts of `a` outside `r` (which it meets): the bands above and below, then the sides between them.
int Outside(const SDL_Rect& a, const SDL_Rect& r, SDL_Rect out[4]) {
    const int top = std::max(a.y, r.y), bottom = std::min(a.y + a.h, r.y + r.h);
    const int left = std::max(a.x, r.x), right = std::min(a.x + a.w, r.x + r.w);
    int n = 0;
    if (top > a.y) out[n++] = SDL_Rect{a.x, a.y, a.w, top - a.y};
    if (bottom < a.y + a.h) out[n++] = SDL_Rect{a.x, bottom, a.w, a.y + a.h - bottom};
    if (left > a.x) out[n++] = SDL_Rect{a.x, top, left - a.x, bottom - top};
    if (right < a.x + a.w) out[n++] = SDL_Rect{right, top, a.x + a.w - right, bottom - top};
    return n;
}

std::uint32_t* PixelRow(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch) + x;
}

// A float edge as a pixel index, kept far inside int's range.
int Edge(float v) { return static_cast<int>(std::ceil(std::clamp(v - 0.5f, -16777216.0f, 16777216.0f))); }

}  // namespace

// ---- dirty cells ----

void SoftwareCanvas::DirtyCells::Reset(int w, int h) {
    w_ = w;
    h_ = h;
    cols_ = (w + kCell - 1) / kCell;
    rows_ = (h + kCell - 1) / kCell;
    cells_.assign(static_cast<size_t>(cols_) * rows_, 0);
}

void SoftwareCanvas::DirtyCells::Mark(const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    const int c0 = std::max(0, r.x / kCell), c1 = std::min(cols_ - 1, (r.x + r.w - 1) / kCell);
    const int r0 = std::max(0, r.y / kCell), r1 = std::min(rows_ - 1, (r.y + r.h - 1) / kCell);
    for (int row = r0; row <= r1; ++row) {
        for (int col = c0; col <= c1; ++col) cells_[static_cast<size_t>(row) * cols_ + col] = 1;
    }
}

std::vector<SDL_Rect> SoftwareCanvas::DirtyCells::Rects() const {
    std::vector<SDL_Rect> done, open, next;
    for (int row = 0; row < rows_; ++row) {
        next.clear();
        for (int col = 0; col < cols_;) {
            if (!cells_[static_cast<size_t>(row) * cols_ + col]) {
                ++col;
                continue;
            }
            const int start = col;
            while (col < cols_ && cells_[static_cast<size_t>(row) * cols_ + col]) ++col;
            const int x = start * kCell, y = row * kCell;
            const SDL_Rect run{x, y, std::min(col * kCell, w_) - x, std::min(y + kCell, h_) - y};
            // The same run in the row above grows down.
            auto above = std::find_if(open.begin(), open.end(),
                                      [&](const SDL_Rect& r) { return r.x == run.x && r.w == run.w; });
            if (above != open.end()) {
                SDL_Rect grown = *above;
                grown.h += run.h;
                next.push_back(grown);
                open.erase(above);
            } else {
                next.push_back(run);
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open.swap(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

// ---- frames ----

SoftwareCanvas::SoftwareCanvas(SDL_Surface* surface, SDL_Renderer* renderer, unsigned targetId)
    : surface_(surface), renderer_(renderer), targetId_(targetId), area_{0, 0, surface->w, surface->h} {}

SoftwareCanvas::~SoftwareCanvas() = default;

void SoftwareCanvas::SetFrameReuse(bool on) {
    reuse_ = on;
    if (!on) surfaceShowsPrev_ = false;
}

void SoftwareCanvas::Clear(Color color) {
    if (frameOpen_) EndFrame();
    // Once a frame: copies of textures freed since the last one go too.
    scaled_.DropExpired();
    frameOpen_ = true;
    // Compared with the last frame only where the surface shows that frame.
    deferring_ = reuse_ && surfaceShowsPrev_;
    if (!deferring_) {
        ++counters_.fullRedraws;
        // Drawn whole: nothing to compare the underlay's commands with.
        DropUnderlay();
    }
    drewThisFrame_ = false;
    frame_.clear();
    drawn_.clear();
    Add(DrawCommand::Clear(color));
}

void SoftwareCanvas::Submit(DrawCommand command) {
    if (!frameOpen_) {
        // Drawn over whatever the surface holds: nothing to compare with.
        frameOpen_ = true;
        deferring_ = false;
        DropUnderlay();
        drewThisFrame_ = false;
        frame_.clear();
        drawn_.clear();
    }
    if (command.kind == DrawCommand::Kind::Copy && command.at.Straight()) {
        const SDL_Rect dst = command.StraightDestination();
        if (dst.w != command.src.w || dst.h != command.src.h) {
            command.resizedFine = scaled_.DrawsFine(*command.texture, command.src, dst.w, dst.h);
        }
    }
    Add(std::move(command));
}

void SoftwareCanvas::Add(DrawCommand command) {
    command.ComputeBounds(surface_->w, surface_->h);
    frame_.push_back(std::move(command));
    if (deferring_) return;
    drawn_.push_back(frame_.back().bounds);
    Draw(frame_.back());
}

void SoftwareCanvas::Settle() {
    if (!frameOpen_) return;
    if (deferring_) {
        // From here on the surface shows the frame so far; what comes after is drawn over it.
        deferring_ = false;
        DrawChanges();
        if (underlay_ && underlay_->lastFrame) DropUnderlay();
    }
    FlushClear();
}

void SoftwareCanvas::EndFrame() {
    if (!frameOpen_) return;
    Settle();
    for (DrawCommand& c : frame_) c.texture.reset();
    prev_.swap(frame_);
    frame_.clear();
    // A frame begun without a clear was drawn over what the surface held before it.
    surfaceShowsPrev_ = reuse_ && !prev_.empty() && prev_.front().kind == DrawCommand::Kind::Clear;
    frameOpen_ = false;
    ++counters_.frames;
    if (!drewThisFrame_) ++counters_.framesUnchanged;
}

// ---- drawing again what changed ----

void SoftwareCanvas::DrawChanges() {
    const size_t n = frame_.size(), m = prev_.size();
    size_t same = 0;
    while (same < n && same < m && frame_[same].SameDrawing(prev_[same])) ++same;
    AgeUnderlay(same);
    const bool layerChanged = ChangingLayer(same);
    layerChanges_ = layerChanged ? (layerBelow_ == same ? layerChanges_ + 1 : 1) : 0;
    layerBelow_ = same;
    if (same == n && same == m) return;
    if (same == 0) {
        // Another clear: everything.
        ++counters_.fullRedraws;
        DrawWhole();
        return;
    }
    size_t sameEnd = 0;
    while (sameEnd < n - same && sameEnd < m - same && frame_[n - 1 - sameEnd].SameDrawing(prev_[m - 1 - sameEnd]))
        ++sameEnd;
    // What the last frame drew there and what this one draws instead.
    changed_.Reset(surface_->w, surface_->h);
    MarkDifferences(same, m - sameEnd, same, n - sameEnd);
    std::vector<SDL_Rect> rects = changed_.Rects();
    if (rects.empty()) return;
    ++counters_.partialRedraws;
    GatherAroundSdlDraws(rects);
    if (!underlay_ && layerChanged && layerChanges_ >= (underlayWasted_ ? 3 : 1)) {
        KeepUnderlay(same);
        // Its area is drawn: only what lies outside it is left.
        const SDL_Rect kept = underlay_->area;
        for (const SDL_Rect& r : rects) {
            SDL_Rect inside, out[4];
            if (!SDL_IntersectRect(&r, &kept, &inside)) {
                DrawWithin(r);
                continue;
            }
            for (int k = 0, count = Outside(r, kept, out); k < count; ++k) DrawWithin(out[k]);
        }
    } else {
        for (const SDL_Rect& r : rects) DrawWithin(r);
    }
    area_ = SDL_Rect{0, 0, surface_->w, surface_->h};
}

namespace {

// Drawn through SDL's renderer, which prepares the whole picture (resized, turned) for each clip it draws in.
bool ThroughSdl(const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::Triangles: return true;
        case DrawCommand::Kind::Fill: return c.at.angle != 0;
        case DrawCommand::Kind::Copy: return !c.at.Straight();
        case DrawCommand::Kind::Clear: return false;
    }
    return false;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

}  // namespace

void SoftwareCanvas::GatherAroundSdlDraws(std::vector<SDL_Rect>& rects) const {
    if (rects.size() < 2) return;
    std::vector<SDL_Rect> next;
    for (const DrawCommand& c : frame_) {
        if (!ThroughSdl(c)) continue;
        SDL_Rect box{0, 0, 0, 0}, inside;
        int touching = 0;
        for (const SDL_Rect& r : rects) {
            if (!SDL_IntersectRect(&r, &c.bounds, &inside)) continue;
            box = touching++ ? Union(box, inside) : inside;
        }
        if (touching < 2) continue;
        // One area around its part of the change, the rest of the change outside it.
        next.clear();
        for (const SDL_Rect& r : rects) {
            if (!SDL_IntersectRect(&r, &box, &inside)) {
                next.push_back(r);
                continue;
            }
            SDL_Rect out[4];
            for (int k = 0, count = Outside(r, box, out); k < count; ++k) next.push_back(out[k]);
        }
        next.push_back(box);
        rects.swap(next);
    }
}

// ---- the pixels under a changing layer ----

bool SoftwareCanvas::ChangingLayer(size_t k) const {
    if (k == 0 || k >= frame_.size() || k >= prev_.size()) return false;
    const DrawCommand& c = frame_[k];
    if (c.kind != DrawCommand::Kind::Fill && c.kind != DrawCommand::Kind::Copy) return false;
    if (c.color.A8() == 255 && c.kind == DrawCommand::Kind::Fill) return false;  // hides what lies under it
    // Worth a copy of what lies under it: a quarter of the screen at least.
    const size_t area = static_cast<size_t>(c.bounds.w) * c.bounds.h;
    if (area * 4 < static_cast<size_t>(surface_->w) * surface_->h) return false;
    return c.SameBesidesColor(prev_[k]);
}

void SoftwareCanvas::KeepUnderlay(size_t k) {
    const SDL_Rect r = frame_[k].bounds;
    area_ = r;
    drawn_.push_back(r);
    counters_.pixelsRedrawn += static_cast<size_t>(r.w) * r.h;
    for (size_t i = 0; i < k; ++i) {
        const DrawCommand& c = frame_[i];
        SDL_Rect inside;
        if (c.kind == DrawCommand::Kind::Clear || SDL_IntersectRect(&c.bounds, &r, &inside)) Draw(c);
    }
    FlushClear();
    Underlay u;
    u.area = r;
    u.below = k;
    u.pixels = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<size_t>(r.w) * r.h);
    for (int y = 0; y < r.h; ++y) {
        std::memcpy(&u.pixels[static_cast<size_t>(y) * r.w], PixelRow(surface_, r.x, r.y + y), static_cast<size_t>(r.w) * 4);
    }
    underlay_ = std::move(u);
    ++counters_.underlaysKept;
    counters_.underlayPeakBytes = std::max(counters_.underlayPeakBytes, UnderlayBytes());
    DrawCommandsWithin(r, k);
}

void SoftwareCanvas::AgeUnderlay(size_t same) {
    if (!underlay_) return;
    if (same < underlay_->below) {
        // What lies under the layer changed.
        underlayWasted_ = !underlay_->used;
        DropUnderlay();
        return;
    }
    if (same == underlay_->below && !ChangingLayer(same)) {
        // The layer went or moved: this frame may still draw over what lay under it, the next will not.
        underlay_->lastFrame = true;
        return;
    }
    underlay_->restingFrames = same == underlay_->below ? 0 : underlay_->restingFrames + 1;
    if (underlay_->restingFrames >= kUnderlayRestFrames) DropUnderlay();
}

void SoftwareCanvas::DropUnderlay() {
    if (!underlay_) return;
    underlay_.reset();
    // A screen's worth of pixels: the allocator would keep them.
    ReturnFreedMemory();
}

std::size_t SoftwareCanvas::UnderlayBytes() const {
    return underlay_ ? static_cast<size_t>(underlay_->area.w) * underlay_->area.h * 4 : 0;
}

namespace {

// Equal drawings give equal keys, so most unequal pairs are told apart without comparing them whole.
std::uint64_t Key(const DrawCommand& c) {
    std::uint64_t h = static_cast<std::uint64_t>(c.kind) * 0x9E3779B97F4A7C15ull ^ c.textureSerial;
    for (int v : {c.bounds.x, c.bounds.y, c.bounds.w, c.bounds.h}) h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001B3ull;
    return h;
}

}  // namespace

void SoftwareCanvas::MarkDifferences(size_t oldBegin, size_t oldEnd, size_t newBegin, size_t newEnd) {
    const size_t a = oldEnd - oldBegin, b = newEnd - newBegin;
    const auto markAll = [&] {
        for (size_t k = oldBegin; k < oldEnd; ++k) changed_.Mark(prev_[k].bounds);
        for (size_t k = newBegin; k < newEnd; ++k) changed_.Mark(frame_[k].bounds);
    };
    if (a == 0 || b == 0 || (a + 1) * (b + 1) > kMaxDiffTable) return markAll();
    // The commands both frames draw in the same order (their longest common
    // run, gaps allowed) draw the same pixels the same way; only the others
    // changed anything. A tile gone from the middle of the list then costs its
    // own place, not that of every command after it.
    keysOld_.resize(a);
    keysNew_.resize(b);
    for (size_t i = 0; i < a; ++i) keysOld_[i] = Key(prev_[oldBegin + i]);
    for (size_t j = 0; j < b; ++j) keysNew_[j] = Key(frame_[newBegin + j]);
    const auto equal = [&](size_t i, size_t j) {
        return keysOld_[i] == keysNew_[j] && prev_[oldBegin + i].SameDrawing(frame_[newBegin + j]);
    };
    // runs_[i * (b + 1) + j]: the longest common run of old[i..] and new[j..],
    // by their keys. A pair whose keys agree but whose drawings do not is
    // caught on the walk below, which only skips it: marking more is safe.
    const size_t stride = b + 1;
    runs_.assign((a + 1) * stride, 0);
    for (size_t i = a; i-- > 0;) {
        std::uint16_t* row = &runs_[i * stride];
        const std::uint16_t* below = &runs_[(i + 1) * stride];
        const std::uint64_t key = keysOld_[i];
        for (size_t j = b; j-- > 0;) {
            row[j] = key == keysNew_[j] ? static_cast<std::uint16_t>(below[j + 1] + 1) : std::max(below[j], row[j + 1]);
        }
    }
    size_t i = 0, j = 0;
    while (i < a && j < b) {
        if (runs_[i * stride + j] == runs_[(i + 1) * stride + j + 1] + 1 && equal(i, j)) {
            ++i;
            ++j;
        } else if (runs_[(i + 1) * stride + j] >= runs_[i * stride + j + 1]) {
            changed_.Mark(prev_[oldBegin + i++].bounds);
        } else {
            changed_.Mark(frame_[newBegin + j++].bounds);
        }
    }
    for (; i < a; ++i) changed_.Mark(prev_[oldBegin + i].bounds);
    for (; j < b; ++j) changed_.Mark(frame_[newBegin + j].bounds);
}

void SoftwareCanvas::DrawWhole() {
    area_ = SDL_Rect{0, 0, surface_->w, surface_->h};
    drawn_.push_back(area_);
    counters_.pixelsRedrawn += static_cast<size_t>(area_.w) * area_.h;
    for (const DrawCommand& c : frame_) Draw(c);
}

void SoftwareCanvas::DrawWithin(const SDL_Rect& area) {
    SDL_Rect inside;
    if (underlay_ && SDL_IntersectRect(&area, &underlay_->area, &inside)) {
        SDL_Rect out[4];
        for (int k = 0, count = Outside(area, underlay_->area, out); k < count; ++k) DrawWithin(out[k]);
        // What lies under the layer, put back.
        const Underlay& u = *underlay_;
        for (int y = 0; y < inside.h; ++y) {
            const std::uint32_t* from = &u.pixels[static_cast<size_t>(inside.y - u.area.y + y) * u.area.w + (inside.x - u.area.x)];
            std::memcpy(PixelRow(surface_, inside.x, inside.y + y), from, static_cast<size_t>(inside.w) * 4);
        }
        underlay_->used = true;
        underlayWasted_ = false;
        ++counters_.underlayRestores;
        area_ = inside;
        drawn_.push_back(inside);
        counters_.pixelsRedrawn += static_cast<size_t>(inside.w) * inside.h;
        DrawCommandsWithin(inside, u.below);
        return;
    }
    area_ = area;
    drawn_.push_back(area);
    counters_.pixelsRedrawn += static_cast<size_t>(area.w) * area.h;
    DrawCommandsWithin(area, 0);
}

void SoftwareCanvas::DrawCommandsWithin(const SDL_Rect& area, size_t first) {
    for (size_t i = first; i < frame_.size(); ++i) {
        const DrawCommand& c = frame_[i];
        SDL_Rect inside;
        if (c.kind == DrawCommand::Kind::Clear || SDL_IntersectRect(&c.bounds, &area, &inside)) Draw(c);
    }
    FlushClear();
}

// ---- drawing ----

void SoftwareCanvas::FlushClear() {
    if (!pendingClear_) return;
    pixels::Fill(surface_, area_, *pendingClear_);
    pendingClear_.reset();
}

std::optional<SDL_Rect> SoftwareCanvas::DrawArea(const DrawCommand& c) const {
    SDL_Rect area = area_;
    if (c.clipped) {
        SDL_Rect inside;
        if (!SDL_IntersectRect(&area, &c.clip, &inside)) return std::nullopt;
        area = inside;
    }
    return area;
}

void SoftwareCanvas::Draw(const DrawCommand& c) {
    ++counters_.commandsDrawn;
    drewThisFrame_ = true;
    switch (c.kind) {
        case DrawCommand::Kind::Clear:
            // Left until the first draw, which may hide it whole.
            pendingClear_ = ToRgba8(c.color);
            break;
        case DrawCommand::Kind::Fill: DrawFill(c); break;
        case DrawCommand::Kind::Copy: DrawCopy(c); break;
        case DrawCommand::Kind::Triangles:
            FlushClear();
            DrawThroughSdl(c);
            break;
    }
}

void SoftwareCanvas::DrawFill(const DrawCommand& c) {
    if (c.at.angle != 0) {
        FlushClear();
        DrawThroughSdl(c);
        return;
    }
    const auto area = DrawArea(c);
    if (!area) return;
    // The pixels whose centres lie inside the rectangle.
    const SDL_FRect& r = c.at.rect;
    const float x0 = std::min(r.x, r.x + r.w), x1 = std::max(r.x, r.x + r.w);
    const float y0 = std::min(r.y, r.y + r.h), y1 = std::max(r.y, r.y + r.h);
    const SDL_Rect covered{Edge(x0), Edge(y0), Edge(x1) - Edge(x0), Edge(y1) - Edge(y0)};
    SDL_Rect to;
    if (!SDL_IntersectRect(&covered, &*area, &to)) return;
    const Rgba8 color = ToRgba8(c.color);
    if (color.a == 0) return;
    if (color.a == 255 && SameRect(to, area_)) {
        pendingClear_.reset();
    } else {
        FlushClear();
    }
    pixels::BlendFill(surface_, to, color);
}

void SoftwareCanvas::DrawCopy(const DrawCommand& c) {
    Texture* texture = c.texture.get();
    if (!texture) return;
    if (!c.at.Straight()) {
        FlushClear();
        DrawThroughSdl(c);
        return;
    }
    const SDL_Rect dst = c.StraightDestination();
    if (dst.w <= 0 || dst.h <= 0) return;
    const SDL_Surface* from = nullptr;
    SDL_Rect fromRect{0, 0, dst.w, dst.h};
    bool opaque = false;
    bool straight = false;  // resized as it is drawn, or from its copy
    ScaledCopyCache::Source resized;
    if (dst.w == c.src.w && dst.h == c.src.h) {
        const bool inside = c.src.x >= 0 && c.src.y >= 0 && c.src.x + c.src.w <= texture->Width() &&
                            c.src.y + c.src.h <= texture->Height();
        if (inside) {
            from = texture->Surface();
            fromRect = c.src;
            opaque = texture->IsOpaque();
        }
    } else if (scaled_.Resizes(*texture, c.src, dst.w, dst.h)) {
        resized = scaled_.Get(*texture, c.src, dst.w, dst.h);
        straight = true;
        opaque = texture->IsOpaque();
    }
    if (!from && !straight) {
        FlushClear();
        DrawThroughSdl(c);
        return;
    }
    const auto area = DrawArea(c);
    if (!area) return;
    SDL_Rect to;
    if (!SDL_IntersectRect(&dst, &*area, &to)) return;
    fromRect.x += to.x - dst.x;
    fromRect.y += to.y - dst.y;
    fromRect.w = to.w;
    fromRect.h = to.h;
    const Rgba8 tint = ToRgba8(c.color);
    if (tint.a == 0) return;
    if (opaque && tint.a == 255 && SameRect(to, area_)) {
        pendingClear_.reset();
    } else {
        FlushClear();
    }
    if (straight) {
        scaled_.Draw(surface_, to, *texture, c.src, dst, tint, resized);
        return;
    }
    pixels::Copy(surface_, to, from, fromRect, tint, opaque);
}

void SoftwareCanvas::DrawThroughSdl(const DrawCommand& c) {
    const auto clip = DrawArea(c);
    if (!clip) return;
    SDL_RenderSetClipRect(renderer_, SameRect(*clip, SDL_Rect{0, 0, surface_->w, surface_->h}) ? nullptr : &*clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    switch (c.kind) {
        case DrawCommand::Kind::Fill: {
            const SDL_Color color = ToSdl(c.color);
            const SDL_FPoint p0 = Corner(c.at, 0, 0), p1 = Corner(c.at, 1, 0), p2 = Corner(c.at, 1, 1),
                             p3 = Corner(c.at, 0, 1);
            const SDL_Vertex v[] = {{p0, color, {0, 0}}, {p1, color, {0, 0}}, {p2, color, {0, 0}},
                                    {p0, color, {0, 0}}, {p2, color, {0, 0}}, {p3, color, {0, 0}}};
            SDL_RenderGeometry(renderer_, nullptr, v, 6, nullptr, 0);
            break;
        }
        case DrawCommand::Kind::Copy: {
            SDL_Texture* tex = c.texture ? c.texture->For(renderer_, targetId_) : nullptr;
            if (!tex) break;
            SDL_SetTextureColorMod(tex, c.color.R8(), c.color.G8(), c.color.B8());
            SDL_SetTextureAlphaMod(tex, c.color.A8());
            // Mirroring flips the piece inside the whole rectangle, then each piece on its own.
            const Placement& at = c.at;
            SDL_FRect dst = c.piece;
            if (at.flipX) dst.x = at.rect.x + (at.rect.x + at.rect.w - (c.piece.x + c.piece.w));
            if (at.flipY) dst.y = at.rect.y + (at.rect.y + at.rect.h - (c.piece.y + c.piece.h));
            const SDL_FPoint centre{at.pivot.x - dst.x, at.pivot.y - dst.y};
            const int flip = (at.flipX ? SDL_FLIP_HORIZONTAL : 0) | (at.flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer_, tex, &c.src, &dst, at.angle, &centre, static_cast<SDL_RendererFlip>(flip));
            break;
        }
        case DrawCommand::Kind::Triangles: {
            SDL_Texture* tex = c.texture ? c.texture->For(renderer_, targetId_) : nullptr;
            if (c.texture && !tex) break;
            // The vertices carry the tint; a copy's tint left on the texture must not add to it.
            if (tex) {
                SDL_SetTextureColorMod(tex, 255, 255, 255);
                SDL_SetTextureAlphaMod(tex, 255);
            }
            SDL_RenderGeometry(renderer_, tex, c.vertices.data(), static_cast<int>(c.vertices.size()), nullptr, 0);
            break;
        }
        case DrawCommand::Kind::Clear: break;
    }
}

}  // namespace engine
