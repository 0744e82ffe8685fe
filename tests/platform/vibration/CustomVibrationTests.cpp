// The desktop vibrator stand-in keeps and logs every pulse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "platform/vibration/CustomVibration.h"

namespace {

TEST(CustomVibrationTest, records_every_form_of_pulse_and_sets_up_once) {
    CustomVibration::Reset();
    std::vector<std::string> lines;
    engine::ScopedLogSink sink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(CustomVibration::IsInitialised());
    EXPECT_FALSE(CustomVibration::IsOnMobile());
    EXPECT_TRUE(CustomVibration::HasVibrator());
    CustomVibration::Vibrate();
    CustomVibration::Vibrate(25);
    CustomVibration::Vibrate({0, 30, 50, 30}, 1);
    CustomVibration::Cancel();

    const auto& pulses = CustomVibration::Pulses();
    // Three Vibrate calls and one Cancel make three entries, as a cancel is counted apart. The
    // assertion ends the test on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_EQ(pulses[0].kind, CustomVibration::Pulse::Kind::Default);
    EXPECT_EQ(pulses[1].kind, CustomVibration::Pulse::Kind::Length);
    EXPECT_EQ(pulses[1].milliseconds, 25);
    EXPECT_EQ(pulses[2].kind, CustomVibration::Pulse::Kind::Pattern);
    EXPECT_EQ(pulses[2].pattern, (std::vector<std::int64_t>{0, 30, 50, 30}));
    EXPECT_EQ(pulses[2].repeat, 1);
    EXPECT_EQ(CustomVibration::CancelCount(), 1);
    // The test asks for no set-up itself, so it happens within the calls above, and however many
    // follow, the ready line may appear once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CustomVibration: desktop vibrator stand-in ready"), 1);
    EXPECT_EQ(lines.back(), "CustomVibration: cancel");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CustomVibration: vibrate 25 ms"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CustomVibration: vibrate pattern [0,30,50,30] repeat 1"),
              lines.end());

    CustomVibration::Reset();
    EXPECT_TRUE(CustomVibration::Pulses().empty());
    EXPECT_FALSE(CustomVibration::IsInitialised());
}

}  // namespace
