// Tasks: values, exceptions, awaiting from routines and tasks, hand-completed tasks.
#include <gmock/gmock.h>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Wait.h"
#include "tests/engine/EngineFixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class TaskTest : public EngineTest {};

// The task is already running when the call returns, so callers may start it first and await it
// later. The wait ends in the engine's loop, so the value is only there after enough steps.
Task<int> Answer(double after) {
    co_await WaitForSeconds(after);
    co_return 42;
}

Task<int> Fails() {
    co_await NextFrame();
    throw std::runtime_error("task failed");
}

// The second Answer is created only after the first has finished, so the two waits run one after
// the other and add up.
Task<int> Sum() {
    const int a = co_await Answer(0.1);
    const int b = co_await Answer(0.1);
    co_return a + b;
}

TEST_F(TaskTest, result_arrives_in_the_routine_phase_and_reaches_a_routine) {
    Task<int> t = Answer(0.3);
    EXPECT_FALSE(t.IsDone());
    // Reading the result early throws instead of blocking or handing back a default.
    EXPECT_THROW(t.Result(), std::logic_error);
    int got = 0;
    std::int64_t frame = 0;
    // The lambda needs a name that outlives the steps below: a coroutine lambda reaches its
    // captures through the closure object, so a temporary closure would be gone when the routine
    // resumes.
    auto body = [&]() -> Routine {
        got = co_await t;
        frame = E().Time().FrameCount();
    };
    CreateNode("n")->AddComponent<Plain>()->StartRoutine(body());
    Step(5);
    EXPECT_TRUE(t.IsDone());
    // Awaiting does not use the value up: the routine has taken 42 and Result() still returns it.
    EXPECT_EQ(t.Result(), 42);
    EXPECT_EQ(got, 42);
    EXPECT_EQ(frame, 3) << "the awaiter resumes in the same routine phase the task finished in";
}

TEST_F(TaskTest, task_awaits_tasks) {
    Task<int> t = Sum();
    Step(3);
    ASSERT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), 84);
}

TEST_F(TaskTest, exception_passes_to_the_awaiter_and_to_result) {
    Task<int> t = Fails();
    std::string caught;
    auto body = [&]() -> Routine {
        try {
            co_await t;
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    CreateNode("n")->AddComponent<Plain>()->StartRoutine(body());
    Step(2);
    EXPECT_EQ(caught, "task failed");
    // The stored exception is thrown again for a second reader, although the routine has already
    // caught it.
    EXPECT_THROW(t.Result(), std::runtime_error);
}

TEST_F(TaskTest, an_exception_nobody_observed_is_logged) {
    ErrorLog errors;
    {
        // The block destroys t before the log is read. Nothing awaits it or calls Result(), and
        // asking IsDone() does not count as observing the failure.
        Task<int> t = Fails();
        Step(2);
        ASSERT_TRUE(t.IsDone());
    }
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_THAT(errors.lines[0], ::testing::HasSubstr("task failed"));
}

TEST_F(TaskTest, task_without_a_wait_is_done_at_once) {
    auto now = []() -> Task<std::string> { co_return "ready"; };
    Task<std::string> t = now();
    // No Step is needed, because a body that never suspends runs to its end inside the call.
    ASSERT_TRUE(t.IsDone());
    EXPECT_EQ(t.Result(), "ready");
}

TEST_F(TaskTest, hand_completed_task_resumes_its_awaiter_in_the_next_routine_phase) {
    TaskSource<int> source;
    std::vector<std::string> marks;
    auto body = [&]() -> Routine {
        const int v = co_await source.GetTask();
        marks.push_back(std::to_string(v) + "@" + std::to_string(E().Time().FrameCount()));
    };
    CreateNode("n")->AddComponent<Plain>()->StartRoutine(body());
    Step(2);
    source.SetResult(7);
    source.SetResult(8);  // ignored
    EXPECT_TRUE(marks.empty()) << "never resumed outside the loop";
    Step();
    // The first result wins, and it was set after frame 2, so the routine records value 7 on frame
    // 3.
    EXPECT_THAT(marks, ElementsAre("7@3"));
}

TEST_F(TaskTest, void_task_and_a_routine_awaiting_it_after_its_owner_died) {
    TaskSource<> source;
    bool resumed = false;
    Node* n = CreateNode("n");
    auto body = [&]() -> Routine {
        co_await source.GetTask();
        resumed = true;
    };
    n->AddComponent<Plain>()->StartRoutine(body());
    Destroy(n);
    // This step completes the deferred destroy, so the result is set when the routine's owner is
    // already gone.
    Step();
    source.SetResult();
    Step();
    EXPECT_FALSE(resumed) << "nothing resumes against a dead owner";
}

TEST_F(TaskTest, starting_a_task_without_an_engine_throws) {
    engine.reset();
    // The throw comes from the call itself, before there is a task to await.
    EXPECT_THROW(Answer(1), std::logic_error);
}

}  // namespace
}  // namespace engine::test
