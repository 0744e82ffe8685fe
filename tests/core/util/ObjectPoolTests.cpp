// Pool filling, first-in-first-out hand-out, growth when empty, and the
// handling of unknown tags, repeated tags and repeated or late returns.
#include <gmock/gmock.h>

#include "core/util/ObjectPool.h"
#include "tests/core/FrameworkFixture.h"

namespace coretest {
namespace {

using engine::Node;
using engine::test::Recorder;

// Each case gets its own inactive prefab with one child, so a copy can be checked for depth as
// well as name. Pools come from MakePool, which fixes the order of set-up; the cases then watch
// idle counts, warnings and, after a step, destroyed nodes.
class ObjectPoolTest : public FrameworkTest {
protected:
    ObjectPoolTest() {
        prefab = engine::CreateNode("Star");
        prefab->CreateChild("Glow");
        // Switched off here so that a component added to the prefab later, such as the Recorder in
        // the activation case, lands on an inactive node.
        prefab->SetActive(false);
    }
    // A pool on its own node with the given settings, woken.
    ObjectPool& MakePool(std::vector<ObjectPool::Pool> settings) {
        Node* holder = engine::CreateNode("Pool");
        // The holder must be off while the component is added. On an active node the pool would
        // wake with no settings; turning the holder on after they are moved in is what fills it.
        holder->SetActive(false);
        auto* pool = holder->AddComponent<ObjectPool>();
        pool->pools = std::move(settings);
        holder->SetActive(true);
        return *pool;
    }
    Node* prefab;
};

// Three things hold after the wake: the instance is registered, the idle queue has the configured
// size, and the copies are children of the pool's own node. Finding "Glow" shows that the copy
// takes the prefab's children along.
TEST_F(ObjectPoolTest, wake_fills_each_tag_with_inactive_copies_under_the_pool) {
    ObjectPool& pool = MakePool({ObjectPool::Pool::FromNode("StarItem", *prefab, 3)});
    EXPECT_EQ(ObjectPool::Instance(), &pool);
    EXPECT_EQ(pool.IdleCount("StarItem"), 3u);
    EXPECT_EQ(pool.GetNode().ChildCount(), 3u);
    Node* copy = pool.GetNode().Child(0);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->Name(), "Star(Clone)");
    EXPECT_NE(copy->Find("Glow"), nullptr);
}

TEST_F(ObjectPoolTest, serves_idle_copies_then_grows_and_keeps_what_comes_back) {
    ObjectPool& pool = MakePool({ObjectPool::Pool::FromNode("StarItem", *prefab, 3)});
    std::vector<Node*> out;
    std::vector<Node*> idle;
    // The children are noted before the first spawn, in the order they were made, to give the
    // hand-out order something to be compared with.
    for (std::size_t i = 0; i < 3; ++i) idle.push_back(pool.GetNode().Child(i));
    for (int i = 0; i < 3; ++i) out.push_back(pool.SpawnFromPool("StarItem"));
    EXPECT_EQ(out, idle);  // the copies made at wake, oldest first
    // All three copies are out, so this fourth request has to make one. Like the copies made at
    // wake it arrives inactive, and activating it is left to the caller.
    Node* grown = pool.SpawnFromPool("StarItem");
    ASSERT_NE(grown, nullptr);
    EXPECT_FALSE(grown->ActiveSelf());
    out.push_back(grown);
    for (Node* n : out) pool.ReturnFromPool("StarItem", n);
    // Three from the wake plus the grown one make 4. The configured size is a starting amount and
    // not a limit, so nothing is trimmed on return.
    EXPECT_EQ(pool.IdleCount("StarItem"), 4u);
}

TEST_F(ObjectPoolTest, copies_come_back_first_in_first_out) {
    ObjectPool& pool = MakePool({ObjectPool::Pool::FromNode("Gold", *prefab, 2)});
    Node* first = pool.SpawnFromPool("Gold");
    Node* second = pool.SpawnFromPool("Gold");
    Node* user = engine::CreateNode("user");
    // The copy is moved and switched on so that the return has something to undo: afterwards it
    // must be back under the pool and inactive.
    first->SetParent(user);
    first->SetActive(true);
    second->SetParent(user);
    // Handed back in the reverse of the order they were taken. A queue then serves second before
    // first, while a stack would serve first.
    pool.ReturnFromPool("Gold", second);
    pool.ReturnFromPool("Gold", first);
    EXPECT_EQ(first->Parent(), &pool.GetNode());
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool.SpawnFromPool("Gold"), second);
    EXPECT_EQ(pool.SpawnFromPool("Gold"), first);
}

TEST_F(ObjectPoolTest, size_zero_makes_a_copy_per_request) {
    // Size 0 still sets up the tag, so requests are met by growth instead of ending in the
    // unknown-tag warning.
    ObjectPool& pool = MakePool({ObjectPool::Pool::FromNode("Gem", *prefab, 0)});
    EXPECT_EQ(pool.IdleCount("Gem"), 0u);
    Node* a = pool.SpawnFromPool("Gem");
    Node* b = pool.SpawnFromPool("Gem");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
}

TEST_F(ObjectPoolTest, unknown_tag_on_spawn_warns_and_answers_null) {
    ObjectPool& pool = MakePool({});
    EXPECT_EQ(pool.SpawnFromPool("bomb"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Pool with tag bomb doesn't exist."));
}

TEST_F(ObjectPoolTest, unknown_tag_on_return_warns_and_destroys_the_object) {
    ObjectPool& pool = MakePool({});
    // A NodeRef is held because it can be asked whether its node still exists; a plain pointer
    // would dangle after the destruction.
    engine::NodeRef stray(engine::CreateNode("stray"));
    pool.ReturnFromPool("bomb", stray.Get());
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "unknown tag bomb"));
    // The check waits for a step, which gives a deferred destruction its chance to finish.
    Step();
    EXPECT_FALSE(stray);
}

