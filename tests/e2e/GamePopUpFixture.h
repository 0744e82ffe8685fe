// The pop-ups over the game screen (and the lobby it goes back to) through the
// real game: a finger's tap on a node of an open pop-up, screenshots beside
// the build, and a screen registry emptied after every test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiSystem.h"
#include "tests/e2e/GameScreenFixture.h"
#include "ui/framework/UIManager.h"

namespace play::test {

class GamePopUpTest : public GameScreenTest {
protected:
    // Taps the node at `path` below the screen, then one frame.
    void Tap(const UIBase& ui, const std::string& path) {
        engine::Node* node = ui.FindAChild(path);
        ASSERT_NE(node, nullptr) << path;
        engine::UiSystem::Tap(*node);
        app->Frame();
    }
    void Shot(const char* name) { ASSERT_TRUE(app->Target()->SavePng(std::string(GAME_BINARY_DIR) + "/" + name)); }
};

}  // namespace play::test
