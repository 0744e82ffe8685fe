// Frame cost of the game screen on the largest board: the whole frame
// (components, routines, tweens, layout, hit list and the software render of
// 1080x1920), headless on the virtual clock, once with every tile in an
// endless slide and once with the board at rest.
#include <benchmark/benchmark.h>
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "engine/base/Random.h"
#include "engine/render/RenderTarget.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/storage/DataDir.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "play/PlayComponents.h"
#include "play/game/GameUI.h"
#include "play/model/Board.h"
#include "play/view/Item.h"
#include "tests/support/SaveModelTestAccess.h"

namespace {

// The game screen on a 12x8 board, settled for a second.
class LargestBoard {
public:
    LargestBoard() {
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        engine::DataDir::Set(dir_);
        // BENCH_SEED deals other boards (other tile sets, photos and hinted pairs), which cost differently to draw.
        const char* seed = std::getenv("BENCH_SEED");
        engine::Random::Seed(seed ? std::strtoull(seed, nullptr, 10) : 1);
        engine::Screen::SetSize(1080, 1920);
        engine::TemplateLoader::SetSource(engine::ResourceTemplateSource());
        engine::RegisterUiComponents();
        play::RegisterPlayComponents();
        engine_ = std::make_unique<engine::Engine>();
        target_ = engine::RenderTarget::CreateSoftware(1080, 1920);
        ui_ = std::make_unique<engine::UiSystem>(*engine_, target_.get());
        tweens_ = std::make_unique<engine::TweenRunner>(*engine_);
        ::Config::Instance().Init();
        SaveModel::Reset();
        Save& player = TestPlayer();
        player.guide = true;
        // Levels past the fixed opening draw their size by difficulty: open until the largest board
        // comes up, one without a bomb, whose pulse would change every frame.
        player.level = 30;
        player.curDiffId = 4;
        for (int tries = 0;
             tries < 200 && (!screen_ || screen_->BoardModel().Rows() < 12 || screen_->LevelConfigInUse().haveBomb); ++tries) {
            player.currentLevel->level = -1;
            screen_ = play::GameUI::Create();
            engine_->StepFrames(1, 1.0 / 60);
        }
        engine_->StepFrames(60, 1.0 / 60);
    }
    ~LargestBoard() {
        screen_->Close();
        engine_->StepFrames(1, 1.0 / 60);
        SaveModel::Reset();
        tweens_.reset();
        ui_.reset();
        engine_.reset();
        target_.reset();
        engine::DataDir::Set({});
        std::filesystem::remove_all(dir_);
    }

    // Every tile slides 30 px right and back, endlessly; the count of tiles.
    int MoveEveryTile() {
        int tiles = 0;
        for (const auto& row : screen_->BoardModel().Cells()) {
            for (const auto& cell : row) {
                play::Item* view = cell.hasItem ? screen_->ViewAt(cell.pos) : nullptr;
                if (view == nullptr) continue;
                ++tiles;
                engine::Node& node = view->GetNode();
                auto to = node.LocalPosition();
                to.x += 30;
                engine::DOLocalMove(node, to, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
            }
        }
        return tiles;
    }
    void Frame() { engine_->StepFrames(1, 1.0 / 60); }
    void Count(benchmark::State& state) const {
        state.counters["rows"] = screen_->BoardModel().Rows();
        state.counters["cols"] = screen_->BoardModel().Cols();
    }

private:
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() / "bench_game_screen";
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::RenderTarget> target_;
    std::unique_ptr<engine::UiSystem> ui_;
    std::unique_ptr<engine::TweenRunner> tweens_;
    std::shared_ptr<play::GameUI> screen_;
};

void BM_GameScreenFrameLargestBoardAllTilesMoving(benchmark::State& state) {
    LargestBoard board;
    state.counters["tiles"] = board.MoveEveryTile();
    board.Count(state);
    for (auto _ : state) board.Frame();
}
BENCHMARK(BM_GameScreenFrameLargestBoardAllTilesMoving)->Unit(benchmark::kMillisecond);

// Nothing moves but the clock in the top bar.
void BM_GameScreenFrameLargestBoardStill(benchmark::State& state) {
    LargestBoard board;
    board.Count(state);
    for (auto _ : state) board.Frame();
}
BENCHMARK(BM_GameScreenFrameLargestBoardStill)->Unit(benchmark::kMillisecond);

}  // namespace
