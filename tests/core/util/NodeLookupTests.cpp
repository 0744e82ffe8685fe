// Named lookups below a node (direct path first, then depth-first in child
// order, inactive nodes included), typed access, lists used as stacks and
// lazily fetched components.
#include <gmock/gmock.h>

#include "core/util/DelayGetComponent.h"
#include "core/util/ObjectExtentions.h"
#include "core/util/TarnHelper.h"
#include "engine/ui/Screen.h"
#include "tests/core/FrameworkFixture.h"

namespace coretest {
namespace {

using engine::Node;
using engine::test::Plain;

// Builds one small tree with two nodes named "Btn" and checks which of them each lookup of
// TarnHelper and ObjectExtentions finds. The names are ambiguous on purpose: the "Btn" under A is
// deeper but comes first in child order, the one under B is nearer the root. The same tree serves
// the tests of component access, moving, layers and DelayGetComponent, and tests may change it
// freely because the fixture builds it anew each time. Removal of components takes effect at a
// frame step unless DestroyImmediate is used.
class NodeLookupTest : public FrameworkTest {
protected:
    // root -> A -> X -> Btn, root -> B -> Btn
    NodeLookupTest() {
        root = engine::CreateNode("root");
        a = root->CreateChild("A");
        x = a->CreateChild("X");
        deepBtn = x->CreateChild("Btn");
        b = root->CreateChild("B");
        sideBtn = b->CreateChild("Btn");
    }
    Node* root;
    Node* a;
    Node* x;
    Node* deepBtn;
    Node* b;
    Node* sideBtn;
};

// The whole branch of A is searched before B, so the "Btn" three levels down wins over the one two
// levels down. A breadth-first search would give sideBtn.
TEST_F(NodeLookupTest, deep_search_goes_depth_first_in_child_order) {
    EXPECT_EQ(TarnHelper::FindTheChild(root, "Btn"), deepBtn);
    EXPECT_EQ(ObjectExtentions::FindAChild(root, "Btn"), deepBtn);
}

TEST_F(NodeLookupTest, direct_child_wins_over_deeper_matches) {
    // Added last, behind A and B, and still found first, because the direct path is tried before
    // any branch is entered.
    Node* direct = root->CreateChild("Btn");
    EXPECT_EQ(TarnHelper::FindTheChild(root, "Btn"), direct);
    // Below A, X's direct child is preferred to nothing deeper; below B its own.
    EXPECT_EQ(TarnHelper::FindTheChild(b, "Btn"), sideBtn);
}

TEST_F(NodeLookupTest, inactive_nodes_are_searched_like_active_ones) {
    // Switching A off makes the whole branch below it inactive, and both lookups must still reach
    // into it.
    a->SetActive(false);
    EXPECT_EQ(TarnHelper::FindTheChild(root, "Btn"), deepBtn);
    EXPECT_EQ(TarnHelper::FindTheChild(root, "X"), x);
}

TEST_F(NodeLookupTest, paths_resolve_directly_and_misses_are_null) {
    EXPECT_EQ(TarnHelper::FindTheChild(root, "A/X"), x);
    EXPECT_EQ(TarnHelper::FindTheChild(a, "X/Btn"), deepBtn);
    EXPECT_EQ(TarnHelper::FindTheChild(root, "Nope"), nullptr);
    EXPECT_EQ(TarnHelper::FindTheChild(nullptr, "Btn"), nullptr);
}

// Unlike FindTheChild, FindChild doesn't search: "Btn" alone gives null here, although two nodes
// of that name lie deeper. The empty path is the starting node itself.
TEST_F(NodeLookupTest, find_child_looks_only_at_direct_paths) {
    EXPECT_EQ(ObjectExtentions::FindChild(root, "Btn"), nullptr);
    EXPECT_EQ(ObjectExtentions::FindChild(root, "A/X/Btn"), deepBtn);
    EXPECT_EQ(ObjectExtentions::FindChild(root, ""), root);
    EXPECT_EQ(ObjectExtentions::FindChild(nullptr, "A"), nullptr);
    auto* plain = root->AddComponent<Plain>();
    EXPECT_EQ(ObjectExtentions::FindChild(plain, "B"), b);  // a component stands for its node
    EXPECT_EQ(ObjectExtentions::GetGameObjectByName(root, "B/Btn"), sideBtn);
}

TEST_F(NodeLookupTest, child_components_by_type_and_by_registered_name) {
    auto* onDeep = deepBtn->AddComponent<Plain>();
    EXPECT_EQ(TarnHelper::GetTheChildComponent<Plain>(root, "Btn"), onDeep);
    // The component has to sit on the node that was found: B exists but has no Plain, so the
    // answer is null.
    EXPECT_EQ(TarnHelper::GetTheChildComponent<Plain>(root, "B"), nullptr);
    EXPECT_EQ(ObjectExtentions::FindAChild<Plain>(root, "Btn"), onDeep);
    EXPECT_EQ(ObjectExtentions::FindAChildByType(root, "Btn", "Plain"), onDeep);
    EXPECT_EQ(ObjectExtentions::FindAChildByType(root, "Btn", "Recorder"), nullptr);
    EXPECT_EQ(ObjectExtentions::GetChildByName(root, "A/X/Btn", "Plain"), onDeep);
}

TEST_F(NodeLookupTest, add_the_child_component_replaces_the_old_ones) {
    auto* old = deepBtn->AddComponent<Plain>();
    old->value = 3;
    // A handle turns false once its component is gone; the raw pointer old must not be read after
    // the step.
    engine::Handle<Plain> oldRef(old);
    Plain* fresh = TarnHelper::AddTheChildComponent<Plain>(root, "Btn");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(TarnHelper::AddTheChildComponent<Plain>(root, "Nope"), nullptr);
    // The removal is checked only after a frame has run. Then exactly one Plain, the new one, is
    // left.
    Step();
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(deepBtn->GetComponents<Plain>().size(), 1u);
}

TEST_F(NodeLookupTest, children_by_name_collects_the_subtree_and_refuses_unknown_types) {
    auto* onX = x->AddComponent<Plain>();
    auto* onDeep = deepBtn->AddComponent<Plain>();
    // The last argument decides whether inactive nodes count: with true both components come back,
    // parent before child, and with false only the one on X.
    deepBtn->SetActive(false);
    EXPECT_THAT(ObjectExtentions::GetChildrenByName(root, "A", "Plain", "Game", true),
                ::testing::ElementsAre(onX, onDeep));
    EXPECT_THAT(ObjectExtentions::GetChildrenByName(root, "A", "Plain", "Game", false), ::testing::ElementsAre(onX));
    EXPECT_TRUE(ObjectExtentions::GetChildrenByName(root, "Nope", "Plain", "Game", true).empty());
    EXPECT_TRUE(ObjectExtentions::GetChildrenByName(root, "A", "Sprocket", "Game", true).empty());
    // An unknown type name gives an empty list like a missing node does, but it is also logged as
    // an error.
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Invalid component, name: Sprocket, assembly: Game"));
}

TEST_F(NodeLookupTest, child_game_object_by_index_refuses_out_of_range) {
    EXPECT_EQ(ObjectExtentions::GetChildGameObject(root, 0), a);
    EXPECT_EQ(ObjectExtentions::GetChildGameObject(root, 1), b);
    EXPECT_EQ(ObjectExtentions::GetChildGameObject(root, 2), nullptr);
    // A negative index is refused just like one equal to the child count.
    EXPECT_EQ(ObjectExtentions::GetChildGameObject(root, -1), nullptr);
}

// These helpers take a node or a component and go by the node behind it, so a caller needn't know
// which of the two it holds.
TEST_F(NodeLookupTest, typed_access_of_nodes_and_components) {
    auto* plain = a->AddComponent<Plain>();
    EXPECT_EQ(ObjectExtentions::GetTransform(plain), a);
    EXPECT_EQ(ObjectExtentions::GetGameObject(a), a);
    EXPECT_EQ(ObjectExtentions::GetGameObject(nullptr), nullptr);
    EXPECT_EQ(ObjectExtentions::GetComponent<Plain>(a), plain);
    EXPECT_EQ(ObjectExtentions::GetComponent<Plain>(plain), plain);
    EXPECT_EQ(ObjectExtentions::GetComponent<Plain>(b), nullptr);
}

TEST_F(NodeLookupTest, add_component_answers_the_first_of_its_type) {
    auto* first = a->AddComponent<Plain>();
    EXPECT_EQ(ObjectExtentions::AddComponent<Plain>(a), first);  // a second one is added, the first answered
    EXPECT_EQ(a->GetComponents<Plain>().size(), 2u);
    EXPECT_EQ(ObjectExtentions::AddComponent<Plain>(first), first);  // a T itself comes back unchanged
    EXPECT_EQ(a->GetComponents<Plain>().size(), 2u);
    // B has no Plain yet, so here the first of its type is the one just made.
    Plain* made = ObjectExtentions::AddComponent<Plain>(b);
    EXPECT_EQ(b->GetComponent<Plain>(), made);
}

TEST_F(NodeLookupTest, add_child_to_parent_resets_local_placement) {
    // Position, scale and rotation all start away from their defaults, so that a value left over
    // from the old parent would show.
    x->Rect().anchoredPosition = {40, 50, 2};
    x->Rect().localScale = {2, 3, 1};
    x->Rect().localRotationZ = 30;
    TarnHelper::AddChildToParent(*b, *x);
    EXPECT_EQ(x->Parent(), b);
    EXPECT_EQ(x->LocalPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(x->Rect().localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(x->Rect().localRotationZ, 0);
}

TEST_F(NodeLookupTest, layer_by_name_reaches_every_node_below) {
    ObjectExtentions::SetLayerWithChildren(a, "UI");
    // The name "UI" stands for layer 5. B lies outside the branch of A and keeps layer 0.
    EXPECT_EQ(a->Layer(), 5);
    EXPECT_EQ(deepBtn->Layer(), 5);
    EXPECT_EQ(b->Layer(), 0);
    ObjectExtentions::SetLayerWithChildren(a, "NoSuchLayer");
    // An unknown layer name changes nothing: X keeps the 5 set before.
    EXPECT_EQ(x->Layer(), 5);
}

TEST_F(NodeLookupTest, delay_get_component_logs_until_the_component_exists) {
    DelayGetComponent<Plain> lazy;
    EXPECT_EQ(lazy.Get(*a), nullptr);
    EXPECT_EQ(lazy.Get(*a), nullptr);
    // A failed fetch is not remembered: each call looks again and logs again, hence two lines.
    EXPECT_EQ(log.Count("A not get component Plain"), 2);
    auto* plain = a->AddComponent<Plain>();
    EXPECT_EQ(lazy.Get(*a), plain);
    // A second Plain, so that A still has one to offer after the first is destroyed.
    a->AddComponent<Plain>();
    // B has no Plain at all: once something is held, the node passed in is not looked at. One
    // DelayGetComponent should therefore serve one node.
    EXPECT_EQ(lazy.Get(*b), plain);  // kept once fetched
    // Destroyed at once, without a step, so the next Get already finds its held component gone.
    engine::DestroyImmediate(plain);
    EXPECT_EQ(lazy.Get(*a), a->GetComponent<Plain>());  // fetched again once gone
}

// ---- lists as stacks ----

TEST(ListAsStack, push_peek_pop_and_at) {
    // The back of the vector is the top of the stack. An empty list or an index out of range gives
    // the default value of the element type, "" here and null for pointers, so a caller can't tell
    // an empty list from a stored "".
    std::vector<std::string> list;
    EXPECT_EQ(ObjectExtentions::Peek(list), "");
    EXPECT_EQ(ObjectExtentions::Pop(list), "");
    EXPECT_EQ(ObjectExtentions::At(list, 0), "");
    ObjectExtentions::Push(list, std::string("a"));
    ObjectExtentions::Push(list, std::string("b"));
    EXPECT_EQ(ObjectExtentions::Peek(list), "b");
    EXPECT_EQ(ObjectExtentions::At(list, 0), "a");
    EXPECT_EQ(ObjectExtentions::At(list, 2), "");   // index equal to the count
    EXPECT_EQ(ObjectExtentions::At(list, -1), "");  // negative
    EXPECT_EQ(ObjectExtentions::Pop(list), "b");
    EXPECT_EQ(ObjectExtentions::Pop(list), "a");
    EXPECT_TRUE(list.empty());

    std::vector<int*> pointers;
    EXPECT_EQ(ObjectExtentions::Pop(pointers), nullptr);
}

// The size is half the visible height, and the half width is size * width / height: 5 * 1080 /
// 1920 = 2.8125. The box is centred on the camera's x and y and has no depth.
TEST_F(NodeLookupTest, an_orthographic_camera_sees_the_screen_aspect_around_itself) {
    struct Case {
        int width, height;
        float size, halfWidth;
    };
    const std::vector<Case> cases = {{1080, 1920, 5, 2.8125f}, {1920, 1080, 2, 3.5555556f}, {1536, 2048, 4, 3}};
    Node* camera = engine::CreateNode("Camera");
    camera->SetWorldPosition({1, 2, -10});
    for (const auto& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        const Bounds box = ObjectExtentions::OrthographicBounds(*camera, c.size);
        EXPECT_FLOAT_EQ(box.extents.x, c.halfWidth) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.extents.y, c.size);
        EXPECT_FLOAT_EQ(box.extents.z, 0);
        EXPECT_FLOAT_EQ(box.center.x, 1);
        EXPECT_FLOAT_EQ(box.center.y, 2);
    }
    // The screen size is set for the whole process; without this the last row's 1536x2048 would
    // stay in force.
    engine::Screen::SetSize(1080, 1920);
}

}  // namespace
}  // namespace coretest
