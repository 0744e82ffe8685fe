// Lifetimes of the four singleton families: made on first use, found when a
// scene holds one, kept or lost across scene loads, duplicates destroyed, and
// the quit guard of the service singletons.
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/base/Singleton.h"
#include "core/base/vorn3d/AllSceneSingletonSet.h"
#include "core/base/vorn3d/Singleton.h"
#include "core/base/vorn3d/TarnSceneSingleton.h"
#include "core/base/vorn3d/TarnSingleton.h"
#include "tests/core/FrameworkFixture.h"

namespace singletontest {

struct Counter : Vorn3D::Singleton<Counter> {
    int value = 0;
};

struct Fragile : Vorn3D::Singleton<Fragile> {
    // Static, so that a test can choose between failure and success before any instance exists.
    static inline bool fail = false;
    Fragile() {
        if (fail) throw std::runtime_error("constructor failed");
    }
};

class Manager : public Vorn3D::TarnSingleton<Manager> {
public:
    int wakes = 0;  // counted only for the copy that stays

protected:
    void OnWake() override {
        // The base call has to come first, because it decides whether this copy is a duplicate. A
        // surplus copy then leaves before it counts a wake.
        TarnSingleton::OnWake();
        if (IsDuplicate()) return;
        ++wakes;
    }
};

class Helper : public Vorn3D::TarnSceneSingleton<Helper> {};

class Service : public Pavane::Quillet::Base::Singleton<Service> {};

}  // namespace singletontest

namespace coretest {
namespace {

using singletontest::Counter;
using singletontest::Fragile;
using singletontest::Helper;
using singletontest::Manager;
using singletontest::Service;

class SingletonTest : public FrameworkTest {
protected:
    // Scene templates name components by string, so the type must be registered before a template
    // containing "Manager" is loaded.
    SingletonTest() { engine::ComponentRegistry::Register<Manager>("Manager"); }

    // Searches the scenes instead of asking Instance, so a surplus copy that Instance would hide
    // is counted.
    template <class T>
    std::size_t Live() {
        return Scenes().FindObjectsOfType<T>(true).size();
    }
};

// ---- plain singletons ----

TEST_F(SingletonTest, plain_singleton_is_shared_until_destroyed) {
    // The instance is static and could be left from earlier use, so the test starts by dropping
    // it. The last check reads 0 because a new object was built, not because the 7 was reset.
    Counter::Destory();
    Counter::Instance().value = 7;
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    EXPECT_EQ(Counter::Instance().value, 7);
    Counter::Destory();
    EXPECT_FALSE(Counter::HasInstance());
    EXPECT_EQ(Counter::Instance().value, 0);
}

TEST_F(SingletonTest, failing_constructor_passes_its_error_and_releases_the_lock) {
    Fragile::Destory();
    Fragile::fail = true;
    EXPECT_THROW(Fragile::Instance(), std::runtime_error);
    // The failed attempt leaves no half-made instance behind, so the next call runs the
    // constructor again.
    EXPECT_FALSE(Fragile::HasInstance());
    Fragile::fail = false;
    EXPECT_NO_THROW(Fragile::Instance());  // would deadlock if the lock were still held
    Fragile::Destory();
}

// ---- persistent component singletons ----

TEST_F(SingletonTest, persistent_singleton_is_made_once_and_survives_a_scene_load) {
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetNode().GetScene()->IsPersistent());
    EXPECT_EQ(Manager::Instance(), first);
    const auto& listed = Vorn3D::AllSceneSingletonSet::Objects();
    ASSERT_FALSE(listed.empty());
    // The node of a new singleton is appended to the list, so it is found at the back.
    EXPECT_EQ(listed.back().Get(), &first->GetNode());

    Scenes().LoadEmptyScene("Next");
    Step();
    EXPECT_EQ(Manager::Instance(), first);
    // One wake after the load means that the same component carried on and was neither rebuilt nor
    // woken again.
    EXPECT_EQ(first->wakes, 1);
    EXPECT_EQ(Live<Manager>(), 1u);
}

TEST_F(SingletonTest, persistent_singleton_already_in_the_scene_is_used) {
    // The component is placed before the first Instance call, which must find it and not create
    // another.
    Manager* placed = engine::CreateNode("placed")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), placed);
    EXPECT_EQ(Live<Manager>(), 1u);
}

