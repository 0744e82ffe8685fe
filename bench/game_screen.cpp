// Frame cost of the game screen on the largest board while every tile moves:
// the whole frame (components, routines, tweens, layout, hit list and the
// software render of 1080x1920), headless on the virtual clock.
#include <benchmark/benchmark.h>
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "engine/base/Random.h"
#include "engine/render/RenderTarget.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/storage/DataDir.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "play/PlayComponents.h"
#include "play/game/GameUI.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRunner.h"

namespace {

void BM_GameScreenFrameLargestBoardAllTilesMoving(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    const auto dir = std::filesystem::temp_directory_path() / "bench_game_screen";
    engine::DataDir::Set(dir);
    engine::Random::Seed(1);
    engine::Screen::SetSize(1080, 1920);
    engine::TemplateLoader::SetSource(engine::ResourceTemplateSource());
    engine::RegisterUiComponents();
    play::RegisterPlayComponents();
    {
        engine::Engine engine;
        auto target = engine::RenderTarget::CreateSoftware(1080, 1920);
        engine::UiSystem ui(engine, target.get());
        engine::TweenRunner tweens(engine);
        ::Config::Instance().Init();
        SaveModel::Reset();
        Save& player = SaveModel::GetPlayer();
        player.guide = true;
        // Levels past the fixed opening draw their size by difficulty: open until the largest board comes up.
        player.level = 30;
        player.curDiffId = 4;
        std::shared_ptr<play::GameUI> screen;
        for (int tries = 0; tries < 200 && (!screen || screen->Rows() < 12); ++tries) {
            player.currentLevel->level = -1;
            screen = play::GameUI::Create();
            engine.StepFrames(1, 1.0 / 60);
        }
        engine.StepFrames(60, 1.0 / 60);
        int tiles = 0;
        for (const auto& row : screen->Items()) {
            for (const auto& cell : row) {
                if (!cell || !cell->hasItem) continue;
                ++tiles;
                engine::Node& node = cell->GetNode();
                auto to = node.LocalPosition();
                to.x += 30;
                engine::DOLocalMove(node, to, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
            }
        }
        state.counters["tiles"] = tiles;
        state.counters["rows"] = screen->Rows();
        state.counters["cols"] = screen->Cols();
        for (auto _ : state) engine.StepFrames(1, 1.0 / 60);
        screen->Close();
        engine.StepFrames(1, 1.0 / 60);
        SaveModel::Reset();
    }
    engine::DataDir::Set({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameScreenFrameLargestBoardAllTilesMoving)->Unit(benchmark::kMillisecond);

}  // namespace
