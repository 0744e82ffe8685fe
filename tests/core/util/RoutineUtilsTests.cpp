// Shared waits and ready-made routines: every wait lasts at least one frame,
// real-time waits ignore the time scale, chains run strictly in turn, and
// counting stops with its label.
#include <functional>

#include <gmock/gmock.h>

#include "core/util/CoroutineUtils.h"
#include "core/util/Yielders.h"
#include "engine/runtime/Wait.h"
#include "engine/ui/Text.h"
#include "tests/core/FrameworkFixture.h"

namespace coretest {
namespace {

using ::testing::ElementsAre;
using Pavane::Quillet::Util::CoroutineUtils;
using Pavane::Quillet::Util::Yielders;

// Routines run on one host component, and each mark joins a label to the current frame number. A
// single list comparison therefore checks both the order of events and the frame they fell in, as
// in "a@3".
class RoutineUtilsTest : public FrameworkTest {
protected:
    engine::Component& Host() {
        // The host is made on first use and kept for the rest of the case, so routines started
        // together share one owner.
        if (!host_) host_ = engine::CreateNode("host")->AddComponent<engine::test::Plain>();
        return *host_.Get();
    }
    engine::RoutineHandle Start(engine::Routine routine) { return Host().StartRoutine(std::move(routine)); }
    std::vector<std::string> marks;
    void Mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(E().Time().FrameCount())); }

private:
    engine::Handle<engine::Component> host_;
};

TEST(Yielders, same_length_shares_one_wait) {
    const auto& one = Yielders::Get(1.0f);
    EXPECT_EQ(&Yielders::Get(1.0f), &one);
    EXPECT_NE(&Yielders::Get(0.5f), &one);
    // The lengths run from 0 to 24.875 in steps of an eighth, all exact as floats. The reference
    // taken earlier must still name the same wait afterwards, so growth of the store may not move
    // its entries.
    for (int i = 0; i < 200; ++i) Yielders::Get(static_cast<float>(i) / 8);  // beyond the first room
    EXPECT_EQ(&Yielders::Get(1.0f), &one);
    EXPECT_EQ(Yielders::Get(1.0f).Seconds(), 1.0f);
    EXPECT_EQ(&Yielders::EndOfFrame(), &Yielders::EndOfFrame());
    EXPECT_EQ(&Yielders::FixedUpdate(), &Yielders::FixedUpdate());
}

// Each form of a zero-length wait, awaited from a routine.
struct ZeroWait {
    const char* name;
    std::function<engine::Routine()> make;
};
class ZeroWaitTest : public RoutineUtilsTest, public ::testing::WithParamInterface<ZeroWait> {};

TEST_P(ZeroWaitTest, still_lasts_one_frame) {
    // The function comes in as a by-value parameter, so it is kept inside the suspended routine.
    // The captured this lives in the lambda object instead, so body has to outlast the routine.
    auto body = [this](std::function<engine::Routine()> make) -> engine::Routine {
        co_await make();
        Mark("done");
    };
    Start(body(GetParam().make));
    EXPECT_TRUE(marks.empty());
    Step();
    EXPECT_THAT(marks, ElementsAre("done@1"));
}

// Wraps the shared wait in a routine, giving it the same shape as the other forms.
engine::Routine SharedZero() { co_await Yielders::Get(0); }

