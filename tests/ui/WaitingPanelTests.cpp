// The waiting panel the screen manager keeps under "Waiting": counted shows
// and hides, the delayed mask and spinner, the view utilities' calls, and the
// smoothed scene loader that shows it while a scene loads.
#include "UiFrameworkFixture.h"

#include "core/data/Config.h"
#include "core/util/TarnHelper.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Text.h"
#include "ui/ViewUtils.h"
#include "ui/framework/SceneManagerHelper.h"
#include "ui/widgets/WaitingPanel.h"

namespace ui_test {
namespace {

class WaitingPanelTest : public UiFrameworkTest {
protected:
    // Config is a shared instance, so a delay set by one test would hold back the panel in the
    // next.
    ~WaitingPanelTest() override { Config::Instance().displayWaitingPanelDelay = 0; }

    WaitingPanel& Panel() { return *manager->GetWaitingPanel(); }
    // Reads the panel's own active flag, as Shown does for a child. Shown can therefore be true
    // while the panel itself is hidden.
    bool Visible() const { return manager->_waitingPanel->ActiveSelf(); }
    bool Shown(const char* child) const { return TarnHelper::FindTheChild(manager->_waitingPanel.Get(), child)->ActiveSelf(); }
    std::string Text() const {
        return TarnHelper::FindTheChild(manager->_waitingPanel.Get(), "TextContent")->GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(WaitingPanelTest, shows_nest_and_the_count_never_goes_below_zero) {
    ASSERT_NE(manager->GetWaitingPanel(), nullptr) << "the template carries the panel";
    EXPECT_FALSE(Visible());

    // The arguments are the text, whether to show the logo, and whether to wait for the configured
    // delay.
    manager->ShowWaitingPanel("one", false, false);
    manager->ShowWaitingPanel("two", false, false);
    Step();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Text(), "two") << "the latest text";
    EXPECT_EQ(Panel().reference, 2);

    manager->HideWaitingPanel(false);
    Step();
    EXPECT_TRUE(Visible()) << "one request is still open";
    manager->HideWaitingPanel(false);
    EXPECT_TRUE(Visible()) << "it goes in the next frame";
    Step();
    EXPECT_FALSE(Visible());

    // The count is already 0 here. If these two hides took it to -2, the single show below would
    // not bring the panel back.
    manager->HideWaitingPanel(false);
    manager->HideWaitingPanel(false);
    EXPECT_EQ(Panel().reference, 0);
    manager->ShowWaitingPanel("again", false, false);
    Step();
    EXPECT_TRUE(Visible()) << "extra hides were not banked against later shows";
    EXPECT_EQ(Text(), "again");

    manager->ShowWaitingPanel("", false, false);
    manager->ShowWaitingPanel("", false, false);
    // Three requests are open at this point, "again" and the two empty ones, and one call with
    // true ends them all.
    manager->HideWaitingPanel(true);
    Step();
    EXPECT_FALSE(Visible()) << "a true hide closes every request";
    EXPECT_EQ(Panel().contentText, "");
}

TEST_F(WaitingPanelTest, the_logo_shows_only_when_asked) {
    manager->ShowWaitingPanel("", true, false);
    EXPECT_TRUE(Shown("ImageLogo"));
    // The first request is still open, yet the logo goes: the latest call decides, as it does for
    // the text.
    manager->ShowWaitingPanel("", false, false);
    EXPECT_FALSE(Shown("ImageLogo"));
}

TEST_F(WaitingPanelTest, a_delayed_show_keeps_mask_and_spinner_back_until_the_delay_has_passed) {
    Config::Instance().displayWaitingPanelDelay = 0.5f;
    manager->ShowWaitingPanel("Loading", false, true);
    // A frame lasts 1/64 s. This one and the 28 below make 29/64, about 0.45 s, and 4 more make
    // 33/64, about 0.52 s, so the checks sit on either side of the 0.5 s delay.
    Step();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Text(), "Loading") << "the text is there at once";
    EXPECT_FALSE(Shown("ImageMask"));
    EXPECT_FALSE(Shown("ImageLoadingGroup"));

