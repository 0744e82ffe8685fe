// Start-up and memory of the game as processes watched from outside. The cold
// start runs the game binary headless for a returning player and times it
// from just before the spawn to the log line of the first lobby frame that
// takes taps; the peak memory of a level is the largest resident size of a
// fresh process that boots the same game headless, taps Play in the lobby
// and plays ten seconds of a 12x8 board. Both read the child's peak from
// the kernel (wait4), so nothing of this program is counted.
#include <benchmark/benchmark.h>
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bench/support/ChildProcess.h"
#include "core/data/SaveModel.h"
#include "core/util/TarnHelper.h"
#include "engine/base/Log.h"
#include "engine/storage/DataDir.h"
#include "engine/ui/UiSystem.h"
#include "lobby/main/MainUI.h"
#include "play/game/GameUI.h"
#include "play/model/Board.h"
#include "tests/support/SaveModelTestAccess.h"
#include "tests/support/StartThroughLoader.h"

namespace {

constexpr const char* kReadyLine = "The lobby is ready";
constexpr const char* kLevelLine = "bench: the 12x8 level is open";
// A returning player past the fixed opening at the top difficulty, whose every board is the largest, 12x8.
constexpr int kLevel = 40;
constexpr int kTopDifficulty = 4;

std::string gameBinary = GAME_BINARY;
std::string selfBinary;

struct ChildRun {
    double markerSeconds = -1;  // from just before the spawn to the marker line
    long peakKiB = 0;
    int exitCode = -1;
    std::string tail;  // the last of what it printed
};

ChildRun Spawn(const std::vector<std::string>& args, const std::string& marker) {
    ChildRun run;
    std::string seen;
    const auto start = std::chrono::steady_clock::now();
    const bench::ChildExit exit = bench::RunChild(args, false, [&](std::string_view out) {
        seen.append(out);
        if (run.markerSeconds < 0 && seen.find(marker) != std::string::npos) {
            run.markerSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        if (seen.size() > 8192) seen.erase(0, seen.size() - 4096);
    });
    run.tail = seen.size() > 600 ? seen.substr(seen.size() - 600) : seen;
    run.peakKiB = exit.peakKiB;
    run.exitCode = exit.exitCode;
    return run;
}

// A data folder holding the record of a player whose next board is the largest.
class ReturningPlayer {
public:
    explicit ReturningPlayer(std::filesystem::path folder = {}) {
        if (!folder.empty()) {
            dir = std::move(folder);
            keep_ = true;
        }
        std::filesystem::remove_all(dir);
        game::GameOptions o;
        o.headless = true;
        o.dataDir = dir;
        o.seed = 5;
        {
            game::GameApp app(o);
            if (test::StartThroughLoader(app)) {
                for (int k = 0; k < 10; ++k) app.Frame();
                Save& player = TestPlayer();
                player.level = kLevel;
                player.curDiffId = kTopDifficulty;
                player.gold = 1250;
                player.gem = 30;
                SaveModel::ForceStorageSave();
            }
        }
        SaveModel::Reset();
        engine::DataDir::Set({});
    }
    ~ReturningPlayer() {
        if (!keep_) std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench_startup_" + std::to_string(::getpid()));

private:
    bool keep_ = false;
};

void BM_ColdStartToLobby(benchmark::State& state) {
    ReturningPlayer player;
    ChildRun run;
    for (auto _ : state) {
        run = Spawn({gameBinary, "--headless", "--data-dir", player.dir.string(), "--seed", "5", "--exit-when-ready",
                     "--frames", "3000"},
                    kReadyLine);
        if (run.exitCode != 0) {
            std::fprintf(stderr, "%s", run.tail.c_str());
            state.SkipWithError("the game did not end cleanly");
            break;
        }
        if (run.markerSeconds < 0) {
            std::fprintf(stderr, "%s", run.tail.c_str());
            state.SkipWithError("the lobby never became ready");
            break;
        }
        state.SetIterationTime(run.markerSeconds);
    }
    state.counters["peak_MiB"] = run.peakKiB / 1024.0;
}
BENCHMARK(BM_ColdStartToLobby)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryLargestLevel(benchmark::State& state) {
    ReturningPlayer player;
    ChildRun run;
    for (auto _ : state) {
        run = Spawn({selfBinary, "--level-child", player.dir.string()}, kLevelLine);
        if (run.markerSeconds < 0 || run.exitCode != 0) {
            std::fprintf(stderr, "%s", run.tail.c_str());
            state.SkipWithError("the 12x8 level did not open");
            break;
        }
        state.SetIterationTime(run.markerSeconds);
    }
    state.counters["peak_MiB"] = run.peakKiB / 1024.0;
}
BENCHMARK(BM_PeakMemoryLargestLevel)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The child of BM_PeakMemoryLargestLevel: the game headless on the data folder,
// Play tapped in the lobby, ten seconds of the level.
int RunLevelChild(const std::filesystem::path& dir) {
    engine::SetStderrLevel(engine::LogLevel::Warning);
    game::GameOptions o;
    o.headless = true;
    o.dataDir = dir;
    o.seed = 5;
    game::GameApp app(o);
    if (!test::StartThroughLoader(app)) return 2;
    for (int k = 0; k < 120; ++k) app.Frame();
    auto lobby = MainUI::Current();
    engine::Node* play = lobby ? TarnHelper::FindTheChild(lobby->Root(), "PlayBtn") : nullptr;
    if (!play) {
        std::fprintf(stderr, "bench: no lobby to tap Play in\n");
        return 3;
    }
    engine::UiSystem::Tap(*play);
    for (int k = 0; k < 120; ++k) app.Frame();
    auto screen = play::GameUI::Current();
    if (!screen || screen->BoardModel().Rows() != 12 || screen->BoardModel().Cols() != 8) {
        std::fprintf(stderr, "bench: the board is %dx%d\n", screen ? screen->BoardModel().Rows() : 0, screen ? screen->BoardModel().Cols() : 0);
        return 4;
    }
    std::fprintf(stderr, "%s\n", kLevelLine);
    for (int k = 0; k < 600; ++k) app.Frame();
    return 0;
}

}  // namespace

// Flags of this program before Google Benchmark's: --game=PATH (the game
// binary to start, say an older build), --player DIR (only writes the
// returning player's folder, to run the game or a profiler on by hand),
// --level-child DIR (the child of the memory benchmark).
int main(int argc, char** argv) {
    selfBinary = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--level-child") == 0 && i + 1 < argc) return RunLevelChild(argv[i + 1]);
        if (std::strcmp(argv[i], "--player") == 0 && i + 1 < argc) {
            ReturningPlayer player(argv[i + 1]);
            return 0;
        }
        if (std::strncmp(argv[i], "--game=", 7) == 0) {
            gameBinary = argv[i] + 7;
            continue;
        }
        rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
