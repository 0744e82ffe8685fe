#include "engine/render/PixelOps.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixels {
namespace {

// RGBA32 read as one 32-bit word: red in the lowest byte, alpha in the highest.
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "the pixel loops read RGBA32 as a little-endian word");

constexpr std::uint32_t kRedBlue = 0x00FF00FFu;

std::uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

const std::uint32_t* Row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                  static_cast<size_t>(y) * s->pitch);
}

std::uint32_t Word(Rgba8 c) {
    return std::uint32_t{c.r} | std::uint32_t{c.g} << 8 | std::uint32_t{c.b} << 16 | std::uint32_t{c.a} << 24;
}

// The colour channels of `s` at alpha `a` (1..254) over `d`.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t a, std::uint32_t d) {
    const std::uint32_t inv = 255 - a;
    // Red and blue side by side in two 16-bit lanes: neither lane exceeds 255 * 255 + 383.
    std::uint32_t rb = (s & kRedBlue) * a + (d & kRedBlue) * inv + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kRedBlue)) >> 8) & kRedBlue;
    const std::uint32_t g = Div255(((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * inv);
    const std::uint32_t alpha = a + Div255((d >> 24) * inv);
    return rb | g << 8 | alpha << 24;
}

// A source pixel tinted: each channel times the tint's, rounded.
inline std::uint32_t Tinted(std::uint32_t s, Rgba8 t) {
    const std::uint32_t r = Div255((s & 0xFF) * t.r);
    const std::uint32_t g = Div255(((s >> 8) & 0xFF) * t.g);
    const std::uint32_t b = Div255(((s >> 16) & 0xFF) * t.b);
    const std::uint32_t a = Div255((s >> 24) * t.a);
    return r | g << 8 | b << 16 | a << 24;
}

inline void Put(std::uint32_t s, std::uint32_t& d) {
    const std::uint32_t a = s >> 24;
    if (a == 255) {
        d = s;
    } else if (a != 0) {
        d = Over(s, a, d);
    }
}

#if defined(__SSE2__)
// Four source pixels over four destination pixels, each at its own weight
// (0..255, one per 32-bit lane): every channel Div255(s * w + d * (255 - w)),
// the source's alpha taken as 255 so the alpha comes out w + Div255(d * (255 - w)).
// Weight 255 gives the source, weight 0 the destination: the bytes of Put and Over.
inline __m128i Over4(__m128i s, __m128i weights, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    s = _mm_or_si128(s, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    const __m128i pairs = _mm_or_si128(weights, _mm_slli_epi32(weights, 16));
    const auto blend = [&](__m128i s16, __m128i d16, __m128i w16) {
        const __m128i x = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(s16, w16), _mm_mullo_epi16(d16, _mm_sub_epi16(full, w16))), half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    const __m128i lo = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(pairs, pairs));
    const __m128i hi = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(pairs, pairs));
    return _mm_packus_epi16(lo, hi);
}
#endif

}  // namespace

bool IsOpaque(const SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    for (int y = 0; y < surface->h; ++y) {
        const std::uint32_t* row = Row(surface, y);
        std::uint32_t all = 0xFFFFFFFFu;
        for (int x = 0; x < surface->w; ++x) all &= row[x];
        if ((all >> 24) != 255) return false;
    }
    return true;
}

void Fill(SDL_Surface* dst, const SDL_Rect& area, Rgba8 color) {
    const std::uint32_t word = Word(color);
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint32_t* row = Row(dst, y) + area.x;
        for (int x = 0; x < area.w; ++x) row[x] = word;
    }
}

