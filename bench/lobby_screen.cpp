// Frame cost of the lobby a returning player boots into: the whole frame of
// the real game headless (software render of 1080x1920, virtual clock), once
// at rest and once with the loading panel over it, as in the first second of
// a start.
#include <benchmark/benchmark.h>
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "tests/support/StartThroughLoader.h"
#include "core/data/SaveModel.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/DataDir.h"
#include "lobby/main/MainUI.h"
#include "play/view/GameLoadingUI.h"
#include "ui/framework/UIManager.h"
#include "tests/support/SaveModelTestAccess.h"

namespace {

class Lobby {
public:
    Lobby() {
        engine::SetStderrLevel(engine::LogLevel::Warning);
        std::filesystem::remove_all(dir_);
        // A first run stores the record of a player past the tutorial; the second opens the lobby.
        Boot();
        Save& player = TestPlayer();
        player.level = 12;
        player.gold = 1250;
        player.gem = 30;
        SaveModel::ForceStorageSave();
        Boot();
    }
    ~Lobby() {
        app_.reset();
        SaveModel::Reset();
        engine::DataDir::Set({});
        std::filesystem::remove_all(dir_);
    }

    // Shows the loading panel again and keeps it up: the photo it waits for has arrived, but the panel never hears.
    void KeepLoadingPanel() {
        auto lobby = MainUI::Current();
        if (!lobby) return;
        play::GameLoadingUI* panel = lobby->gameLoadingUI.Get();
        if (panel && !panel->GetNode().ActiveSelf()) panel->Show([](bool) {});
    }
    bool LoadingPanelShown() {
        auto lobby = MainUI::Current();
        play::GameLoadingUI* panel = lobby ? lobby->gameLoadingUI.Get() : nullptr;
        return panel && panel->GetNode().ActiveInHierarchy();
    }
    void Frame() { app_->Frame(); }

private:
    void Boot() {
        app_.reset();
        SaveModel::Reset();
        game::GameOptions o;
        o.headless = true;
        o.dataDir = dir_;
        o.seed = 5;
        app_ = std::make_unique<game::GameApp>(o);
        if (!test::StartThroughLoader(*app_)) return;
        for (int k = 0; k < 120; ++k) app_->Frame();  // past the loading panel
    }

    std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("bench_lobby_" + std::to_string(::getpid()));
    std::unique_ptr<game::GameApp> app_;
};

void BM_LobbyFrame(benchmark::State& state) {
    Lobby lobby;
    for (auto _ : state) lobby.Frame();
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMillisecond);

void BM_LobbyFrameWithLoadingPanel(benchmark::State& state) {
    Lobby lobby;
    lobby.KeepLoadingPanel();
    for (auto _ : state) {
        lobby.Frame();
        state.PauseTiming();
        lobby.KeepLoadingPanel();
        state.ResumeTiming();
    }
    state.counters["panel"] = lobby.LoadingPanelShown();
}
BENCHMARK(BM_LobbyFrameWithLoadingPanel)->Unit(benchmark::kMillisecond);

}  // namespace
