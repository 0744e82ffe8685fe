// Routine timing on the virtual clock, nesting, and stopping with the owner.
#include <gmock/gmock.h>

#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "engine/runtime/Wait.h"
#include "tests/engine/EngineFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RoutineTest : public EngineTest {
protected:
    Component* Host() {
        if (!host_) host_ = CreateNode("host")->AddComponent<Plain>();
        return host_.Get();
    }
    // Frame count at which each mark was reached.
    void Mark(const std::string& what) {
        marks.push_back(what + "@" + std::to_string(E().Time().FrameCount()));
    }
    std::vector<std::string> marks;
    Handle<Component> host_;
};

TEST_F(RoutineTest, runs_synchronously_to_its_first_wait) {
    auto body = [this]() -> Routine {
        Mark("begin");
        co_await NextFrame();
        Mark("next");
    };
    Host()->StartRoutine(body());
    EXPECT_THAT(marks, ElementsAre("begin@0"));
    Step();
    EXPECT_THAT(marks, ElementsAre("begin@0", "next@1"));
}

struct SecondsCase {
    const char* name;
    double timeScale;
    bool real;
    double seconds;
    std::int64_t resumeFrame;  // frames of 0.1 s
};

class SecondsTimingTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(SecondsTimingTest, resumes_on_the_first_frame_the_wait_has_elapsed) {
    const auto& c = GetParam();
    E().Time().SetTimeScale(c.timeScale);
    auto body = [this](SecondsCase sc) -> Routine {
        if (sc.real) {
            co_await WaitForRealSeconds(sc.seconds);
        } else {
            co_await WaitForSeconds(sc.seconds);
        }
        Mark("done");
    };
    Host()->StartRoutine(body(c));
    for (int i = 0; i < 40 && marks.empty(); ++i) Step(1, 0.1);
    EXPECT_THAT(marks, ElementsAre("done@" + std::to_string(c.resumeFrame)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondsTimingTest,
    ::testing::Values(SecondsCase{"scaled_1s", 1.0, false, 1.0, 10},
                      SecondsCase{"scaled_1s_at_half_speed", 0.5, false, 1.0, 20},
                      SecondsCase{"real_1s_at_half_speed", 0.5, true, 1.0, 10},
                      SecondsCase{"real_1s_when_time_stands_still", 0.0, true, 1.0, 10},
                      SecondsCase{"zero_still_waits_a_frame", 1.0, false, 0.0, 1},
                      SecondsCase{"zero_real_still_waits_a_frame", 1.0, true, 0.0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, end_of_frame_resumes_after_the_destroy_phase_of_the_same_frame) {
    class Starter : public Cloneable<Starter> {
    public:
        std::vector<std::string>* out = nullptr;

    protected:
        void OnUpdate() override {
            if (GetNode().Name() != "starter" || done_) return;
            done_ = true;
            StartRoutine(Body());
            Destroy(GetNode().Find("victim"));
        }

    private:
        Routine Body() {
            NodeRef victim(GetNode().Find("victim"));
            co_await EndOfFrame();
            out->push_back(victim ? "victim alive" : "victim gone");
        }
        bool done_ = false;
    };
    std::vector<std::string> out;
    Node* n = CreateNode("starter");
    n->CreateChild("victim");
    n->AddComponent<Starter>()->out = &out;
    Step();
    EXPECT_THAT(out, ElementsAre("victim gone")) << "resumed within frame 1, after deferred destroys";
}

TEST_F(RoutineTest, end_of_frame_asked_between_frames_resumes_at_the_next_frames_end) {
    auto body = [this]() -> Routine {
        co_await EndOfFrame();
        Mark("eof");
        co_await EndOfFrame();
        Mark("eof");
    };
    Host()->StartRoutine(body());
    Step();
    Step();
    EXPECT_THAT(marks, ElementsAre("eof@1", "eof@2"));
}

TEST_F(RoutineTest, wait_until_checks_each_frame_and_passes_at_once_when_already_true) {
    int counter = 0;
    auto body = [&]() -> Routine {
        co_await WaitUntil([] { return true; });
        Mark("immediate");
        co_await WaitUntil([&] { return counter >= 3; });
        Mark("three");
    };
    Host()->StartRoutine(body());
    EXPECT_THAT(marks, ElementsAre("immediate@0"));
    for (int i = 0; i < 5; ++i) {
        ++counter;
        Step();
    }
    EXPECT_THAT(marks, ElementsAre("immediate@0", "three@3"));
}

TEST_F(RoutineTest, nested_routine_runs_at_once_and_the_outer_resumes_when_it_ends) {
    auto inner = [this]() -> Routine {
        Mark("inner-begin");
        co_await NextFrame();
        Mark("inner-end");
    };
    auto outer = [&]() -> Routine {
        Mark("outer-begin");
        co_await inner();
        Mark("outer-after");
        co_await inner();
        Mark("outer-end");
    };
    Host()->StartRoutine(outer());
    Step(3);
    EXPECT_THAT(marks, ElementsAre("outer-begin@0", "inner-begin@0", "inner-end@1", "outer-after@1",
                                   "inner-begin@1", "inner-end@2", "outer-end@2"));
}

TEST_F(RoutineTest, exception_in_nested_routine_reaches_the_awaiter) {
    auto inner = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("inner failed");
    };
    std::string caught;
    auto outer = [&]() -> Routine {
        try {
            co_await inner();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    Host()->StartRoutine(outer());
    Step();
    EXPECT_EQ(caught, "inner failed");
}

TEST_F(RoutineTest, exception_before_the_first_wait_passes_to_the_starter) {
    auto body = []() -> Routine {
        throw std::runtime_error("at once");
        co_return;
    };
    EXPECT_THROW(Host()->StartRoutine(body()), std::runtime_error);
    EXPECT_EQ(E().Routines().Count(), 0u);
}

TEST_F(RoutineTest, exception_after_a_wait_is_logged_and_ends_the_routine) {
    auto body = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("later");
    };
    ErrorLog errors;
    RoutineHandle h = Host()->StartRoutine(body());
    Step();
    EXPECT_FALSE(h.IsRunning());
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_THAT(errors.lines[0], ::testing::HasSubstr("later"));
}

// A routine whose frame notes its own destruction, to prove it was destroyed and not resumed.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

struct StopCase {
    const char* name;
    void (*stop)(Node& node, Component& owner, const RoutineHandle& h);
};

class StopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, stopped_routine_is_destroyed_and_never_resumed) {
    bool destroyed = false;
    bool resumed = false;
    auto body = [](bool* destroyedFlag, bool* resumedFlag) -> Routine {
        FrameGuard guard{destroyedFlag};
        co_await WaitForSeconds(0.5);
        *resumedFlag = true;
    };
    Node* parent = CreateNode("parent");
    Node* node = parent->CreateChild("owner");
    auto* owner = node->AddComponent<Plain>();
    RoutineHandle h = owner->StartRoutine(body(&destroyed, &resumed));
    ASSERT_TRUE(h.IsRunning());
    GetParam().stop(*node, *owner, h);
    Step(10);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(h.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StopTest,
    ::testing::Values(
        StopCase{"handle_stop", [](Node&, Component&, const RoutineHandle& h) { h.Stop(); }},
        StopCase{"owner_destroyed_deferred", [](Node&, Component& c, const RoutineHandle&) { Destroy(&c); }},
        StopCase{"owner_destroyed_immediate",
                 [](Node&, Component& c, const RoutineHandle&) { DestroyImmediate(&c); }},
        StopCase{"node_destroyed", [](Node& n, Component&, const RoutineHandle&) { Destroy(&n); }},
        StopCase{"node_deactivated", [](Node& n, Component&, const RoutineHandle&) { n.SetActive(false); }},
        StopCase{"parent_deactivated",
                 [](Node& n, Component&, const RoutineHandle&) { n.Parent()->SetActive(false); }},
        StopCase{"stop_all", [](Node&, Component& c, const RoutineHandle&) { c.StopAllRoutines(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, disabling_the_component_alone_keeps_its_routines) {
    auto body = [this]() -> Routine {
        co_await NextFrame();
        Mark("resumed");
    };
    RoutineHandle h = Host()->StartRoutine(body());
    Host()->SetEnabled(false);
    Step();
    EXPECT_THAT(marks, ElementsAre("resumed@1"));
}

TEST_F(RoutineTest, routine_that_destroys_its_own_owner_ends_at_its_next_wait) {
    bool resumed = false;
    Node* node = CreateNode("n");
    auto* owner = node->AddComponent<Plain>();
    auto body = [&]() -> Routine {
        co_await NextFrame();
        DestroyImmediate(owner);
        co_await NextFrame();
        resumed = true;
    };
    RoutineHandle h = owner->StartRoutine(body());
    Step(3);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, start_on_an_inactive_node_is_refused) {
    Node* node = CreateNode("n");
    auto* c = node->AddComponent<Plain>();
    node->SetActive(false);
    bool ran = false;
    auto body = [&]() -> Routine {
        ran = true;
        co_return;
    };
    EXPECT_FALSE(c->StartRoutine(body()).IsRunning());
    EXPECT_FALSE(ran);
}

TEST_F(RoutineTest, awaiting_a_handle_waits_for_that_routine_to_end) {
    auto worker = [this]() -> Routine {
        co_await WaitForSeconds(0.3);
        Mark("worker");
    };
    RoutineHandle w = Host()->StartRoutine(worker());
    auto waiter = [&]() -> Routine {
        co_await w;
        Mark("waiter");
    };
    Host()->StartRoutine(waiter());
    Step(5);
    EXPECT_THAT(marks, ElementsAre("worker@3", "waiter@3"));
}

TEST_F(RoutineTest, queued_routines_run_one_after_another_when_awaited_in_turn) {
    auto delay = [this](double s, std::string what) -> Routine {
        co_await WaitForSeconds(s);
        Mark(what);
    };
    std::vector<Routine> queue;
    queue.push_back(delay(0.2, "first"));
    queue.push_back(delay(0.2, "second"));
    auto runner = [&]() -> Routine {
        for (auto& r : queue) co_await std::move(r);
    };
    Host()->StartRoutine(runner());
    Step(6);
    EXPECT_THAT(marks, ElementsAre("first@2", "second@4"));
}

TEST_F(RoutineTest, ownerless_routine_runs_until_the_engine_ends) {
    bool destroyed = false;
    auto body = [](bool* flag) -> Routine {
        FrameGuard guard{flag};
        co_await WaitForSeconds(100);
    };
    E().Routines().Start(body(&destroyed));
    Step(3);
    EXPECT_FALSE(destroyed);
    engine.reset();
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(RoutineTest, fixed_steps_follow_the_scaled_time_in_whole_steps_carrying_the_rest) {
    struct Case {
        double frame, timeScale;
        std::vector<int> stepsAfterEachFrame;
    };
    const std::vector<Case> cases = {
        {0.05, 1, {2, 5, 7}},   // 0.05 = 2 steps + 0.01 carried
        {0.01, 1, {0, 1, 1, 2}},
        {0.02, 0, {0, 0}},      // paused time takes no steps
        {0.1, 0.5, {2, 5}},
    };
    for (const auto& c : cases) {
        host_.Reset();
        engine.reset();
        engine = std::make_unique<Engine>();  // a fresh clock: no carry from the last case
        E().Time().SetTimeScale(c.timeScale);
        int steps = 0;
        auto body = [&steps]() -> Routine {
            for (;;) {
                co_await WaitForFixedUpdate();
                ++steps;
            }
        };
        Host()->StartRoutine(body());
        for (std::size_t i = 0; i < c.stepsAfterEachFrame.size(); ++i) {
            Step(1, c.frame);
            EXPECT_EQ(steps, c.stepsAfterEachFrame[i]) << c.frame << " s x " << c.timeScale << ", frame " << i;
        }
    }
}

TEST_F(RoutineTest, a_fixed_step_wait_dies_with_its_owner) {
    int steps = 0;
    auto body = [&steps]() -> Routine {
        co_await WaitForFixedUpdate();
        ++steps;
    };
    Host()->StartRoutine(body());
    DestroyImmediate(&Host()->GetNode());
    Step(1, 0.1);
    EXPECT_EQ(steps, 0);
}

}  // namespace
}  // namespace engine::test
