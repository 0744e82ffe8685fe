// Boots the real game headless for a returning player: a first run stores a
// record with the level, gold and diamonds asked for, and the next boot on
// the same data folder opens the lobby. Helpers read the lobby's texts and
// tap its nodes by path.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "core/base/MessageCenter.h"
#include "core/base/MyMessageType.h"
#include "core/data/SaveModel.h"
#include "core/util/TarnHelper.h"
#include "engine/storage/DataDir.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lobby/hall/GameManager.h"
#include "lobby/main/MainUI.h"
#include "play/shared/GameHooks.h"
#include "tests/support/SaveModelTestAccess.h"
#include "tests/support/StartThroughLoader.h"
#include "ui/framework/UIManager.h"

namespace lobby::test {

class LobbyTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("lobby_e2e_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        play::GameHooks::Reset();
    }
    void TearDown() override {
        app.reset();
        SaveModel::Reset();
        play::GameHooks::Reset();
        engine::DataDir::Set({});
        std::filesystem::remove_all(dir);
    }

    game::GameOptions Options() {
        game::GameOptions o;
        o.headless = true;
        o.dataDir = dir;
        o.seed = 5;
        o.frameSeconds = kFrame;
        return o;
    }
    // A new run on the data folder; `options` defaults to Options().
    void Boot(const game::GameOptions* options = nullptr) {
        app.reset();
        SaveModel::Reset();
        app = std::make_unique<game::GameApp>(options ? *options : Options());
        ASSERT_TRUE(::test::StartThroughLoader(*app));
        Run(2.0);  // past the loading panel
    }
    // A first run stores the record, then the game starts again with it.
    void BootReturning(int level, int gold, int gem) {
        Boot();
        Save& player = TestPlayer();
        player.level = level;
        player.gold = gold;
        player.gem = gem;
        SaveModel::ForceStorageSave();
        Boot();
    }
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int k = 0; k < frames; ++k) app->Frame();
    }

    std::shared_ptr<MainUI> Lobby() { return MainUI::Current(); }
    engine::Node* Node(const std::string& path) {
        auto lobby = Lobby();
        return lobby ? TarnHelper::FindTheChild(lobby->Root(), path) : nullptr;
    }
    bool Shown(const std::string& path) {
        engine::Node* node = Node(path);
        return node != nullptr && node->ActiveSelf();
    }
    std::string TextOf(const std::string& path) {
        engine::Node* node = Node(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    std::string SpriteOf(const std::string& path) {
        engine::Node* node = Node(path);
        auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        return image && image->GetSprite() ? image->GetSprite()->name : "<no sprite at " + path + ">";
    }
    // Taps the node's centre through the event system, as a finger would.
    void Tap(const std::string& path) {
        engine::Node* node = Node(path);
        ASSERT_NE(node, nullptr) << path;
        engine::UiSystem::Tap(*node);
        Run(0.2);
    }

    std::filesystem::path dir;
    std::unique_ptr<game::GameApp> app;
};

}  // namespace lobby::test
