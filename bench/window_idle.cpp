// CPU time per second of the game in its window: the whole process (any
// threads of the display's drivers included) while the lobby shows and nothing moves,
// while a level waits with its idle hint twinkling, and while a level is
// played (a pair tapped every half second, its tiles leaving and the board
// sliding). And the memory the process holds in its window: the lobby of a
// player owning every photo, and the lobby after its album was opened (run
// that case on its own: the figures are the process's). Run it where a display is
// (a virtual one: `xvfb-run -s '-screen 0 1200x2100x24' build/release/bench/bench_window_idle`);
// without one SDL's dummy driver stands in and the label says so.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <SDL.h>

#include <chrono>
#include <fstream>
#include <string>
#include <filesystem>
#include <memory>

#include "app/GameApp.h"
#include "tests/support/StartThroughLoader.h"
#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "lobby/gallery/GalleryUI.h"
#include "play/model/Board.h"
#include "play/view/Item.h"
#include "engine/storage/DataDir.h"
#include "engine/ui/UiSystem.h"
#include "lobby/main/MainUI.h"
#include "play/game/GameUI.h"
#include "tests/support/SaveModelTestAccess.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path DataFolder() { return std::filesystem::temp_directory_path() / "bench_window_idle"; }

game::GameOptions Options(bool headless) {
    game::GameOptions options;
    options.headless = headless;
    options.dataDir = DataFolder();
    options.seed = 5;
    return options;
}

// A returning player at level 5, past the tutorial: the game opens in the lobby.
void PrepareReturningPlayer(bool everyPhoto = false) {
    std::filesystem::remove_all(DataFolder());
    SaveModel::Reset();
    game::GameApp app(Options(true));
    if (!test::StartThroughLoader(app)) return;
    Save& player = TestPlayer();
    player.level = 5;
    player.guide = true;
    // Every photo of the table won, so the album lists them all (a photo only drawn is not listed).
    if (everyPhoto) {
        for (const auto& photo : Config::Instance().GetPhotoConfigs()) {
            photo->Status = PhotoStatus::Own;
            SaveModel::AddOwnPhotoIds(photo);
        }
    }
    SaveModel::ForceStorageSave();
    for (int i = 0; i < 10; ++i) app.Frame();
}

void RunFor(game::GameApp& app, double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) app.Frame();
}

// The returning player's game started in a window; null (the benchmark skipped) if it did not start.
std::unique_ptr<game::GameApp> StartInWindow(benchmark::State& state, bool everyPhoto = false) {
    PrepareReturningPlayer(everyPhoto);
    SaveModel::Reset();
    auto app = std::make_unique<game::GameApp>(Options(false));
    if (!app->Start()) {
        state.SkipWithError("the game did not start");
        return nullptr;
    }
    return app;
}

void Measure(benchmark::State& state, game::GameApp& app) {
    engine::RenderTarget* target = app.Target();
    const auto presented = target->PresentedFrames();
    const auto unchanged = target->UnchangedFrames();
    const int frames = app.FramesRun();
    for (auto _ : state) RunFor(app, 1.0);
    const double seconds = static_cast<double>(state.iterations());
    state.counters["frames_per_s"] = (app.FramesRun() - frames) / seconds;
    state.counters["presented_per_s"] = static_cast<double>(target->PresentedFrames() - presented) / seconds;
    state.counters["unchanged_per_s"] = static_cast<double>(target->UnchangedFrames() - unchanged) / seconds;
    state.SetLabel(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "no video");
}

void BM_WindowIdleLobby(benchmark::State& state) {
    const auto started = StartInWindow(state);
    if (!started) return;
    game::GameApp& app = *started;
    // The loader's waits, then the lobby's loading panel.
    RunFor(app, 5.0);
    if (!MainUI::Current()) {
        state.SkipWithError("the lobby did not open");
        return;
    }
    Measure(state, app);
}

void BM_WindowLevelIdleHint(benchmark::State& state) {
    const auto started = StartInWindow(state);
    if (!started) return;
    game::GameApp& app = *started;
    RunFor(app, 4.0);
    play::GameUI::Create();
    // Past the loading panel and into the idle hint's twinkle.
    RunFor(app, 8.0);
    Measure(state, app);
}

void BM_WindowLevelPlaying(benchmark::State& state) {
    const auto started = StartInWindow(state);
    if (!started) return;
    game::GameApp& app = *started;
    RunFor(app, 4.0);
    auto screen = play::GameUI::Create();
    RunFor(app, 3.0);
    engine::RenderTarget* target = app.Target();
    const auto presented = target->PresentedFrames();
    const int frames = app.FramesRun();
    int taps = 0;
    for (auto _ : state) {
        for (int half = 0; half < 2; ++half) {
            const auto& pairs = screen->BoardModel().LinkablePairs();
            if (!pairs.empty()) {
                play::Item* a = screen->ViewAt(pairs.front().first);
                play::Item* b = screen->ViewAt(pairs.front().second);
                if (a && b) {
                    engine::UiSystem::Tap(a->GetNode());
                    app.Frame();
                    engine::UiSystem::Tap(b->GetNode());
                    ++taps;
                }
            }
            RunFor(app, 0.5);
        }
    }
    const double seconds = static_cast<double>(state.iterations());
    state.counters["frames_per_s"] = (app.FramesRun() - frames) / seconds;
    state.counters["presented_per_s"] = static_cast<double>(target->PresentedFrames() - presented) / seconds;
    state.counters["pairs"] = taps;
    state.SetLabel(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "no video");
}

// The process's resident and peak resident memory in MiB.
double StatusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string want = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(want, 0) == 0) return std::stod(line.substr(want.size())) / 1024.0;
    }
    return 0;
}

// The heap's bytes in use, in MiB: unlike the resident size, it does not keep
// what the allocator holds on to after a frame's peak.
double HeapMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void BM_WindowAlbumMemory(benchmark::State& state) {
    const auto started = StartInWindow(state, true);
    if (!started) return;
    game::GameApp& app = *started;
    for (auto _ : state) {
        RunFor(app, 6.0);
        state.counters["lobby_peak_MiB"] = StatusMiB("VmHWM");
        state.counters["lobby_MiB"] = StatusMiB("VmRSS");
        state.counters["lobby_heap_MiB"] = HeapMiB();
        GalleryUI::Create();
        RunFor(app, 4.0);
        state.counters["album_peak_MiB"] = StatusMiB("VmHWM");
        state.counters["album_MiB"] = StatusMiB("VmRSS");
        state.counters["album_heap_MiB"] = HeapMiB();
    }
    state.SetLabel(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "no video");
}

}  // namespace

// One iteration is one second of frames: CPU time per iteration is CPU seconds per second.
BENCHMARK(BM_WindowIdleLobby)->MeasureProcessCPUTime()->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowLevelIdleHint)->MeasureProcessCPUTime()->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowLevelPlaying)->MeasureProcessCPUTime()->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowAlbumMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
