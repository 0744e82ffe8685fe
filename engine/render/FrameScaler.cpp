/*
 * Works out in Fit how window pixels map to canvas pixels, and applies that mapping in the other
 * methods. Fit leaves a viewport plus a table of sampling taps for its columns and rows; Scale
 * looks its samples up there, while WindowRectOf and CanvasPointOf calculate from the viewport and
 * canvas sizes. Results therefore belong to the latest Fit. After a Fit with an empty size, Scale
 * draws nothing, WindowRectOf gives an empty rectangle and CanvasPointOf returns its point
 * unchanged.
 */
#include "engine/render/FrameScaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

void FrameScaler::Fit(int canvasW, int canvasH, int windowW, int windowH) {
    canvasW_ = canvasW;
    canvasH_ = canvasH;
    if (canvasW <= 0 || canvasH <= 0 || windowW <= 0 || windowH <= 0) {
        viewport_ = SDL_Rect{0, 0, 0, 0};
        exact_ = false;
        columns_.clear();
        rows_.clear();
        return;
    }
    // The smaller ratio wins so that both sides fit: a 1280x720 canvas in a 1920x1200 window has
    // ratios 1.5 and 1.67, so it becomes 1920x1080 at (0, 60).
    const double scale = std::min(static_cast<double>(windowW) / canvasW, static_cast<double>(windowH) / canvasH);
    const int w = std::clamp(static_cast<int>(std::lround(canvasW * scale)), 1, windowW);
    const int h = std::clamp(static_cast<int>(std::lround(canvasH * scale)), 1, windowH);
    viewport_ = SDL_Rect{(windowW - w) / 2, (windowH - h) / 2, w, h};
    exact_ = w == canvasW && h == canvasH;
    columns_ = Taps(canvasW, w);
    rows_ = Taps(canvasH, h);
}

std::vector<FrameScaler::Tap> FrameScaler::Taps(int source, int dest) {
    std::vector<Tap> taps(dest);
    const double step = static_cast<double>(source) / dest;
    for (int i = 0; i < dest; ++i) {
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(source - 1));
        const int from = static_cast<int>(at);
        taps[i] = Tap{from, std::min(from + 1, source - 1), static_cast<int>(std::lround((at - from) * 256))};
    }
    return taps;
}

SDL_Rect FrameScaler::WindowRectOf(const SDL_Rect& r) const {
    if (viewport_.w <= 0 || r.w <= 0 || r.h <= 0) return SDL_Rect{0, 0, 0, 0};
    // A window pixel reads two neighbouring canvas pixels: widen by a pixel each way, then a pixel for rounding.
    const double sx = static_cast<double>(viewport_.w) / canvasW_, sy = static_cast<double>(viewport_.h) / canvasH_;
    // Edges are relative to the viewport until the return. At scale 1.5, a canvas span from 100 to
    // 110 becomes 147 to 168.
    const int x0 = std::max(0, static_cast<int>(std::floor((r.x - 1) * sx)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor((r.y - 1) * sy)) - 1);
    const int x1 = std::min(viewport_.w, static_cast<int>(std::ceil((r.x + r.w + 1) * sx)) + 1);
    const int y1 = std::min(viewport_.h, static_cast<int>(std::ceil((r.y + r.h + 1) * sy)) + 1);
    if (x1 <= x0 || y1 <= y0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{viewport_.x + x0, viewport_.y + y0, x1 - x0, y1 - y0};
}

SDL_FPoint FrameScaler::CanvasPointOf(float x, float y) const {
    if (viewport_.w <= 0 || viewport_.h <= 0) return SDL_FPoint{x, y};
    return SDL_FPoint{(x - viewport_.x) * canvasW_ / viewport_.w, (y - viewport_.y) * canvasH_ / viewport_.h};
}

void FrameScaler::Scale(const SDL_Surface* canvas, SDL_Surface* out, const SDL_Rect& windowRect, int red, int green,
                        int blue, SDL_Point origin) const {
    const int offsets[3] = {red, green, blue};
    // The four byte offsets 0 to 3 add up to 6, so the remainder is the fourth byte's place.
    const int alpha = 6 - red - green - blue;
    SDL_Rect to;
    // Cutting to the viewport also keeps the tap lookups below inside their tables.
    if (!SDL_IntersectRect(&windowRect, &viewport_, &to)) return;
    const auto* src = static_cast<const std::uint8_t*>(canvas->pixels);
    auto* dst = static_cast<std::uint8_t*>(out->pixels);
    for (int y = to.y; y < to.y + to.h; ++y) {
        const Tap& row = rows_[y - viewport_.y];
        const std::uint8_t* top = src + row.from * canvas->pitch;
        const std::uint8_t* bottom = src + row.next * canvas->pitch;
        const int wy = row.weight;
        std::uint8_t* line = dst + (y - origin.y) * out->pitch;
        for (int x = to.x; x < to.x + to.w; ++x) {
            const Tap& col = columns_[x - viewport_.x];
            const int wx = col.weight;
            const std::uint8_t* a = top + col.from * 4;
            const std::uint8_t* b = top + col.next * 4;
            const std::uint8_t* c = bottom + col.from * 4;
            const std::uint8_t* d = bottom + col.next * 4;
            std::uint8_t* p = line + (x - origin.x) * 4;
            for (int k = 0; k < 3; ++k) {
                const int upper = a[k] * (256 - wx) + b[k] * wx;
                const int lower = c[k] * (256 - wx) + d[k] * wx;
                // The weights of both axes multiply to 65536 in total, so adding half of that
                // before the shift rounds to nearest.
                p[offsets[k]] = static_cast<std::uint8_t>((upper * (256 - wy) + lower * wy + (1 << 15)) >> 16);
            }
            p[alpha] = 255;
        }
    }
}

}  // namespace engine
