// Button feedback on the virtual clock, driven by pointer events through the
// event system: the press shrink, the release bounce, hover, unscaled time,
// buttons that take no presses; and the event relay with its callbacks.
#include "UiFrameworkFixture.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ButtonScale.h"
#include "ui/widgets/EventTriggerListener.h"

namespace ui_test {
namespace {

// Injects pointer events at a button, steps the clock by hand and reads the node's scale to see
// how far the feedback has come. The fixture puts an image, a button and a ButtonScale on one node
// and counts its clicks. The tests run frames after injecting an event before they look at its
// effect. Each frame lasts 0.025 s, so frame counts stand for durations: 4 frames are 0.1 s and 16
// are 0.4 s.
constexpr double kFrame = 0.025;

class ButtonFeedbackTest : public UiFrameworkTest {
protected:
    ButtonFeedbackTest() {
        node = manager->_CanTransformNormal->CreateChild("Btn");
        node->Rect().sizeDelta = {300, 120};
        node->AddComponent<engine::Image>();
        button = node->AddComponent<engine::Button>();
        // With the button's own transition off, ButtonScale is the only feedback on the node.
        button->transition = engine::Button::Transition::None;
        button->onClick.AddListener([this] { ++clicks; });
        scale = node->AddComponent<ButtonScale>();
        Frames(1);
    }
    void Frames(int n) { Step(n, kFrame); }
    float Scale() const { return node->Rect().localScale.x; }
    engine::Vec2 At() const { return engine::UiSystem::ScreenPointOf(*node); }
    void Down() { engine::Input::InjectPointerDown(At()); }
    void Up() { engine::Input::InjectPointerUp(At()); }
    // The largest scale over the next frames.
    float PeakOver(int frames) {
        // Moves the clock on as it measures, so callers must count these frames in their timing.
        // The starting scale is included, and a peak that falls between two frames is not seen.
        float peak = Scale();
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            peak = std::max(peak, Scale());
        }
        return peak;
    }

