// The scroll view of the second widget scene: a 3x3 grid of view-sized
// cells in a clipped viewport. Normalised positions move the content, drags
// and the wheel move it within its bounds, a release glides on.
#include "Widgets2Fixture.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Objects.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

// The viewport spans design pixels (340, 710) to (740, 1010); the content's
// cells S0..S8 are 400x300 each, three to a row.
constexpr Vec2 kViewCentre{540, 860};

// Three cells each way make the content 1200x900 against a view of 400x300, which leaves 800 units
// to scroll across and 600 down. Normalised x runs from 0 at the left to 1 at the right, y from 1
// at the top to 0 at the bottom.
class ScrollTest : public Widgets2Test {
protected:
    void SetUp() override {
        Widgets2Test::SetUp();
        scroll = Get<ScrollRect>("Canvas/ScrollView");
        ASSERT_NE(scroll, nullptr);
        scroll->onValueChanged.AddListener([this](const Vec2& v) { changes.push_back(v); });
    }
    // The listener writes to a vector of this fixture, so it is removed before the base takes the
    // scene down.
    void TearDown() override {
        scroll->onValueChanged.RemoveAllListeners();
        Widgets2Test::TearDown();
    }
    ScrollRect* scroll = nullptr;
    std::vector<Vec2> changes;
};

TEST_F(ScrollTest, starts_at_the_top_left_and_clips_what_lies_outside) {
    Vec2 p = scroll->NormalizedPosition();
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 1);
    EXPECT_TRUE(Probe(kViewCentre.x, kViewCentre.y).Near(255, 0, 0)) << "S0 fills the view";
    // 20 pixels beyond the view's right edge at 740. The probe after it lies as far below the
    // bottom edge at 1010.
    EXPECT_TRUE(Probe(760, 860).Near(0x20, 0x20, 0x40)) << "S1, right of the view, is clipped";
    EXPECT_TRUE(Probe(540, 1030).Near(0x20, 0x20, 0x40)) << "S3, below the view, is clipped";
}

TEST_F(ScrollTest, normalised_position_moves_the_content) {
    struct Row {
        Vec2 position;
        Vec2 probe;
        int r, g, b;
    };
    // At x 0.25 the content has moved left by 0.25 * 800 = 200, half a cell, so the view is split
    // at 540 between S3 and S4. The probes at 440 and 640 hit the middle of each half.
    const Row rows[] = {
        {{1, 0}, kViewCentre, 255, 255, 255},      // S8, bottom right
        {{0.5f, 0.5f}, kViewCentre, 255, 0, 255},  // S4, the middle
        {{0, 0}, kViewCentre, 255, 128, 0},        // S6, bottom left
        {{1, 1}, kViewCentre, 0, 0, 255},          // S2, top right
        {{0.25f, 0.5f}, {440, 860}, 255, 255, 0},  // half of S3 ...
        {{0.25f, 0.5f}, {640, 860}, 255, 0, 255},  // ... beside half of S4
        {{2, -1}, kViewCentre, 255, 255, 255},     // clamped to 0..1: S8
    };
    for (const Row& row : rows) {
        scroll->SetNormalizedPosition(row.position);
        Step();
        Rgba got = Probe(row.probe.x, row.probe.y);
        EXPECT_TRUE(got.Near(row.r, row.g, row.b))
            << "at " << row.position.x << "," << row.position.y << " probe " << row.probe.x << " shows " << got;
        EXPECT_TRUE(Probe(760, 860).Near(0x20, 0x20, 0x40)) << "still clipped";
        Vec2 now = scroll->NormalizedPosition();
        EXPECT_NEAR(now.x, std::clamp(row.position.x, 0.0f, 1.0f), 1e-4);
        EXPECT_NEAR(now.y, std::clamp(row.position.y, 0.0f, 1.0f), 1e-4);
    }
    ASSERT_FALSE(changes.empty());
    // The first entry comes from the first row, {1, 0}, and so reads 1.
    EXPECT_NEAR(changes.front().x, 1, 1e-4) << "listeners hear the new position";
}

