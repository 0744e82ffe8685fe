// Scene loading from templates: replacement, persistence, held activation.
#include <gmock/gmock.h>

#include "tests/engine/EngineFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SceneLoadTest : public EngineTest {};

// The persistent-singleton pattern: a copy arriving with a new scene removes itself.
class Unique : public Cloneable<Unique> {
public:
    // Shared by every copy and kept between scenes. Being a weak handle, it reads absent once its
    // component is destroyed, so a later copy can take the place over.
    static inline Handle<Unique> instance;

protected:
    // The first copy to wake claims the handle and moves its node out of reach of scene loads. A
    // later one finds the handle taken and returns before touching it, so the handle keeps
    // pointing at the survivor. Its destroy is deferred, so the duplicate exists until the destroy
    // phase.
    void OnWake() override {
        if (instance) {
            Destroy(&GetNode());
            return;
        }
        instance = this;
        DontDestroyOnLoad(&GetNode());
    }
};


TEST_F(SceneLoadTest, loaded_scene_wakes_after_the_old_one_is_destroyed) {
    ASSERT_NE(Scenes().LoadScene("Start"), nullptr);
    // A synchronous load wakes the scene before it returns; start still waits for the first frame.
    EXPECT_THAT(Take(), ElementsAre("start:wake", "start:enable"));
    Scene* hall = Scenes().LoadScene("Hall");
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(&Scenes().ActiveScene(), hall);
    // Nothing in the new scene wakes until the old one's destroy hooks have finished, so a waking
    // component does not meet leftovers of the previous scene.
    EXPECT_THAT(Take(), ElementsAre("start:disable", "start:destroy", "hall:wake", "hall:enable", "dup:wake",
                                    "dup:enable"));
    Node* panel = hall->Find("Controller/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(panel->GetComponent<Plain>()->value, 3);
    EXPECT_EQ(panel->Rect().anchorMax, (Vec2{1, 1}));
}

TEST_F(SceneLoadTest, persistent_nodes_survive_a_load_and_are_found_even_inactive) {
    Scenes().LoadScene("Start");
    Node* keeper = CreateNode("keeper");
    keeper->CreateChild("hidden")->AddComponent<Plain>()->value = 9;
    keeper->Find("hidden")->SetActive(false);
    Node* child = keeper->CreateChild("deep");
    DontDestroyOnLoad(child);  // applies to its root
    NodeRef keeperRef(keeper);
    // Loader is an ordinary root of the same scene, the counterpart that must go while keeper
    // stays.
    NodeRef loader(Scenes().ActiveScene().FindRoot("Loader"));

    Scenes().LoadScene("Hall");
    EXPECT_FALSE(loader);
    ASSERT_TRUE(keeperRef);
    EXPECT_TRUE(keeperRef->GetScene()->IsPersistent());
    EXPECT_EQ(FindObjectOfType<Plain>(), nullptr) << "the hall's Plain sits on an inactive node";
    auto all = Scenes().FindObjectsOfType<Plain>(true);
    // One is the hall panel's Plain, the other is the hidden child's that came along with keeper.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.back()->value, 9) << "persistent scene searched after the loaded ones";
}

TEST_F(SceneLoadTest, async_load_holds_at_point_nine_until_activation_is_allowed) {
    Scenes().LoadScene("Start");
    Take();
    auto op = Scenes().LoadSceneAsync("Hall");
    // Has to be set before the first step, or the load could activate on its own.
    op->SetAllowSceneActivation(false);
    bool completed = false;
    op->OnCompleted([&](AsyncOperation& o) { completed = o.IsDone(); });
    EXPECT_FLOAT_EQ(op->Progress(), 0);
    Step(5);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(Scenes().ActiveScene().Name(), "Start");
    // The old scene keeps running while the load is held: one start, then one update for each of
    // the five frames.
    EXPECT_THAT(Take(), ElementsAre("start:start", "start:update", "start:update", "start:update", "start:update",
                                    "start:update"))
        << "nothing of the held scene has woken";
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->Progress(), 1);
    EXPECT_EQ(Scenes().ActiveScene().Name(), "Hall");
    // Activation happens inside the step, after the old scene's last update. The new components
    // wake and enable in that frame but have no start or update yet.
    EXPECT_THAT(Take(), ElementsAre("start:update", "start:disable", "start:destroy", "hall:wake", "hall:enable",
                                    "dup:wake", "dup:enable"));
}