TEST_F(SingletonTest, copy_in_a_newly_loaded_scene_destroys_its_own_object) {
    UseTemplates({{"Scenes/WithManager",
                   R"({"name":"WithManager","roots":[{"name":"Holder","components":[{"type":"Manager"}]}]})"}});
    ASSERT_NE(Scenes().LoadScene("WithManager"), nullptr);
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    // The Manager that came with the scene is adopted together with its node and moved to the
    // persistent scene. That is why it outlives the second load of the same template.
    EXPECT_EQ(first->GetNode().Name(), "Holder");
    EXPECT_TRUE(first->GetNode().GetScene()->IsPersistent());

    const std::size_t listedBefore = Vorn3D::AllSceneSingletonSet::Objects().size();
    ASSERT_NE(Scenes().LoadScene("WithManager"), nullptr);  // brings a second Manager
    // The duplicate is listed too, then goes at the end of the frame.
    EXPECT_EQ(Vorn3D::AllSceneSingletonSet::Objects().size(), listedBefore + 1);
    // The surplus copy is destroyed at the end of a frame, so the live count is meaningful after
    // this step and not before it.
    Step();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(Live<Manager>(), 1u);
    EXPECT_EQ(first->wakes, 1);
}

TEST_F(SingletonTest, destroy_all_removes_every_listed_object) {
    // The reference turns false once its node is destroyed, which a raw pointer could not show.
    engine::NodeRef node(&Manager::Instance()->GetNode());
    // The list is emptied at once, but the nodes themselves go with the next step.
    Vorn3D::AllSceneSingletonSet::DestroyAll();
    EXPECT_TRUE(Vorn3D::AllSceneSingletonSet::Objects().empty());
    Step();
    EXPECT_FALSE(node);
    Manager* again = Manager::Instance();  // made anew
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->wakes, 1);
}

// ---- scene singletons ----

TEST_F(SingletonTest, scene_singleton_is_named_after_its_type_and_dies_with_its_scene) {
    Helper* first = Helper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNode().Name(), "singletontest::Helper");
    EXPECT_FALSE(first->GetNode().GetScene()->IsPersistent());
    // After the scene load first may dangle, so the handle is what tells whether the component is
    // gone. No step is needed: the old scene's objects are already gone when the load returns.
    engine::Handle<Helper> old(first);

    Scenes().LoadEmptyScene("Next");
    EXPECT_FALSE(old);
    Helper* second = Helper::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Live<Helper>(), 1u);
}

TEST_F(SingletonTest, second_scene_singleton_destroys_itself) {
    Helper* first = Helper::Instance();
    // The second copy takes its whole node with it, so anything else placed on that node would be
    // lost too. The check on the root "extra" covers this.
    engine::CreateNode("extra")->AddComponent<Helper>();
    Step();
    EXPECT_EQ(Helper::Instance(), first);
    EXPECT_EQ(Live<Helper>(), 1u);
    EXPECT_EQ(Scenes().ActiveScene().FindRoot("extra"), nullptr);
}

// ---- service singletons ----

TEST_F(SingletonTest, service_singleton_is_made_persistent_with_a_log_line) {
    Service* made = Service::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Name(), "(singleton) singletontest::Service");
    EXPECT_TRUE(made->GetNode().GetScene()->IsPersistent());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "'(singleton) singletontest::Service'"));
    Scenes().LoadEmptyScene("Next");
    EXPECT_EQ(Service::Instance(), made);
}

TEST_F(SingletonTest, service_singleton_found_in_the_scene_is_used) {
    Service* a = engine::CreateNode("A")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), a);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "[Singleton] Using instance already created: A"));
}

TEST_F(SingletonTest, service_singleton_with_two_copies_keeps_the_first) {
    Service* a = engine::CreateNode("A")->AddComponent<Service>();
    engine::CreateNode("B")->AddComponent<Service>();
    // Two copies are logged as an error but not treated as fatal: the answer is A, the one created
    // first.
    EXPECT_EQ(Service::Instance(), a);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                        "Reopenning the scene might fix it."));
}

TEST_F(SingletonTest, service_singleton_after_its_destroy_answers_null_and_warns_each_time) {
    Service* made = Service::Instance();
    // Destroyed at once rather than at the end of a frame, so the quit guard is already set when
    // Instance is called next.
    engine::DestroyImmediate(&made->GetNode());
    // Earlier lines are cleared so that the count of 2 belongs to the two calls below, one warning
    // each.
    log.Clear();
    const std::string warning =
        "[Singleton] Instance 'singletontest::Service' already destroyed on application quit. Won't create again - "
        "returning null.";
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(log.Count(warning), 2);
    EXPECT_EQ(Live<Service>(), 0u);
}

TEST_F(SingletonTest, service_quit_guard_ends_with_its_engine_run) {
    engine::DestroyImmediate(&Service::Instance()->GetNode());
    ASSERT_EQ(Service::Instance(), nullptr);
    // The old engine is torn down before the new one is built. Assigning directly would construct
    // the second while the first still existed, and the guard has to end with the first.
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    EXPECT_NE(Service::Instance(), nullptr);
}

}  // namespace
}  // namespace coretest
