// The screen manager with the real canvas template: start-up, the pop-up
// stack (orders, depths, the mask under the top one), normal screens
// replacing each other with their bound pop-ups, the end-of-frame destroy.
#include "UiFrameworkFixture.h"

#include "core/util/TaggedNodes.h"
#include "engine/ui/Button.h"
#include "ui/framework/UiCamera.h"

namespace ui_test {
namespace {

using UIManagerTest = UiFrameworkTest;

TEST_F(UIManagerTest, start_up_finds_the_layers_with_their_base_orders) {
    // The fixture has already fetched the manager and run one frame, so the canvas must exist by
    // now. The assert ends the test early because the checks below depend on that canvas.
    ASSERT_NE(FindNodeWithTag("_TagCanvas"), nullptr);
    struct Case {
        UIFormsType type;
        const char* node;
        int order;
    };
    // The base orders rise from layer to layer, and the gaps leave room for screens within a
    // layer. Pop-ups, for example, start from 200 and the novice guide layer begins at 750.
    const Case cases[] = {{UIFormsType::Normal, "Normal", 0},       {UIFormsType::Fixed, "Fixed", 100},
                          {UIFormsType::Middle, "Middle", 150},     {UIFormsType::PopUp, "PopUp", 200},
                          {UIFormsType::NoviceGuide, "Novice", 750}, {UIFormsType::Front, "Front", 800},
                          {UIFormsType::Waiting, "Waiting", 900}};
    for (const auto& c : cases) {
        EXPECT_EQ(manager->GetBaseNodeSortingOrder(c.type), c.order) << c.node;
    }
    EXPECT_EQ(manager->_CanTransformPopUp->Name(), "PopUp");
    EXPECT_EQ(manager->_CanTransformNovice->Name(), "Novice");
    ASSERT_TRUE(manager->uiCamera);
    EXPECT_EQ(manager->uiCamera->depth, 100);
    EXPECT_FALSE(manager->_CanTransformBlock->ActiveSelf());
    EXPECT_EQ(manager->_waitingPanel->Parent(), manager->_CanTransformWaiting.Get());
    EXPECT_EQ(UIMaskMgr::GetInstance()->GetNode().Parent()->Name(), "_UIScripts");
}

TEST_F(UIManagerTest, the_input_block_shows_while_the_counter_is_positive) {
    manager->ShowBlock();
    manager->ShowBlock();
    // Two shows and one hide leave the counter at 1, so the block must stay. The second hide
    // brings it to 0 and switches the block off.
    manager->HideBlock();
    EXPECT_TRUE(manager->_CanTransformBlock->ActiveSelf());
    manager->HideBlock();
    EXPECT_FALSE(manager->_CanTransformBlock->ActiveSelf());
}

TEST_F(UIManagerTest, stacked_pop_ups_climb_in_fives_with_the_mask_under_the_top_one) {
    auto normal = TestScreen::Normal();
    auto a = TestScreen::PopUp();
    auto b = TestScreen::PopUp();
    auto c = TestScreen::PopUp();
    // The first pop-up sits one above the layer's base of 200 and the next ones add 5 each: 201,
    // 206, 211. The gap leaves a free order for the mask, which takes the top pop-up's order less
    // one, here 210.
    EXPECT_EQ(OrderOf(*a), 201);
    EXPECT_EQ(OrderOf(*b), 206);
    EXPECT_EQ(OrderOf(*c), 211);
    // Depth moves by 200 for each pop-up, towards the negative side, and the mask lies half way
    // between the top two, at -400.
    EXPECT_FLOAT_EQ(a->Root()->Rect().anchoredPosition.z, -100);
    EXPECT_FLOAT_EQ(b->Root()->Rect().anchoredPosition.z, -300);
    EXPECT_FLOAT_EQ(c->Root()->Rect().anchoredPosition.z, -500);
    // Opening a pop-up hides the one beneath it, so just the newest is visible although three are
    // on the stack.
    EXPECT_FALSE(a->IsShowing());
    EXPECT_FALSE(b->IsShowing());
    EXPECT_TRUE(c->IsShowing());
    ASSERT_TRUE(MaskOn());
    EXPECT_EQ(MaskOrder(), 210);
    EXPECT_FLOAT_EQ(Mask()->Rect().anchoredPosition.z, -400);
    EXPECT_EQ(UIMaskMgr::GetInstance()->MaskOwner(), c->Root());
    EXPECT_EQ(UIManager::_StaPopUpForms.size(), 3u);
    // Pop-ups are bound to the normal screen they were opened over. That binding is how they go
    // away together when the screen is replaced.
    EXPECT_EQ(normal->BindedPopUpUIForm.size(), 3u);

    c->Close();
    EXPECT_TRUE(b->IsShowing()) << "the pop-up below comes back";
    // The mask follows the new top pop-up: 206 less one is 205.
    EXPECT_EQ(MaskOrder(), 205);
    EXPECT_EQ(UIMaskMgr::GetInstance()->MaskOwner(), b->Root());
    EXPECT_EQ(OrderOf(*b), 206) << "closing does not renumber";
    b->Close();
    a->Close();
    EXPECT_FALSE(MaskOn());
    EXPECT_TRUE(normal->IsShowing());
    EXPECT_TRUE(UIManager::_StaPopUpForms.empty());
    // 100 is also the depth the camera has at start-up.
    EXPECT_EQ(manager->uiCamera->depth, 100) << "the last cancel puts the depth back";
}

TEST_F(UIManagerTest, closing_a_pop_up_below_the_top_keeps_the_mask_under_the_top) {
    TestScreen::Normal();
    auto a = TestScreen::PopUp();
    auto b = TestScreen::PopUp();
    // The pop-up closed here is not the top one, so it has to be taken out from the middle of
    // things: the stack and registry lose it, while the mask and the visible screen stay with b.
    a->Close();
    EXPECT_TRUE(b->IsShowing());
    EXPECT_TRUE(MaskOn());
    EXPECT_EQ(UIMaskMgr::GetInstance()->MaskOwner(), b->Root());
    EXPECT_EQ(UIManager::_StaPopUpForms.size(), 1u);
    EXPECT_FALSE(UIManager::_DicALLUIForms.Contains(a->uiName));
}

TEST_F(UIManagerTest, a_deep_stack_stays_below_the_raised_order) {
    TestScreen::Normal();
    std::vector<std::shared_ptr<TestScreen>> stack;
    // With steps of 5 and no ceiling the last of these would get 201 + 119 * 5 = 796. The orders
    // are therefore held under a limit, which the loop below checks for the whole stack.
    for (int i = 0; i < 120; ++i) stack.push_back(TestScreen::PopUp());
    for (const auto& p : stack) EXPECT_LT(OrderOf(*p), UIManager::kRaisedSortingOrder);
    EXPECT_LT(MaskOrder(), OrderOf(*stack.back()));
    // 24 frames of 1/64 second make 0.375 seconds.
    Step(24);  // past the moment in which a pop-up that opened by itself ignores taps
    // Under a ceiling the orders may no longer tell neighbours apart, so the test asks the raycast
    // instead. A tap at the newest pop-up's close button must reach that very node.
    EXPECT_EQ(ui->Raycast(engine::UiSystem::ScreenPointOf(*stack.back()->FindAChild("BtnClose"))),
              stack.back()->FindAChild("BtnClose"))
        << "the newest of the clamped pop-ups is the one on top";
}

TEST_F(UIManagerTest, a_repeated_pop_up_gets_a_numbered_name_and_the_first_comes_back) {
    TestScreen::Normal();
    auto first = TestScreen::PopUp();
    auto second = TestScreen::PopUp();
    auto third = TestScreen::PopUp();
    EXPECT_EQ(first->uiName, "Prefabs/Test/Window");
    // Searching backwards from position 0 makes rfind a prefix test. What follows the && is left
    // open, except that the second and third names must differ.
    EXPECT_EQ(second->uiName.rfind("Prefabs/Test/Window&&", 0), 0u) << second->uiName;
    EXPECT_NE(second->uiName, third->uiName);
    // The normal screen and the three pop-ups.
    EXPECT_EQ(UIManager::_DicALLUIForms.Count(), 4u);
    third->Close();
    second->Close();
    EXPECT_TRUE(first->IsShowing());
    // The first pop-up keeps the plain path as its name, so looking up that path must still return
    // it after the numbered ones have been closed.
    EXPECT_EQ(UIManager::_DicALLUIForms.Get(first->uiName), first);
}

TEST_F(UIManagerTest, a_closed_root_goes_at_the_end_of_the_frame_and_then_the_screen_hears_it) {
    auto normal = TestScreen::Normal();
    auto popup = TestScreen::PopUp();
    bool rootGoneWhenTold = false;
    // A NodeRef turns empty when its node is destroyed, so it can be tested after the frame, where
    // a raw pointer would dangle.
    engine::NodeRef root = popup->root;
    // The screen may be told when the node is already gone or when it is merely marked for
    // destruction. Both count as the root having been given up.
    popup->onRootDestroyed = [&] { rootGoneWhenTold = root.Get() == nullptr || root->IsDestroyPending(); };
    popup->Close();
    EXPECT_EQ(popup->rootsDestroyed, 0) << "not before the end of the frame";
    EXPECT_TRUE(root) << "the node still exists until the frame ends";
    Step();
    EXPECT_EQ(popup->rootsDestroyed, 1);
    EXPECT_TRUE(rootGoneWhenTold);
    EXPECT_FALSE(root);
}

TEST_F(UIManagerTest, a_new_normal_screen_replaces_the_old_one_and_its_pop_ups) {
    auto game = TestScreen::Normal();
    auto win = TestScreen::PopUp();
    // This opens the same form that game uses, so the normal stack must swap its entry for that
    // name and not grow to two.
    auto lobby = TestScreen::Open("Prefabs/Test/Normal", UIFormsType::Normal, UIFormsShowMode::Normal);
    Step();
    EXPECT_EQ(game->rootsDestroyed, 1);
    EXPECT_EQ(win->rootsDestroyed, 1) << "a bound pop-up goes with its normal screen";
    EXPECT_TRUE(UIManager::_StaPopUpForms.empty());
    EXPECT_FALSE(UIManager::_DicALLUIForms.Contains(win->uiName));
    EXPECT_EQ(UIManager::GetCurrentNormalView(), lobby);
    EXPECT_EQ(UIManager::_StaNormalUIForms.size(), 1u) << "one entry per normal form name";
    EXPECT_FALSE(MaskOn());
}

TEST_F(UIManagerTest, a_lobby_flagged_screen_is_hidden_not_destroyed) {
    // The tweak runs before the root is created, so the manager already sees the flag when the
    // screen is attached.
    auto lobby = TestScreen::Open("Prefabs/Test/Normal", UIFormsType::Normal, UIFormsShowMode::Normal,
                                  [](UIType& t) { t.IsLobbyView = true; });
    auto game = TestScreen::Open("Prefabs/Test/Window", UIFormsType::Normal, UIFormsShowMode::Normal);
    // The frame gives a pending destroy the chance to run. Without it a count of zero would prove
    // nothing.
    Step();
    EXPECT_EQ(lobby->rootsDestroyed, 0);
    EXPECT_FALSE(lobby->IsShowing());
    EXPECT_TRUE(game->IsShowing());
}

TEST_F(UIManagerTest, the_top_normal_screen_and_the_top_pop_up_get_the_per_frame_hook) {
    auto normal = TestScreen::Normal();
    auto a = TestScreen::PopUp();
    auto b = TestScreen::PopUp();
    // Pop-up a was covered by b before the first of these frames, so it gets no update at all,
    // while the normal screen and b get one per frame.
    Step(3);
    EXPECT_EQ(normal->updates, 3);
    EXPECT_EQ(b->updates, 3);
    EXPECT_EQ(a->updates, 0) << "hidden below the top";
}

TEST_F(UIManagerTest, the_mask_keeps_taps_from_the_screen_below_a_pop_up) {
    auto normal = TestScreen::Normal();
    int clicks = 0;
    normal->AddBtnListener("Btn", [&] { ++clicks; });
    auto popup = TestScreen::PopUp();
    Step();
    // The same point is tapped again after the pop-up has closed and does hit the button then.
    // That shows the first tap was stopped by the mask and did not just miss.
    TapDesign(540, 260);
    EXPECT_EQ(clicks, 0);
    popup->Close();
    // The closed pop-up's root lives until the end of the frame, so a frame has to pass before the
    // tap.
    Step();
    TapDesign(540, 260);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIManagerTest, the_opening_punch_swings_the_scale_and_ends_at_rest) {
    TestScreen::Normal();
    auto popup = TestScreen::PopUp();
    // Three frames are about 0.047 seconds, early enough to catch the scale in mid swing. After 30
    // more, about 0.52 seconds in total, it must be back at exactly 1.
    Step(3);
    EXPECT_NE(popup->Root()->Rect().localScale.x, 1.0f);
    Step(30);
    EXPECT_FLOAT_EQ(popup->Root()->Rect().localScale.x, 1.0f);
}

TEST_F(UIManagerTest, screens_of_the_other_layers_sit_on_their_layer_nodes) {
    struct Case {
        UIFormsType type;
        UIFormsShowMode mode;
        // Null stands for a screen that is not put under a layer node.
        const char* layer;
        int order;
    };
    const Case cases[] = {{UIFormsType::Front, UIFormsShowMode::Simple, "Front", 800},
                          {UIFormsType::NoviceGuide, UIFormsShowMode::NoviceGuide, "Novice", 750},
                          {UIFormsType::Fixed, UIFormsShowMode::Mixed, "Fixed", 100},
                          {UIFormsType::Waiting, UIFormsShowMode::Simple, nullptr, 900}};
    for (const auto& c : cases) {
        auto screen = TestScreen::Open("Prefabs/Test/SmallWindow", c.type, c.mode);
        // An assert, because the lines below follow the root's parent.
        ASSERT_NE(screen->Root(), nullptr);
        if (c.layer) {
            EXPECT_EQ(screen->Root()->Parent()->Name(), c.layer);
        } else {
            EXPECT_EQ(screen->Root()->Parent(), nullptr) << "a Waiting screen is left at the scene root";
        }
        EXPECT_EQ(OrderOf(*screen), c.order);
        EXPECT_EQ(UIManager::_DicALLUIForms.Get(screen->uiName), screen);
        // The next case opens the same form, so this one is closed first.
        screen->Close();
    }
}

TEST_F(UIManagerTest, a_missing_template_leaves_a_registered_screen_without_a_root) {
    // The collector hears lines only while it lives, so it has to exist before the failing open.
    LogLines errors(engine::LogLevel::Error);
    auto screen = TestScreen::PopUp("Prefabs/Test/Missing");
    EXPECT_EQ(screen->Root(), nullptr);
    EXPECT_TRUE(errors.Has("Prefabs/Test/Missing root 为空. strUIFormPath: Prefabs/Test/Missing"));
    EXPECT_TRUE(UIManager::_DicALLUIForms.Contains("Prefabs/Test/Missing"));
    // Show and Close have to cope with a null root, and Close must still take the screen out of
    // the registry.
    screen->Show();
    screen->Close();
    EXPECT_FALSE(UIManager::_DicALLUIForms.Contains("Prefabs/Test/Missing"));
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

TEST_F(UIManagerTest, every_layer_keeps_inside_the_safe_area_and_fills_a_screen_without_one) {
    engine::Node* safe = manager->_CanTransformNormal->Parent();
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(safe->Name(), "SafeArea");
    for (engine::Node* layer : {manager->_CanTransformPopUp.Get(), manager->_CanTransformFront.Get()}) {
        EXPECT_EQ(layer->Parent(), safe) << layer->Name();
    }
    // Anchors from 0 to 1 stretch the node over its whole parent, which is the case with no notch
    // to avoid.
    EXPECT_EQ(safe->Rect().anchorMin, (engine::Vec2{0, 0}));
    EXPECT_EQ(safe->Rect().anchorMax, (engine::Vec2{1, 1}));

    // A notch and a home bar: 4% off the top, 2% off the bottom.
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    // The rectangle is in pixels with y counted from the bottom. The lower anchor is 0.02 and the
    // upper one 0.02 + 0.94 = 0.96, which leaves 4% free at the top.
    engine::Screen::SetSafeArea({0, h * 0.02f, w, h * 0.94f});
    Step();
    EXPECT_FLOAT_EQ(safe->Rect().anchorMin.y, 0.02f);
    EXPECT_FLOAT_EQ(safe->Rect().anchorMax.y, 0.96f);
    engine::Screen::ResetSafeArea();
    // The anchors follow a changed area when a frame runs, so the checks come after a step in both
    // directions.
    Step();
    EXPECT_EQ(safe->Rect().anchorMax, (engine::Vec2{1, 1}));
}

}  // namespace
}  // namespace ui_test