TEST_F(SceneLoadTest, failed_loads_keep_the_current_scene_and_name_the_file) {
    Scenes().LoadScene("Start");
    struct Case {
        const char* scene;
        const char* message;
    };
    for (const Case& c : {Case{"Missing", "Scenes/Missing.json: not found"},
                          Case{"Truncated", "Scenes/Truncated.json: not valid JSON"},
                          Case{"BadField", "Scenes/BadField.json: /roots/0/children/1/rect/anchorMin: expected an "
                                           "array of 2 numbers"},
                          Case{"UnknownType", "Scenes/UnknownType.json: /roots/0/components/1/type: unknown "
                                              "component type 'NoSuchWidget'"}}) {
        // A fresh log for each case, so a message from an earlier case cannot satisfy the check.
        ErrorLog errors;
        EXPECT_EQ(Scenes().LoadScene(c.scene), nullptr) << c.scene;
        EXPECT_THAT(errors.lines, ::testing::Contains(HasSubstr(c.message))) << c.scene;

        // The asynchronous path reports failure through the operation instead of a null scene: it
        // ends as done and failed, with the same message as the synchronous load.
        auto op = Scenes().LoadSceneAsync(c.scene);
        Step();
        EXPECT_TRUE(op->IsDone()) << c.scene;
        EXPECT_TRUE(op->Failed()) << c.scene;
        EXPECT_THAT(op->Error(), HasSubstr(c.message)) << c.scene;
        EXPECT_EQ(Scenes().ActiveScene().Name(), "Start") << c.scene;
        ASSERT_NE(Scenes().ActiveScene().FindRoot("Loader"), nullptr) << c.scene;
    }
}

TEST_F(SceneLoadTest, duplicate_that_destroys_itself_at_wake_is_gone_by_the_end_of_the_frame) {
    // The template names the component by string, so the type must be registered before the load.
    ComponentRegistry::Register<Unique>("Unique");
    // The handle is static, so a value from an earlier run in the same process must be cleared
    // first.
    Unique::instance.Reset();
    auto source = FileTemplateSource(TEST_RESOURCE_DIR);
    // Every path gets the same document, so "One" and "Two" each bring their own copy of the
    // singleton.
    TemplateLoader::SetSource([source](std::string_view path) {
        TemplateDocument doc;
        doc.file = std::string(path) + ".json";
        doc.json = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(
            R"({ "roots": [ { "name": "U", "components": [ { "type": "Unique" } ] } ] })"));
        return doc;
    });
    Scenes().LoadScene("One");
    Handle<Unique> first = Unique::instance;
    Scenes().LoadScene("Two");
    // Checked before the step on purpose: the second copy has asked for its destroy but still
    // exists, and the search leaves it out.
    EXPECT_EQ(Scenes().FindObjectsOfType<Unique>().size(), 1u) << "the pending duplicate is not found";
    Step();
    // The first copy's node is the one left, in the persistent scene. The active scene "Two" is
    // empty because its only root was the duplicate.
    EXPECT_EQ(Scenes().PersistentScene().RootCount(), 1u);
    EXPECT_EQ(Scenes().ActiveScene().RootCount(), 0u);
    EXPECT_TRUE(first == Unique::instance);
    // The source is set for the whole loader, not for this fixture, so reading from files is put
    // back for the tests that follow.
    TemplateLoader::SetSource(source);
}

}  // namespace
}  // namespace engine::test
