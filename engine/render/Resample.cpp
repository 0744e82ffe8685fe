#include "engine/render/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

void MakeAxis(Resampler::Axis& axis, int from, int to) {
    axis.from = from;
    axis.to = to;
    axis.first.resize(to);
    axis.count.resize(to);
    axis.index.clear();
    axis.weight.clear();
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
}

using Pixel = Resampler::Pixel;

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

bool IsRgba32(const SDL_Surface* s) { return s && s->format->format == SDL_PIXELFORMAT_RGBA32; }

// Source positions in 16.16 fixed point, the first destination pixel's centre
// rounded as the quick stretch rounds it; the weight is the position's
// fraction in 7 bits. Positions before the first pixel or past the last but
// one are held at the edge.
void MakeQuickAxis(Resampler::QuickAxis& axis, int from, int to) {
    axis.from = from;
    axis.to = to;
    axis.first.resize(to);
    axis.second.resize(to);
    axis.weight.resize(to);
    axis.lanes.assign(static_cast<size_t>(to + 1) * 4, 0);
    const int step = static_cast<int>((static_cast<std::int64_t>(from) << 16) / to);
    int position = static_cast<int>((static_cast<std::int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
    for (int i = 0; i < to; ++i, position += step) {
        const int index = position >> 16;
        if (position < 0) {
            axis.first[i] = axis.second[i] = 0;
            axis.weight[i] = 0;
        } else if (index > from - 2) {
            axis.first[i] = axis.second[i] = from - 1;
            axis.weight[i] = 0;
        } else {
            axis.first[i] = index;
            axis.second[i] = index + 1;
            axis.weight[i] = (position >> 9) & 127;
        }
        std::fill_n(axis.lanes.begin() + i * 4, 4, static_cast<std::int16_t>(axis.weight[i] << 8));
    }
}

template <typename A, typename Make>
const A& Recent(std::vector<A>& axes, int from, int to, size_t most, Make make) {
    for (size_t i = axes.size(); i-- > 0;) {
        if (axes[i].from == from && axes[i].to == to) {
            if (i + 1 != axes.size()) std::rotate(axes.begin() + i, axes.begin() + i + 1, axes.end());
            return axes.back();
        }
    }
    if (axes.size() < most) {
        axes.emplace_back();
    } else {
        // The least recent gives up its place (and its buffers) to this one.
        std::rotate(axes.begin(), axes.begin() + 1, axes.end());
    }
    make(axes.back(), from, to);
    return axes.back();
}

}  // namespace

const Resampler::Axis& Resampler::AxisOf(int from, int to) { return Recent(axes_, from, to, kAxes, MakeAxis); }

const Resampler::QuickAxis& Resampler::QuickAxisOf(int from, int to) {
    return Recent(quickAxes_, from, to, kAxes, MakeQuickAxis);
}

void Resampler::MakeQuick(const SDL_Surface* from, const SDL_Rect& region, int w, int h, const SDL_Rect& part,
                          std::uint8_t* out, int pitch) {
    QuickAxisOf(region.w, w);
    const QuickAxis& rows = QuickAxisOf(region.h, h);
    const QuickAxis& cols = *std::find_if(quickAxes_.begin(), quickAxes_.end(),
                                          [&](const QuickAxis& a) { return a.from == region.w && a.to == w; });
    const auto* srcBase = static_cast<const Uint8*>(from->pixels) + region.y * from->pitch + region.x * 4;
    for (int y = part.y; y < part.y + part.h; ++y) {
        const Uint8* top = srcBase + rows.first[y] * from->pitch;
        const Uint8* bottom = srcBase + rows.second[y] * from->pitch;
        const int down = rows.weight[y], up = 128 - down;
        Uint8* o = out + static_cast<ptrdiff_t>(y - part.y) * pitch;
#if defined(__SSE2__)
        // The same sums in 16-bit lanes (a column's blend is at most 255 * 128): each source column of
        // the row blended down once, then each destination pixel across its two columns' blends.
        const int lo = cols.first[part.x], hi = cols.second[part.x + part.w - 1];
        const __m128i ups = _mm_set1_epi16(static_cast<short>(up)), downs = _mm_set1_epi16(static_cast<short>(down));
        const __m128i zero = _mm_setzero_si128();
        const int* first = cols.first.data();
        // A picture shrunk to less than half its width uses few of its columns: each pixel's two are
        // blended down where it reads them (the pair after the first is inside the region).
        const bool direct = hi - lo + 1 > 2 * part.w && first[part.x + part.w - 1] <= region.w - 2;
        const std::uint16_t* columns = nullptr;
        if (!direct) {
            const size_t lanes = static_cast<size_t>(hi - lo + 2) * 4;  // a column more, read with weight 0 at the right edge
            if (blend_.size() < lanes) blend_.resize(lanes);
            std::uint16_t* blended = blend_.data();
            int s = lo;
            for (; s + 4 <= hi + 1; s += 4) {
                const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + s * 4));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + s * 4));
                auto* into = reinterpret_cast<__m128i*>(blended + (s - lo) * 4);
                _mm_storeu_si128(into, _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), ups),
                                                     _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), downs)));
                _mm_storeu_si128(into + 1, _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), ups),
                                                         _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), downs)));
            }
            for (; s + 2 <= hi + 1; s += 2) {
                const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + s * 4)), zero);
                const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + s * 4)), zero);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(blended + (s - lo) * 4),
                                 _mm_add_epi16(_mm_mullo_epi16(t, ups), _mm_mullo_epi16(b, downs)));
            }
            for (; s <= hi; ++s) {
                for (int k = 0; k < 4; ++k) blended[(s - lo) * 4 + k] = static_cast<std::uint16_t>(top[s * 4 + k] * up + bottom[s * 4 + k] * down);
            }
            std::fill(blended + (hi + 1 - lo) * 4, blended + (hi + 2 - lo) * 4, std::uint16_t{0});
            columns = blended;
        }
        // A pixel's two column blends, the left one in the low half.
        const auto blends = [&](int x) {
            if (!direct) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(columns + (first[x] - lo) * 4));
            const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + first[x] * 4)), zero);
            const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + first[x] * 4)), zero);
            return _mm_add_epi16(_mm_mullo_epi16(t, ups), _mm_mullo_epi16(b, downs));
        };
        // Two destination pixels a step, still in 16-bit lanes: with l and r a pixel's two column
        // blends and f the right one's weight, (l * (128 - f) + r * f) >> 14 is exactly
        // (l + floor(f * (r - l) / 128)) >> 7, and f * (r - l) / 128 is the high half of
        // (r - l) * 256f doubled, plus the low half's top bit.
        const std::int16_t* weights = cols.lanes.data();
        const auto across = [&](int x, int next) {
            const __m128i a = blends(x), b = blends(next);
            const __m128i left = _mm_unpacklo_epi64(a, b), right = _mm_unpackhi_epi64(a, b);
            const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + x * 4));
            const __m128i d = _mm_sub_epi16(right, left);
            const __m128i high = _mm_mulhi_epi16(d, f);
            const __m128i share = _mm_add_epi16(_mm_add_epi16(high, high), _mm_srli_epi16(_mm_mullo_epi16(d, f), 15));
            return _mm_srli_epi16(_mm_add_epi16(left, share), 7);
        };
        int x = part.x;
        const int end = part.x + part.w;
        for (; x + 4 <= end; x += 4, o += 16) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(across(x, x + 1), across(x + 2, x + 3)));
        }
        if (x + 2 <= end) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(across(x, x + 1), zero));
            x += 2;
            o += 8;
        }
        if (x < end) {
            const std::uint32_t pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(across(x, x), zero)));
            std::memcpy(o, &pixel, 4);
        }
