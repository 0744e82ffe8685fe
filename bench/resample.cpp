// The cost of one resized copy on the software target: the fine filter (a
// region drawn a second time at a size) and SDL's linear stretch (the quick
// copy for a size drawn the first time, every frame while a size animates).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/render/Resample.h"

namespace {

SDL_Surface* Picture(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Uint8* p = px + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 7);
            p[1] = static_cast<Uint8>(y * 5);
            p[2] = static_cast<Uint8>(x ^ y);
            p[3] = (x + y) % 9 ? 255 : 0;
        }
    }
    return s;
}

// Arguments: source side x, y, destination side x, y.
void BM_Resample(benchmark::State& state) {
    SDL_Surface* from = Picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(state.range(2)),
                                                     static_cast<int>(state.range(3)), 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect region{0, 0, from->w, from->h};
    for (auto _ : state) benchmark::DoNotOptimize(engine::Resample(from, region, to));
    SDL_FreeSurface(to);
    SDL_FreeSurface(from);
}
BENCHMARK(BM_Resample)
    ->Args({256, 256, 110, 110})  // a tile background on the largest board
    ->Args({64, 64, 83, 83})      // a sprite in a scale tween
    ->Args({1080, 1920, 540, 960})
    ->Args({1080, 1920, 108, 192})
    ->Unit(benchmark::kMicrosecond);

// SDL's linear stretch: the quick copy made for a size seen the first time.
void BM_QuickLinear(benchmark::State& state) {
    SDL_Surface* from = Picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(state.range(2)),
                                                     static_cast<int>(state.range(3)), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect region{0, 0, from->w, from->h};
    for (auto _ : state) benchmark::DoNotOptimize(SDL_SoftStretchLinear(from, &region, to, nullptr));
    SDL_FreeSurface(to);
    SDL_FreeSurface(from);
}
BENCHMARK(BM_QuickLinear)->Args({256, 256, 110, 110})->Args({64, 64, 83, 83})->Unit(benchmark::kMicrosecond);

// Our quick filter, the same bytes as SDL's linear stretch.
void BM_Quick(benchmark::State& state) {
    SDL_Surface* from = Picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int w = static_cast<int>(state.range(2)), h = static_cast<int>(state.range(3));
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    engine::Resampler resampler;
    for (auto _ : state) {
        benchmark::DoNotOptimize(resampler.Make(from, {0, 0, from->w, from->h}, w, h, {0, 0, w, h},
                                                static_cast<Uint8*>(to->pixels), to->pitch, engine::ResizeFilter::Quick));
    }
    SDL_FreeSurface(to);
    SDL_FreeSurface(from);
}
BENCHMARK(BM_Quick)->Args({256, 256, 110, 110})->Args({64, 64, 83, 83})->Unit(benchmark::kMicrosecond);

}  // namespace
