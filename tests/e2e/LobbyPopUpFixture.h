// The lobby's pop-ups through the real game: a returning player in the lobby
// opens them by tapping, and the helpers find the open screen of a type, read
// and tap its nodes, and write screenshots beside the build.
#pragma once

#include <SDL.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "services/analytics/AnalyticsRun.h"
#include "services/analytics/IStaticDelegate.h"
#include "tests/e2e/LobbyFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/views/HintUI.h"
#include "tests/support/SaveModelTestAccess.h"

namespace lobby::test {

// Records the analytics calls made while it lives (install it after a boot).
struct EventWatch {
    EventWatch() : sinks(IStaticDelegate::_statics().size()) {
        IStaticDelegate::_statics().push_back(std::make_unique<::test::RecordingStatic>(calls));
    }
    ~EventWatch() { IStaticDelegate::_statics().resize(sinks); }
    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    std::vector<std::string> calls;
    std::size_t sinks;
};

class LobbyPopUpTest : public LobbyTest {
protected:
    void TearDown() override {
        LobbyTest::TearDown();
        // The screen registry outlives a run of the game.
        UIManager::ClearAllCache();
    }

    // The open screen of type T (its root alive), or null.
    template <class T>
    static std::shared_ptr<T> Open() {
        std::shared_ptr<T> found;
        for (const auto& [name, ui] : UIManager::_DicALLUIForms.Entries()) {
            auto t = std::dynamic_pointer_cast<T>(ui);
            if (t && t->Root() != nullptr) found = t;
        }
        return found;
    }
    template <class T>
    static int OpenCount() {
        int n = 0;
        for (const auto& [name, ui] : UIManager::_DicALLUIForms.Entries()) {
            auto t = std::dynamic_pointer_cast<T>(ui);
            n += t && t->Root() != nullptr;
        }
        return n;
    }
    static engine::Node* NodeIn(const UIBase& ui, const std::string& path) {
        return TarnHelper::FindTheChild(ui.Root(), path);
    }
    static std::string TextIn(const UIBase& ui, const std::string& path) {
        engine::Node* node = NodeIn(ui, path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    static bool ShownIn(const UIBase& ui, const std::string& path) {
        engine::Node* node = NodeIn(ui, path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // A tap on the node's centre as a finger would, then a few frames.
    void TapIn(const UIBase& ui, const std::string& path, double seconds = 0.2) {
        engine::Node* node = NodeIn(ui, path);
        ASSERT_NE(node, nullptr) << path;
        ASSERT_TRUE(node->ActiveInHierarchy()) << path << " is hidden";
        engine::UiSystem::Tap(*node);
        Run(seconds);
    }
    // The toast on show, or "" without one.
    static std::string Toast() {
        auto toast = Open<HintUI>();
        return toast ? toast->content : "";
    }
    // The record as the preferences store holds it.
    static nlohmann::json StoredRecord() { return nlohmann::json::parse(engine::Prefs::GetString("USER_SAVE", "{}")); }
    // A returning player (saved level `level`) who owns `photos`, in the lobby.
    void BootOwning(std::vector<PhotoPtr> photos, int level = 9, int gold = 1250, int gem = 15) {
        Boot();
        Save& player = TestPlayer();
        player.level = level;
        player.gold = gold;
        player.gem = gem;
        player.ownPhotoIds = std::move(photos);
        SaveModel::ForceStorageSave();
        Boot();
    }
    // A packed level photo with its status.
    static PhotoPtr LevelPhoto(int id, PhotoStatus status) {
        auto photo = std::make_shared<Photo>();
        photo->ID = id;
        photo->AssetPath = "Images/Photos/Level";
        photo->AssetName = "photo_" + std::to_string(id);
        photo->PreviewAssetName = photo->AssetName + "_preview";
        photo->Status = status;
        return photo;
    }
    void Shot(const std::string& name) {
        ASSERT_TRUE(app->Target()->SavePng(std::string(GAME_BINARY_DIR) + "/" + name));
    }
    struct Rgb {
        int r = 0, g = 0, b = 0;
    };
    Rgb PixelAt(int x, int y) {
        SDL_Surface* s = app->Target()->ReadPixels();
        auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
        Rgb out{p[0], p[1], p[2]};
        SDL_FreeSurface(s);
        return out;
    }
};

}  // namespace lobby::test
