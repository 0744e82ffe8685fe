// Every packed template and scene loads with every component type of the game
// registered, as the game binary would load it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/TemplateLoader.h"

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

}  // namespace
}  // namespace game