void BlendFill(SDL_Surface* dst, const SDL_Rect& area, Rgba8 color) {
    if (color.a == 0) return;
    if (color.a == 255) return Fill(dst, area, color);
    const std::uint32_t a = color.a, inv = 255 - a;
    const std::uint32_t word = Word(color);
    // The source's share of each sum is the same for every pixel.
    const std::uint32_t rbShare = (word & kRedBlue) * a + 0x00800080u;
    const std::uint32_t gShare = color.g * a;
#if defined(__SSE2__)
    // Four pixels at a time in 16-bit lanes: each channel is Div255(share + d * inv),
    // the alpha's share 255 * a (a + Div255(d * inv) is the same number), so the
    // lanes give the very bytes of the word-wise loop below.
    const __m128i share = _mm_setr_epi16(static_cast<short>(color.r * a + 128), static_cast<short>(color.g * a + 128),
                                         static_cast<short>(color.b * a + 128), static_cast<short>(255 * a + 128),
                                         static_cast<short>(color.r * a + 128), static_cast<short>(color.g * a + 128),
                                         static_cast<short>(color.b * a + 128), static_cast<short>(255 * a + 128));
    const __m128i invs = _mm_set1_epi16(static_cast<short>(inv));
    const __m128i zero = _mm_setzero_si128();
    const auto blend = [&](__m128i half) {
        __m128i x = _mm_add_epi16(_mm_mullo_epi16(half, invs), share);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
#endif
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint32_t* row = Row(dst, y) + area.x;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= area.w; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i lo = blend(_mm_unpacklo_epi8(d, zero));
            const __m128i hi = blend(_mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < area.w; ++x) {
            const std::uint32_t d = row[x];
            std::uint32_t rb = rbShare + (d & kRedBlue) * inv;
            rb = ((rb + ((rb >> 8) & kRedBlue)) >> 8) & kRedBlue;
            const std::uint32_t g = Div255(gShare + ((d >> 8) & 0xFF) * inv);
            const std::uint32_t alpha = a + Div255((d >> 24) * inv);
            row[x] = rb | g << 8 | alpha << 24;
        }
    }
}

void Copy(SDL_Surface* dst, const SDL_Rect& to, const SDL_Surface* src, const SDL_Rect& from, Rgba8 tint,
          bool srcOpaque) {
    if (tint.a == 0 || to.w <= 0 || to.h <= 0) return;
    const bool plain = tint.IsWhite() && tint.a == 255;
    for (int y = 0; y < to.h; ++y) {
        std::uint32_t* d = Row(dst, to.y + y) + to.x;
        const std::uint32_t* s = Row(src, from.y + y) + from.x;
        if (plain && srcOpaque) {
            std::memcpy(d, s, static_cast<size_t>(to.w) * 4);
        } else if (plain) {
            int x = 0;
#if defined(__SSE2__)
            for (; x + 4 <= to.w; x += 4) {
                const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
                const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), Over4(sv, _mm_srli_epi32(sv, 24), dv));
            }
#endif
            for (; x < to.w; ++x) Put(s[x], d[x]);
        } else if (tint.IsWhite()) {
            // Faded only: the colour stays, the alpha scales.
            int x = 0;
#if defined(__SSE2__)
            const __m128i fade = _mm_set1_epi32(tint.a);
            const __m128i round = _mm_set1_epi32(128);
            for (; x + 4 <= to.w; x += 4) {
                const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
                const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
                // Div255(alpha * fade) in each lane (the product fits the lane's low 16 bits).
                __m128i w = _mm_add_epi32(_mm_mullo_epi16(_mm_srli_epi32(sv, 24), fade), round);
                w = _mm_srli_epi32(_mm_add_epi32(w, _mm_srli_epi32(w, 8)), 8);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), Over4(sv, w, dv));
            }
#endif
            for (; x < to.w; ++x) {
                const std::uint32_t a = Div255((s[x] >> 24) * tint.a);
                if (a != 0) d[x] = Over(s[x], a, d[x]);
            }
        } else {
            for (int x = 0; x < to.w; ++x) Put(Tinted(s[x], tint), d[x]);
        }
    }
}

void CopyArea(SDL_Surface* dst, const SDL_Surface* src, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::memcpy(Row(dst, y) + area.x, Row(src, y) + area.x, static_cast<size_t>(area.w) * 4);
    }
}

}  // namespace engine::pixels
