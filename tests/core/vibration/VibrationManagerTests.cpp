// The vibration switch: read from the saved record at wake, mirrored into it,
// and the gate of every impact on the desktop vibrator's record.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/Save.h"
#include "core/data/SaveModel.h"
#include "core/vibration/VibrationManager.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Prefs.h"
#include "platform/vibration/CustomVibration.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/support/SaveModelTestAccess.h"

namespace {

class VibrationManagerTest : public ::testing::Test {
protected:
    VibrationManagerTest() {
        engine::Prefs::DeleteAll();
        // The record has to exist in memory before a test runs, because Make writes through the
        // slot.
        SaveModelTestAccess::Slot() = Save{};
        CustomVibration::Reset();
        engine = std::make_unique<engine::Engine>();
    }
    ~VibrationManagerTest() override {
        // The engine goes first, so its objects end while the record, the vibrator's state and the
        // preferences are still as the test left them.
        engine.reset();
        CustomVibration::Reset();
        SaveModel::Reset();
        engine::Prefs::DeleteAll();
    }

    VibrationManager* Make(bool savedSwitch) {
        // The switch must be in the record before Instance is called for the first time: the
        // manager reads it when it wakes, and a later write to the record would not reach it.
        SaveModelTestAccess::Slot()->vibrationSwitch = savedSwitch;
        return VibrationManager::Instance();
    }

    static std::vector<std::int64_t> Lengths() {
        std::vector<std::int64_t> out;
        for (const auto& pulse : CustomVibration::Pulses()) {
            // This is an EXPECT because an ASSERT cannot be used in a function that returns a
            // value.
            EXPECT_EQ(pulse.kind, CustomVibration::Pulse::Kind::Length);
            out.push_back(pulse.milliseconds);
        }
        return out;
    }

    std::unique_ptr<engine::Engine> engine;
};

TEST_F(VibrationManagerTest, each_impact_vibrates_for_its_length_while_the_switch_is_on) {
    // The capture has to start before Make, since the line about the switch is logged while the
    // manager wakes.
    coretest::LogCapture log;
    VibrationManager* vibration = Make(true);
    EXPECT_TRUE(vibration->IsOpen());
    EXPECT_TRUE(log.Has("<color=00FF2FF>:</color> VibrationManager is open True"));
    vibration->SelectedBlockImpact();
    vibration->LightImpact();
    vibration->MediumImpact();
    vibration->HeavyImpact();
    EXPECT_EQ(Lengths(), (std::vector<std::int64_t>{10, 20, 40, 80}));
    EXPECT_TRUE(log.Has("CustomVibration: vibrate 10 ms"));
}

TEST_F(VibrationManagerTest, with_the_saved_switch_off_no_impact_reaches_the_vibrator) {
    coretest::LogCapture log;
    VibrationManager* vibration = Make(false);
    EXPECT_FALSE(vibration->IsOpen());
    EXPECT_TRUE(log.Has("<color=00FF2FF>:</color> VibrationManager is open False"));
    vibration->SelectedBlockImpact();
    vibration->LightImpact();
    vibration->MediumImpact();
    vibration->HeavyImpact();
    EXPECT_TRUE(CustomVibration::Pulses().empty());
    // The switch is checked before anything touches the vibrator, which is set up only when an
    // impact gets through.
    EXPECT_FALSE(CustomVibration::IsInitialised()) << "the vibrator is not even set up";
}

TEST_F(VibrationManagerTest, the_switch_is_mirrored_into_the_record_and_takes_effect_at_once) {
    VibrationManager* vibration = Make(false);
    // The stored text is taken before the change to show that SetIsOpen alters only the record in
    // memory. It reaches the preferences with a save, which the end of the test forces and then
    // parses back.
    const std::string storedBefore = engine::Prefs::GetString("USER_SAVE", "");
    vibration->SetIsOpen(true);
    EXPECT_TRUE(vibration->IsOpen());
    EXPECT_TRUE(SaveModel::VibrationSwitch());
    EXPECT_EQ(engine::Prefs::GetString("USER_SAVE", ""), storedBefore) << "stored with the next save";
    vibration->SelectedBlockImpact();
    EXPECT_EQ(Lengths(), (std::vector<std::int64_t>{10}));

    vibration->SetIsOpen(false);
    EXPECT_FALSE(SaveModel::VibrationSwitch());
    vibration->SelectedBlockImpact();
    // The list still holds the one pulse from before, so the impact after switching off added
    // none.
    EXPECT_EQ(Lengths(), (std::vector<std::int64_t>{10}));
    SaveModel::ForceStorageSave();
    Save stored;
    std::string error;
    ASSERT_TRUE(Save::Parse(engine::Prefs::GetString("USER_SAVE", ""), stored, error)) << error;
    EXPECT_FALSE(stored.vibrationSwitch);
}

}  // namespace
