// Boots the real game headless into a level (the start-up shortcut into the
// game screen), on the virtual clock with a fixed seed and a fresh data
// folder, and plays it by tapping tile nodes.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "core/data/SaveModel.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lobby/main/MainUI.h"
#include "lobby/rate/RateUI.h"
#include "play/game/GameUI.h"
#include "play/game/SpecialTiles.h"
#include "play/model/Board.h"
#include "play/model/Dealer.h"
#include "play/model/GameModel.h"
#include "play/shared/GameHooks.h"
#include "play/view/Item.h"
#include "play/win/WinHooks.h"
#include "play/win/WinUI.h"
#include "tests/support/SaveModelTestAccess.h"
#include "tests/support/StartThroughLoader.h"
#include "ui/framework/UIManager.h"

namespace play::test {

// The open screen of type T, if one is up.
template <class T>
std::shared_ptr<T> Open() {
    std::shared_ptr<T> ui;
    UIManager::TryGetAView(ui);
    return ui && ui->Root() != nullptr ? ui : nullptr;
}

// The text at `path` below the screen, "<none>" when there is no text there.
inline std::string TextOf(const UIBase& ui, const std::string& path) {
    auto* text = ui.FindAChild<engine::Text>(path);
    return text ? text->GetText() : "<none>";
}

// Whether the node at `path` below the screen is shown.
inline bool Shows(const UIBase& ui, const std::string& path) {
    engine::Node* node = ui.FindAChild(path);
    return node != nullptr && node->ActiveInHierarchy();
}

class GameScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("game_screen_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        GameHooks::Reset();
    }
    void TearDown() override {
        app.reset();
        // The screen registry outlives a run of the game.
        UIManager::ClearAllCache();
        SaveModel::Reset();
        GameHooks::Reset();
        Board::maxSilentRedeals = 20;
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
        o.resourceRoots = resourceRoots;
        return o;
    }
    // Boots the game (a new run on the same data folder when called again).
    void Boot() {
        app.reset();
        SaveModel::Reset();
        app = std::make_unique<game::GameApp>(Options());
        ASSERT_TRUE(::test::StartThroughLoader(*app));
        Run(1.0);
    }
    // Opens a new game screen at `level`, as the lobby would.
    std::shared_ptr<GameUI> OpenLevel(int level) {
        TestPlayer().level = level;
        SaveModel::ForceStorageSave();
        auto ui = GameUI::Create();
        Run(1.0);
        return ui;
    }
    // A returning player boots into the lobby: its play button opens the stored level.
    // A rating prompt the lobby asks on the way back is put off, as a player
    // who came to play would.
    void PlayFromLobby() {
        auto lobby = MainUI::Current();
        ASSERT_TRUE(lobby) << "a returning player starts in the lobby";
        std::shared_ptr<RateUI> rate;
        if (UIManager::TryGetAView(rate) && rate->IsShowing()) {
            if (engine::Node* later = rate->FindAChild(RateUI::Paths::BtnLater)) {
                Run(0.3);  // the prompt opened by itself: it ignores taps for a moment
                engine::UiSystem::Tap(*later);
                Run(1.0);
            }
        }
        engine::UiSystem::Tap(*lobby->FindAChild("PlayBtn"));
        Run(1.0);
    }
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / 0.05 + 0.5);
        for (int k = 0; k < frames; ++k) app->Frame();
    }
    // Frames until `done`, at most `seconds` of game time; false when it never held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.05); ++i) {
            if (done()) return true;
            app->Frame();
        }
        return done();
    }
    std::shared_ptr<GameUI> Screen() { return GameUI::Current(); }

    // Taps the views of both tiles of a pair, a frame apart; answers the path
    // the match walks. A rocket or black-hole match is played out until its
    // victims have left too (their stars count into specialStars).
    std::vector<Point> TapPair(Point a, Point b) {
        auto ui = Screen();
        const auto path = ui->BoardModel().FindPath(a, b);
        Item* first = ui->ViewAt(a);
        Item* second = ui->ViewAt(b);
        EXPECT_TRUE(first && second) << "every cell of the board has a view";
        if (!first || !second) return path;
        const int launched = ui->StarsLaunched();
        engine::UiSystem::Tap(first->GetNode());
        app->Frame();
        engine::UiSystem::Tap(second->GetNode());
        app->Frame();
        for (int frame = 0; ui->Specials().Running() && frame < 100; ++frame) app->Frame();
        EXPECT_FALSE(ui->Specials().Running());
        if (!path.empty()) specialStars += ui->StarsLaunched() - launched - static_cast<int>(path.size());
        return path;
    }
    std::vector<Point> TapPair(const LinkPair& pair) { return TapPair(pair.first, pair.second); }
    // The tile types of the board, row by row (-1 for no tile).
    std::vector<int> BoardTypes() { return Screen()->BoardModel().CellTypes(); }
    // Cells by id: a slide after a match may move a cell to another slot.
    int IdAt(Point p) { return Screen()->BoardModel().At(p).id; }
    bool HasTile(int id) {
        const Board& board = Screen()->BoardModel();
        return board.At(board.SlotOf(id)).hasItem;
    }
    // The scores the open win screens were given, one per won level.
    std::vector<int> WinScores() {
        std::vector<int> scores;
        for (const auto& [name, ui] : UIManager::_DicALLUIForms.Entries()) {
            if (auto win = std::dynamic_pointer_cast<WinUI>(ui)) scores.push_back(win->starValue);
        }
        return scores;
    }
    // The stored record as the store holds it.
    nlohmann::json StoredRecord() { return nlohmann::json::parse(engine::Prefs::GetString("USER_SAVE", "{}")); }

    std::filesystem::path dir;
    // Searched before the packed resources (a test's own tables).
    std::vector<std::filesystem::path> resourceRoots;
    std::unique_ptr<game::GameApp> app;
    // Stars of the pairs that rockets and black holes took, over every TapPair.
    int specialStars = 0;
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool notch = false;
};

// A level played on to its win screen: the win screen's hooks start from
// their defaults.
class WinScreenBase : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        WinHooks::Reset();
    }
    void TearDown() override {
        WinHooks::Reset();
        GameScreenTest::TearDown();
    }

    // The win screen, if one was made (open or already closed).
    std::shared_ptr<WinUI> Win() {
        std::shared_ptr<WinUI> win;
        UIManager::TryGetAView(win);
        return win;
    }
};

}  // namespace play::test
