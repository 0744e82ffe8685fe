// Every packed template and scene loads, and every path the framework and its
// screens look up exists with the component they expect.
#include "UiFrameworkFixture.h"

#include <filesystem>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/util/TarnHelper.h"
#include "ui/effects/LightAnim.h"
#include "ui/framework/UiCamera.h"
#include "ui/widgets/ButtonScale.h"
#include "ui/widgets/WaitingPanel.h"

namespace ui_test {
namespace {

namespace fs = std::filesystem;

// Loads packed templates straight from their paths and inspects the node trees without opening
// them as screens. Index names must resolve to templates that load, and the rows of a lookup table
// must find their child with the component that the row's predicate asks for. Load records a
// failure together with the loader's message and then hands back the null node, so the table loop
// checks for null before it goes on. The last test compares sorting orders of the fixture's
// manager instead.
class TemplateValidatorTest : public UiFrameworkTest {
protected:
    static std::unique_ptr<engine::Node> Load(const std::string& path) {
        std::string error;
        auto node = engine::TemplateLoader::Load(path, &error);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a node.
        EXPECT_TRUE(node) << path << ": " << error;
        return node;
    }
};

TEST_F(TemplateValidatorTest, the_index_names_resolve_to_templates) {
    for (const char* name : {"HintUI", "AdLoadingUI", "GuideUI", "BackImage", "ConfirmDialogUI", "RedSpot"}) {
        const std::string path = IndexManager::Instance().getPrefabPath(name);
        // Stops the test here, since an empty path gives Load nothing to work on.
        ASSERT_FALSE(path.empty()) << name;
        // The returned tree is dropped at once; the check happens inside Load.
        Load(path);
    }
}

TEST_F(TemplateValidatorTest, the_paths_the_framework_looks_up_exist) {
    // One row: the template, the child to look up in it and a test for that child. std::function
    // lets plain lambdas and capturing ones, such as the row for PopLayerMask, share a field.
    struct Lookup {
        const char* templatePath;
        const char* child;
        std::function<bool(const engine::Node&)> has;
    };
    auto image = [](const engine::Node& n) { return n.GetComponent<engine::Image>() != nullptr; };
    auto text = [](const engine::Node& n) { return n.GetComponent<engine::Text>() != nullptr; };
    auto canvas = [](const engine::Node& n) { return n.GetComponent<engine::Canvas>() != nullptr; };
    // For children that merely have to exist, such as _UIScripts or GuideTip.
    auto any = [](const engine::Node&) { return true; };
    // A dialog button needs the three components together; a Button without ButtonScale or Image
    // fails the row.
    auto pressable = [](const engine::Node& n) {
        return n.GetComponent<engine::Button>() != nullptr && n.GetComponent<ButtonScale>() != nullptr &&
               n.GetComponent<engine::Image>() != nullptr;
    };
    const Lookup lookups[] = {
        {"Prefabs/UIBase/UICanvas", "Normal", canvas},
        {"Prefabs/UIBase/UICanvas", "Fixed", canvas},
        {"Prefabs/UIBase/UICanvas", "Middle", canvas},
        {"Prefabs/UIBase/UICanvas", "PopUp", canvas},
        {"Prefabs/UIBase/UICanvas", "Novice", canvas},
        {"Prefabs/UIBase/UICanvas", "Front", canvas},
        {"Prefabs/UIBase/UICanvas", "Waiting", canvas},
        {"Prefabs/UIBase/UICanvas", "BlockInput", image},
        {"Prefabs/UIBase/UICanvas", "_UIScripts", any},
        {"Prefabs/UIBase/UICanvas", "PopLayerMask",
         [&](const engine::Node& n) { return image(n) && canvas(n); }},
        {"Prefabs/UIBase/UICanvas", "FixedLayerMask", image},
        {"Prefabs/UIBase/WaitingPanel", "ImageMask", image},
        {"Prefabs/UIBase/WaitingPanel", "ImageLoading", image},
        {"Prefabs/UIBase/WaitingPanel", "TextContent", text},
        {"Prefabs/UIBase/WaitingPanel", "ImageLoadingGroup", any},
        {"Prefabs/UIBase/WaitingPanel", "ImageLogo", image},
        {"Prefabs/HintUI", "Content", text},
        {"Prefabs/AdLoadingUI", "ImageCenter/Image",
         [](const engine::Node& n) {
             auto* i = n.GetComponent<engine::Image>();
             // An Image alone is not enough: the overlay's spinner moves through fillAmount, which
             // belongs to the Filled type.
             return i != nullptr && i->type == engine::Image::Type::Filled;
         }},
        {"Prefabs/AdLoadingUI", "ImageCenter/Content", text},
        {"Prefabs/ConfirmDialogUI", "TextTitle", text},
        {"Prefabs/ConfirmDialogUI", "TextContent", text},
        {"Prefabs/ConfirmDialogUI", "BtnConfirm", pressable},
        {"Prefabs/ConfirmDialogUI", "BtnClose", pressable},
        {"Prefabs/RedSpot", "Pattern", image},
        {"Prefabs/RedSpot", "Label", text},
        {"Prefabs/GuideUI", "GuideTipLabel", text},
        {"Prefabs/GuideUI", "GuideTip", any},
        {"Prefabs/GuideUI", "Button", [](const engine::Node& n) { return n.GetComponent<engine::Button>() != nullptr; }},
    };
    for (const auto& lookup : lookups) {
        auto root = Load(lookup.templatePath);
        // Load has already failed the test, and going on lets the remaining rows report too.
        if (!root) continue;
        const engine::Node* child = TarnHelper::FindTheChild(root.get(), lookup.child);
        // The predicate below dereferences the child, so a missing one ends the test, while a
        // missing component is noted and the loop continues.
        ASSERT_NE(child, nullptr) << lookup.templatePath << " lacks " << lookup.child;
        EXPECT_TRUE(lookup.has(*child)) << lookup.templatePath << ": " << lookup.child << " lacks its component";
    }
    auto waiting = Load("Prefabs/UIBase/WaitingPanel");
    EXPECT_NE(waiting->GetComponent<WaitingPanel>(), nullptr);
    EXPECT_NE(TarnHelper::FindTheChild(waiting.get(), "ImageLoading")->GetComponent<LightAnim>(), nullptr)
        << "the spinner turns";
    // The table has already found ImageLogo by FindTheChild; Node::Find checks in addition that it
    // sits directly under the root.
    EXPECT_NE(waiting->Find("ImageLogo"), nullptr) << "a direct child";
    auto canvasRoot = Load("Prefabs/UIBase/UICanvas");
    // The tags are compared whole, with the leading underscore, so a renamed tag in a template
    // shows up here.
    EXPECT_EQ(canvasRoot->Tag(), "_TagCanvas");
    auto camera = Load("Prefabs/UIBase/UICamera");
    EXPECT_EQ(camera->Tag(), "_TagUICamera");
    EXPECT_NE(camera->GetComponent<UiCamera>(), nullptr);
}

TEST_F(TemplateValidatorTest, pop_ups_stay_under_the_raised_order_and_toasts_above_it) {
    // The raised order has to lie strictly between the pop-ups and the toasts and guides. A change
    // to the constant or to a layer's base order must keep that gap, as an equal value already
    // fails.
    EXPECT_LT(manager->GetBaseNodeSortingOrder(UIFormsType::PopUp), UIManager::kRaisedSortingOrder);
    EXPECT_GT(manager->GetBaseNodeSortingOrder(UIFormsType::Front), UIManager::kRaisedSortingOrder);
    EXPECT_GT(manager->GetBaseNodeSortingOrder(UIFormsType::NoviceGuide), UIManager::kRaisedSortingOrder);
}

}  // namespace
}  // namespace ui_test
