// The screen manager's less travelled paths: linked pop-ups, the HideOther
// and Mixed show modes, a pop-up that hides the normal screen, the closing
// fade, forcing a pop-up to the top, clearing by type, clearing the normal
// stack, back navigation over two or more screens, and the opening event.
#include "UiFrameworkFixture.h"

#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "tests/support/SaveModelTestAccess.h"

namespace ui_test {
namespace {

using PathsTest = UiFrameworkTest;

// A second screen class, for clearing by type.
class OtherScreen : public TestScreen {};

// Takes UIManager through sequences of normal screens and pop-ups and reads its static state: two
// stacks with the top at the back, and the registry by name. Screens are held by shared pointer,
// so they can be questioned after their roots are gone, and a Step comes before destroyed roots
// are counted. Lobby opens a normal screen with IsLobbyView set, which the clearing and back tests
// expect to survive at the bottom. Tests that loop over cases end a round with ClearAllCache and a
// Step, so nothing carries over.
std::shared_ptr<TestScreen> Lobby() {
    return TestScreen::Open("Prefabs/Test/Normal", UIFormsType::Normal, UIFormsShowMode::Normal,
                            [](UIType& t) { t.IsLobbyView = true; });
}

// Normal screens rebuild themselves on a redisplay; the test screens count it.
std::shared_ptr<int> CountRedisplays(UIBase& ui) {
    // Shared with the action by value, so the counter stays valid for as long as the screen keeps
    // the action.
    auto count = std::make_shared<int>(0);
    ui.SetRedisplayAction([count] { ++*count; });
    return count;
}

bool Dead(const UIBase& ui) { return ui.Root() == nullptr; }

TEST_F(PathsTest, a_linked_pop_up_comes_back_only_over_the_screen_it_is_linked_to) {
    auto lobby = Lobby();
    auto linked = TestScreen::PopUp("Prefabs/Test/Window", [&](UIType& t) { t.LinkUIName = lobby->uiName; });
    auto elsewhere = TestScreen::PopUp("Prefabs/Test/Window", [](UIType& t) { t.LinkUIName = "GameUI"; });
    // Both pop-ups are listed by the lobby they were opened over, even the one linked to GameUI;
    // the link name decides later which of them may come back.
    ASSERT_EQ(lobby->LinkedPopUpUIForm.size(), 2u);
    EXPECT_EQ(lobby->LinkedPopUpUIForm.front(), linked);

    auto top = TestScreen::PopUp();
    // Closing the top looks further down the stack than one entry: elsewhere lies directly below
    // but is passed over, and linked, at the bottom, is shown.
    top->Close();
    EXPECT_FALSE(elsewhere->IsShowing()) << "linked to another screen: skipped";
    EXPECT_TRUE(linked->IsShowing()) << "linked to the current screen: back";
    // The mask follows the pop-up that is shown, not the one highest on the stack.
    EXPECT_EQ(UIMaskMgr::GetInstance()->MaskOwner(), linked->Root());

    // The normal screen's redisplay shows its linked pop-ups again.
    linked->Hide();
    lobby->Redisplay();
    EXPECT_TRUE(linked->IsShowing());
}

TEST_F(PathsTest, a_hide_other_screen_hides_the_rest_and_its_close_brings_the_one_below_back) {
    auto normal = TestScreen::Normal();
    auto redisplays = CountRedisplays(*normal);
    auto popup = TestScreen::PopUp();
    auto over = TestScreen::Open("Prefabs/Test/Target", UIFormsType::Normal, UIFormsShowMode::HideOther);
    EXPECT_FALSE(normal->IsShowing());
    EXPECT_FALSE(popup->IsShowing());
    // The normal screen is hidden but keeps its place below the new one, which is what lets the
    // close bring it back.
    ASSERT_EQ(UIManager::_StaNormalUIForms.size(), 2u);
    EXPECT_EQ(UIManager::GetCurrentNormalView(), over);

    over->Close();
    Step();
    EXPECT_EQ(over->rootsDestroyed, 1);
    EXPECT_FALSE(UIManager::_DicALLUIForms.Contains(over->uiName));
    EXPECT_EQ(UIManager::GetCurrentNormalView(), normal);
    EXPECT_EQ(*redisplays, 1) << "the screen below is redisplayed";
}

TEST_F(PathsTest, a_mixed_screen_replaces_its_namesake_and_closes_alone) {
    auto normal = TestScreen::Normal();
    // The Mixed mode is tested on the Fixed layer, beside a normal screen that must stay
    // untouched.
    auto first = TestScreen::Open("Prefabs/Test/SmallWindow", UIFormsType::Fixed, UIFormsShowMode::Mixed);
    EXPECT_TRUE(first->IsShowing());
    auto second = TestScreen::Open("Prefabs/Test/SmallWindow", UIFormsType::Fixed, UIFormsShowMode::Mixed);
    Step();
    EXPECT_EQ(first->rootsDestroyed, 1) << "the earlier one of the same name is closed";
    // Both screens use one name, so closing the first must not remove the entry that now belongs
    // to the second.
    EXPECT_EQ(UIManager::_DicALLUIForms.Get(second->uiName), second);
    EXPECT_TRUE(normal->IsShowing()) << "a mixed screen hides nothing";

    second->Close();
    Step();
    EXPECT_EQ(second->rootsDestroyed, 1);
    EXPECT_FALSE(UIManager::_DicALLUIForms.Contains(second->uiName));
    EXPECT_TRUE(normal->IsShowing());
}

TEST_F(PathsTest, a_pop_up_that_hides_the_normal_screen_shows_it_again_when_no_hiding_pop_up_is_left) {
    struct Case {
        const char* name;
        bool lowerHides;   // the pop-up left below hides the normal screen too
        bool shownAfter;   // the normal screen once the hiding top closes
    } cases[] = {{"alone over a plain pop-up", false, true}, {"over another hiding pop-up", true, false}};
    // In the first round the lower pop-up is plain, so the normal screen returns when the hiding
    // one closes. In the second the lower one hides too, and the normal screen has to wait until
    // that one is closed as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto normal = TestScreen::Normal();
        auto lower = TestScreen::PopUp("Prefabs/Test/Window", [&](UIType& t) { t.IsHideNormalView = c.lowerHides; });
        auto hiding = TestScreen::PopUp("Prefabs/Test/Window", [](UIType& t) { t.IsHideNormalView = true; });
        EXPECT_FALSE(normal->IsShowing());
        hiding->Close();
        EXPECT_TRUE(lower->IsShowing());
        EXPECT_EQ(normal->IsShowing(), c.shownAfter);
        lower->Close();
        EXPECT_TRUE(normal->IsShowing()) << "no pop-up left";
        UIManager::ClearAllCache();
        Step();
    }
}

TEST_F(PathsTest, the_closing_fade_darkens_runs_its_action_once_and_goes_with_the_next_normal_screen) {
    TestScreen::Normal();
    int ran = 0;
    UIManager::FadOutClose([&] { ++ran; });
    UIManager::FadOutClose([&] { ran += 10; });  // refused while the first plays
    // A plain pointer taken from the manager's handle. It may be used while the node lives; after
    // that the handle is asked again, as it answers null for a destroyed node.
    engine::Node* image = manager->fadeOutBlackImage.Get();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Parent(), manager->_CanTransformFront.Get());
    // The duration in frames at 64 a second. The cast rounds down, and the two extra frames make
    // sure the fade has ended.
    Step(static_cast<int>(UIManager::CloseAnimaDurration * 64) + 2);
    // 11 would mean that the refused action ran too.
    EXPECT_EQ(ran, 1);
    // The fade ends at 0.7 and not at full black, and the screen stays dimmed until another normal
    // screen opens.
    EXPECT_NEAR(image->GetComponent<engine::Image>()->color.a, 0.7f, 0.01f);
    EXPECT_NE(manager->fadeOutBlackImage.Get(), nullptr) << "the image stays";

