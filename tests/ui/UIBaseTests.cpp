// Lookups below a screen's root and their log lines, and the form record's defaults.
#include "UiFrameworkFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

using UIBaseTest = UiFrameworkTest;

// Tests what a screen offers its own code: lookups below its root, the defaults of its UIType
// record and the mask that its lucency brings. A failed lookup answers null and logs, as an error
// for a missing child and as a warning for a missing component, so collectors for both levels
// exist before the lookups run. The defaults matter because tests change single fields of a record
// and leave the rest.
TEST_F(UIBaseTest, lookups_log_a_missing_child_and_a_missing_component) {
    auto screen = TestScreen::Normal();
    LogLines errors(engine::LogLevel::Error);
    LogLines warnings(engine::LogLevel::Warning);
    EXPECT_EQ(screen->FindAChild("Nowhere"), nullptr);
    EXPECT_TRUE(errors.Has("没有找到此节点: Nowhere"));
    EXPECT_EQ(screen->FindAChild<engine::Text>("Btn"), nullptr);
    EXPECT_TRUE(warnings.Has("没有找到此控件: Btn<Text>"));
    int clicks = 0;
    ASSERT_NE(screen->AddBtnListener("Btn", [&] { ++clicks; }), nullptr);
    // The last argument clears the earlier listeners first. One press therefore gives 10; with
    // both listeners it would give 11.
    screen->AddBtnListener("Btn", [&] { clicks += 10; }, true);
    screen->FindAChild<engine::Button>("Btn")->Press();
    EXPECT_EQ(clicks, 10) << "clearFirst dropped the earlier listener";
    EXPECT_EQ(screen->FindAChildByType("Btn", "Button"), screen->FindAChild<engine::Button>("Btn"));
    EXPECT_EQ(screen->GetTypeName(), "TestScreen");
}

TEST(UITypeDefaults, a_fresh_form_record) {
    const UIType t;
    EXPECT_TRUE(t.IsNeedPush);
    EXPECT_TRUE(t.IsOverAllPop);
    EXPECT_TRUE(t.NeedBind);
    EXPECT_TRUE(t.PopUpNeedAnime);
    EXPECT_TRUE(t.IsNeedHideWhenGuiding);
    // These flags clear or hide other screens or mark the lobby, so a fresh record has them off.
    EXPECT_FALSE(t.IsClearAllOtherView || t.IsClearPopUp || t.NoHidePopUp || t.IsLobbyView || t.IsHideNormalView);
    EXPECT_EQ(t.UIForms_Type, UIFormsType::Normal);
    EXPECT_EQ(t.UIForms_ShowMode, UIFormsShowMode::Normal);
    EXPECT_EQ(t.UIForms_LucencyType, UIFormsLucencyType::Translucence);
    EXPECT_TRUE(t.LinkUIName.empty());
}

TEST_F(UIBaseTest, the_mask_look_follows_the_lucency) {
    struct Case {
        UIFormsLucencyType lucency;
        bool on;
        float alpha;
    };
    // Lucency and Penetrate both look clear, but Lucency keeps a mask with alpha 0 switched on
    // while Penetrate has none.
    const Case cases[] = {{UIFormsLucencyType::Lucency, true, 0},
                          {UIFormsLucencyType::Translucence, true, 180.0f / 255},
                          {UIFormsLucencyType::Impenetrable, true, 200.0f / 255},
                          {UIFormsLucencyType::Penetrate, false, 0},
                          {UIFormsLucencyType::OpaqueBlack, true, 1}};
    TestScreen::Normal();
    for (const auto& c : cases) {
        auto popup = TestScreen::PopUp("Prefabs/Test/Window", [&](UIType& t) { t.UIForms_LucencyType = c.lucency; });
        EXPECT_EQ(MaskOn(), c.on) << static_cast<int>(c.lucency);
        if (c.on) {
            EXPECT_FLOAT_EQ(Mask()->GetComponent<engine::Image>()->color.a, c.alpha);
        }
        // Closed before the next case, so that the mask read there belongs to a single open
        // pop-up.
        popup->Close();
    }
}

}  // namespace
}  // namespace ui_test