    engine::Node* node = nullptr;
    engine::Button* button = nullptr;
    ButtonScale* scale = nullptr;
    int clicks = 0;
};

TEST_F(ButtonFeedbackTest, a_press_shrinks_and_the_release_bounces_back_to_rest) {
    Down();
    Frames(2);
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_GT(Scale(), 0.95f) << "half way after 0.05 s";
    // Six frames in all, 0.15 s, so the press has had time to finish and hold.
    Frames(4);
    EXPECT_FLOAT_EQ(Scale(), 0.95f) << "fully pressed after 0.1 s";
    EXPECT_FLOAT_EQ(node->Rect().localScale.y, 0.95f);

    Up();
    // These 8 frames and the 8 below add up to the 0.4 s after which the button must be at rest.
    EXPECT_NEAR(PeakOver(8), 1.035f, 0.002f) << "bounces past its size";
    Frames(8);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "at rest 0.4 s after the release";
    EXPECT_EQ(clicks, 1) << "the button on the same node still gets its click";
}

TEST_F(ButtonFeedbackTest, the_feedback_runs_on_unscaled_time) {
    // Scaled time stands still at 0, so the scale can only reach 0.95 and return to 1 if the
    // feedback runs on unscaled time.
    engine_->Time().SetTimeScale(0);
    Down();
    Frames(6);
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
    Up();
    Frames(16);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonFeedbackTest, a_button_that_takes_no_presses_does_not_move) {
    for (bool viaGroup : {false, true}) {
        SCOPED_TRACE(viaGroup ? "group not interactable" : "button not interactable");
        // The first pass switches the button off. The second switches it back on and blocks it
        // through a group instead, so each cause is tested alone.
        button->interactable = viaGroup;
        auto* group = viaGroup ? node->AddComponent<engine::CanvasGroup>() : nullptr;
        if (group) group->interactable = false;
        Down();
        Frames(6);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        Up();
        // The peak is checked and not just the final scale, since a bounce would have settled back
        // to 1 after 16 frames.
        EXPECT_FLOAT_EQ(PeakOver(16), 1.0f);
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(ButtonFeedbackTest, hover_grows_only_when_asked_and_not_while_pressed) {
    const engine::Vec2 away{5, 5};
    engine::Input::InjectPointerMove(At());
    Frames(2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "hover is off by default";
    engine::Input::InjectPointerMove(away);
    Frames(1);

    // The pointer has left the button by now, so the next move onto it is a new enter, this time
    // with hover on.
    scale->showHover = true;
    scale->hover = {1.1f, 1.1f, 1};
    engine::Input::InjectPointerMove(At());
    Frames(2);
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
    engine::Input::InjectPointerMove(away);
    Frames(2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    engine::Input::InjectPointerMove(At());
    Frames(2);
    Down();
    Frames(6);
    EXPECT_FLOAT_EQ(Scale(), 0.95f) << "the press scales from the rest scale, not the hover";
    Up();
    Frames(16);
    EXPECT_FLOAT_EQ(Scale(), 1.1f) << "a selected button rests at its hover scale";
}

TEST_F(ButtonFeedbackTest, disabling_stops_the_bounce_where_it_is) {
    Down();
    Frames(6);
    Up();
    Frames(2);
    scale->SetEnabled(false);
    // Two frames into the release the scale is still on its way, so there is no round number to
    // expect; the value read here must simply stay the same.
    const float frozen = Scale();
    Frames(16);
    EXPECT_FLOAT_EQ(Scale(), frozen);
}

TEST_F(ButtonFeedbackTest, a_tween_target_other_than_the_button_scales_instead) {
    engine::Node* icon = node->CreateChild("Icon");
    auto* other = node->AddComponent<ButtonScale>();
    other->tweenTarget = icon;
    // The fixture's own ButtonScale would shrink the node on a press. With it disabled, any
    // movement comes from the second one, whose target is the icon.
    scale->SetEnabled(false);
    Frames(1);
    Down();
    Frames(6);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(icon->Rect().localScale.x, 1.0f) << "the icon carries no button";
    // The same press is now repeated with a button on the target, which is what lets the icon
    // scale.
    icon->AddComponent<engine::Button>();
    Up();
    Frames(16);
    Down();
    Frames(6);
    EXPECT_FLOAT_EQ(icon->Rect().localScale.x, 0.95f);
    Up();
    Frames(16);
}

TEST_F(ButtonFeedbackTest, the_relay_calls_back_with_its_node_for_each_event) {
    EXPECT_EQ(EventTriggerListener::Get(node), EventTriggerListener::Get(node)) << "one listener per node";
    EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
    EventTriggerListener* relay = EventTriggerListener::Get(node);
    std::vector<std::string> seen;
    auto note = [&](const char* what) {
        // Each callback checks that it is handed the relay's node and appends its name, so the
        // order of events can be compared as one list.
        return [&seen, what, this](engine::Node* go) {
            EXPECT_EQ(go, node);
            seen.emplace_back(what);
        };
    };
    relay->onEnter = note("enter");
    relay->onDown = note("down");
    relay->onSelect = note("select");
    relay->onUp = note("up");
    relay->onClick = note("click");
    relay->onExit = note("exit");
    relay->onUpdateSelect = note("update");
    engine::Input::InjectPointerMove(At());
    Frames(1);
    Down();
    Frames(1);
    Up();
    Frames(1);
    engine::Input::InjectPointerMove({5, 5});
    Frames(1);
    const auto updates = std::count(seen.begin(), seen.end(), "update");
    EXPECT_GE(updates, 3) << "once a frame while selected";
    // How many updates arrive depends on the frames run and they fall between the other events, so
    // they are counted first and then removed to leave a fixed sequence.
    std::erase(seen, "update");
    // The button beside it selects the node as it takes the press, before the relay hears it.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "select", "down", "up", "click", "exit"}));
    EXPECT_EQ(clicks, 1) << "the button beside it still clicks";
}

TEST_F(ButtonFeedbackTest, a_relay_without_callbacks_takes_no_events) {
    EventTriggerListener::Get(node);
    Down();
    Frames(6);
    Up();
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // With no callbacks set the relay reports no event kinds to handle, and the click still
    // reaches the button on the same node.
    EXPECT_EQ(EventTriggerListener::Get(node)->Handles(), 0u);
}

}  // namespace
}  // namespace ui_test
