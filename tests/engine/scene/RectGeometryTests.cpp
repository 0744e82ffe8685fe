// World rects, positions and corners of the rect-transform model.
#include <gmock/gmock.h>

#include "tests/engine/EngineFixture.h"

namespace engine::test {
namespace {

class RectGeometryTest : public EngineTest {
protected:
    // A 1000 x 2000 root with its pivot at its centre, at world (0, 0).
    Node* Screen() {
        Node* root = CreateNode("screen");
        root->Rect().sizeDelta = {1000, 2000};
        return root;
    }
};

void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.z, want.z, 1e-3);
}

// The expected corners are named after the unrotated rect. Under rotation they follow the same
// corner of the rect, so bottomLeft may end up to the right of topRight.
struct PlacementCase {
    const char* name;
    RectTransform rect;
    Vec2 size;
    Vec3 worldPosition;
    Vec3 bottomLeft;
    Vec3 topRight;
};

class PlacementTest : public RectGeometryTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, size_position_and_corners_follow_anchors_pivot_scale_and_rotation) {
    const auto& c = GetParam();
    Node* node = Screen()->CreateChild("n");
    node->Rect() = c.rect;
    // Size is in the node's own units, before scale: the "scaled_twice" case expects 100 x 50
    // here, while its corners span 200 x 100.
    EXPECT_NEAR(node->Size().x, c.size.x, 1e-3);
    EXPECT_NEAR(node->Size().y, c.size.y, 1e-3);
    ExpectNear(node->WorldPosition(), c.worldPosition);
    const auto corners = node->WorldCorners();
    // Indices 0 and 2 are diagonally opposite, which together with the position is enough to catch
    // a wrong pivot, scale or rotation.
    ExpectNear(corners[0], c.bottomLeft);
    ExpectNear(corners[2], c.topRight);
}

// The defaults leave scale and rotation neutral, so a case spells them out only when it tests
// them. Rotation is in degrees.
RectTransform Make(Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec3 pos, Vec2 size, Vec3 scale = {1, 1, 1}, float rot = 0) {
    RectTransform r;
    r.anchorMin = aMin;
    r.anchorMax = aMax;
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    r.localScale = scale;
    r.localRotationZ = rot;
    return r;
}

// Size is the anchor span times the parent size plus sizeDelta: with margins, 1000 - 100 = 900 by
// 2000 - 200 = 1800. Position is the anchor point plus the offset: the screen's top left is (-500,
// 1000), so (10, -20) puts the pivot at (-490, 980), and the rect hangs down from there to 930.
// For the quarter turn, the corner offset (-50, -25) turns into (25, -50), which lands at (125,
// -50) around (100, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    ::testing::Values(
        PlacementCase{"centred", Make({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 200, 0}, {800, 140}), {800, 140},
                      {0, 200, 0}, {-400, 130, 0}, {400, 270, 0}},
        PlacementCase{"stretched_with_margins", Make({0, 0}, {1, 1}, {.5f, .5f}, {0, 0, 0}, {-100, -200}),
                      {900, 1800}, {0, 0, 0}, {-450, -900, 0}, {450, 900, 0}},
        PlacementCase{"top_left_corner_pivot", Make({0, 1}, {0, 1}, {0, 1}, {10, -20, 5}, {100, 50}), {100, 50},
                      {-490, 980, 5}, {-490, 930, 5}, {-390, 980, 5}},
        PlacementCase{"scaled_twice", Make({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0, 0}, {100, 50}, {2, 2, 1}),
                      {100, 50}, {0, 0, 0}, {-100, -50, 0}, {100, 50, 0}},
        PlacementCase{"rotated_quarter_turn",
                      Make({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 0, 0}, {100, 50}, {1, 1, 1}, 90), {100, 50},
                      {100, 0, 0}, {125, -50, 0}, {75, 50, 0}},
        PlacementCase{"bottom_stretch_row", Make({0, 0}, {1, 0}, {.5f, 0}, {0, 30, 0}, {0, 120}), {1000, 120},
                      {0, -970, 0}, {-500, -970, 0}, {500, -850, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectGeometryTest, child_inherits_parent_scale_rotation_and_depth) {
    Node* parent = Screen()->CreateChild("p");
    parent->Rect().anchoredPosition = {100, 0, 2};
    parent->Rect().localRotationZ = 90;
    parent->Rect().localScale = {2, 2, 1};
    Node* child = parent->CreateChild("c");
    child->Rect().anchoredPosition = {10, 0, 3};
    // The child's offset is scaled, then rotated, then moved: (10, 0) becomes (20, 0), turns into
    // (0, 20) and lands at (100, 20). Depths add up to 2 + 3 = 5.
    ExpectNear(child->WorldPosition(), {100, 20, 5});
    EXPECT_NEAR(child->WorldRotationZ(), 90, 1e-4);
    ExpectNear(child->LossyScale(), {2, 2, 1});
    // The child's own world position must map back to the origin of its local space, undoing the
    // same three steps in reverse.
    const Vec2 local = child->WorldToLocal({100, 20});
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
}

TEST_F(RectGeometryTest, reparenting_keeps_world_placement_only_when_asked) {
    Node* screen = Screen();
    Node* a = screen->CreateChild("a");
    a->Rect().anchoredPosition = {100, 100, 0};
    Node* b = screen->CreateChild("b");
    b->Rect().anchoredPosition = {-200, 50, 0};
    b->Rect().localScale = {2, 2, 1};
    b->Rect().localRotationZ = 30;
    Node* item = a->CreateChild("item");
    item->Rect().anchoredPosition = {10, 10, 0};
    // Taken under a, where neither scale nor rotation applies: (100, 100) plus (10, 10) gives
    // (110, 110).
    const Vec3 before = item->WorldPosition();

    item->SetParent(b, true);
    ExpectNear(item->WorldPosition(), before);
    // With b at scale 2 and 30 degrees, keeping the world placement means the item's local values
    // must cancel both: scale 0.5 and rotation -30.
    ExpectNear(item->LossyScale(), {1, 1, 1});
    EXPECT_NEAR(item->WorldRotationZ(), 0, 1e-4);

    item->SetParent(a, false);
    // The item was moved without compensation, so its position is set afresh: local zero must
    // coincide with the new parent's own position.
    item->SetLocalPosition({0, 0, 0});
    ExpectNear(item->WorldPosition(), a->WorldPosition());
}

TEST_F(RectGeometryTest, set_world_position_under_a_transformed_parent) {
    Node* parent = Screen()->CreateChild("p");
    parent->Rect().anchoredPosition = {50, -50, 0};
    parent->Rect().localScale = {0.5f, 0.5f, 1};
    parent->Rect().localRotationZ = -45;
    Node* child = parent->CreateChild("c");
    child->Rect().anchorMin = {0, 0};
    child->Rect().anchorMax = {1, 1};
    // The setter has to invert the parent's transform. Relative to the parent the target is (250,
    // 450); turned back by 45 degrees that is about (-141.4, 495), and dividing by 0.5 gives about
    // (-282.8, 989.9) in parent units. The stretched anchors make sure the anchor offset is taken
    // into account too.
    child->SetWorldPosition({300, 400, 7});
    ExpectNear(child->WorldPosition(), {300, 400, 7});
}

}  // namespace
}  // namespace engine::test
