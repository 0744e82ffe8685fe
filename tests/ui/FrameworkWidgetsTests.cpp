// The framework's stand-alone widgets: the currency burst and collect, the
// plain ad-loading dialog and the framework toast, on the virtual clock.
#include "UiFrameworkFixture.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/effects/UICurrencyCollect.h"
#include "ui/widgets/UIAdLoading.h"
#include "ui/widgets/UIToast.h"

namespace ui_test {
namespace {

using Pavane::Quillet::UI::UIAdLoading;
using Pavane::Quillet::UI::UICurrencyCollect;
using Pavane::Quillet::UI::Widget::UIToast;

// Sets up one effect on a "Chest" node and a separate holder for its icons. The effect finds the
// holder by the tag "UICanvas" and puts a "parentOfCurrency" node under it, which exists only
// while a burst is playing; that is why Icons() looks it up afresh on each call and may return
// null. A burst passes through three phases, 0.25 s spreading, 0.25 s resting and 0.5 s flying,
// and the tests step through them at 64 frames a second. The fixed random seed keeps the scatter
// the same from run to run.
class CurrencyCollectTest : public UiFrameworkTest {
protected:
    CurrencyCollectTest() {
        engine::Random::Seed(11);
        holder = manager->_CanTransformNormal->CreateChild("EffectLayer");
        holder->SetTag("UICanvas");
        engine::Node* spot = manager->_CanTransformNormal->CreateChild("Chest");
        spot->Rect().anchoredPosition = {-100, 200, 0};
        collect = spot->AddComponent<UICurrencyCollect>();
        collect->iconTemplates = {"Prefabs/Test/Coin", "Prefabs/Test/Gem"};
        collect->range = 100;
        collect->timeToBoom = 0.25f;
        collect->timeToStop = 0.25f;
        collect->timeToCollect = 0.5f;
        Step();
    }
    engine::Node* Icons() const { return holder->Find("parentOfCurrency"); }