TEST_F(ScrollTest, a_drag_moves_the_content_by_the_pointer_and_stops_at_the_edges) {
    // Without inertia the content stops at the release, so the positions below can be checked
    // exactly.
    scroll->inertia = false;
    // The drag starts once the pointer has moved past the threshold; from there the content follows.
    Drag(kViewCentre, {{-40, 0}, {-100, 0}});
    // The content has 800 units to travel, so 100 pixels read as 0.125. S1 then begins at design x
    // 640, which puts the probe at 700 inside it.
    EXPECT_NEAR(scroll->NormalizedPosition().x, 100.0f / 800, 1e-3);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4) << "a sideways drag leaves the vertical position";
    EXPECT_FALSE(changes.empty());
    EXPECT_TRUE(Probe(700, 860).Near(0, 255, 0)) << "S1 comes in from the right";

    // Asks for more than the 100 units available to the left, and for movement down although the
    // view is already at the top, so both axes must clamp.
    Drag(kViewCentre, {{40, 0}, {300, 200}});
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 0) << "clamped at the left edge";
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1) << "clamped at the top";

    scroll->vertical = false;
    // An upward drag would show the rows below if vertical scrolling were still on.
    Drag(kViewCentre, {{0, -40}, {0, -300}});
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1) << "a view that does not scroll vertically stays";
}

TEST_F(ScrollTest, a_released_drag_glides_on_and_comes_to_rest_inside_the_bounds) {
    Drag(kViewCentre, {{-40, 0}, {-40, 0}, {-40, 0}});
    float released = scroll->NormalizedPosition().x;
    EXPECT_LT(scroll->Velocity().x, 0) << "the content keeps moving left";
    Step(10);
    float gliding = scroll->NormalizedPosition().x;
    // Content moving left raises the normalised x, so a negative velocity goes with a growing
    // position.
    EXPECT_GT(gliding, released);
    // Ten seconds, long enough for the glide to die out. The velocity must then be exactly 0, and
    // the ten frames after it must not shift the content.
    Step(600);
    EXPECT_FLOAT_EQ(scroll->Velocity().x, 0);
    float rest = scroll->NormalizedPosition().x;
    EXPECT_GE(rest, gliding);
    EXPECT_LE(rest, 1.0f);
    Step(10);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, rest);
}

TEST_F(ScrollTest, the_wheel_scrolls_the_list_under_the_pointer) {
    // The pointer is given in screen pixels, half the design size, so the design point is scaled.
    // It has to be over the view for the wheel to reach it.
    Input::InjectPointerMove({kViewCentre.x * kScale, kViewCentre.y * kScale});
    Input::InjectScroll(-1);
    Step();
    // One step moves the content 60 units out of the 600 it can travel, so y goes from 1 to 0.9.
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 60.0f / 600, 1e-4) << "a step down shows what lies below";
    Input::InjectScroll(5);
    Step();
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1) << "clamped at the top";
    // One change for each of the two frames with wheel input, the clamped one included.
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ScrollTest, content_found_by_path_again_after_it_is_replaced) {
    Node* viewport = Find("Canvas/ScrollView/Viewport");
    DestroyImmediate(Find("Canvas/ScrollView/Viewport/Content"));
    EXPECT_EQ(scroll->Content(), nullptr);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 0) << "no content reads as the start";
    // A frame must also run cleanly while the view has no content.
    Step();
    Node* fresh = viewport->CreateChild("Content");
    // Anchors and pivot at the top left make the anchored x the negative of the distance scrolled.
    fresh->Rect().anchorMin = fresh->Rect().anchorMax = fresh->Rect().pivot = {0, 1};
    fresh->Rect().sizeDelta = {800, 300};
    EXPECT_EQ(scroll->Content(), fresh);
    scroll->SetNormalizedPosition({1, 1});
    // 800 wide content in a 400 wide view can move 400, so normalised x 1 puts it at -400.
    EXPECT_FLOAT_EQ(fresh->Rect().anchoredPosition.x, -400);
}

}  // namespace
}  // namespace engine::test
