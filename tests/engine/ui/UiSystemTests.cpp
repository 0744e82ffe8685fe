// The UI system end to end on a widget scene: what is drawn where (sorting
// order, masks, rotation, alpha), which node a tap reaches (raised nodes over
// a pop-up's mask, blockers, see-through groups) and button clicks.
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

// Loads the UiWidgets scene afresh for each test and lets one frame run before anything is
// checked. Drawing is judged by colours probed at single points, and input by click counters that
// Clicks hooks onto buttons. Tests about the screen below the pop-up first hide the pop-up and run
// one more frame. Probe and TapDesign are given design pixels, while points handed straight to
// Input or Raycast are multiplied by kScale first.
class WidgetScene : public UiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine->Scenes().LoadScene("UiWidgets"));
        Step();
    }
    // Returns the index of the new counter, not a count, so tests read *counters[index]. Listener
    // and vector share the int through a shared_ptr: the vector may grow, and the listener may
    // outlive it, without the count moving or dying. The path must lead to a node with a Button,
    // since the pointer is used unchecked.
    int Clicks(const std::string& path) {
        auto* button = Find(path)->GetComponent<Button>();
        auto count = std::make_shared<int>(0);
        button->onClick.AddListener([count] { ++*count; });
        counters.push_back(count);
        return static_cast<int>(counters.size()) - 1;
    }
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(WidgetScene, draws_in_sorting_order_with_the_pop_up_mask_dimming_what_is_below) {
    // Background #202040 under a half-black mask.
    EXPECT_TRUE(Probe(1000, 1900).Near(0x10, 0x10, 0x20)) << Probe(1000, 1900);
    // The red panel, dimmed.
    EXPECT_TRUE(Probe(50, 50).Near(0x60, 0x10, 0x10)) << Probe(50, 50);
    // The pop-up's window above its mask.
    EXPECT_TRUE(Probe(540, 1160).Near(255, 255, 255)) << Probe(540, 1160);
    // The raised node (order 700) is not dimmed.
    EXPECT_TRUE(Probe(840, 200).Near(0xFF, 0x80, 0x00)) << Probe(840, 200);
    // An invisible group draws nothing.
    EXPECT_TRUE(Probe(540, 660).Near(0x10, 0x10, 0x20)) << Probe(540, 660);
}

TEST_F(WidgetScene, masks_clip_and_rotation_turns) {
    Find("Canvas/PopUp")->SetActive(false);
    Step();
    EXPECT_TRUE(Probe(810, 1440).Near(0x20, 0x40, 0xFF)) << "inside the clip";
    EXPECT_TRUE(Probe(810, 1600).Near(0x20, 0x20, 0x40)) << "outside the clip the big image is cut away";
    // The two probes belong together: a bar that was never turned would fail both, and one drawn
    // in both positions would fail the second.
    EXPECT_TRUE(Probe(270, 1450).Near(0xFF, 0xFF, 0x00)) << "the rotated bar stands upright";
    EXPECT_TRUE(Probe(420, 1620).Near(0x20, 0x20, 0x40)) << "and no longer lies flat";
}

TEST_F(WidgetScene, text_is_drawn_inside_its_box) {
    Find("Canvas/PopUp")->SetActive(false);
    Step();
    int white = 0;
    // The grid has 70 by 30 points, 2100 in all, and each near-white one adds 1. Asking for just
    // over 20 leaves the exact glyph shapes open, and the tolerance of 40 lets softened edges
    // count.
    for (int x = 130; x < 410; x += 4) {
        for (int y = 420; y < 540; y += 4) white += Probe(x, y).Near(255, 255, 255, 40);
    }
    EXPECT_GT(white, 20) << "glyphs of \"Play\" on the green button";
    EXPECT_TRUE(Probe(130, 420).Near(0x20, 0xC0, 0x20)) << "corner of the button stays green";
}

TEST_F(WidgetScene, taps_reach_the_top_raycast_target) {
    int raised = Clicks("Canvas/Raised");
    int under = Clicks("Canvas/Panel/Button");
    int window = Clicks("Canvas/PopUp/Window");
    TapDesign(840, 200);
    EXPECT_EQ(*counters[raised], 1) << "a raised node takes the tap over the pop-up's mask";
    TapDesign(270, 480);
    EXPECT_EQ(*counters[under], 0) << "the mask keeps taps from the screen below";
    TapDesign(540, 1160);
    EXPECT_EQ(*counters[window], 1);
    // The same point as the invisible group in the drawing test. Getting the mask back shows that
    // the ray went through the group and stopped at the next target.
    EXPECT_EQ(ui->Raycast({540 * kScale, 660 * kScale}), Find("Canvas/PopUp/Mask"))
        << "a group that does not block lets the ray through";
    Find("Canvas/PopUp")->SetActive(false);
    Step();
    TapDesign(270, 480);
    // This is the point that gave 0 under the mask, so exactly 1 means that the earlier tap was
    // dropped and not kept for later.
    EXPECT_EQ(*counters[under], 1);
    EXPECT_EQ(EventSystem::CurrentSelected(), Find("Canvas/Panel/Button")) << "a pressed button is selected";
    TapDesign(1000, 1900);
    EXPECT_EQ(EventSystem::CurrentSelected(), nullptr) << "a press elsewhere clears the selection";
}

TEST_F(WidgetScene, a_click_needs_release_over_the_button_and_an_interactable_button) {
    Find("Canvas/PopUp")->SetActive(false);
    Step();
    int under = Clicks("Canvas/Panel/Button");
    Input::InjectPointerDown({270 * kScale, 480 * kScale});
    // The press gets a frame of its own, so the button is already pressed when the pointer leaves.
    // Move and release then share the next frame.
    Step();
    Input::InjectPointerMove({800 * kScale, 1800 * kScale});
    Input::InjectPointerUp({800 * kScale, 1800 * kScale});
    Step();
    EXPECT_EQ(*counters[under], 0) << "released elsewhere";
    Find("Canvas/Panel/Button")->GetComponent<Button>()->interactable = false;
    TapDesign(270, 480);
    EXPECT_EQ(*counters[under], 0) << "not interactable";
    Find("Canvas/Panel/Button")->GetComponent<Button>()->interactable = true;
    TapDesign(270, 480);
    // The counter runs through the whole test, so 1 also proves that the two earlier attempts
    // added nothing.
    EXPECT_EQ(*counters[under], 1) << "a tap on the label bubbles up to the button";
}

TEST_F(WidgetScene, scene_screenshot_can_be_written) {
    auto file = std::filesystem::temp_directory_path() / "ui_widgets.png";
    // An assert, because file_size throws when the file does not exist.
    ASSERT_TRUE(target->SavePng(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine::test
