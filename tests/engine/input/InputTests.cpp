// The single finger: with multi-touch off, a second press while the pointer
// is held never reaches the game.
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

}  // namespace
}  // namespace engine
