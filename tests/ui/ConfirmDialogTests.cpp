// The yes/no dialog on the screen manager: its layer and texts, each button's
// answer, closing before it answers, and one answer however many taps.
#include "UiFrameworkFixture.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/views/ConfirmDialogUI.h"

namespace ui_test {
namespace {

// Opens yes/no dialogs through the screen manager and follows them from opening, through a tap or
// press, to the answer and the removal of their root. The helpers look a dialog up on the shared
// pop-up stack, read its texts by path and tap its buttons. Order matters in the tests that tap:
// they run Step(20) first, and after the tap they run one more Step before expecting the root to
// be gone.
class ConfirmDialogTest : public UiFrameworkTest {
protected:
    static bool OnStack(const std::shared_ptr<UIBase>& ui) {
        const auto& stack = UIManager::_StaPopUpForms;
        return std::find(stack.begin(), stack.end(), ui) != stack.end();
    }
    static std::string TextOf(const UIBase& ui, const char* path) {
        auto* text = ui.FindAChild<engine::Text>(path);
        // A missing label gives a marker text, so the comparison fails with a readable message
        // instead of following a null pointer.
        return text ? text->GetText() : "<none>";
    }
    void TapButton(const UIBase& ui, const char* path) {
        engine::Node* node = ui.FindAChild(path);
        // ASSERT returns from this helper only: a missing button is recorded as a failure, but the
        // calling test goes on.
        ASSERT_NE(node, nullptr) << path;
        engine::UiSystem::Tap(*node);
        Step();
    }
};

TEST_F(ConfirmDialogTest, opens_as_a_pop_up_with_its_texts) {
    TestScreen::Normal();
    auto dialog = ConfirmDialogUI::Create();
    dialog->SetTitle("Restart").SetContent("Start the level again?");
    ASSERT_TRUE(dialog->Root());
    EXPECT_EQ(dialog->Root()->Parent(), manager->_CanTransformPopUp.Get());
    EXPECT_TRUE(OnStack(dialog));
    EXPECT_EQ(TextOf(*dialog, "TextTitle"), "Restart");
    EXPECT_EQ(TextOf(*dialog, "TextContent"), "Start the level again?");
    Step(20);
    EXPECT_TRUE(MaskOn());
}

TEST_F(ConfirmDialogTest, each_button_closes_then_answers) {
    TestScreen::Normal();
    for (const auto& [button, answer] : {std::pair{"BtnConfirm", true}, std::pair{"BtnClose", false}}) {
        SCOPED_TRACE(button);
        auto dialog = ConfirmDialogUI::Create();
        std::vector<bool> answers;
        bool closedFirst = false;
        // The dialog keeps this callback, so capturing a shared_ptr would make the dialog own
        // itself and never be freed. The test's own pointer keeps it alive during the tap, so
        // lock() succeeds.
        dialog->SetCallBack([&, dialog = std::weak_ptr<UIBase>(dialog)](bool yes) {
            answers.push_back(yes);
            closedFirst = !OnStack(dialog.lock()) && !UIManager::IsShowingPopView("ConfirmDialogUI");
        });
        Step(20);
        TapButton(*dialog, button);
        // Compares the whole list, so a second answer would fail as well as a wrong one.
        EXPECT_EQ(answers, std::vector<bool>{answer});
        EXPECT_TRUE(closedFirst) << "the dialog was off the stack when its callback ran";
        Step();
        EXPECT_EQ(dialog->Root(), nullptr);
        EXPECT_FALSE(MaskOn());
    }
}

TEST_F(ConfirmDialogTest, a_dialog_opened_by_the_answer_lands_on_what_was_below) {
    TestScreen::Normal();
    auto below = TestScreen::PopUp();
    auto first = ConfirmDialogUI::Create();
    // Read while the first dialog is still open, because its root is gone by the end of the test.
    const int firstOrder = OrderOf(*first);
    std::shared_ptr<ConfirmDialogUI> second;
    // Runs inside the tap, so the second dialog is created while the first is still being closed.
    first->SetCallBack([&](bool) { second = ConfirmDialogUI::Create(); });
    Step(20);
    TapButton(*first, "BtnConfirm");
    ASSERT_TRUE(second);
    // Compares pointers in order: the earlier pop-up stays at the bottom, the second dialog lies
    // on it and the first has left the stack.
    EXPECT_EQ(UIManager::_StaPopUpForms, (std::vector<std::shared_ptr<UIBase>>{below, second}));
    EXPECT_EQ(OrderOf(*second), firstOrder) << "the place the first one left";
    Step();
    EXPECT_TRUE(second->IsShowing());
    EXPECT_EQ(first->Root(), nullptr);
}

TEST_F(ConfirmDialogTest, answers_once_however_many_presses_land_first) {
    TestScreen::Normal();
    auto dialog = ConfirmDialogUI::Create();
    int answers = 0;
    dialog->SetCallBack([&](bool) { ++answers; });
    auto* confirm = dialog->FindAChild<engine::Button>("BtnConfirm");
    auto* close = dialog->FindAChild<engine::Button>("BtnClose");
    // Calls Press directly with no Step between, so all three presses land before another frame
    // runs. Only the first may answer; the repeated yes and the no must be ignored.
    confirm->Press();
    confirm->Press();
    close->Press();
    EXPECT_EQ(answers, 1);
}

TEST_F(ConfirmDialogTest, a_dialog_without_a_callback_just_closes) {
    auto dialog = ConfirmDialogUI::Create();
    Step(20);
    TapButton(*dialog, "BtnClose");
    Step();
    EXPECT_EQ(dialog->Root(), nullptr);
}

}  // namespace
}  // namespace ui_test