TEST_F(ObjectPoolTest, repeated_tag_is_warned_and_later_settings_still_build) {
    Node* other = engine::CreateNode("Other");
    // The sizes tell the outcomes apart: for "bomb" the first setting gives 1, the second would
    // give 4 and a merge 5. "Gem" comes last to show that the repeat does not end the set-up.
    ObjectPool& pool = MakePool({ObjectPool::Pool::FromNode("bomb", *prefab, 1),
                                 ObjectPool::Pool::FromNode("bomb", *other, 4),
                                 ObjectPool::Pool::FromNode("Gem", *other, 2)});
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "tag bomb is set up twice"));
    EXPECT_EQ(pool.IdleCount("bomb"), 1u);
    EXPECT_EQ(pool.IdleCount("Gem"), 2u);
    // Takes the only idle copy, so the next request must grow and its name reveals which template
    // was kept.
    pool.SpawnFromPool("bomb");
    EXPECT_EQ(pool.SpawnFromPool("bomb")->Name(), "Star(Clone)");  // grown from the first setting
}

TEST_F(ObjectPoolTest, returning_twice_queues_once) {
    // With size 0 the idle count comes from returns alone. Had the second return been queued, the
    // two spawns at the end would hand the same node to two callers.
    ObjectPool& pool = MakePool({ObjectPool::Pool::FromNode("StarItem", *prefab, 0)});
    Node* star = pool.SpawnFromPool("StarItem");
    pool.ReturnFromPool("StarItem", star);
    pool.ReturnFromPool("StarItem", star);
    EXPECT_EQ(pool.IdleCount("StarItem"), 1u);
    EXPECT_EQ(pool.SpawnFromPool("StarItem"), star);
    EXPECT_NE(pool.SpawnFromPool("StarItem"), star);
}

TEST_F(ObjectPoolTest, late_return_of_a_destroyed_copy_is_ignored_and_dead_idle_copies_are_skipped) {
    ObjectPool& pool = MakePool({ObjectPool::Pool::FromNode("StarItem", *prefab, 2)});
    engine::NodeRef handedOut(pool.SpawnFromPool("StarItem"));
    engine::Destroy(handedOut.Get());
    Step();
    // Two copies less the one handed out leave 1 idle, and returning the emptied reference must
    // not raise that.
    pool.ReturnFromPool("StarItem", handedOut);  // gone: nothing happens
    EXPECT_EQ(pool.IdleCount("StarItem"), 1u);

    // The handed-out copy is already gone, so child 0 is the idle one. It is destroyed at once and
    // without a step, which leaves the queue holding a dead entry when the next request comes.
    engine::DestroyImmediate(pool.GetNode().Child(0));  // the idle copy dies under the pool
    Node* next = pool.SpawnFromPool("StarItem");
    ASSERT_NE(next, nullptr);  // grown instead of handing out the dead one
}

TEST_F(ObjectPoolTest, components_of_a_copy_wake_when_the_caller_activates_it) {
    prefab->AddComponent<Recorder>(journal, "star");
    ObjectPool& pool = MakePool({ObjectPool::Pool::FromNode("StarItem", *prefab, 1)});
    // Empties the journal, so the checks below see only what the spawn and the activation cause.
    Take();
    Node* star = pool.SpawnFromPool("StarItem");
    EXPECT_TRUE(Take().empty());
    star->SetParent(nullptr);
    // Waking is put off until here: the spawn leaves no entry, and the first activation gives wake
    // and then enable.
    star->SetActive(true);
    EXPECT_THAT(Take(), ::testing::ElementsAre("star:wake", "star:enable"));
}

TEST_F(ObjectPoolTest, factory_and_scene_template_settings) {
    int built = 0;
    // The factory runs once for each copy, hence 2 builds for size 2. Its nodes keep their own
    // name, without the "(Clone)" that copies of a node carry.
    ObjectPool& byFactory = MakePool({ObjectPool::Pool::FromFactory(
        "Gold",
        [&built] {
            ++built;
            return std::make_unique<Node>("Coin");
        },
        2)});
    EXPECT_EQ(built, 2);
    EXPECT_EQ(byFactory.SpawnFromPool("Gold")->Name(), "Coin");

    // The scene text names its components by type, so the type has to be registered before the
    // scene is loaded.
    engine::ComponentRegistry::Register<ObjectPool>("ObjectPool");
    UseTemplates({{"Prefabs/StarItem", R"({"name":"StarItem","children":[{"name":"Glow"}]})"},
                  {"Scenes/Game", R"({"name":"Game","roots":[{"name":"Pool","components":[
                       {"type":"ObjectPool","pools":[{"tag":"StarItem","prefab":"Prefabs/StarItem","size":3}]}]}]})"}});
    ASSERT_NE(Scenes().LoadScene("Game"), nullptr);
    // The instance must now be the scene's pool: the factory pool above was set up with "Gold"
    // only and could not report three idle "StarItem" copies.
    ObjectPool* fromScene = ObjectPool::Instance();
    ASSERT_NE(fromScene, nullptr);
    EXPECT_EQ(fromScene->IdleCount("StarItem"), 3u);
    EXPECT_EQ(fromScene->SpawnFromPool("StarItem")->Name(), "StarItem");
}

}  // namespace
}  // namespace coretest
