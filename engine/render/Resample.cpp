#include "engine/render/Resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Which source pixels each destination pixel along one axis is made of.
struct Axis {
    std::vector<int> first;    // per destination pixel: index into taps
    std::vector<int> count;    // per destination pixel: number of taps
    std::vector<int> index;    // source pixel, relative to the region
    std::vector<float> weight; // its share; a pixel's shares sum to one
};

Axis MakeAxis(int from, int to) {
    Axis axis;
    axis.first.resize(to);
    axis.count.resize(to);
    const double scale = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        axis.first[i] = static_cast<int>(axis.index.size());
        if (from > to) {
            // The destination pixel covers [lo, hi) of the source: each source pixel weighs its overlap.
            const double lo = i * scale, hi = (i + 1) * scale;
            const int begin = static_cast<int>(lo);
            const int end = std::min(from, static_cast<int>(std::ceil(hi)));
            for (int s = begin; s < end; ++s) {
                const double overlap = std::min<double>(hi, s + 1) - std::max<double>(lo, s);
                if (overlap <= 0) continue;
                axis.index.push_back(s);
                axis.weight.push_back(static_cast<float>(overlap / scale));
            }
        } else {
            // Linear between the two nearest source centres, held at the edges.
            const double centre = std::clamp((i + 0.5) * scale - 0.5, 0.0, static_cast<double>(from - 1));
            const int s0 = static_cast<int>(centre);
            const float f = static_cast<float>(centre - s0);
            axis.index.push_back(s0);
            axis.weight.push_back(1.0f - f);
            if (f > 0 && s0 + 1 < from) {
                axis.index.push_back(s0 + 1);
                axis.weight.push_back(f);
            }
        }
        axis.count[i] = static_cast<int>(axis.index.size()) - axis.first[i];
    }
    return axis;
}

// Four channels at once; the compiler keeps one in a vector register.
using Pixel = float __attribute__((vector_size(16)));

// Back from premultiplied: the channels are averages of bytes, so only
// rounding can take them past 255.
void Store(Pixel sum, Uint8* out) {
    const float a = sum[3];
    if (a <= 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    const float inv = 1.0f / a;
    out[0] = static_cast<Uint8>(std::min(sum[0] * inv + 0.5f, 255.0f));
    out[1] = static_cast<Uint8>(std::min(sum[1] * inv + 0.5f, 255.0f));
    out[2] = static_cast<Uint8>(std::min(sum[2] * inv + 0.5f, 255.0f));
    out[3] = static_cast<Uint8>(std::min(a + 0.5f, 255.0f));
}

}  // namespace

bool Resample(SDL_Surface* from, const SDL_Rect& region, SDL_Surface* to) {
    if (!from || !to || from->format->format != SDL_PIXELFORMAT_RGBA32 || to->format->format != SDL_PIXELFORMAT_RGBA32)
        return false;
    if (region.w <= 0 || region.h <= 0 || region.x < 0 || region.y < 0 || region.x + region.w > from->w ||
        region.y + region.h > from->h || to->w <= 0 || to->h <= 0)
        return false;
    if (SDL_MUSTLOCK(from) && SDL_LockSurface(from) != 0) return false;
    const Axis cols = MakeAxis(region.w, to->w);
    const Axis rows = MakeAxis(region.h, to->h);
    // One destination row at a time: the source rows it draws on are summed
    // (colour premultiplied by alpha), then the sum is resampled across.
    std::vector<Pixel> sum(static_cast<size_t>(region.w));
    const auto* srcBase = static_cast<const Uint8*>(from->pixels) + region.y * from->pitch + region.x * 4;
    for (int y = 0; y < to->h; ++y) {
        std::fill(sum.begin(), sum.end(), Pixel{0, 0, 0, 0});
        for (int t = rows.first[y], end = t + rows.count[y]; t < end; ++t) {
            const Uint8* p = srcBase + rows.index[t] * from->pitch;
            const float w = rows.weight[t];
            Pixel* s = sum.data();
            for (int x = 0; x < region.w; ++x, p += 4) {
                const Pixel colour{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]), 1.0f};
                s[x] += colour * (p[3] * w);
            }
        }
        auto* out = static_cast<Uint8*>(to->pixels) + y * to->pitch;
        const int* index = cols.index.data();
        const float* weight = cols.weight.data();
        for (int x = 0; x < to->w; ++x, out += 4) {
            Pixel acc{0, 0, 0, 0};
            for (int t = cols.first[x], end = t + cols.count[x]; t < end; ++t) acc += sum[index[t]] * weight[t];
            Store(acc, out);
        }
    }
    if (SDL_MUSTLOCK(from)) SDL_UnlockSurface(from);
    return true;
}

}  // namespace engine
