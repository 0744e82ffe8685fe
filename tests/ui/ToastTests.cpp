// The toast and the ad-loading overlay: one of each at a time, the toast's
// own delay, the overlay's dots and spinner.
#include "UiFrameworkFixture.h"

#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/views/AdLoadingUI.h"
#include "ui/views/HintUI.h"

namespace ui_test {
namespace {

using ToastTest = UiFrameworkTest;

// Creates toasts and ad-loading overlays, steps the clock and checks whether they show, still have
// a root and are registered. The shared pointers keep a screen object readable after its root is
// gone, which takes a step after the close. Closing also arrives as a message, and an older screen
// may still be listening when a newer one opens. TextOf answers a marker for a missing label, so a
// comparison fails instead of dereferencing null.
std::string TextOf(const UIBase& ui, const char* path) {
    auto* text = ui.FindAChild<engine::Text>(path);
    return text ? text->GetText() : "<none>";
}

TEST_F(ToastTest, a_second_toast_closes_the_first_and_keeps_its_own_delay) {
    auto first = HintUI::Create("first", 2);
    Step(2, 0.25);
    auto second = HintUI::Create("second", 2);
    EXPECT_EQ(UIManager::_DicALLUIForms.Get("HintUI"), second);
    Step();
    EXPECT_EQ(first->Root(), nullptr);
    ASSERT_TRUE(second->IsShowing());
    EXPECT_EQ(TextOf(*second, "Content"), "second");
    EXPECT_EQ(second->Root()->Parent()->Name(), "Front");
    // The first toast would now be about 2.27 s old, the second is about 1.77 s old; two more
    // frames carry the second past its 2 s.
    Step(7, 0.25);  // the first toast's delay has run out; it must not close the second
    EXPECT_TRUE(second->IsShowing());
    Step(2, 0.25);
    EXPECT_EQ(second->Root(), nullptr) << "closed after its own 2 s";
    EXPECT_FALSE(UIManager::_DicALLUIForms.Contains("HintUI"));
}

TEST_F(ToastTest, a_close_reaching_a_closed_toast_in_its_last_frame_spares_the_new_one) {
    auto first = HintUI::Create("first", 2);
    first->Close();
    auto second = HintUI::Create("second", 2);  // the first still listens until the frame ends
    // Reaches both toasts: the first, closed but still listening, and the second, which closes
    // through its own handling.
    MessageCenter::SendMessage(MyMessageType::HINT_UI, MyMessage::CLOSE);
    Step();
    EXPECT_EQ(second->Root(), nullptr) << "the new toast hears the message itself";
    auto third = HintUI::Create("third", 2);
    Step();
    EXPECT_TRUE(third->IsShowing());
}

TEST_F(ToastTest, a_toast_follows_scaled_time) {
    engine_->Time().SetTimeScale(0.5);
    auto toast = HintUI::Create("slow", 2);
    Step(8, 0.25);  // 2 s of clock, 1 s of game time
    EXPECT_TRUE(toast->IsShowing());
    // Seventeen frames at half speed make 2.125 s of game time, just past the delay.
    Step(9, 0.25);
    EXPECT_EQ(toast->Root(), nullptr);
}

TEST_F(ToastTest, the_overlay_cycles_its_dots_every_fifth_of_a_second) {
    auto overlay = AdLoadingUI::Create();
    EXPECT_EQ(TextOf(*overlay, "ImageCenter/Content"), "Loading.");
    // The dots run from one to three and start again at one; the 20 steps of 0.01 s are one
    // change.
    const std::vector<std::string> expected{"Loading..", "Loading...", "Loading.", "Loading.."};
    for (const auto& text : expected) {
        Step(20, 0.01);
        EXPECT_EQ(TextOf(*overlay, "ImageCenter/Content"), text);
    }
    auto* spinner = overlay->FindAChild<engine::Image>("ImageCenter/Image");
    EXPECT_NEAR(spinner->fillAmount, 0.5f, 1e-4);
}

TEST_F(ToastTest, creating_an_overlay_while_one_is_open_leaves_one) {
    auto first = AdLoadingUI::Create();
    auto second = AdLoadingUI::Create();
    Step();
    EXPECT_EQ(first->Root(), nullptr);
    EXPECT_TRUE(second->IsShowing());
    int overlays = 0;
    // Counts by prefix, so an overlay registered under a name with something appended would be
    // found as well.
    for (const auto& [name, screen] : UIManager::_DicALLUIForms.Entries()) overlays += name.rfind("AdLoadingUI", 0) == 0;
    EXPECT_EQ(overlays, 1);
    MessageCenter::SendMessage(MyMessageType::ADLOADING_UI, MyMessage::CLOSE);
    // Long enough for two more dot changes, so an animation still running would move dotCount off
    // 1.
    Step(40, 0.01);
    EXPECT_EQ(second->Root(), nullptr);
    EXPECT_EQ(second->dotCount, 1) << "the animation stopped with the root";
}

}  // namespace
}  // namespace ui_test
