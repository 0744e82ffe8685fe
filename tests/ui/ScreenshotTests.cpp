// What is drawn for a normal screen under two stacked pop-ups: the mask lies
// between the upper pop-up and everything below it.
#include "UiFrameworkFixture.h"

namespace ui_test {
namespace {

using ScreenshotTest = UiFrameworkTest;

TEST_F(ScreenshotTest, the_mask_lies_between_the_top_pop_up_and_the_rest) {
    TestScreen::Normal();  // blue #2040C0 with a green button
    // The lower pop-up stays visible under the upper one.
    TestScreen::PopUp("Prefabs/Test/Window", [](UIType& t) { t.NoHidePopUp = true; });  // red 800x1000
    TestScreen::PopUp("Prefabs/Test/SmallWindow");                                        // green 400x300
    Step(30);  // past the opening punch
    const float dim = 1 - 180.0f / 255.0f;
    auto dimmed = [dim](int c) { return static_cast<int>(c * dim + 0.5f); };
    EXPECT_TRUE(Probe(540, 960).Near(0x20, 0xE0, 0x20)) << "upper pop-up, undimmed: " << Probe(540, 960);
    EXPECT_TRUE(Probe(540, 600).Near(dimmed(0xC0), dimmed(0x20), dimmed(0x20)))
        << "lower pop-up under the mask: " << Probe(540, 600);
    EXPECT_TRUE(Probe(60, 1800).Near(dimmed(0x20), dimmed(0x40), dimmed(0xC0)))
        << "normal screen under the mask: " << Probe(60, 1800);
    EXPECT_TRUE(target->SavePng(std::string(GAME_BINARY_DIR) + "/ui_two_pop_ups.png"));
}

}  // namespace
}  // namespace ui_test