    TestScreen::Open("Prefabs/Test/Target", UIFormsType::Normal, UIFormsShowMode::Normal);
    Step();
    EXPECT_EQ(manager->fadeOutBlackImage.Get(), nullptr) << "the next normal screen takes it away";
}

TEST_F(PathsTest, a_forced_pop_up_moves_to_the_top_of_the_stack_and_shows_with_the_mask) {
    TestScreen::Normal();
    auto a = TestScreen::PopUp();
    auto b = TestScreen::PopUp();
    auto c = TestScreen::PopUp();
    // Turns the order a, b, c into b, c, a. The size of 3 checked below shows that the entry was
    // moved and not added a second time.
    UIManager::ForcePopupView(a);
    EXPECT_TRUE(a->CurrentUIType().IsForcedPop);
    ASSERT_EQ(UIManager::_StaPopUpForms.size(), 3u);
    EXPECT_EQ(UIManager::_StaPopUpForms.back(), a);
    EXPECT_EQ(UIManager::_StaPopUpForms.front(), b);
    EXPECT_TRUE(a->IsShowing());
    // The stack order alone does not change the drawing: the root must also become the last child
    // of its layer to lie over its siblings.
    EXPECT_EQ(a->Root()->Parent()->Child(a->Root()->Parent()->ChildCount() - 1), a->Root()) << "drawn last";
    EXPECT_EQ(UIMaskMgr::GetInstance()->MaskOwner(), a->Root());
}

