// Timing of the delayed-task runner on the virtual clock: nothing delayed runs
// inline, the queue runs strictly in order, stops, owners that die, and the
// failure of a task run at once.
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/util/CoroutineHelper.h"
#include "tests/core/FrameworkFixture.h"

namespace coretest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives CoroutineHelper with frames stepped by hand, so each delay ends in a known frame. Tasks
// made by Note append "label@frame" to runs, and the tests compare that list, which shows order
// and timing at once. Plain delays count side by side from the call, while queued ones start
// counting when the one before has ended. A step lasts 0.1 seconds unless a test passes another
// length.
class CoroutineHelperTest : public FrameworkTest {
protected:
    CoroutineHelper& Runner() { return *CoroutineHelper::Instance(); }
    // A task that notes its label and the frame it ran in.
    CoroutineHelper::Task Note(std::string label) {
        // The frame number is read when the task runs, not when Note is called. The task holds a
        // pointer to the fixture, so it must not outlive the test.
        return [this, label] { runs.push_back(label + "@" + std::to_string(E().Time().FrameCount())); };
    }
    std::vector<std::string> runs;
};

TEST_F(CoroutineHelperTest, shared_runner_is_persistent_and_made_once) {
    CoroutineHelper* runner = CoroutineHelper::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->GetNode().Name(), "Coroutine Helper");
    EXPECT_TRUE(runner->GetNode().GetScene()->IsPersistent());
    // A scene change must not take the shared runner with it; callers may hold the pointer across
    // loads.
    Scenes().LoadEmptyScene("Next");
    EXPECT_EQ(CoroutineHelper::Instance(), runner);
}

// Null stands for the shared runner, a runner for itself, and a node for the runner attached to
// it. A node without one gives null, neither the shared runner nor a new one.
TEST_F(CoroutineHelperTest, get_instance_resolves_runner_node_and_null) {
    CoroutineHelper* shared = CoroutineHelper::Instance();
    engine::Node* plain = engine::CreateNode("plain");
    engine::Node* other = engine::CreateNode("other");
    auto* own = other->AddComponent<CoroutineHelper>();
    EXPECT_EQ(CoroutineHelper::GetInstance(nullptr), shared);
    EXPECT_EQ(CoroutineHelper::GetInstance(own), own);
    EXPECT_EQ(CoroutineHelper::GetInstance(other), own);
    EXPECT_EQ(CoroutineHelper::GetInstance(plain), nullptr);
}

TEST_F(CoroutineHelperTest, excute_task_runs_inside_the_call) {
    Runner().ExcuteTask(Note("now"));
    EXPECT_THAT(runs, ElementsAre("now@0"));
}

TEST_F(CoroutineHelperTest, excute_task_without_a_task_ends_a_frame_later) {
    const engine::RoutineHandle handle = Runner().ExcuteTask(nullptr);
    // With no task there is nothing to do, yet the routine still lasts until the next frame, so a
    // caller can wait on the handle as usual.
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_FALSE(handle.IsRunning());
}

// A task run at once fails inside the caller's own call, so the exception reaches the caller after
// being logged. Queued tasks differ: their failure is only logged.
TEST_F(CoroutineHelperTest, excute_task_failure_is_logged_with_type_and_name_and_passed_on) {
    EXPECT_THROW(Runner().ExcuteTask([] { throw std::out_of_range("index 9"); }, "load-row"), std::out_of_range);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "'load-row'"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "std::out_of_range: index 9"));
    // The runner goes on working afterwards.
    Runner().WaitForSeconds(0, Note("after"));
    Step();
    EXPECT_THAT(runs, ElementsAre("after@1"));
}

