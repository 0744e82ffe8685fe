// Closing at the wrong moment: twice, after a newer screen of the same name
// opened, off the stack; and registrations that are refused.
#include "UiFrameworkFixture.h"

namespace ui_test {
namespace {

using CloseFaultTest = UiFrameworkTest;

// Provokes closes that come twice or too late and names that are taken again, then checks that
// only the intended screen is affected. The registry _DicALLUIForms is keyed by name, and a closed
// screen's name can pass to a new one, so the tests keep both objects and compare identity instead
// of names. Destroyed roots are counted after a Step, because a root can outlive its close until
// the frame ends.
TEST_F(CloseFaultTest, closing_twice_logs_and_leaves_the_screen_above_alone) {
    auto normal = TestScreen::Normal();
    auto a = TestScreen::PopUp();
    a->Close();
    auto b = TestScreen::PopUp();
    LogLines warnings(engine::LogLevel::Warning);
    // The name now belongs to b, so a close that went by name alone would take b away.
    a->Close();
    EXPECT_TRUE(warnings.Has("UI Manager can not close:Prefabs/Test/Window"));
    EXPECT_TRUE(b->IsShowing()) << "the newer pop-up of that name stays open";
    EXPECT_EQ(UIManager::_DicALLUIForms.Get("Prefabs/Test/Window"), b);
    EXPECT_TRUE(MaskOn()) << "the mask under the open pop-up stays";
    EXPECT_EQ(UIMaskMgr::GetInstance()->MaskOwner(), b->Root());
}

TEST_F(CloseFaultTest, a_late_close_in_the_same_frame_does_not_close_the_newer_screen) {
    auto first = TestScreen::Open("Prefabs/Test/SmallWindow", UIFormsType::Front, UIFormsShowMode::Simple);
    first->Close();
    // No Step lies between, so the first screen's root still exists when the second takes over the
    // name.
    auto second = TestScreen::Open("Prefabs/Test/SmallWindow", UIFormsType::Front, UIFormsShowMode::Simple);
    first->Close();  // e.g. a message still reaching the first one before its root is gone
    Step();
    EXPECT_EQ(second->rootsDestroyed, 0);
    EXPECT_TRUE(second->IsShowing());
    EXPECT_EQ(UIManager::_DicALLUIForms.Get("Prefabs/Test/SmallWindow"), second);
}

TEST_F(CloseFaultTest, a_bound_pop_up_destroyed_again_leaves_the_mask_under_the_open_one) {
    auto normal = TestScreen::Normal();
    int clicks = 0;
    normal->AddBtnListener("Btn", [&] { ++clicks; });
    auto closed = TestScreen::PopUp();
    closed->Close();
    auto open = TestScreen::PopUp();
    closed->Destroy();  // what replacing the normal screen does to every bound pop-up
    EXPECT_TRUE(MaskOn());
    Step();
    // Without the mask this tap would reach the button of the normal screen and raise clicks.
    TapDesign(540, 260);
    EXPECT_EQ(clicks, 0) << "no tap reaches the screen below an open pop-up";
}

TEST_F(CloseFaultTest, popping_a_screen_not_on_the_stack_closes_only_that_screen) {
    TestScreen::Normal();
    auto stray = TestScreen::PopUp();
    auto top = TestScreen::PopUp();
    // Removes stray, the bottom entry, from the stack but leaves it registered. The pop below thus
    // gets a screen it cannot find there and must not take the top one instead.
    UIManager::_StaPopUpForms.erase(UIManager::_StaPopUpForms.begin());
    UIManager::PopPopUpForms(stray);
    Step();
    EXPECT_EQ(stray->rootsDestroyed, 1);
    EXPECT_EQ(top->rootsDestroyed, 0);
    EXPECT_TRUE(top->IsShowing());
    EXPECT_EQ(UIManager::_StaPopUpForms.size(), 1u);
    EXPECT_FALSE(UIManager::_DicALLUIForms.Contains(stray->uiName));
}

TEST_F(CloseFaultTest, a_second_guide_of_the_same_name_is_refused_without_throwing) {
    auto first = TestScreen::Open("Prefabs/Test/SmallWindow", UIFormsType::NoviceGuide, UIFormsShowMode::NoviceGuide);
    LogLines errors(engine::LogLevel::Error);
    // Declared outside the macro so that it can be examined afterwards: a refused screen still
    // comes back as an object, just without a root.
    std::shared_ptr<TestScreen> second;
    EXPECT_NO_THROW(second = TestScreen::Open("Prefabs/Test/SmallWindow", UIFormsType::NoviceGuide,
                                              UIFormsShowMode::NoviceGuide));
    EXPECT_TRUE(errors.Has("already registered"));
    EXPECT_EQ(second->Root(), nullptr) << "the second is not attached";
    // The refusal leaves the first guide's entry in place instead of overwriting it.
    EXPECT_EQ(UIManager::_DicALLUIForms.Get("Prefabs/Test/SmallWindow"), first);
}

TEST_F(CloseFaultTest, closing_an_unknown_name_answers_false_with_a_warning) {
    LogLines warnings(engine::LogLevel::Warning);
    EXPECT_FALSE(UIManager::CloseOrReturnUIForms("Nothing"));
    EXPECT_TRUE(warnings.Has("没有找到此UI界面 name:Nothing"));
}

}  // namespace
}  // namespace ui_test
