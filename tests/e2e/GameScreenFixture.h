// Boots the real game headless into a level (the start-up shortcut into the
// game screen), on the virtual clock with a fixed seed and a fresh data
// folder, and plays it by tapping tile nodes.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "core/data/SaveModel.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "lobby/main/MainUI.h"
#include "play/game/GameHooks.h"
#include "play/game/Dealer.h"
#include "play/game/GameUI.h"
#include "play/model/GameModel.h"
#include "play/view/Item.h"

namespace play::test {

class GameScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("game_screen_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        GameHooks::Reset();
    }
    void TearDown() override {
        app.reset();
        SaveModel::Reset();
        GameHooks::Reset();
        GameUI::maxSilentRedeals = 20;
        engine::DataDir::Set({});
        std::filesystem::remove_all(dir);
    }

    game::GameOptions Options() {
        game::GameOptions o;
        o.headless = true;
        o.dataDir = dir;
        o.seed = 11;
        o.frameSeconds = 0.05;
        o.screenWidth = screenWidth;
        o.screenHeight = screenHeight;
        o.notch = notch;
        return o;
    }
    // Boots the game (a new run on the same data folder when called again).
    void Boot() {
        app.reset();
        SaveModel::Reset();
        app = std::make_unique<game::GameApp>(Options());
        ASSERT_TRUE(app->Start());
        // The start-up wires the real win screen; these tests only count the wins.
        if (captureWins) GameHooks::Get().openWinUI = [this](int score, int, int) { winScores.push_back(score); };
        Run(1.0);
    }
    // Opens a new game screen at `level`, as the lobby would.
    std::shared_ptr<GameUI> OpenLevel(int level) {
        SaveModel::GetPlayer().level = level;
        SaveModel::ForceStorageSave();
        auto ui = GameUI::Create();
        Run(1.0);
        return ui;
    }
    // A returning player boots into the lobby: its play button opens the stored level.
    void PlayFromLobby() {
        auto lobby = MainUI::Current();
        ASSERT_TRUE(lobby) << "a returning player starts in the lobby";
        engine::UiSystem::Tap(*lobby->FindAChild("PlayBtn"));
        Run(1.0);
    }
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / 0.05 + 0.5);
        for (int k = 0; k < frames; ++k) app->Frame();
    }
    std::shared_ptr<GameUI> Screen() { return GameUI::Current(); }

    // Taps both tiles of a pair, a frame apart; answers the path the match walks.
    std::vector<Point> TapPair(Item& a, Item& b) {
        const auto path = GameModel::CheckLink(a.pos, b.pos, Screen()->Items());
        engine::UiSystem::Tap(a.GetNode());
        app->Frame();
        engine::UiSystem::Tap(b.GetNode());
        app->Frame();
        return path;
    }
    // The tile types of the grid, row by row (-1 for no tile).
    std::vector<int> BoardTypes() {
        std::vector<int> types;
        for (const auto& row : Screen()->Items()) {
            for (const auto& cell : row) types.push_back(cell && cell->hasItem ? cell->itemType : -1);
        }
        return types;
    }
    // The stored record as the store holds it.
    nlohmann::json StoredRecord() { return nlohmann::json::parse(engine::Prefs::GetString("USER_SAVE", "{}")); }

    std::filesystem::path dir;
    std::unique_ptr<game::GameApp> app;
    std::vector<int> winScores;
    bool captureWins = true;
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool notch = false;
};

}  // namespace play::test