    manager->ShowWaitingPanel("Loading", false, true);  // a second request does not restart the delay
    Step(28);  // 29/64 s
    EXPECT_FALSE(Shown("ImageMask"));
    Step(4);  // past 0.5 s
    EXPECT_TRUE(Shown("ImageMask"));
    EXPECT_TRUE(Shown("ImageLoadingGroup"));
    EXPECT_TRUE(Shown("TextContent"));
}

TEST_F(WaitingPanelTest, the_delay_applies_only_to_requests_that_ask_for_it) {
    Config::Instance().displayWaitingPanelDelay = 0.5f;
    manager->ShowWaitingPanel("", false, false);
    Step();
    EXPECT_TRUE(Shown("ImageMask"));
    manager->HideWaitingPanel(true);
    Step();

    // A delayed wait that ends early, then one that wants the spinner at once.
    manager->ShowWaitingPanel("", false, true);
    Step();
    // Ends the wait after one frame, long before the delay is over, while mask and spinner are
    // still held back. The next show must bring them out itself.
    manager->HideWaitingPanel(false);
    Step();
    manager->ShowWaitingPanel("", false, false);
    Step();
    EXPECT_TRUE(Shown("ImageMask")) << "the earlier delayed show left nothing hidden";
    EXPECT_TRUE(Shown("ImageLoadingGroup"));
}

TEST_F(WaitingPanelTest, the_spinner_turns_while_the_panel_shows) {
    manager->ShowWaitingPanel("", false, false);
    Step(33);  // half a second after the first frame
    engine::Node* ring = TarnHelper::FindTheChild(manager->_waitingPanel.Get(), "ImageLoading");
    // The ring turns by -120 degrees a second, so half a second gives -60. One frame is just under
    // 2 degrees, and the tolerance allows for slightly more than that.
    EXPECT_NEAR(ring->Rect().localRotationZ, -60.0f, 2.5f);
}

TEST_F(WaitingPanelTest, the_view_utilities_count_like_the_manager) {
    ViewUtils::ShowWaiting("a");
    ViewUtils::ShowWaiting("b");
    // Two shows and one removal leave one request open, so the panel stays with the latest text.
    ViewUtils::RemoveWaiting();
    Step();
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Text(), "b");
    ViewUtils::ShowWaiting();
    ViewUtils::RemoveAllWaitings();
    Step();
    EXPECT_FALSE(Visible());
}

TEST_F(WaitingPanelTest, hiding_without_a_panel_does_nothing) {
    engine::DestroyImmediate(manager->_waitingPanel.Get());
    // Created after the panel is destroyed, so it collects only what the calls below log. Hiding
    // stays silent, while showing warns and returns null.
    LogLines warnings(engine::LogLevel::Warning);
    manager->HideWaitingPanel(false);
    manager->HideWaitingPanel(true);
    EXPECT_TRUE(warnings.lines.empty());
    EXPECT_EQ(manager->ShowWaitingPanel("x", false, false), nullptr);
    EXPECT_TRUE(warnings.Has("no waiting panel"));
}

TEST_F(WaitingPanelTest, the_scene_helper_loads_under_the_panel_with_smoothed_progress) {
    SceneManagerHelper* helper = SceneManagerHelper::Instance();
    ASSERT_NE(helper, nullptr);
    Step();  // its first frame keeps it across the load
    helper->StartLoadScene("Next");
    // Early in the load the progress has moved but is below 0.9, and Marker, a root of the new
    // scene, is not there yet.
    Step(5);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Text(), "加载中……");
    EXPECT_GT(helper->currentProgress, 0.0f);
    EXPECT_LT(helper->currentProgress, 0.9f);
    EXPECT_EQ(engine_->Scenes().ActiveScene().FindRoot("Marker"), nullptr);
    Step(40);
    EXPECT_NE(engine_->Scenes().ActiveScene().FindRoot("Marker"), nullptr);
    // The same helper must still be the instance after the switch, because it has to finish the
    // progress and close the panel.
    EXPECT_EQ(SceneManagerHelper::Instance(), helper);
    EXPECT_GE(helper->currentProgress, 1.0f);
    // A hide takes effect in the next frame, hence the extra step.
    Step();
    EXPECT_FALSE(Visible()) << "the panel goes with the load";
}

TEST_F(WaitingPanelTest, a_failed_scene_load_takes_the_panel_away) {
    SceneManagerHelper* helper = SceneManagerHelper::Instance();
    Step();
    // The helper opens the panel for this load too, so a failure must also give its request back
    // or the panel would stay up.
    helper->StartLoadScene("NoSuchScene");
    Step(3);
    EXPECT_FALSE(Visible());
}

}  // namespace
}  // namespace ui_test
