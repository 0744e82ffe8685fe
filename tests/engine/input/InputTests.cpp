// The single finger: with multi-touch off, a second press while the pointer
// is held never reaches the game, and a window leaving view lifts the finger.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void TearDown() override { Input::Reset(); }
    int Downs() {
        int downs = 0;
        for (const PointerEvent& e : Input::PointerEvents()) downs += e.kind == PointerEvent::Kind::Down;
        return downs;
    }
    // One frame of input.
    void Frame() {
        Input::BeginFrame();
        Input::Poll();
    }
};

TEST_F(InputTest, a_second_press_while_held_is_dropped_only_with_multi_touch_off) {
    struct Case {
        bool multiTouch;
        int secondDowns;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.multiTouch ? "multi-touch on" : "multi-touch off");
        Input::Reset();
        EXPECT_TRUE(Input::MultiTouchEnabled()) << "on by default";
        Input::SetMultiTouchEnabled(c.multiTouch);
        Input::InjectPointerDown({10, 10});
        Frame();
        EXPECT_EQ(Downs(), 1);
        Input::InjectPointerDown({300, 300});
        Frame();
        EXPECT_EQ(Downs(), c.secondDowns);
        Input::InjectPointerUp({10, 10});
        Frame();
        EXPECT_FALSE(Input::PointerHeld());
        Input::InjectPointerDown({50, 50});
        Frame();
        EXPECT_EQ(Downs(), 1) << "a new press after the release counts";
        EXPECT_EQ(Input::PointerPosition().x, 50);
    }
}

TEST_F(InputTest, a_press_held_when_the_window_leaves_view_does_not_block_the_next_one) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectPointerDown({10, 10});
    Frame();
    // The release never comes: the window lost the focus meanwhile.
    Input::InjectWindowEvent(WindowEvent::FocusLost);
    Frame();
    EXPECT_FALSE(Input::PointerHeld());
    Input::InjectWindowEvent(WindowEvent::FocusGained);
    Input::InjectPointerDown({40, 40});
    Frame();
    EXPECT_EQ(Downs(), 1);
}

}  // namespace
}  // namespace engine