    engine::Node* holder = nullptr;
    UICurrencyCollect* collect = nullptr;
};

// Measures in the x-y plane only; a difference in z is ignored.
float Distance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(CurrencyCollectTest, icons_burst_around_the_spot_rest_and_fly_to_the_target) {
    const engine::Vec3 target{400, 900, 0};
    collect->BoombToCollectCurrency(0, 0.5f, target);
    ASSERT_TRUE(collect->isPlaying());
    ASSERT_NE(Icons(), nullptr);
    EXPECT_EQ(Icons()->Layer(), UICurrencyCollect::kUiLayer);
    ASSERT_EQ(Icons()->ChildCount(), 17u) << "0.5 x 35, truncated";
    const engine::Vec3 centre = Icons()->WorldPosition();
    EXPECT_TRUE(Icons()->Child(0)->ActiveSelf());
    // Blue tells the two templates apart: 0 for the first one, 1 for the second, which is checked
    // at the end of this test.
    EXPECT_EQ(Icons()->Child(0)->GetComponent<engine::Image>()->color.b, 0.0f) << "made from the template asked for";

    // At rate 1.0 this call would ask for 35 icons, so an unchanged count of 17 shows that it
    // neither added to the running burst nor replaced it.
    collect->BoombToCollectCurrency(1, 1.0f, {});  // ignored while playing
    EXPECT_EQ(Icons()->ChildCount(), 17u);

    // 16 frames of 1/64 s are the 0.25 s of timeToBoom.
    Step(16);  // the burst is over
    int moved = 0;
    for (std::size_t i = 0; i < Icons()->ChildCount(); ++i) {
        const float d = Distance(Icons()->Child(i)->WorldPosition(), centre);
        EXPECT_LE(d, 100 * 0.5f + 0.01f) << "inside range x rangeRate";
        // Counts the icons more than one unit from the centre. The distance limit alone would also
        // hold if none of them had moved.
        moved += d > 1;
    }
    EXPECT_GT(moved, 10) << "they spread out";
    const engine::Vec3 resting = Icons()->Child(0)->WorldPosition();
    // Ten frames are about 0.16 s, which stays inside the 0.25 s rest.
    Step(10);
    EXPECT_EQ(Icons()->Child(0)->WorldPosition(), resting) << "still during the rest";

    // The flight: all arrive together, then go.
    for (int frame = 0; frame < 64 && Distance(Icons()->Child(0)->WorldPosition(), target) > 0.01f; ++frame) Step();
    // The loop above ends as soon as the first icon arrives, so this checks that the others get
    // there on the same frame. About 38 frames of rest and flight were left, well within its limit
    // of 64.
    for (std::size_t i = 0; i < Icons()->ChildCount(); ++i) {
        EXPECT_LT(Distance(Icons()->Child(i)->WorldPosition(), target), 0.01f);
    }
    Step(2);
    EXPECT_EQ(Icons(), nullptr) << "the icons go when they arrive";
    EXPECT_FALSE(collect->isPlaying());

    // A finished burst frees the effect for the next one. The count is truncated again: 0.1 x 35 =
    // 3.5 gives 3 icons.
    collect->BoombToCollectCurrency(1, 0.1f, target);
    ASSERT_NE(Icons(), nullptr);
    ASSERT_EQ(Icons()->ChildCount(), 3u);
    EXPECT_EQ(Icons()->Child(0)->GetComponent<engine::Image>()->color.b, 1.0f) << "the second template";
}

// Both ways of ending are checked without a Step in between, so the icons and the playing flag
// must be cleared inside the call itself. Five frames in, the burst is still spreading.
TEST_F(CurrencyCollectTest, stopping_or_hiding_takes_the_icons_away_at_once) {
    collect->BoombToCollectCurrency(0, 1, {0, 0, 0});
    Step(5);
    collect->StopAni();
    EXPECT_EQ(Icons(), nullptr);
    EXPECT_FALSE(collect->isPlaying());

    collect->BoombToCollectCurrency(0, 1, {0, 0, 0});
    Step(5);
    // Hiding the node has to clear the playing flag as well as the icons. A flag left set would
    // make the effect ignore each later request, as it does during a burst.
    collect->GetNode().SetActive(false);
    EXPECT_EQ(Icons(), nullptr);
    EXPECT_FALSE(collect->isPlaying()) << "a hidden effect does not block the next one";
    collect->GetNode().SetActive(true);
    collect->BoombToCollectCurrency(0, 1, {0, 0, 0});
    EXPECT_TRUE(collect->isPlaying());
}

TEST_F(CurrencyCollectTest, without_a_canvas_to_hold_the_icons_nothing_plays) {
    // The node stays where it is and only loses its tag, which shows that the lookup goes by tag
    // and not by name or place.
    holder->SetTag("Untagged");
    LogLines warnings(engine::LogLevel::Warning);
    collect->BoombToCollectCurrency(0, 1, {0, 0, 0});
    EXPECT_FALSE(collect->isPlaying());
    EXPECT_TRUE(warnings.Has("no object tagged \"UICanvas\""));
}

// Builds the nodes the two widgets work on and leaves their fields unset: the widgets find their
// spinner, box and text themselves. The children are therefore created before the component is
// added. Dialog() returns a bare node so that a test can choose when to add UIAdLoading, while
// Toast() adds UIToast last and so also makes it the shared UIToast::Instance.
class AdLoadingAndToastTest : public UiFrameworkTest {
protected:
    engine::Node* Dialog() {
        engine::Node* dialog = manager->_CanTransformFront->CreateChild("AdLoading");
        engine::Node* spinner = dialog->CreateChild("Spinner");
        spinner->AddComponent<engine::Image>()->type = engine::Image::Type::Filled;
        dialog->CreateChild("Text")->AddComponent<engine::Text>();
        return dialog;
    }
    UIToast* Toast() {
        engine::Node* node = manager->_CanTransformFront->CreateChild("Toast");
        node->AddComponent<engine::Image>();
        node->CreateChild("Text")->AddComponent<engine::Text>();
        return node->AddComponent<UIToast>();
    }
};

TEST_F(AdLoadingAndToastTest, the_dialog_spins_a_tenth_every_tenth_of_a_second_until_deactivated) {
    engine::Node* node = Dialog();
    auto* dialog = node->AddComponent<UIAdLoading>();
    // Hidden first, so that the activation has to show the node itself.
    node->SetActive(false);
    dialog->ActivateADLoadingDialog();
    ASSERT_TRUE(node->ActiveSelf());
    ASSERT_NE(dialog->Spinner.Get(), nullptr);
    EXPECT_EQ(dialog->LoadingText->GetText(), "Loading...");
    EXPECT_FLOAT_EQ(dialog->Spinner->fillAmount, 0);
    // Five frames of 0.1 s each add a tenth of the circle. Six more make eleven tenths, which is
    // one full turn and 0.1 of the next.
    Step(5, 0.1);
    EXPECT_NEAR(dialog->Spinner->fillAmount, 0.5f, 1e-4);
    Step(6, 0.1);
    EXPECT_NEAR(dialog->Spinner->fillAmount, 0.1f, 1e-4) << "wraps round after a whole turn";
    dialog->ActivateADLoadingDialog();  // a second activation starts over, not a second spinner
    // Three tenths after the restart must read 0.3. Going on from the old fill would give 0.4, and
    // a second routine beside the first would add twice as much per frame.
    Step(3, 0.1);
    EXPECT_NEAR(dialog->Spinner->fillAmount, 0.3f, 1e-4);

    dialog->DeactivateADLoadingDialog();
    EXPECT_FALSE(node->ActiveSelf());
    // Remembers the fill at the moment of closing; a spinner routine still running would move it
    // during the next half second.
    const float stopped = dialog->Spinner->fillAmount;
    Step(5, 0.1);
    EXPECT_EQ(dialog->Spinner->fillAmount, stopped);
}

TEST_F(AdLoadingAndToastTest, the_toast_fades_in_stays_and_fades_out) {
    UIToast* toast = Toast();
    EXPECT_EQ(UIToast::Instance.Get(), toast);
    toast->ShowToast("Saved", 1);
    EXPECT_EQ(toast->txt->GetText(), "Saved");
    // The box is already clear before any frame has passed, so the toast does not flash at full
    // colour before it fades in.
    EXPECT_EQ(toast->box->color, engine::Color::Clear());
    Step(32);
    EXPECT_NEAR(toast->box->color.a, 1, 1e-3) << "faded in after 0.5 s";
    EXPECT_NEAR(toast->box->color.r, 1, 1e-3) << "from clear to white";
    // 96 frames are 1.5 s, the end of the fade-in and the one-second stay. The 34 that follow
    // bring it to about 2.03 s, just past the half-second fade-out.
    Step(64);
    EXPECT_TRUE(toast->GetNode().ActiveSelf());
    Step(34);
    EXPECT_FALSE(toast->GetNode().ActiveSelf()) << "hidden after 0.5 + 1 + 0.5 s";
    EXPECT_NEAR(toast->box->color.a, 0, 1e-3);
}

TEST_F(AdLoadingAndToastTest, an_older_toast_never_ends_a_newer_one) {
    UIToast* toast = Toast();
    toast->ShowToast("first", 1);
    // 104 frames are 1.625 s, inside the first toast's fade-out, which runs from 1.5 s to 2 s.
    Step(104);  // the first is fading out
    toast->ShowToast("second", 1);
    // 40 frames bring the first toast's clock to 2.25 s, when it would have hidden the node, and
    // the second one's to 0.625 s, when it is fully faded in. A leftover of the first would show
    // here as a hidden node or a lower alpha.
    Step(40);  // past the end of the first one's fade
    EXPECT_TRUE(toast->GetNode().ActiveSelf());
    EXPECT_EQ(toast->txt->GetText(), "second");
    EXPECT_NEAR(toast->box->color.a, 1, 1e-3);
    Step(100);
    EXPECT_FALSE(toast->GetNode().ActiveSelf());
}

// Unlike ShowToast, this routine works on the text and not on the box: it writes the message as
// soon as it is started, fades the text in black, and at the end disables it and restores the
// colour it had before. The red set at the start makes both the change and the restoring visible.
TEST_F(AdLoadingAndToastTest, the_routine_toast_fades_the_text_and_gives_its_colour_back) {
    UIToast* toast = Toast();
    toast->txt->color = {1, 0, 0, 1};
    engine::RoutineHandle first = toast->StartRoutine(toast->ShowToastRoutine("hello", 0.5f));
    EXPECT_EQ(toast->txt->GetText(), "hello");
    Step(5, 0.05);
    // A quarter of a second in, the fade is about half done. The tolerance of 0.11 covers one 0.05
    // s frame more or less, which is worth about 0.1 of alpha.
    EXPECT_NEAR(toast->txt->color.a, 0.5f, 0.11f);
    EXPECT_EQ(toast->txt->color.r, 0) << "black while it fades";
    Step(30, 0.05);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(toast->txt->Enabled());
    EXPECT_EQ(toast->txt->color, (engine::Color{1, 0, 0, 1}));

    toast->StartRoutine(toast->ShowToastRoutine("old", 0.5f));
    Step(12, 0.05);
    toast->StartRoutine(toast->ShowToastRoutine("new", 2));
    // 1.6 s have now passed since "old" began, enough for it to end, while "new" is only 1 s in
    // and was asked to stay for two. Both share one text, so the ending of "old" must not disable
    // it.
    Step(20, 0.05);
    EXPECT_TRUE(toast->txt->Enabled()) << "the older one's ending leaves the newer alone";
    EXPECT_EQ(toast->txt->GetText(), "new");
}

TEST_F(AdLoadingAndToastTest, the_dialog_toasts_through_the_shared_toast) {
    auto* dialog = Dialog()->AddComponent<UIAdLoading>();
    LogLines warnings(engine::LogLevel::Warning);
    // Clears the shared reference so that the dialog meets the case of no toast: it warns and
    // carries on. The toast created below registers itself, and the same dialog then uses it
    // without being told.
    UIToast::Instance.Reset();
    dialog->ShowToast("nothing to show it");
    EXPECT_TRUE(warnings.Has("no toast"));
    UIToast* toast = Toast();
    dialog->ShowToast("Video not ready");
    EXPECT_EQ(toast->txt->GetText(), "Video not ready");
    // 50 frames of 0.05 s are 2.5 s, the fade-in plus the two-second stay. With the next 15 it is
    // 3.25 s, past the fade-out that ends at 3 s.
    Step(50, 0.05);
    EXPECT_TRUE(toast->GetNode().ActiveSelf()) << "shown for two seconds";
    Step(15, 0.05);
    EXPECT_FALSE(toast->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace ui_test