// Frames of 0.1 s: the frame in which a delay of `delay` seconds has passed.
struct DelayCase {
    float delay;
    // Counted from 1, rounded up to a whole frame: 0.25 s has passed only at 0.3 s, frame 3. A
    // delay of 0 still gives frame 1, since nothing delayed runs inside the call.
    int frame;
};
class DelayTest : public CoroutineHelperTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTest, wait_for_seconds_runs_after_its_delay_never_inline) {
    const DelayCase c = GetParam();
    Runner().WaitForSeconds(c.delay, Note("t"));
    EXPECT_THAT(runs, IsEmpty());
    // Stops one frame short to show that the task doesn't run early. For frame 1 this is Step(0).
    Step(c.frame - 1);
    EXPECT_THAT(runs, IsEmpty());
    Step();
    EXPECT_THAT(runs, ElementsAre("t@" + std::to_string(c.frame)));
}
INSTANTIATE_TEST_SUITE_P(Delays, DelayTest,
                         ::testing::Values(DelayCase{0.0f, 1}, DelayCase{0.05f, 1}, DelayCase{0.25f, 3},
                                           DelayCase{1.0f, 10}));

TEST_F(CoroutineHelperTest, delay_follows_the_time_scale) {
    // At half speed a 0.1 s frame counts as 0.05 s, so a delay of 1 s needs 20 frames instead of
    // 10.
    E().Time().SetTimeScale(0.5);
    Runner().WaitForSeconds(1, Note("t"));
    Step(19);
    EXPECT_THAT(runs, IsEmpty());
    Step();
    EXPECT_THAT(runs, ElementsAre("t@20"));
}

TEST_F(CoroutineHelperTest, end_of_frame_runs_after_this_frame_updates_not_inline) {
    Runner().WaitForEndOfFrame(Note("eof"));
    EXPECT_THAT(runs, IsEmpty());
    Step();
    EXPECT_THAT(runs, ElementsAre("eof@1"));
}

TEST_F(CoroutineHelperTest, queued_delays_add_up_in_call_order) {
    Runner().QueueWaitForSeconds(1, Note("a"));
    Runner().QueueWaitForSeconds(1, Note("b"));
    EXPECT_TRUE(Runner().ExcutingQueue());
    // With frames of 0.25 s, "a" is due at frame 4. The delay of "b" starts only then, which gives
    // frame 8; delays counted side by side would put both at 4.
    Step(20, 0.25);
    EXPECT_THAT(runs, ElementsAre("a@4", "b@8"));
    EXPECT_FALSE(Runner().ExcutingQueue());
}

TEST_F(CoroutineHelperTest, routine_queued_while_running_goes_after_the_earlier_ones) {
    Runner().QueueWaitForSeconds(0.5f, [this] {
        runs.push_back("a");
        // Queued from inside a running task, "c" goes behind "b", which was already waiting. Its
        // end-of-frame wait is then met in the same frame 10 in which "b" runs.
        Runner().QueueWaitForEndOfFrame(Note("c"));
    });
    Runner().QueueWaitForSeconds(0.5f, Note("b"));
    Step(20);
    EXPECT_THAT(runs, ElementsAre("a", "b@10", "c@10"));
}

TEST_F(CoroutineHelperTest, stop_all_cancels_the_queue_and_a_later_queue_starts_afresh) {
    Runner().QueueWaitForSeconds(1, Note("a"));
    Runner().QueueWaitForSeconds(1, Note("b"));
    Runner().WaitForSeconds(1, Note("plain"));
    Step(5);
    Runner().StopAll();
    EXPECT_FALSE(Runner().ExcutingQueue());
    EXPECT_EQ(Runner().QueuedCount(), 0u);
    Step(30);
    EXPECT_THAT(runs, IsEmpty());

    Runner().QueueWaitForSeconds(0.3f, Note("c"));
    Step(5);
    // 35 frames have gone by, so 0.3 s more ends at frame 38. Time spent in the cancelled queue
    // doesn't count.
    EXPECT_THAT(runs, ElementsAre("c@38"));
}

TEST_F(CoroutineHelperTest, stop_all_from_a_queued_task_then_queueing_again_loses_nothing) {
    Runner().QueueWaitForSeconds(0.1f, [this] {
        // StopAll is called by a task of the very queue it clears. "dropped" must go, but what is
        // queued after the call must survive: the first task runs at frame 1 and 0.2 s later is
        // frame 3.
        Runner().StopAll();
        Runner().QueueWaitForSeconds(0.2f, Note("again"));
    });
    Runner().QueueWaitForSeconds(0.1f, Note("dropped"));
    Step(5);
    EXPECT_THAT(runs, ElementsAre("again@3"));
}

