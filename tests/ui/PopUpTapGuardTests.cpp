// A pop-up that opens by itself swallows taps for a moment, so a button under
// a finger meant for the screen before it is not pressed unread; one that
// opens in answer to a tap takes taps at once.
#include "UiFrameworkFixture.h"

#include "ui/framework/PopUpTapGuard.h"

namespace ui_test {
namespace {

using PopUpTapGuardTest = UiFrameworkTest;

// The test window's close button, in design pixels (y down).
constexpr float kBtnX = 540, kBtnY = 1360;

TEST_F(PopUpTapGuardTest, a_pop_up_that_opens_by_itself_ignores_taps_for_a_moment) {
    TestScreen::Normal();
    auto popup = TestScreen::PopUp();
    int clicks = 0;
    popup->AddBtnListener("Panel/BtnClose", [&] { ++clicks; });
    Step();
    TapDesign(kBtnX, kBtnY);
    EXPECT_EQ(clicks, 0) << "the tap right after opening lands on the cover";
    // Still covered just before the moment is over.
    Step(static_cast<int>(PopUpTapGuard::kSeconds * 64) - 4);
    TapDesign(kBtnX, kBtnY);
    EXPECT_EQ(clicks, 0);
    Step(6);
    EXPECT_EQ(popup->Root()->Find(PopUpTapGuard::kNodeName), nullptr) << "the cover is gone";
    TapDesign(kBtnX, kBtnY);
    EXPECT_EQ(clicks, 1);
}

// A pop-up hidden under a newer one within its moment stops its routines; once
// it shows again its cover must still go.
TEST_F(PopUpTapGuardTest, a_pop_up_hidden_within_its_moment_loses_its_cover_once_shown_again) {
    TestScreen::Normal();
    auto popup = TestScreen::PopUp();
    Step();
    ASSERT_NE(popup->Root()->Find(PopUpTapGuard::kNodeName), nullptr);
    popup->Root()->SetActive(false);
    Step(static_cast<int>(PopUpTapGuard::kSeconds * 64) + 4);
    popup->Root()->SetActive(true);
    Step(static_cast<int>(PopUpTapGuard::kSeconds * 64) + 4);
    EXPECT_EQ(popup->Root()->Find(PopUpTapGuard::kNodeName), nullptr) << "no cover stays for good";
}

TEST_F(PopUpTapGuardTest, a_pop_up_opened_by_a_tap_takes_the_next_tap_at_once) {
    auto normal = TestScreen::Normal();
    std::shared_ptr<TestScreen> popup;
    int clicks = 0;
    normal->AddBtnListener("Btn", [&] {
        popup = TestScreen::PopUp();
        popup->AddBtnListener("Panel/BtnClose", [&] { ++clicks; });
    });
    Step();
    TapDesign(540, 260);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Root()->Find(PopUpTapGuard::kNodeName), nullptr);
    Step();
    TapDesign(kBtnX, kBtnY);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PopUpTapGuardTest, the_cover_draws_nothing) {
    TestScreen::Normal();
    auto popup = TestScreen::PopUp();
    Step();
    const Rgb covered = Probe(kBtnX, kBtnY);
    Step(static_cast<int>(PopUpTapGuard::kSeconds * 64) + 4);
    EXPECT_EQ(popup->Root()->Find(PopUpTapGuard::kNodeName), nullptr);
    const Rgb uncovered = Probe(kBtnX, kBtnY);
    EXPECT_TRUE(covered.Near(uncovered.r, uncovered.g, uncovered.b, 0)) << covered << " vs " << uncovered;
}

}  // namespace
}  // namespace ui_test
