// Node tree: path lookup, sibling order, reparenting, weak handles and clone.
#include <gmock/gmock.h>

#include "tests/engine/EngineFixture.h"

namespace engine::test {
namespace {

class NodeTest : public EngineTest {
protected:
    // root -> A -> X -> Btn, root -> B -> Btn
    Node* Tree() {
        Node* root = CreateNode("root");
        // CreateChild returns the new child, so chained calls go one level deeper each time. The
        // name Btn is used twice on purpose: only the parent tells which of the two a lookup has
        // hit.
        root->CreateChild("A")->CreateChild("X")->CreateChild("Btn");
        root->CreateChild("B")->CreateChild("Btn");
        return root;
    }
};

TEST_F(NodeTest, find_follows_direct_paths_only) {
    Node* root = Tree();
    struct Case {
        const char* path;
        const char* expect;  // parent name of the hit, or nullptr for none
    };
    // Each segment must name a direct child of the node reached so far, so "Btn" and "X" alone
    // miss even though both exist deeper down. An empty segment matches nothing: "A//X" fails in
    // the middle and "A/" at its end, rather than falling back to A.
    for (const Case& c : {Case{"A", "root"}, Case{"A/X", "A"}, Case{"A/X/Btn", "X"}, Case{"B/Btn", "B"},
                          Case{"Btn", nullptr}, Case{"X", nullptr}, Case{"A//X", nullptr}, Case{"A/", nullptr},
                          Case{"Q/X", nullptr}}) {
        Node* hit = root->Find(c.path);
        if (c.expect == nullptr) {
            EXPECT_EQ(hit, nullptr) << c.path;
        } else {
            ASSERT_NE(hit, nullptr) << c.path;
            EXPECT_EQ(hit->Parent()->Name(), c.expect) << c.path;
        }
    }
    // A wholly empty path is a different case from an empty segment: it has no steps to take and
    // yields the starting node.
    EXPECT_EQ(root->Find(""), root);
}

TEST_F(NodeTest, sibling_index_moves_and_clamps) {
    Node* root = CreateNode("root");
    for (const char* n : {"a", "b", "c"}) root->CreateChild(n);
    auto order = [&] {
        std::string s;
        for (std::size_t i = 0; i < root->ChildCount(); ++i) s += root->Child(i)->Name();
        return s;
    };
    // The index is the final position, counted with the node already taken out: "abc" without a is
    // "bc", and a at 2 gives "bca".
    root->Find("a")->SetSiblingIndex(2);
    EXPECT_EQ(order(), "bca");
    // Out-of-range values clamp to the nearest end: -5 acts as 0, and 99 below acts as 2, the last
    // place among three.
    root->Find("a")->SetSiblingIndex(-5);
    EXPECT_EQ(order(), "abc");
    root->Find("a")->SetSiblingIndex(99);
    EXPECT_EQ(order(), "bca");
    root->Find("c")->SetAsFirstSibling();
    EXPECT_EQ(order(), "cba");
    EXPECT_EQ(root->Find("b")->SiblingIndex(), 1);
}

TEST_F(NodeTest, set_parent_refuses_a_cycle_and_moves_roots) {
    Node* root = Tree();
    Node* x = root->Find("A/X");
    ErrorLog errors;
    // X lies below root, so this would close a loop and cut the tree off from its scene. The call
    // logs one error and changes nothing.
    root->SetParent(x);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(errors.lines.size(), 1u);
    // A null parent does not orphan the node; it becomes a root of the active scene, with the same
    // pointer still valid.
    x->SetParent(nullptr);
    EXPECT_EQ(x->Parent(), nullptr);
    EXPECT_EQ(Scenes().ActiveScene().FindRoot("X"), x);
    EXPECT_EQ(root->Find("A")->ChildCount(), 0u);
}

TEST_F(NodeTest, handles_read_absent_after_destroy_and_keep_identity) {
    Node* root = Tree();
    NodeRef btn(root->Find("A/X/Btn"));
    Handle<Plain> plain(root->Find("B")->AddComponent<Plain>());
    // A handle to the component type converts to one for its base and follows the same object, so
    // both read absent once it is destroyed.
    Handle<Component> asBase = plain;
    NodeRef copy = btn;
    EXPECT_TRUE(copy == btn);
    DestroyImmediate(root->Find("A"));
    EXPECT_FALSE(btn);
    EXPECT_EQ(btn.Get(), nullptr);
    EXPECT_TRUE(copy == btn) << "identity survives the object";
    // B is outside the destroyed subtree, so its component lives on until root goes.
    EXPECT_TRUE(plain);
    Destroy(root);
    Step();
    EXPECT_FALSE(plain);
    EXPECT_FALSE(asBase);
}

TEST_F(NodeTest, component_lookups_by_type_and_subtree) {
    Node* root = Tree();
    Node* b = root->Find("B");
    auto* onB = b->AddComponent<Plain>();
    auto* onBtn = root->Find("A/X/Btn")->AddComponent<Plain>();
    // Btn itself stays switched on, but an inactive ancestor is enough to hide it from the default
    // search, which then reaches the Plain on B.
    root->Find("A")->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Plain>(), onB);
    EXPECT_EQ(root->GetComponentInChildren<Plain>(true), onBtn) << "depth-first, inactive included when asked";
    EXPECT_EQ(root->GetComponentsInChildren<Plain>(true).size(), 2u);
    // The search climbs from Btn, which has no Plain of its own, and stops at B.
    EXPECT_EQ(b->Find("Btn")->GetComponentInParent<Plain>(), onB);
    EXPECT_EQ(b->GetComponent("Plain"), onB);
    EXPECT_EQ(b->GetComponent("Recorder"), nullptr);
}

TEST_F(NodeTest, clone_copies_the_subtree_with_components_and_wakes_on_landing) {
    Node* root = CreateNode("item");
    root->SetTag("T");
    root->Rect().sizeDelta = {10, 20};
    root->AddComponent<Plain>()->value = 5;
    Node* child = root->CreateChild("label");
    // The recorder wakes here, while the child is still active. Its wake, enable and disable
    // entries are cleared by Take() below, so whatever follows belongs to the copy.
    child->AddComponent<Recorder>(journal, "orig");
    child->SetActive(false);
    Take();

    Node* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    // Only the root of the copy gets the suffix.
    EXPECT_EQ(copy->Name(), "item(Clone)");
    EXPECT_EQ(copy->Tag(), "T");
    EXPECT_EQ(copy->Rect().sizeDelta, (Vec2{10, 20}));
    ASSERT_NE(copy->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Plain>()->value, 5);
    EXPECT_NE(copy->GetComponent<Plain>(), root->GetComponent<Plain>());
    Node* copiedChild = copy->Find("label");
    ASSERT_NE(copiedChild, nullptr) << "children keep their names";
    EXPECT_FALSE(copiedChild->ActiveSelf());
    copiedChild->SetActive(true);
    // The label reads "orig" because the copied recorder keeps its label and journal. The wake is
    // the copy's own: the clone starts out unwoken, and its inactive child waits for its first
    // activation like any new component.
    EXPECT_THAT(Take(), ::testing::ElementsAre("orig:wake", "orig:enable"));
    EXPECT_EQ(root->Find("label")->GetComponent<Recorder>()->updates, 0);
}

TEST_F(NodeTest, find_object_of_type_skips_pending_destroys_and_inactive_unless_asked) {
    Node* a = CreateNode("a");
    a->AddComponent<Plain>()->value = 1;
    Node* b = CreateNode("b");
    b->AddComponent<Plain>()->value = 2;
    b->SetActive(false);
    Destroy(a);
    // No step has run, so a still exists, but a pending destroy already hides it. Component b is
    // left out for being inactive, and asking for inactive ones brings back b alone, with value 2.
    EXPECT_EQ(FindObjectOfType<Plain>(), nullptr);
    ASSERT_NE(FindObjectOfType<Plain>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<Plain>(true)->value, 2);
}

}  // namespace
}  // namespace engine::test
