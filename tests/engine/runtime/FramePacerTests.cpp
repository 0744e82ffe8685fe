// The window's frame pacing on a hand-moved clock: frames that present at
// once are held to the period, frames that already take it are not, a hitch
// brings no burst of catch-up frames, and oversleeping does not drift.
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/FramePacer.h"

namespace engine::test {
namespace {

// A loop of frames that each take `work` seconds, on a clock that moves only
// by the work and the pacer's sleeps (plus `oversleep` per sleep).
struct PacedLoop {
    double now = 0;
    double oversleep = 0;
    int sleeps = 0;
    FramePacer pacer;
    std::vector<double> starts;

    explicit PacedLoop(double rate)
        : pacer(rate, [this] { return now; }, [this](double s) {
              ++sleeps;
              now += s + oversleep;
          }) {}
    void Frame(double work) {
        starts.push_back(now);
        now += work;
        pacer.Wait();
    }
    double Interval(std::size_t i) const { return starts[i] - starts[i - 1]; }
};

TEST(FramePacerTest, frames_are_held_to_the_period_only_when_they_are_shorter) {
    struct Case {
        const char* what;
        double work;
        double interval;  // between frame starts, from the second frame on
        bool sleeps;
    } cases[] = {
        {"a present that returns at once", 0.002, 1.0 / 60, true},
        {"a frame of nearly nothing", 0.0, 1.0 / 60, true},
        {"a present that waited for vsync", 1.0 / 60, 1.0 / 60, false},
        {"vsync a little early", 0.95 / 60, 0.95 / 60, false},
        {"work longer than a period", 0.025, 0.025, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PacedLoop loop(60);
        for (int i = 0; i < 120; ++i) loop.Frame(c.work);
        for (std::size_t i = 2; i < loop.starts.size(); ++i) ASSERT_NEAR(loop.Interval(i), c.interval, 1e-9) << i;
        EXPECT_EQ(loop.sleeps > 0, c.sleeps);
    }
}

TEST(FramePacerTest, a_hitch_is_followed_by_paced_frames_not_a_burst) {
    PacedLoop loop(60);
    for (int i = 0; i < 10; ++i) loop.Frame(0.001);
    loop.Frame(0.2);
    for (int i = 0; i < 10; ++i) loop.Frame(0.001);
    for (std::size_t i = 12; i < loop.starts.size(); ++i) EXPECT_NEAR(loop.Interval(i), 1.0 / 60, 1e-9) << i;
}

TEST(FramePacerTest, oversleeping_does_not_add_up_over_frames) {
    PacedLoop loop(60);
    loop.oversleep = 0.0004;
    for (int i = 0; i < 600; ++i) loop.Frame(0.003);
    // The frames stay on the grid of the second frame (the first that slept), one oversleep late.
    EXPECT_NEAR(loop.starts.back() - loop.starts[1], 598.0 / 60 + loop.oversleep, 1e-9);
}

TEST(FramePacerTest, the_rate_is_the_display_s_or_sixty_when_it_reports_none) {
    EXPECT_DOUBLE_EQ(FramePacer(144).Period(), 1.0 / 144);
    EXPECT_DOUBLE_EQ(FramePacer(0).Period(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(FramePacer(-5).Period(), 1.0 / 60);
}

}  // namespace
}  // namespace engine::test
