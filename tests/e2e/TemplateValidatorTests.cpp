// Every packed template and scene loads with every component type of the game
// registered, as the game binary would load it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <type_traits>

#include "app/GameApp.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/gold/GetGoldUI.h"
#include "lobby/gold/GoldNotEnoughUI.h"
#include "ui/views/AdVideoUI.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class TemplateValidatorTest : public ::testing::Test {
protected:
    TemplateValidatorTest() {
        RegisterGameComponents();
        engine::TemplateLoader::SetSource(engine::FileTemplateSource(GAME_RESOURCE_DIR));
    }
    engine::Engine engine;
};

TEST_F(TemplateValidatorTest, every_template_and_scene_loads) {
    const fs::path root = GAME_RESOURCE_DIR;
    int templates = 0;
    for (const char* folder : {"Prefabs", "Scenes"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
            std::string error;
            if (std::string(folder) == "Scenes") {
                auto doc = engine::TemplateLoader::Read(path);
                ASSERT_TRUE(doc.json) << path;
                EXPECT_TRUE(engine::TemplateLoader::BuildScene(*doc.json, doc.file, &error)) << path << ": " << error;
            } else {
                EXPECT_TRUE(engine::TemplateLoader::Load(path, &error)) << path << ": " << error;
            }
            ++templates;
        }
    }
    EXPECT_GT(templates, 0);
}

TEST_F(TemplateValidatorTest, the_gold_pop_ups_and_the_stand_in_video_find_their_paths) {
    auto has = [](auto component) {
        return [](const engine::Node& n) { return n.GetComponent<std::remove_pointer_t<decltype(component)>>() != nullptr; };
    };
    const auto text = has(static_cast<engine::Text*>(nullptr));
    const auto image = has(static_cast<engine::Image*>(nullptr));
    const auto button = has(static_cast<engine::Button*>(nullptr));
    const auto canvas = has(static_cast<engine::Canvas*>(nullptr));
    struct Lookup {
        const char* templatePath;
        const char* child;  // empty: the root
        std::function<bool(const engine::Node&)> ok;
    };
    using Gold = GoldNotEnoughUI::Paths;
    using Reward = GetGoldUI::Paths;
    using Video = AdVideoUI::Paths;
    const Lookup lookups[] = {
        {"Prefabs/GoldNotEnoughUI", Gold::CloseBtn, button},
        {"Prefabs/GoldNotEnoughUI", Gold::AdBtn, button},
        {"Prefabs/GoldNotEnoughUI", Gold::AdBtnText, text},
        {"Prefabs/GoldNotEnoughUI", Gold::TitleText, text},
        {"Prefabs/GoldNotEnoughUI", Gold::HintText, text},
        // The counters a paying pop-up lifts need a canvas of their own.
        {"Prefabs/GameUI", Gold::TopAreaGold, canvas},
        {"Prefabs/GameUI", Gold::TopAreaGoldText, text},
        {"Prefabs/MainUI", Gold::TopAreaGold, canvas},
        {"Prefabs/MainUI", Gold::TopAreaGoldText, text},
        {"Prefabs/GetGoldUI", "", button},
        {"Prefabs/GetGoldUI", Reward::Rays, image},
        {"Prefabs/GetGoldUI", Reward::Title, text},
        {"Prefabs/GetGoldUI", Reward::Value, text},
        {"Prefabs/AdVideoUI", Video::Video, button},
        {"Prefabs/AdVideoUI", Video::Rays, image},
        {"Prefabs/AdVideoUI", Video::Coin, image},
        {"Prefabs/AdVideoUI", Video::Network, text},
        {"Prefabs/AdVideoUI", Video::Countdown, image},
        {"Prefabs/AdVideoUI", Video::CountdownText, text},
        {"Prefabs/AdVideoUI", Video::CloseBtn, button},
    };
    for (const Lookup& lookup : lookups) {
        std::string error;
        auto root = engine::TemplateLoader::Load(lookup.templatePath, &error);
        ASSERT_TRUE(root) << lookup.templatePath << ": " << error;
        // Direct paths: the code finds them so, not by a search below.
        const engine::Node* node = *lookup.child ? root->Find(lookup.child) : root.get();
        ASSERT_NE(node, nullptr) << lookup.templatePath << " lacks " << lookup.child;
        EXPECT_TRUE(lookup.ok(*node)) << lookup.templatePath << ": " << lookup.child << " lacks its component";
    }
}

}  // namespace
}  // namespace game
