// The guide overlay: the target hidden and a copy shown above the cover, the
// tip kept inside the overlay, the target restored and the callback run when
// the overlay's root is really gone.
#include "UiFrameworkFixture.h"

#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/views/GuideUI.h"

namespace ui_test {
namespace {

// Opens a normal screen and picks its "Tile" as the node the guide points at. The frame stepped
// here settles the layout before a guide copies the tile's position. The tests then open a GuideUI
// on the tile, end it by a tap or by Close(), and step once more, because the target comes back
// and the callback runs only when the overlay's root is really gone.
class GuideUITest : public UiFrameworkTest {
protected:
    GuideUITest() {
        screen = TestScreen::Open("Prefabs/Test/Target", UIFormsType::Normal, UIFormsShowMode::Normal);
        tile = screen->FindAChild("Tile");
        Step();
    }
    std::shared_ptr<TestScreen> screen;
    engine::Node* tile = nullptr;
};

TEST_F(GuideUITest, the_target_is_copied_above_the_cover_and_restored_after_the_tap) {
    auto popup = TestScreen::PopUp();
    std::vector<std::string> events;
    engine::NodeRef target = tile;
    // The callback records whether the target is visible at the moment it runs, so the one entry
    // checks the order of restoring and calling back as well as the number of calls.
    auto guide = GuideUI::Create(tile, [&] { events.push_back(target->ActiveSelf() ? "visible" : "hidden"); }, "Tap it");
    EXPECT_FALSE(popup->IsShowing()) << "a showing pop-up is hidden while the guide opens";
    EXPECT_FALSE(tile->ActiveSelf());
    // The copy is found by its place as the root's second child, and its clone name confirms that
    // it was made from the tile.
    engine::Node* copy = guide->Root()->Child(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Tile(Clone)");
    EXPECT_TRUE(copy->ActiveSelf());
    // The tile is hidden but keeps its place, so its position can still be compared with that of
    // the copy.
    EXPECT_NEAR(copy->WorldPosition().x, tile->WorldPosition().x, 0.01);
    EXPECT_NEAR(copy->WorldPosition().y, tile->WorldPosition().y, 0.01);
    EXPECT_EQ(guide->FindAChild<engine::Text>("GuideTipLabel")->GetText(), "Tap it");
    Step();
    engine::UiSystem::Tap(*copy);
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"visible"}) << "the callback runs after the target is back";
    EXPECT_FALSE(UIManager::_DicALLUIForms.Contains("GuideUI"));
    EXPECT_FALSE(popup->IsShowing()) << "the hidden pop-up stays hidden";
}

TEST_F(GuideUITest, the_copy_is_a_picture_only_and_the_target_keeps_its_own_behaviour) {
    auto* button = tile->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // An empty callback is allowed: the guide opens and closes without one.
    auto guide = GuideUI::Create(tile, {}, "tip");
    engine::Node* copy = guide->Root()->Child(1);
    ASSERT_NE(copy, nullptr);
    // The search includes inactive children, so a button that was only switched off would be found
    // too.
    EXPECT_EQ(copy->GetComponentInChildren<engine::Button>(true), nullptr);
    const auto graphics = copy->GetComponentsInChildren<engine::Graphic>(true);
    EXPECT_FALSE(graphics.empty()) << "it still draws";
    // With no raycast target in the copy, a tap on it reaches the overlay, which closes the guide
    // instead of pressing anything.
    for (const auto* graphic : graphics) EXPECT_FALSE(graphic->raycastTarget);
    EXPECT_EQ(tile->GetComponent<engine::Button>(), button) << "the original keeps its button";
    Step();
    engine::UiSystem::Tap(*copy);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(UIManager::_DicALLUIForms.Contains("GuideUI")) << "the tap closes the guide";
}

TEST_F(GuideUITest, closing_twice_logs_and_runs_the_callback_once) {
    int calls = 0;
    auto guide = GuideUI::Create(tile, [&] { ++calls; }, "tip");
    LogLines warnings(engine::LogLevel::Warning);
    guide->Close();
    // The second call finds the guide no longer open and only logs. The callback waits for the
    // root to go, which happens once, so it runs once on the step below.
    guide->Close();
    Step();
    EXPECT_TRUE(warnings.Has("UI Manager can not close:GuideUI"));
    EXPECT_EQ(calls, 1);
}

TEST_F(GuideUITest, a_target_gone_before_the_close_still_gets_the_callback) {
    int calls = 0;
    auto guide = GuideUI::Create(tile, [&] { ++calls; }, "tip");
    // The target is destroyed while the guide still refers to it, so closing must cope with having
    // nothing to restore and still call back.
    engine::DestroyImmediate(tile);
    guide->Close();
    Step();
    EXPECT_EQ(calls, 1);
}

// The tip is centred 200 above the copy and then kept half its own size away from the edges. With
// the origin in the middle, x may reach 540 - 300 = 240 either way and y up to 960 - 100 = 860. A
// copy at y 850 asks for 1050 and gets 860; one at x -500 is moved to -240, while its y of -300 +
// 200 = -100 needs no change.
TEST(GuideTipPlacement, the_tip_stays_inside_the_overlay) {
    const engine::Vec2 root{1080, 1920}, tip{600, 200};
    struct Case {
        const char* where;
        engine::Vec3 copy;
        engine::Vec3 expected;
    };
    const Case cases[] = {
        {"middle", {0, 0, 0}, {0, 200, 0}},
        {"near the top", {100, 850, 0}, {100, 860, 0}},
        {"near the left", {-500, -300, 0}, {-240, -100, 0}},
        {"near the right", {520, 0, 0}, {240, 200, 0}},
    };
    for (const auto& c : cases) {
        const engine::Vec3 at = GuideUI::TipPosition(c.copy, root, tip);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.where;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.where;
    }
}

}  // namespace
}  // namespace ui_test
