// Frame phases, registered hooks and frame time on the virtual clock.
#include <gmock/gmock.h>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Wait.h"
#include "tests/engine/EngineFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class FrameLoopTest : public EngineTest {};

TEST_F(FrameLoopTest, phases_run_in_their_order_whatever_the_order_of_registration) {
    std::vector<std::string> seen;
    std::vector<FrameLoop::Registration> regs;
    for (FramePhase p : {FramePhase::Render, FramePhase::Http, FramePhase::Input, FramePhase::Tweens}) {
        regs.push_back(E().Loop().Add(p, FramePhaseName(p), [&seen, p] { seen.push_back(FramePhaseName(p)); }));
    }
    Step();
    EXPECT_THAT(seen, ElementsAre("Input", "Tweens", "Http", "Render"));
}

TEST_F(FrameLoopTest, update_runs_before_routines_and_routines_before_later_phases) {
    class Tick : public Cloneable<Tick> {
    public:
        std::vector<std::string>* seen = nullptr;

    protected:
        void OnUpdate() override { seen->push_back("update"); }
    };
    std::vector<std::string> seen;
    Node* n = CreateNode("n");
    n->AddComponent<Tick>()->seen = &seen;
    auto body = [&]() -> Routine {
        for (;;) {
            co_await NextFrame();
            seen.push_back("routine");
        }
    };
    n->GetComponent<Tick>()->StartRoutine(body());
    auto tweens = E().Loop().Add(FramePhase::Tweens, "t", [&] { seen.push_back("tweens"); });
    auto input = E().Loop().Add(FramePhase::Input, "i", [&] { seen.push_back("input"); });
    Step();
    EXPECT_THAT(seen, ElementsAre("input", "update", "routine", "tweens"));
}

TEST_F(FrameLoopTest, a_dropped_registration_stops_its_hook) {
    int calls = 0;
    auto reg = E().Loop().Add(FramePhase::Tweens, "t", [&] { ++calls; });
    Step();
    reg.Reset();
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameLoopTest, step_is_capped_and_scaled_while_real_time_is_not) {
    FrameTime& t = E().Time();
    t.SetTimeScale(0.5);
    Step(1, 0.1);
    EXPECT_DOUBLE_EQ(t.UnscaledDeltaTime(), 0.1);
    EXPECT_DOUBLE_EQ(t.DeltaTime(), 0.05);
    Step(1, 2.0);  // a stall
    EXPECT_DOUBLE_EQ(t.UnscaledDeltaTime(), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(t.DeltaTime(), 1.0 / 6.0);
    EXPECT_DOUBLE_EQ(t.Time(), 0.05 + 1.0 / 6.0);
    EXPECT_DOUBLE_EQ(t.UnscaledTime(), 0.1 + 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(t.RealtimeSinceStartup(), 2.1);
    EXPECT_EQ(t.FrameCount(), 2);
    t.SetTimeScale(-1);
    EXPECT_EQ(t.TimeScale(), 0);
}

}  // namespace
}  // namespace engine::test