TEST_F(PathsTest, clearing_pop_ups_by_type_leaves_the_others_stacked_and_registered) {
    TestScreen::Normal();
    auto plain = TestScreen::PopUp();
    // Built by hand because TestScreen's helpers create a TestScreen. Type and show mode are set
    // before the root is attached, since attaching is what puts the screen on its layer and stack.
    auto other = std::make_shared<OtherScreen>();
    other->CurrentUIType().UIForms_Type = UIFormsType::PopUp;
    other->CurrentUIType().UIForms_ShowMode = UIFormsShowMode::PopUp;
    other->CreateAndAttachRoot("Prefabs/Test/SmallWindow");
    auto plainTop = TestScreen::PopUp();

    // Goes by the class's own type name, so plain TestScreens stay although OtherScreen derives
    // from that class. The target sits between two others, which shows that an entry can leave the
    // middle of the stack without disturbing their order.
    UIManager::ClearPopUIByType(other->GetTypeName());
    Step();
    EXPECT_EQ(other->rootsDestroyed, 1);
    EXPECT_FALSE(UIManager::_DicALLUIForms.Contains(other->uiName));
    EXPECT_EQ(UIManager::_StaPopUpForms, (std::vector<UIBase::UIPtr>{plain, plainTop}));
    EXPECT_EQ(plain->rootsDestroyed + plainTop->rootsDestroyed, 0);
    EXPECT_TRUE(UIManager::_DicALLUIForms.Contains(plain->uiName));
}

TEST_F(PathsTest, clearing_the_normal_stack_keeps_the_lobby_at_the_bottom) {
    struct Case {
        const char* name;
        // A pointer to a static function, so both ways of clearing go through the same body and
        // must leave the same state.
        void (*clear)();
    } cases[] = {{"destroy and clear", &UIManager::DestroyAndClearNormalUI},
                 {"close the current, keep the lobby", &UIManager::ClearNormalStackExceptLobby}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lobby = Lobby();
        auto game = TestScreen::Open("Prefabs/Test/Target", UIFormsType::Normal, UIFormsShowMode::Normal);
        // Linked to the game by name, so it has to disappear together with that screen and not
        // stay behind over the lobby.
        auto linked = TestScreen::PopUp("Prefabs/Test/Window", [&](UIType& t) { t.LinkUIName = game->uiName; });
        ASSERT_EQ(UIManager::_StaNormalUIForms.size(), 2u);
        EXPECT_FALSE(lobby->IsShowing()) << "the lobby is only hidden under the game";

        c.clear();
        Step();
        // The lobby is the one entry left, and its root is checked below, because a kept entry
        // whose root was destroyed could not be shown again.
        EXPECT_EQ(UIManager::_StaNormalUIForms, (std::vector<UIBase::UIPtr>{lobby}));
        EXPECT_EQ(game->rootsDestroyed, 1);
        EXPECT_FALSE(UIManager::_DicALLUIForms.Contains(game->uiName));
        EXPECT_FALSE(Dead(*lobby)) << "the lobby is kept";
        EXPECT_EQ(linked->rootsDestroyed, 1) << "the game's pop-up goes with it";
        UIManager::ClearAllCache();
        Step();
    }
}

