// The countdown label in frame-time and wall-clock modes, its display rule
// and its callback at zero.
#include "UiFrameworkFixture.h"

#include "engine/scene/Objects.h"
#include "engine/ui/Text.h"
#include "ui/widgets/TextTimer.h"

namespace ui_test {
namespace {

// Runs a TextTimer beside a Text label, steps the clock and reads the label and the counter that
// the callback raises. Most steps last 0.25 s, so a span in seconds takes four times as many
// frames. The constructor steps once before a countdown begins, which leaves the component's own
// start behind. The format table at the end calls FormatSpan directly and needs no fixture.
class TextTimerTest : public UiFrameworkTest {
protected:
    TextTimerTest() {
        node = engine::CreateNode("Timer");
        label = node->AddComponent<engine::Text>();
        timer = node->AddComponent<TextTimer>();
        timer->setCallback([this] { ++ends; });
        Step();  // started: counting frames begin with the next one
    }
    engine::Node* node;
    engine::Text* label;
    TextTimer* timer;
    int ends = 0;
};

TEST_F(TextTimerTest, ten_seconds_count_down_on_frame_time_and_end_once) {
    timer->startTimingBySeconds(10);
    Step(1, 0.25);
    EXPECT_EQ(label->GetText(), "00:10") << "the first counting frame shows the start";
    // With the first frame this makes 39 frames or 9.75 s. Less than a whole second is left and
    // shows as 00:00, although the callback waits for the 40th frame.
    for (int i = 0; i < 38; ++i) Step(1, 0.25);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(label->GetText(), "00:00") << "the last frame before zero";
    Step(1, 0.25);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(label->GetText(), "00:00") << "the frame that reaches zero does not redraw";
    Step(10, 0.25);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer->_timing);
}

TEST_F(TextTimerTest, a_time_scale_of_two_halves_the_duration) {
    timer->setTimeScale(2);
    timer->startTimingBySeconds(10);
    // Ten frames at double speed use 5 of the 10 seconds; the end comes at frame 20, within the
    // next eleven.
    Step(10, 0.25);
    EXPECT_EQ(ends, 0);
    Step(11, 0.25);
    EXPECT_EQ(ends, 1);
}

TEST_F(TextTimerTest, the_wall_clock_mode_ignores_the_engine_time_scale) {
    timer->setReal(true);
    timer->startTimingBySeconds(4);
    // The 18 frames below are 4.5 s of clock but only 0.45 s of game time, so a frame-time
    // countdown would not end.
    engine_->Time().SetTimeScale(0.1);
    Step(15, 0.25);
    EXPECT_EQ(ends, 0);
    Step(3, 0.25);
    EXPECT_EQ(ends, 1) << "4 s of clock, whatever the game's time scale";
}

TEST_F(TextTimerTest, a_paused_frame_time_countdown_keeps_what_is_left) {
    timer->startTimingBySeconds(3);
    Step(4, 0.25);
    timer->stopTiming();
    // One second is used and two are left. These 10 s would finish the countdown if the pause did
    // not hold; afterwards eight frames are enough and the ninth is slack.
    Step(40, 0.25);
    EXPECT_EQ(ends, 0);
    timer->startTiming();
    Step(9, 0.25);
    EXPECT_EQ(ends, 1);
}

TEST_F(TextTimerTest, get_time_answers_tenths_of_milliseconds) {
    timer->_delta = 25'000'000;
    EXPECT_FLOAT_EQ(timer->getTime(), 25000);
}

TEST_F(TextTimerTest, long_spans_and_large_scales_do_not_wrap) {
    timer->setTimeScale(1'000'000);
    timer->startTimingBySeconds(400LL * 24 * 3600);  // 400 days
    Step(1, 0.25);
    EXPECT_EQ(ends, 0);
    EXPECT_GT(timer->_delta, 0);
    // 400 days are 34,560,000 s and a frame takes 250,000 s, so the end comes at frame 139. A
    // wrapped value would show as a negative _delta or an early end.
    Step(200, 0.25);  // 0.25 s at a million times is about 2.9 days per frame
    EXPECT_EQ(ends, 1);
}

TEST_F(TextTimerTest, the_label_can_stay_empty) {
    timer->setTextShow(false);
    timer->startTimingBySeconds(5);
    Step();
    EXPECT_EQ(label->GetText(), "");
}

TEST(TextTimerFormat, spans_show_by_the_format) {
    constexpr std::int64_t s = TextTimer::kTicksPerSecond;
    struct Case {
        std::int64_t ticks;
        const char* format;
        const char* shown;
    };
    // With two places {0} is minutes and {1} seconds; with four they are days, hours, minutes and
    // seconds. Parts of a second are cut off, so 59.5 s shows 59.
    const Case cases[] = {
        {10 * s, "{0}:{1}", "00:10"},
        {65 * 60 * s, "{0}:{1}", "05:00"},  // hours are dropped from the minutes
        {0, "{0}:{1}", "00:00"},
        {(24 * 3600 + 3600 + 61) * s, "{0}d {1}:{2}:{3}", "1d 01:01:01"},
        {(3 * 24 * 3600) * s - 1, "{0}d {1}:{2}:{3}", "3d 00:00:00"},  // 0.1 ms added before the split
        {59 * s + s / 2, "{1}s", "59s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextTimer::FormatSpan(c.ticks, c.format), c.shown) << c.ticks << " " << c.format;
    }
}

}  // namespace
}  // namespace ui_test
