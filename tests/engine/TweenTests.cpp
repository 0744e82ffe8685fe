// Tween timing on a stepped clock: easing end values, delays, loops, sequences,
// unscaled time and dying with the target.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    // The running tweens are global and their callbacks capture locals of the test by reference.
    // One left alive would write to a dead stack frame when the next test steps the clock.
    void TearDown() override { Tweens::KillAll(); }
    // Steps `frames` frames of `dt` seconds (scaled and unscaled alike unless given).
    static void Step(int frames, float dt, float unscaledDt = -1) {
        // A negative unscaledDt means "same as dt"; zero is passed on as a real value.
        for (int i = 0; i < frames; ++i) Tweens::Update(dt, unscaledDt < 0 ? dt : unscaledDt);
    }
};

TEST_F(TweenTest, every_curve_starts_at_zero_and_ends_at_one) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack,
                   Ease::InOutSine, Ease::OutCubic}) {
        EXPECT_FLOAT_EQ(Evaluate(e, 0), 0) << static_cast<int>(e);
        EXPECT_FLOAT_EQ(Evaluate(e, 1), 1) << static_cast<int>(e);
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0) << "in-back pulls back before it goes";
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
}

TEST_F(TweenTest, value_tween_reaches_its_end_exactly_and_completes_once) {
    float value = 0;
    int completed = 0;
    Tweens::Value({}, 10, 20, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Step(5, 0.1f);
    // Five frames of 0.1 s are half of the 1 s run: 10 + 0.5 * 10 = 15. The tolerance covers the
    // rounding in summing 0.1f.
    EXPECT_NEAR(value, 15, 1e-4);
    // This runs 0.5 s past the end, so the value must stop at 20 and completion must not fire
    // again.
    Step(10, 0.1f);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, delay_holds_the_start_untouched) {
    float value = -1;
    Tweens::Value({}, 0, 1, 1.0f, [&](float v) { value = v; }).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(4, 0.1f);
    // After 0.4 s of a 0.5 s delay the setter has not been called, or the value would be the start
    // value 0 and not -1.
    EXPECT_FLOAT_EQ(value, -1);
    Step(6, 0.1f);  // 1.0 s in: 0.5 s of motion
    EXPECT_NEAR(value, 0.5f, 1e-4);
}

TEST_F(TweenTest, loops_restart_and_yoyo_end_where_expected) {
    struct Case {
        LoopType type;
        int loops;
        float atHalfOfSecondLoop;
        float atEnd;
    };
    // At 1.5 s each case is halfway through its second loop. Restart ends at 1, while yoyo ends at
    // 0 after an even number of loops and at 1 after an odd one.
    for (Case c : {Case{LoopType::Restart, 2, 0.5f, 1.0f}, Case{LoopType::Yoyo, 2, 0.5f, 0.0f},
                   Case{LoopType::Yoyo, 3, 0.5f, 1.0f}}) {
        float value = -1;
        Tweens::Value({}, 0, 1, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Step(15, 0.1f);
        EXPECT_NEAR(value, c.atHalfOfSecondLoop, 1e-4);
        Step(30, 0.1f);
        EXPECT_NEAR(value, c.atEnd, 1e-4) << "loops " << c.loops;
        // The callback refers to this pass's value, so the tween has to go before the next pass.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, endless_loop_runs_until_killed) {
    int steps = 0;
    auto t = Tweens::Create({}, 0.2f, [&](float) { ++steps; }).SetLoops(-1);
    Step(100, 0.1f);
    EXPECT_TRUE(t.IsActive());
    // One call per frame: the 10 s hold 50 loops of 0.2 s, and crossing a loop's end adds no extra
    // call.
    EXPECT_EQ(steps, 100);
    t.Kill();
    Step(3, 0.1f);
    EXPECT_EQ(steps, 100);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, unscaled_tween_ignores_time_scale) {
    float scaled = 0, unscaled = 0;
    Tweens::Value({}, 0, 1, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Value({}, 0, 1, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Step(5, 0.0f, 0.1f);  // a paused game: time scale 0
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4);
}

TEST_F(TweenTest, dies_silently_with_its_target_and_kill_by_target) {
    auto owner = std::make_shared<int>(1);
    std::weak_ptr<int> weak = owner;
    int applied = 0, completed = 0;
    // The address is the key for counting and killing, and the function tells whether the owner
    // still lives. It holds a weak pointer because a shared one would keep the owner alive.
    TweenTarget target{owner.get(), [weak] { return !weak.expired(); }};
    Tweens::Create(target, 1.0f, [&](float) { ++applied; }).OnComplete([&] { ++completed; });
    Tweens::Create(target, 1.0f, [&](float) {});
    EXPECT_EQ(Tweens::ActiveCount(owner.get()), 2);
    Step(2, 0.1f);
    owner.reset();
    Step(20, 0.1f);
    // Only the two frames before the reset were applied, and dying with the target does not count
    // as completing.
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    int key = 0;
    float v = 0;
    Tweens::Value({&key, nullptr}, 0, 1, 1.0f, [&](float x) { v = x; });
    EXPECT_EQ(Tweens::Kill(&key, true), 1);
    EXPECT_FLOAT_EQ(v, 1) << "kill with complete jumps to the end";
}

TEST_F(TweenTest, sequence_orders_appends_inserts_intervals_and_callbacks) {
    std::vector<std::string> log;
    float a = 0, b = 0, c = 0;
    Sequence seq;
    // Timeline: a runs 0 to 0.5, the callback fires at 0.5, the interval lasts to 1.0 and b runs
    // 1.0 to 1.5. The insert puts c at 0.25 to 0.75 without moving the others, so the total is
    // 1.5.
    seq.Append(Tweens::Value({}, 0, 1, 0.5f, [&](float v) { a = v; }).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("after a"); })
        .AppendInterval(0.5f)
        .Append(Tweens::Value({}, 0, 1, 0.5f, [&](float v) { b = v; }).SetEase(Ease::Linear))
        .Insert(0.25f, Tweens::Value({}, 0, 1, 0.5f, [&](float v) { c = v; }).SetEase(Ease::Linear))
        .OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.AsTween().Duration(), 1.5f);
    Step(3, 0.1f);  // 0.3
    // At 0.3 s a is at 0.3 / 0.5 = 0.6, and c, started at 0.25, is at 0.05 / 0.5 = 0.1.
    EXPECT_NEAR(a, 0.6f, 1e-4);
    EXPECT_NEAR(c, 0.1f, 1e-4);
    EXPECT_FLOAT_EQ(b, 0);
    Step(5, 0.1f);  // 0.8
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(log, std::vector<std::string>{"after a"});
    EXPECT_FLOAT_EQ(b, 0) << "the interval holds b";
    Step(4, 0.1f);  // 1.2
    // b started at 1.0, so 0.2 / 0.5 = 0.4.
    EXPECT_NEAR(b, 0.4f, 1e-4);
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"after a", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, a_tween_killed_inside_a_callback_stops_at_once) {
    float v = 0;
    Tween other = Tweens::Value({}, 0, 1, 1.0f, [&](float x) { v = x; });
    // The kill comes from inside Tweens::Update, so the set of running tweens changes while it is
    // being stepped.
    Tweens::Create({}, 0.1f, [](float) {}).OnComplete([&] { other.Kill(); });
    Step(5, 0.1f);
    EXPECT_FALSE(other.IsActive());
    float frozen = v;
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(v, frozen);
}

}  // namespace