TEST_F(PathsTest, back_a_view_over_two_screens_returns_to_the_lobby_and_destroys_the_one_left) {
    auto lobby = Lobby();
    auto redisplays = CountRedisplays(*lobby);
    auto game = TestScreen::Open("Prefabs/Test/Target", UIFormsType::Normal, UIFormsShowMode::Normal);
    UIManager::BackAView();
    Step();
    EXPECT_EQ(UIManager::_StaNormalUIForms, (std::vector<UIBase::UIPtr>{lobby}));
    // The lobby was hidden under the game and is rebuilt once on the way back.
    EXPECT_EQ(*redisplays, 1);
    EXPECT_EQ(game->rootsDestroyed, 1) << "back on the lobby the screen left goes at once";
    EXPECT_FALSE(UIManager::_DicALLUIForms.Contains(game->uiName));
    // This field holds a screen that was left but not yet destroyed. Back on the lobby nothing is
    // held, as the game is already gone.
    EXPECT_EQ(manager->lastNormalUiBase, nullptr);
}

TEST_F(PathsTest, back_a_view_onto_a_plain_screen_keeps_the_one_left_until_the_next_normal_screen) {
    auto below = TestScreen::Normal();
    auto top = TestScreen::Open("Prefabs/Test/Target", UIFormsType::Normal, UIFormsShowMode::Normal);
    ASSERT_EQ(UIManager::_StaNormalUIForms.size(), 2u);
    UIManager::BackAView();
    Step();
    // Below is no lobby, so the screen left is parked here with its root alive instead of being
    // destroyed.
    EXPECT_EQ(manager->lastNormalUiBase, top);
    EXPECT_EQ(top->rootsDestroyed, 0);
    // Attaching another normal screen is what finally releases the parked one, even though it uses
    // the same template.
    TestScreen::Open("Prefabs/Test/Target", UIFormsType::Normal, UIFormsShowMode::Normal);
    Step();
    EXPECT_EQ(top->rootsDestroyed, 1) << "the next normal screen's attach destroys it";
}

TEST_F(PathsTest, back_to_the_top_walks_every_screen_back_to_the_lobby_and_leaves_none_behind) {
    auto lobby = Lobby();
    auto redisplays = CountRedisplays(*lobby);
    auto first = TestScreen::Open("Prefabs/Test/Target", UIFormsType::Normal, UIFormsShowMode::Normal);
    auto second = TestScreen::Open("Prefabs/Test/Gem", UIFormsType::Normal, UIFormsShowMode::Normal);
    ASSERT_EQ(UIManager::_StaNormalUIForms.size(), 3u);
    // Two screens are left in one call. Both must be destroyed, the lobby is redisplayed once and
    // not once per screen, and nothing stays parked.
    UIManager::BackAViewToTop();
    Step();
    EXPECT_EQ(UIManager::_StaNormalUIForms, (std::vector<UIBase::UIPtr>{lobby}));
    EXPECT_EQ(*redisplays, 1);
    EXPECT_EQ(first->rootsDestroyed, 1);
    EXPECT_EQ(second->rootsDestroyed, 1) << "no screen is left showing over the lobby";
    EXPECT_EQ(manager->lastNormalUiBase, nullptr);
}

TEST_F(PathsTest, every_opening_is_reported_with_its_plain_form_name_and_the_saved_level) {
    std::vector<std::pair<std::string, std::string>> events;
    UIManager::hooks.logEvent = [&](const std::string& name, const std::string& pos) { events.emplace_back(name, pos); };
    // Set before the first opening, because the event carries the level as it stands when the
    // screen opens, written as text.
    TestPlayer().level = 12;
    auto normal = TestScreen::Normal();
    auto first = TestScreen::PopUp();
    auto second = TestScreen::PopUp();
    EXPECT_NE(second->uiName, first->uiName) << "the second of a form is renamed";
    // The second pop-up is renamed to get a registry key of its own, but its event keeps the
    // form's plain name. That is why the last two entries are equal.
    const std::vector<std::pair<std::string, std::string>> expected = {{"ShowUIForm_Prefabs/Test/Normal", "12"},
                                                                       {"ShowUIForm_Prefabs/Test/Window", "12"},
                                                                       {"ShowUIForm_Prefabs/Test/Window", "12"}};
    EXPECT_EQ(events, expected);
}

}  // namespace
}  // namespace ui_test