TEST_F(CoroutineHelperTest, stop_cancels_one_routine_and_ignores_an_empty_handle) {
    const engine::RoutineHandle first = Runner().WaitForSeconds(0.5f, Note("a"));
    Runner().WaitForSeconds(0.5f, Note("b"));
    Runner().Stop(first);
    // An empty handle must not be taken to mean everything: "b" still runs.
    Runner().Stop({});
    Step(10);
    EXPECT_THAT(runs, ElementsAre("b@5"));
}

TEST_F(CoroutineHelperTest, task_whose_owner_died_is_skipped) {
    engine::Node* screen = engine::CreateNode("screen");
    auto* part = screen->AddComponent<engine::test::Plain>();
    Runner().WaitForSeconds(0.5f, screen, Note("node"));
    Runner().WaitForEndOfFrame(part, Note("component"));
    Runner().QueueWaitForSeconds(0.5f, screen, Note("queued"));
    Runner().QueueWaitForSeconds(0.1f, Note("free"));
    // The owner dies after the tasks are handed over, so the check has to happen when a task is
    // due. The component given as owner dies with its node.
    engine::Destroy(screen);
    Step(20);
    // The skipped queued task still uses up its 0.5 s, so "free" comes 0.1 s after that, at frame
    // 6 and not at frame 1.
    EXPECT_THAT(runs, ElementsAre("free@6"));
}

TEST_F(CoroutineHelperTest, task_with_a_live_owner_runs) {
    engine::Node* screen = engine::CreateNode("screen");
    Runner().WaitForSeconds(0.2f, screen, Note("owned"));
    Step(3);
    EXPECT_THAT(runs, ElementsAre("owned@2"));
}

TEST_F(CoroutineHelperTest, routines_stop_when_the_runner_dies_and_a_new_runner_is_made) {
    CoroutineHelper* first = &Runner();
    first->WaitForSeconds(0.5f, Note("a"));
    first->QueueWaitForSeconds(0.5f, Note("q"));
    // The pointer first must not be used from here on; Instance() makes a new runner when asked
    // again.
    engine::Destroy(&first->GetNode());
    Step(10);
    EXPECT_THAT(runs, IsEmpty());
    CoroutineHelper* second = CoroutineHelper::Instance();
    ASSERT_NE(second, nullptr);
    second->WaitForSeconds(0, Note("b"));
    Step();
    EXPECT_THAT(runs, ElementsAre("b@11"));
}

TEST_F(CoroutineHelperTest, disabling_the_runner_drops_the_queue) {
    Runner().QueueWaitForSeconds(0.5f, Note("a"));
    Runner().QueueWaitForSeconds(0.5f, Note("b"));
    Runner().SetEnabled(false);
    EXPECT_FALSE(Runner().ExcutingQueue());
    EXPECT_EQ(Runner().QueuedCount(), 0u);
    Runner().SetEnabled(true);
    Runner().QueueWaitForSeconds(0.1f, Note("c"));
    Step(15);
    // The 15 frames are long enough for "a" and "b" to have run at 5 and 10, so their absence
    // shows that enabling the runner doesn't bring the old queue back.
    EXPECT_THAT(runs, ElementsAre("c@1"));
}

TEST_F(CoroutineHelperTest, a_failing_queued_task_does_not_stall_the_queue) {
    Runner().QueueWaitForSeconds(0.1f, [] { throw std::runtime_error("boom"); });
    Runner().QueueWaitForSeconds(0.1f, Note("next"));
    Step(5);
    // The failed task ends at frame 1 and the next delay starts from there, giving frame 2.
    EXPECT_THAT(runs, ElementsAre("next@2"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "boom"));
    EXPECT_FALSE(Runner().ExcutingQueue());
}

}  // namespace
}  // namespace coretest
