// Queries over the registry and stacks, clearing utilities and the lobby entry point.
#include "UiFrameworkFixture.h"
#include "tests/support/SaveModelTestAccess.h"

namespace ui_test {
namespace {

using QueryTest = UiFrameworkTest;

TEST_F(QueryTest, pop_up_queries_tell_a_hidden_top_from_a_showing_one) {
    TestScreen::Normal();
    auto top = TestScreen::PopUp();
    // Hide leaves the root in existence, and that is where the two queries part: IsShowingPopView
    // still answers true, while HasShowingPopupView wants a pop-up that is actually visible.
    top->Hide();
    EXPECT_TRUE(UIManager::IsShowingPopView()) << "only the root's existence counts";
    EXPECT_FALSE(UIManager::HasShowingPopupView());
    // The name given is a fragment of the form path Prefabs/Test/Window, and the hidden pop-up
    // still matches it.
    EXPECT_TRUE(UIManager::IsShowingPopView("Test/Window"));
    EXPECT_FALSE(UIManager::IsShowingPopView("Other"));
}

TEST_F(QueryTest, try_get_a_view_finds_the_first_registered_of_a_type) {
    std::shared_ptr<TestScreen> found;
    // Nothing has been opened yet, so the call fails and the out pointer stays null.
    EXPECT_FALSE(UIManager::TryGetAView(found));
    EXPECT_EQ(found, nullptr);
    auto normal = TestScreen::Normal();
    EXPECT_TRUE(UIManager::TryGetAView(found));
    EXPECT_EQ(found, normal);
}

TEST_F(QueryTest, clearing_utilities_empty_what_they_name) {
    auto normal = TestScreen::Normal();
    auto a = TestScreen::PopUp();
    auto b = TestScreen::PopUp();
    auto c = TestScreen::PopUp();
    UIManager::ClearPopUI();
    // Roots are destroyed at the end of a frame, so the three counts below are still zero until
    // this step.
    Step();
    EXPECT_TRUE(UIManager::_StaPopUpForms.empty());
    EXPECT_EQ(UIManager::_DicALLUIForms.Count(), 1u);
    EXPECT_EQ(a->rootsDestroyed + b->rootsDestroyed + c->rootsDestroyed, 3);

    auto d = TestScreen::PopUp();
    // Unlike ClearPopUI this touches the stack alone, so the Close below has to work for a pop-up
    // that the stack no longer holds.
    UIManager::ClearPopUpStack();
    EXPECT_TRUE(UIManager::_StaPopUpForms.empty());
    EXPECT_TRUE(UIManager::_DicALLUIForms.Contains(d->uiName)) << "the stack clear keeps the registry";
    d->Close();
    EXPECT_FALSE(UIManager::_DicALLUIForms.Contains(d->uiName)) << "and closing it later closes it alone";
}

TEST_F(QueryTest, destroy_all_keeps_only_the_lobby) {
    // Apart from the form name this opens just as TestScreen::Normal does, with no IsLobbyView
    // flag set.
    auto lobby = TestScreen::Open("MainUI", UIFormsType::Normal, UIFormsShowMode::Normal);
    TestScreen::PopUp();
    UIManager::DestroyAllUIForm();
    EXPECT_EQ(UIManager::_DicALLUIForms.Count(), 1u);
    EXPECT_EQ(UIManager::GetLobbyView(), lobby);
    ASSERT_EQ(UIManager::_StaNormalUIForms.size(), 1u);
    EXPECT_EQ(UIManager::_StaNormalUIForms.front(), lobby);
}

TEST_F(QueryTest, back_a_view_with_one_screen_opens_the_lobby_view) {
    // The openers stay registered until the fixture's destructor clears them, after the locals of
    // this body are gone. Sharing the vector keeps their captures alive.
    auto opened = std::make_shared<std::vector<std::string>>();
    ScreenOpeners::Register("MainUI", [opened] { opened->push_back("MainUI"); });
    ScreenOpeners::Register("GameUI", [opened] { opened->push_back("GameUI"); });
    // With one screen there is no earlier one to go back to. No level is set here, and GameUI is
    // also what the next test expects at level 1.
    TestScreen::Normal();
    UIManager::BackAView();
    EXPECT_EQ(*opened, std::vector<std::string>{"GameUI"});
}

TEST_F(QueryTest, show_lobby_view_opens_the_game_at_level_one_and_the_lobby_above) {
    struct Case {
        int level;
        const char* opened;
    };
    for (const Case c : {Case{1, "GameUI"}, Case{2, "MainUI"}, Case{7, "MainUI"}}) {
        std::string opened;
        ScreenOpeners::Register("MainUI", [&] { opened = "MainUI"; });
        ScreenOpeners::Register("GameUI", [&] { opened = "GameUI"; });
        TestPlayer().level = c.level;
        UIManager::ShowLobbyView();
        EXPECT_EQ(opened, c.opened) << "level " << c.level;
    }
}

TEST_F(QueryTest, show_lobby_view_hands_out_the_next_photo_once) {
    auto photo = std::make_shared<Photo>();
    photo->ID = 42;
    UIManager::hooks.getNextLevelPhoto = [photo] { return photo; };
    ScreenOpeners::Register("GameUI", [] {});
    Save& player = TestPlayer();
    // After the call this has to equal the player's own type, which the test leaves untouched.
    player.currentLevel->CurGameLevelType = GameLevelType::SPECIAL;
    UIManager::ShowLobbyView();
    EXPECT_EQ(player.curPhoto, photo);
    EXPECT_EQ(player.currentLevel->curPhoto, photo);
    EXPECT_EQ(photo->Status, PhotoStatus::Own);
    EXPECT_EQ(player.currentLevel->CurGameLevelType, player.CurGameLevelType);
    ASSERT_EQ(player.ownPhotoIds.size(), 1u);
    EXPECT_EQ(player.ownPhotoIds.front()->ID, 42);
}

}  // namespace
}  // namespace ui_test
