// Component hooks: order, deferral and reaction to active changes.
#include <gmock/gmock.h>

#include "tests/engine/EngineFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public EngineTest {};

// Records whether a sibling added before it was already awake when it woke.
class SiblingProbe : public Cloneable<SiblingProbe> {
public:
    bool sawAwakeSibling = false;

protected:
    void OnWake() override { sawAwakeSibling = GetComponent<Recorder>() != nullptr; }
};

TEST_F(LifecycleTest, wake_and_enable_run_inside_add_and_start_before_first_update) {
    Node* node = CreateNode("n");
    node->AddComponent<Recorder>(journal, "a");
    // Take() returns the entries written since the last call and empties the journal, so each
    // expectation covers only the actions just before it.
    EXPECT_THAT(Take(), ElementsAre("a:wake", "a:enable"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("a:start", "a:update"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("a:update"));
}

TEST_F(LifecycleTest, deferred_destroy_takes_effect_in_the_destroy_phase_of_the_frame) {
    Node* node = CreateNode("n");
    auto* rec = node->AddComponent<Recorder>(journal, "a");
    Step();
    Take();
    // The weak reference has to be taken while the node is alive. The raw pointers node and rec
    // must not be used once the destroy phase has run.
    NodeRef ref(node);
    Destroy(node);
    // Destroy only marks the node: the reference still resolves and no hook has run yet.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(rec->IsDestroyPending());
    EXPECT_THAT(Take(), IsEmpty());
    // The update phase still runs for it this frame; the destroy phase then ends it.
    Step();
    EXPECT_THAT(Take(), ElementsAre("a:update", "a:disable", "a:destroy"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Scenes().ActiveScene().RootCount(), 0u);
}

TEST_F(LifecycleTest, destroy_immediate_runs_hooks_at_once_children_included) {
    Node* parent = CreateNode("p");
    parent->AddComponent<Recorder>(journal, "p");
    parent->CreateChild("c")->AddComponent<Recorder>(journal, "c");
    Take();
    NodeRef child(parent->Child(0));
    DestroyImmediate(parent);
    // The hooks run in two passes over the subtree, parent first in both: everything is disabled
    // before anything is destroyed. A component's OnDestroy therefore runs when the whole subtree
    // is already disabled.
    EXPECT_THAT(Take(), ElementsAre("p:disable", "c:disable", "p:destroy", "c:destroy"));
    EXPECT_FALSE(child);
}

TEST_F(LifecycleTest, active_changes_disable_and_enable_the_subtree) {
    Node* parent = CreateNode("p");
    Node* child = parent->CreateChild("c");
    child->AddComponent<Recorder>(journal, "c");
    Take();
    parent->SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("c:disable"));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched by its parent. Only the combined state drops, which is why
    // reactivating the parent is enough to enable the child again.
    EXPECT_TRUE(child->ActiveSelf());
    Step();
    EXPECT_THAT(Take(), IsEmpty()) << "inactive components get no start or update";
    parent->SetActive(true);
    Step();
    // Start appears only now because the component was disabled before its first frame. Enable
    // comes from SetActive itself, start and update from the step after it.
    EXPECT_THAT(Take(), ElementsAre("c:enable", "c:start", "c:update"));
}

TEST_F(LifecycleTest, component_on_an_inactive_node_wakes_at_first_activation) {
    Node* node = CreateNode("n");
    node->SetActive(false);
    node->AddComponent<Recorder>(journal, "a");
    EXPECT_THAT(Take(), IsEmpty());
    node->SetActive(true);
    // Both hooks run inside SetActive, without a step.
    EXPECT_THAT(Take(), ElementsAre("a:wake", "a:enable"));
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a:disable", "a:enable")) << "wake only once";
}

TEST_F(LifecycleTest, disabled_component_wakes_but_neither_enables_nor_starts) {
    Node* node = CreateNode("n");
    node->SetActive(false);
    auto* rec = node->AddComponent<Recorder>(journal, "a");
    // Switching the flag off while the component is still asleep writes nothing to the journal. It
    // matters at activation: waking depends on the node alone, while enable and start also need
    // the component's own flag.
    rec->SetEnabled(false);
    node->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a:wake"));
    rec->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a:enable", "a:start", "a:update"));
}

TEST_F(LifecycleTest, destroying_a_component_that_never_woke_calls_no_hooks) {
    Node* node = CreateNode("n");
    node->SetActive(false);
    auto* rec = node->AddComponent<Recorder>(journal, "a");
    // This removes the component alone; the node stays usable. Disable and destroy hooks are
    // paired with an earlier wake, so a component that never woke gets neither.
    DestroyImmediate(rec);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(node->ComponentCount(), 0u);
}

TEST_F(LifecycleTest, attached_template_tree_wakes_only_after_it_is_whole) {
    Node* parent = CreateNode("p");
    auto tree = std::make_unique<Node>("t");
    tree->AddComponent<Recorder>(journal, "r");
    // The pointer stays valid after the move below, because moving the unique_ptr hands over
    // ownership and leaves the node where it is.
    auto* probe = tree->AddComponent<SiblingProbe>();
    EXPECT_THAT(Take(), IsEmpty()) << "a detached tree does not wake";
    parent->AddChild(std::move(tree));
    // The probe writes no journal entries, so only the recorder shows up here.
    EXPECT_THAT(Take(), ElementsAre("r:wake", "r:enable"));
    EXPECT_TRUE(probe->sawAwakeSibling);
}

TEST_F(LifecycleTest, destroy_hook_may_ask_for_more_destroys_in_the_same_frame) {
    class Chain : public Cloneable<Chain> {
    public:
        NodeRef next;

    protected:
        // The request is made while the destroy phase is already running. That phase has to keep
        // going until no requests are left, or b would still be alive after the single step below.
        // The chain ends at b, which has no Chain component.
        void OnDestroy() override { Destroy(next.Get()); }
    };
    Node* a = CreateNode("a");
    Node* b = CreateNode("b");
    a->AddComponent<Chain>()->next = b;
    NodeRef bRef(b);
    Destroy(a);
    Step();
    EXPECT_FALSE(bRef);
}

TEST_F(LifecycleTest, a_throwing_hook_is_logged_and_the_frame_goes_on) {
    class Throws : public Cloneable<Throws> {
    protected:
        // This throws on every update, so the number of steps decides how many errors are logged;
        // the single step below gives one.
        void OnUpdate() override { throw std::runtime_error("boom"); }
    };
    ErrorLog errors;
    Node* node = CreateNode("n");
    node->AddComponent<Throws>();
    // Added after the throwing component so that its entries show the frame carried on past the
    // exception.
    node->AddComponent<Recorder>(journal, "after");
    // Drops the wake and enable entries, leaving only what the frame itself produces.
    Take();
    Step();
    EXPECT_THAT(Take(), ElementsAre("after:start", "after:update"));
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_THAT(errors.lines[0], ::testing::HasSubstr("boom"));
}

}  // namespace
}  // namespace engine::test