#else
        for (int x = part.x; x < part.x + part.w; ++x, o += 4) {
            const Uint8* a = top + cols.first[x] * 4;
            const Uint8* b = top + cols.second[x] * 4;
            const Uint8* c = bottom + cols.first[x] * 4;
            const Uint8* d = bottom + cols.second[x] * 4;
            const int right = cols.weight[x], left = 128 - right;
            for (int k = 0; k < 4; ++k) {
                const int l = a[k] * up + c[k] * down, r = b[k] * up + d[k] * down;
                o[k] = static_cast<Uint8>((l * left + r * right) >> 14);
            }
        }
#endif
    }
}

bool Resampler::Make(const SDL_Surface* from, const SDL_Rect& region, int w, int h, const SDL_Rect& part,
                     std::uint8_t* out, int pitch, ResizeFilter filter) {
    if (!IsRgba32(from) || !out) return false;
    if (region.w <= 0 || region.h <= 0 || region.x < 0 || region.y < 0 || region.x + region.w > from->w ||
        region.y + region.h > from->h || w <= 0 || h <= 0)
        return false;
    if (part.w <= 0 || part.h <= 0 || part.x < 0 || part.y < 0 || part.x + part.w > w || part.y + part.h > h)
        return false;
    if (filter == ResizeFilter::Quick) {
        MakeQuick(from, region, w, h, part, out, pitch);
        return true;
    }
    // Both axes are looked up before either is used: the second lookup may move the first.
    AxisOf(region.w, w);
    const Axis& rows = AxisOf(region.h, h);
    const Axis& cols = *std::find_if(axes_.begin(), axes_.end(),
                                     [&](const Axis& a) { return a.from == region.w && a.to == w; });
    // The source columns the part's pixels are made of.
    int lo = region.w, hi = -1;
    for (int t = cols.first[part.x], end = cols.first[part.x + part.w - 1] + cols.count[part.x + part.w - 1]; t < end;
         ++t) {
        lo = std::min(lo, cols.index[t]);
        hi = std::max(hi, cols.index[t]);
    }
    if (hi < lo) return false;
    if (sum_.size() < static_cast<size_t>(region.w)) sum_.resize(static_cast<size_t>(region.w));
    // One destination row at a time: the source rows it draws on are summed
    // (colour premultiplied by alpha), then the sum is resampled across.
    const auto* srcBase = static_cast<const Uint8*>(from->pixels) + region.y * from->pitch + region.x * 4;
    const int* index = cols.index.data();
    const float* weight = cols.weight.data();
    for (int y = part.y; y < part.y + part.h; ++y) {
        Pixel* s = sum_.data();
        std::fill(s + lo, s + hi + 1, Pixel{0, 0, 0, 0});
        for (int t = rows.first[y], end = t + rows.count[y]; t < end; ++t) {
            const Uint8* p = srcBase + rows.index[t] * from->pitch + lo * 4;
            const float wt = rows.weight[t];
            for (int x = lo; x <= hi; ++x, p += 4) {
                const Pixel colour{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]), 1.0f};
                s[x] += colour * (p[3] * wt);
            }
        }
        Uint8* o = out + static_cast<ptrdiff_t>(y - part.y) * pitch;
        for (int x = part.x; x < part.x + part.w; ++x, o += 4) {
            Pixel acc{0, 0, 0, 0};
            for (int t = cols.first[x], end = t + cols.count[x]; t < end; ++t) acc += s[index[t]] * weight[t];
            Store(acc, o);
        }
    }
    return true;
}

bool Resample(SDL_Surface* from, const SDL_Rect& region, SDL_Surface* to) {
    if (!IsRgba32(from) || !IsRgba32(to)) return false;
    if (SDL_MUSTLOCK(from) && SDL_LockSurface(from) != 0) return false;
    Resampler resampler;
    const bool made = resampler.Make(from, region, to->w, to->h, SDL_Rect{0, 0, to->w, to->h},
                                     static_cast<Uint8*>(to->pixels), to->pitch);
    if (SDL_MUSTLOCK(from)) SDL_UnlockSurface(from);
    return made;
}

}  // namespace engine