// The delay form passes no action, so it also checks that a null callback is accepted. The last
// argument names each case after its form.
INSTANTIATE_TEST_SUITE_P(
    Forms, ZeroWaitTest,
    ::testing::Values(ZeroWait{"shared", &SharedZero}, ZeroWait{"real", [] { return Yielders::WaitForRealSeconds(0); }},
                      ZeroWait{"wait", [] { return CoroutineUtils::WaitForSeconds(0); }},
                      ZeroWait{"delay", [] { return CoroutineUtils::DelaySeconds(nullptr, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// With frames of 0.1 s a wait of 0.3 s ends in frame 3, and the second ends in frame 6. Both use
// the same shared wait, so it may not carry progress over from its first use.
TEST_F(RoutineUtilsTest, shared_wait_follows_game_time) {
    auto body = [this]() -> engine::Routine {
        co_await Yielders::Get(0.3f);
        Mark("a");
        co_await Yielders::Get(0.3f);
        Mark("b");
    };
    Start(body());
    Step(6);
    EXPECT_THAT(marks, ElementsAre("a@3", "b@6"));
}

TEST_F(RoutineUtilsTest, real_seconds_ignore_a_time_scale_of_zero) {
    // Game time stands still, so the half-second delay started below never comes due, though at
    // normal speed it would need only 5 frames.
    E().Time().SetTimeScale(0);
    auto body = [this]() -> engine::Routine {
        co_await Yielders::WaitForRealSeconds(2);
        Mark("real");
    };
    Start(body());
    Start(CoroutineUtils::DelaySeconds([this] { Mark("game"); }, 0.5f));
    // Two real seconds are 20 frames of 0.1 s. After 19 neither routine may have finished, and the
    // next frame releases the real one alone.
    Step(19);
    EXPECT_TRUE(marks.empty());
    Step();
    EXPECT_THAT(marks, ElementsAre("real@20"));
}

TEST_F(RoutineUtilsTest, chain_runs_each_routine_after_the_previous_ends) {
    auto part = [this](std::string name, double seconds) -> engine::Routine {
        Mark(name + "-start");
        co_await engine::WaitForSeconds(seconds);
        Mark(name + "-end");
    };
    std::vector<engine::Routine> parts;
    parts.push_back(part("a", 0.2));
    parts.push_back(part("b", 0.1));
    parts.push_back(part("c", 0.2));
    // Building the parts runs none of their code: "b-start" carries frame 2, the frame in which a
    // ends. The waits of 0.2, 0.1 and 0.2 s then put the ends at frames 2, 3 and 5.
    const auto chain = Start(CoroutineUtils::Chain(Host(), std::move(parts)));
    Step(6);
    EXPECT_THAT(marks, ElementsAre("a-start@0", "a-end@2", "b-start@2", "b-end@3", "c-start@3", "c-end@5"));
    Step();
    EXPECT_FALSE(chain.IsRunning());
}

TEST_F(RoutineUtilsTest, empty_chain_ends_at_once) {
    // No step is taken before the check, so an empty list must finish inside Start, without the
    // one-frame wait of the other routines.
    const auto chain = Start(CoroutineUtils::Chain(Host(), {}));
    EXPECT_FALSE(chain.IsRunning());
}

TEST_F(RoutineUtilsTest, do_runs_its_action_in_the_first_step_then_waits_a_frame) {
    // The action runs inside Start, which is why its mark carries frame 0; the handle stays
    // running until the next frame.
    const auto handle = Start(CoroutineUtils::Do([this] { Mark("do"); }));
    EXPECT_THAT(marks, ElementsAre("do@0"));
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_FALSE(handle.IsRunning());
}

class CountUpTest : public RoutineUtilsTest {
protected:
    engine::Text& Label() {
        if (!label_) label_ = engine::CreateNode("label")->AddComponent<engine::Text>();
        return *label_.Get();
    }
    // The texts shown, frame by frame, until the routine ends.
    std::vector<std::string> Run(int from, int to, bool cash) {
        std::vector<std::string> shown;
        const auto handle = Start(CoroutineUtils::CountUpToTarget(Label(), from, to, cash));
        shown.push_back(Label().GetText());
        // The limit of 100 frames keeps a count that never ends from hanging the test; the check
        // after the loop then reports it.
        for (int i = 0; i < 100 && handle.IsRunning(); ++i) {
            Step();
            shown.push_back(Label().GetText());
        }
        EXPECT_FALSE(handle.IsRunning());
        return shown;
    }
    engine::Handle<engine::Text> label_;
};

TEST_F(CountUpTest, whole_numbers_rise_to_the_target_over_three_seconds) {
    Step();  // so the frames have a length
    const auto shown = Run(0, 300, false);
    std::vector<int> values;
    // Empty texts are passed over, since std::stoi throws on them.
    for (const auto& s : shown)
        if (!s.empty()) values.push_back(std::stoi(s));
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // 300 in 3 s is 10 per frame of 0.1 s, so a count that passes its target stops by 310. The
    // list holds about 30 stepped texts and the one read before the first step.
    EXPECT_GE(values.back(), 300);
    EXPECT_LE(values.back(), 310);  // at most one step past
    EXPECT_NEAR(static_cast<double>(shown.size()), 31.0, 2.0);  // about 3 s of 0.1 s frames
}

TEST_F(CountUpTest, cash_ends_at_the_target_in_hundredths) {
    Step();
    // 12345 hundredths over 30 frames is about 411.5 a frame, or 4.12 as shown, which is where the
    // allowance of 4.2 comes from.
    const auto shown = Run(0, 12345, true);
    const double last = std::stod(shown.back());
    EXPECT_GE(last, 123.45);
    EXPECT_LE(last, 123.45 + 4.2);
    EXPECT_EQ(CoroutineUtils::FormatScore(12345, true), "123.45");
    // A value under ten hundredths needs its leading zero: 5 is "0.05", not "0.5".
    EXPECT_EQ(CoroutineUtils::FormatScore(5, true), "0.05");
}

TEST_F(CountUpTest, counts_down_and_stops_when_its_label_goes) {
    Step();
    // Downwards the last step may pass below the target, so the check is for at most 40.
    const auto shown = Run(100, 40, false);
    EXPECT_LE(std::stoi(shown.back()), 40);

    const auto handle = Start(CoroutineUtils::CountUpToTarget(Label(), 0, 1000, false));
    // Three frames are far short of the three seconds a count takes, so the label is destroyed in
    // mid-count. Two more steps let the routine notice and end.
    Step(3);
    engine::Destroy(&Label().GetNode());
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace coretest
