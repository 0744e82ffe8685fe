// Frame times over a stretch of real play, headless at 60 frames a second of
// game time: a 12x8 level played to its end by tapping its pairs (a pair every
// nine frames), and the frames that open the settings
// pop-up and the special area from the lobby. Each case reports the median,
// 90th and 99th percentile and the worst frame in milliseconds, and the share
// of the screen the canvas drew again, with the cells it put back from the
// pixels kept under a fading layer and the most of those held at once.
#include <benchmark/benchmark.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/GameApp.h"
#include "core/data/SaveModel.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/UiSystem.h"
#include "lobby/main/MainUI.h"
#include "lobby/settings/SettingUI.h"
#include "play/game/GameUI.h"
#include "play/model/Board.h"
#include "play/view/Item.h"
#include "tests/support/StartThroughLoader.h"
#include "ui/framework/UIManager.h"
#include "tests/support/SaveModelTestAccess.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path DataFolder() { return std::filesystem::temp_directory_path() / "bench_session_frames"; }

class Session {
public:
    // A returning player at level 30, past the tutorial: the game opens in the lobby.
    Session() {
        std::filesystem::remove_all(DataFolder());
        game::GameOptions options;
        options.headless = true;
        options.dataDir = DataFolder();
        options.seed = 3;
        options.frameSeconds = 1.0 / 60;
        {
            SaveModel::Reset();
            game::GameApp first(options);
            if (!::test::StartThroughLoader(first)) return;
            Save& player = TestPlayer();
            player.guide = true;
            player.level = 30;
            player.curDiffId = 4;
            SaveModel::ForceStorageSave();
            for (int k = 0; k < 10; ++k) first.Frame();
        }
        UIManager::ClearAllCache();
        SaveModel::Reset();
        app_ = std::make_unique<game::GameApp>(options);
        ok_ = ::test::StartThroughLoader(*app_);
        if (ok_) Frames(60);
    }
    ~Session() {
        app_.reset();
        UIManager::ClearAllCache();
        SaveModel::Reset();
        std::filesystem::remove_all(DataFolder());
    }
    bool Ok() const { return ok_; }

    // Frames run untimed.
    void Frames(int count) {
        for (int k = 0; k < count; ++k) app_->Frame();
    }
    // One frame, timed.
    void Timed() {
        const auto start = Clock::now();
        app_->Frame();
        times_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    void Timed(int count) {
        for (int k = 0; k < count; ++k) Timed();
    }
    void StartMeasuring() {
        times_.clear();
        const auto& stats = app_->Target()->Canvas()->Stats();
        pixels_ = stats.pixelsRedrawn;
        frames_ = stats.frames;
        restores_ = stats.underlayRestores;
    }

    // A 12x8 board with no bomb (whose pulse would change every frame).
    std::shared_ptr<play::GameUI> OpenLargestLevel() {
        std::shared_ptr<play::GameUI> screen;
        for (int tries = 0; tries < 200 && (!screen || screen->BoardModel().Rows() < 12 || screen->LevelConfigInUse().haveBomb);
             ++tries) {
            if (screen) screen->Close();
            SaveModel::GetPlayer().currentLevel->level = -1;
            screen = play::GameUI::Create();
            Frames(2);
        }
        Frames(90);
        return screen;
    }

    // Taps pairs until none is left (the board is empty), then a second of the end; answers the pairs tapped.
    int PlayToTheEnd(const std::shared_ptr<play::GameUI>& screen) {
        int taps = 0;
        for (int idle = 0; taps < 200 && idle < 3; ++taps) {
            const auto& pairs = screen->BoardModel().LinkablePairs();
            if (pairs.empty()) {
                ++idle;
                Timed(20);
                continue;
            }
            idle = 0;
            const play::LinkPair pair = pairs.front();
            play::Item* a = screen->ViewAt(pair.first);
            play::Item* b = screen->ViewAt(pair.second);
            if (!a || !b) break;
            engine::UiSystem::Tap(a->GetNode());
            Timed();
            engine::UiSystem::Tap(b->GetNode());
            Timed(8);
        }
        Timed(60);
        return taps;
    }

    void Report(benchmark::State& state) const {
        std::vector<double> t = times_;
        if (t.empty()) return;
        std::sort(t.begin(), t.end());
        const auto at = [&](double q) { return t[std::min(t.size() - 1, static_cast<size_t>(q * t.size()))]; };
        state.counters["frames"] = static_cast<double>(t.size());
        state.counters["median_ms"] = at(0.5);
        state.counters["p90_ms"] = at(0.9);
        state.counters["p99_ms"] = at(0.99);
        state.counters["worst_ms"] = t.back();
        const auto& stats = app_->Target()->Canvas()->Stats();
        const double screen = static_cast<double>(app_->Target()->Width()) * app_->Target()->Height();
        const double frames = static_cast<double>(stats.frames - frames_);
        if (frames > 0) state.counters["redrawn_pct"] = 100.0 * (stats.pixelsRedrawn - pixels_) / (screen * frames);
        // The pixels kept under a fading layer: the cells put back from them, and the most held at once.
        state.counters["underlay_restores"] = static_cast<double>(stats.underlayRestores - restores_);
        state.counters["underlay_peak_mib"] = static_cast<double>(stats.underlayPeakBytes) / (1 << 20);
    }

    game::GameApp& App() { return *app_; }

private:
    std::unique_ptr<game::GameApp> app_;
    bool ok_ = false;
    std::vector<double> times_;
    size_t pixels_ = 0, frames_ = 0, restores_ = 0;
};

void BM_PlayLargestLevelToItsEnd(benchmark::State& state) {
    for (auto _ : state) {
        Session session;
        if (!session.Ok()) return state.SkipWithError("the game did not start");
        auto screen = session.OpenLargestLevel();
        session.StartMeasuring();
        state.counters["taps"] = session.PlayToTheEnd(screen);
        session.Report(state);
    }
}
BENCHMARK(BM_PlayLargestLevelToItsEnd)->Iterations(1)->Unit(benchmark::kMillisecond);

// The lobby, then `open` and a second of frames, timed.
void OpenFromLobby(benchmark::State& state, const std::function<void(MainUI&)>& open) {
    for (auto _ : state) {
        Session session;
        if (!session.Ok()) return state.SkipWithError("the game did not start");
        session.Frames(120);
        auto lobby = MainUI::Current();
        if (!lobby) return state.SkipWithError("the lobby did not open");
        session.StartMeasuring();
        open(*lobby);
        session.Timed(60);
        session.Report(state);
    }
}

void BM_OpenSettings(benchmark::State& state) {
    OpenFromLobby(state, [](MainUI&) { SettingUI::Create(); });
}
BENCHMARK(BM_OpenSettings)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenSpecialArea(benchmark::State& state) {
    OpenFromLobby(state, [](MainUI& lobby) { lobby.OnClickSpecialBtn(); });
}
BENCHMARK(BM_OpenSpecialArea)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
