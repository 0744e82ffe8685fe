// What one played level costs the record's store: the writes of the saved
// record and their bytes over a 12x8 level, from the first match through the
// win screen's claim to the next level, for a player owning 10 and 1,000 photos.
// The real game headless on the virtual clock; the figures are counters, the
// time is the level's whole run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "core/data/LocalSave.h"
#include "core/data/SaveModel.h"
#include "engine/base/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "play/game/GameUI.h"
#include "play/game/SpecialTiles.h"
#include "play/model/Board.h"
#include "play/view/Item.h"
#include "play/win/WinUI.h"
#include "tests/support/OwnedPhotos.h"
#include "tests/support/SaveModelTestAccess.h"
#include "tests/support/StartThroughLoader.h"
#include "ui/framework/UIManager.h"

namespace {

class PlayedLevel {
public:
    explicit PlayedLevel(int ownedPhotos) {
        engine::SetStderrLevel(engine::LogLevel::Warning);
        std::filesystem::remove_all(dir_);
        game::GameOptions o;
        o.headless = true;
        o.dataDir = dir_;
        o.seed = 3;
        o.frameSeconds = 0.05;
        app_ = std::make_unique<game::GameApp>(o);
        if (!test::StartThroughLoader(*app_)) return;
        Run(6.0);
        Save& player = TestPlayer();
        player.guide = true;
        player.level = 30;
        player.curDiffId = 4;
        test::OwnPhotos(player.ownPhotoIds, ownedPhotos, 100000);
        // The largest board without a bomb, whose seconds would add writes of their own.
        for (int tries = 0; tries < 200 && (!screen_ || screen_->BoardModel().Rows() < 12 || screen_->LevelConfigInUse().haveBomb);
             ++tries) {
            player.currentLevel->level = -1;
            screen_ = play::GameUI::Create();
            Run(0.05);
        }
        SaveModel::ForceStorageSave();
        Run(1.0);
    }
    ~PlayedLevel() {
        screen_.reset();
        app_.reset();
        SaveModel::Reset();
        engine::DataDir::Set({});
        std::filesystem::remove_all(dir_);
    }

    bool Ready() const { return screen_ && screen_->BoardModel().Rows() >= 12; }

    // Every pair, each tap a frame apart, then the win screen's claim and its continue.
    // Null when it did; otherwise the step that failed.
    const char* Play() {
        for (int n = 0; !screen_->Won() && n < 600; ++n) {
            // A rocket or black hole plays out, a re-deal follows a board without pairs.
            if (screen_->Specials().Running() || screen_->BoardModel().LinkablePairs().empty()) {
                app_->Frame();
                continue;
            }
            const auto pair = screen_->BoardModel().LinkablePairs().front();
            play::Item* first = screen_->ViewAt(pair.first);
            play::Item* second = screen_->ViewAt(pair.second);
            if (!first || !second) return "a pair without its views";
            engine::UiSystem::Tap(first->GetNode());
            app_->Frame();
            engine::UiSystem::Tap(second->GetNode());
            Run(0.2);
        }
        if (!screen_->Won()) return "the board did not clear";
        std::shared_ptr<play::WinUI> win;
        for (int k = 0; k < 400 && !(UIManager::TryGetAView(win) && win->Root()); ++k) app_->Frame();
        if (!win || !win->Root()) return "no win screen";
        Run(6.0);
        if (!Tap(*win, "Content/SpinnerContent/NothanksBtn")) return "no claim button";
        Run(1.0);
        if (!Tap(*win, "Content/Buttons/ReStartBtn")) return "no continue button";
        Run(1.0);
        return nullptr;
    }

private:
    void Run(double seconds) {
        for (int k = 0; k < static_cast<int>(seconds / 0.05 + 0.5); ++k) app_->Frame();
    }
    bool Tap(play::WinUI& win, const std::string& path) {
        engine::Node* node = win.FindAChild(path);
        if (!node) return false;
        engine::UiSystem::Tap(*node);
        app_->Frame();
        return true;
    }

    std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("bench_record_" + std::to_string(::getpid()));
    std::unique_ptr<game::GameApp> app_;
    std::shared_ptr<play::GameUI> screen_;
};

void BM_RecordWritesPerLevel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        PlayedLevel level(static_cast<int>(state.range(0)));
        if (!level.Ready()) {
            state.SkipWithError("no 12x8 board came up");
            return;
        }
        const LocalSave::UserWrites before = LocalSave::UserWriteTotals();
        state.ResumeTiming();
        const char* failed = level.Play();
        state.PauseTiming();
        const LocalSave::UserWrites after = LocalSave::UserWriteTotals();
        engine::Prefs::Flush();
        state.ResumeTiming();
        if (failed) {
            state.SkipWithError(failed);
            return;
        }
        state.counters["writes"] = static_cast<double>(after.count - before.count);
        state.counters["bytes"] = static_cast<double>(after.bytes - before.bytes);
    }
}
BENCHMARK(BM_RecordWritesPerLevel)->Arg(10)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
