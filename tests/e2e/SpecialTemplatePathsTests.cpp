// Every path the lobby and its special area's screens read from their tables
// exists in the packed template, with the component the code expects there.
#include <gtest/gtest.h>

#include <span>

#include "app/GameApp.h"
#include "core/util/TarnHelper.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyframeAnimation.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/main/MainUIPaths.h"
#include "lobby/special/SpecialPaths.h"

namespace game {
namespace {

namespace paths = special::paths;

// Matches the kind a path table declares with the component the node must carry. NodeKind::Node
// asks for nothing beyond the node itself, so for those paths the null check in the table test is
// the whole test.
bool HasKind(const engine::Node& node, NodeKind kind) {
    switch (kind) {
        case NodeKind::Node: return true;
        case NodeKind::Text: return node.GetComponent<engine::Text>() != nullptr;
        case NodeKind::Image: return node.GetComponent<engine::Image>() != nullptr;
        case NodeKind::Button: return node.GetComponent<engine::Button>() != nullptr;
        case NodeKind::Canvas: return node.GetComponent<engine::Canvas>() != nullptr;
        case NodeKind::Grid: return node.GetComponent<engine::GridLayoutGroup>() != nullptr;
        case NodeKind::ScrollRect: return node.GetComponent<engine::ScrollRect>() != nullptr;
        case NodeKind::Animation: return node.GetComponent<engine::KeyframeAnimation>() != nullptr;
    }
    // Reached only by a value without a case above. A new kind used in a table therefore fails the
    // table test until it gets its own case, instead of passing unchecked.
    return false;
}

class SpecialTemplatePathsTest : public ::testing::Test {
protected:
    SpecialTemplatePathsTest() {
        RegisterGameComponents();
        engine::TemplateLoader::SetSource(engine::FileTemplateSource(GAME_RESOURCE_DIR));
    }
    // As a member it is built before the constructor body registers components and sets the
    // template source, and it outlives the template roots, which are locals of the test bodies.
    engine::Engine engine;
};

TEST_F(SpecialTemplatePathsTest, every_table_path_is_in_its_template_with_its_component) {
    struct Table {
        const char* templatePath;
        // A span only views the table, so the arrays named below must outlive the loop.
        std::span<const TemplatePath> paths;
    };
    const Table tables[] = {
        {"Prefabs/MainUI", paths::lobby::kAll},
        {MainUIPaths::kTemplate, MainUIPaths::kAll},
        {paths::box::kTemplate, paths::box::kAll},
        {paths::topic::kTemplate, paths::topic::kAll},
        {paths::mainOption::kTemplate, paths::mainOption::kAll},
        {paths::subOption::kTemplate, paths::subOption::kAll},
        {"Prefabs/ChouKaUI", paths::chouka::kAll},
    };
    for (const Table& table : tables) {
        std::string error;
        auto root = engine::TemplateLoader::Load(table.templatePath, &error);
        ASSERT_TRUE(root) << table.templatePath << ": " << error;
        for (const TemplatePath& path : table.paths) {
            // An empty path stands for the template's root, which has no name to look up; other
            // paths are searched from that root.
            const engine::Node* node = *path.path ? TarnHelper::FindTheChild(root.get(), path.path) : root.get();
            ASSERT_NE(node, nullptr) << table.templatePath << " lacks " << path.path;
            // A wrong component lets the loop go on, so one run lists them all. A missing template
            // or node ends the test instead, because the next step would dereference null.
            EXPECT_TRUE(HasKind(*node, path.kind)) << table.templatePath << ": " << path.path << " lacks its component";
        }
    }
}

TEST_F(SpecialTemplatePathsTest, the_box_clip_opens_the_box_and_the_finger_points_with_its_tip) {
    std::string error;
    auto root = engine::TemplateLoader::Load("Prefabs/ChouKaUI", &error);
    ASSERT_TRUE(root) << error;
    auto* box = TarnHelper::FindTheChild(root.get(), paths::chouka::kBox.path)->GetComponent<engine::KeyframeAnimation>();
    ASSERT_TRUE(box->HasClip("open")) << "Animations/Box";
    const auto* open = box->Clip("open");
    // Track paths are resolved from the box's node, not from the screen's root, so renaming a
    // child of the box breaks the clip. A track with an empty path needs no lookup.
    for (const auto& track : open->tracks) {
        EXPECT_TRUE(track.path.empty() || box->GetNode().Find(track.path)) << "the clip names " << track.path;
    }
    // The guide finger's tip (46, 8) of its 180 x 210 picture is its pivot.
    for (const char* templ : {"Prefabs/MainUI", "Prefabs/ChouKaUI"}) {
        auto screen = engine::TemplateLoader::Load(templ, &error);
        const auto& pivot = TarnHelper::FindTheChild(screen.get(), "NewGuideUI/GuideFinger")->Rect().pivot;
        // The pivot is a fraction of the picture with y counted upwards, while the tip is given in
        // pixels from the top left, hence 1 - y. The expected pivot is about (0.256, 0.962): 0.256
        // * 180 is 46 and 0.038 * 210 is 8, each within half a pixel.
        EXPECT_NEAR(pivot.x * 180, 46, 0.5) << templ;
        EXPECT_NEAR((1 - pivot.y) * 210, 8, 0.5) << templ;
    }
}

}  // namespace
}  // namespace game
