// A hub built with a store and a clock of its own keeps its counters and its
// first-run moment there and reads its days from that clock alone: the
// preferences and the device clock never come into it.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <variant>

#include "engine/base/WallClock.h"
#include "engine/storage/Prefs.h"
#include "services/common/ServiceStore.h"
#include "services/sdk/SDKManager.h"
#include "tests/services/analytics/AnalyticsRun.h"

namespace {

using namespace std::chrono;
using Pavane::Quillet::Util::DateTime;
using Pavane::Quillet::Util::MakeDateTime;

// Runs the hub's static counter calls against an in-memory map and a settable time, then checks
// what landed in the map and what stayed out of the preferences. The map keeps an int or a string
// under each key, and a read of the other type falls back to the default just as a missing key
// does. The fixture builds a hub over that map and over a lambda that returns its own time. The
// tests reach it through static SDKManager calls and change the day by moving that time.
class MemoryStore final : public ServiceStore {
public:
    bool HasKey(const std::string& key) const override { return values.contains(key); }
    int GetInt(const std::string& key, int defaultValue) const override {
        const auto it = values.find(key);
        return it != values.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : defaultValue;
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        const auto it = values.find(key);
        return it != values.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                     : defaultValue;
    }
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }

    std::map<std::string, std::variant<int, std::string>> values;
};

class HubOwnStoreTest : public test::AnalyticsRun {
protected:
    HubOwnStoreTest() {
        // The members, the hub among them, are already built when this body runs. Emptying the
        // preferences here means a key found there later was written by the test.
        engine::Prefs::DeleteAll();
        // A device clock far from the hub's: any reading of it would show.
        engine::WallClock::SetForTesting(
            [] { return engine::WallClock::TimePoint{local_days{year{2031} / January / 1}}; });
    }
    ~HubOwnStoreTest() override {
        engine::WallClock::SetForTesting({});
        engine::Prefs::DeleteAll();
    }

    // The time and the store are declared before the hub because members are built in this order
    // and destroyed in reverse, so the hub never outlives what it was handed. The lambda reads the
    // time at each call, so a change in a test takes effect at once.
    DateTime now = MakeDateTime(2024, 3, 9, 23);
    MemoryStore store;
    SDKManager hub{store, [this] { return now; }};
};

TEST_F(HubOwnStoreTest, counters_days_and_the_first_run_live_in_the_handed_store_and_clock) {
    SDKManager::AddLoginGameCount();
    SDKManager::AddStartGameCount();
    SDKManager::AddStartGameCount();
    SDKManager::AddWinGameCount();
    SDKManager::AddShowADRewardCount();
    EXPECT_EQ(SDKManager::GetFirstLoginGame(), MakeDateTime(2024, 3, 9, 23));
    EXPECT_EQ(store.GetString("FirstLoginGameKey", ""), "20240309230000");
    EXPECT_EQ(SDKManager::GetStartGameCount(), 2);
    EXPECT_EQ(store.GetInt("StartGameCountKey", 0), 2);
    EXPECT_EQ(store.GetInt("WinGameCountKey", 0), 1);
    EXPECT_EQ(store.GetInt("ShowADRewardCountKey", 0), 1);

    // This moves 23:00 on 9 March to 23:01 on 10 March, one whole period of 24 hours, so the day
    // index becomes 1.
    now += hours{24} + minutes{1};
    EXPECT_EQ(SDKManager::GetCurrentDay(), 1);
    SDKManager::AddLoginGameCount();
    SDKManager::AddLoginGameCount();  // the same day again
    // Each slot holds the day index of one login day. The default of -1 tells a stored day 0 apart
    // from a missing key.
    EXPECT_EQ(store.GetInt("LoginGameCountKey0", -1), 0);
    EXPECT_EQ(store.GetInt("LoginGameCountKey1", -1), 1);
    EXPECT_FALSE(store.HasKey("LoginGameCountKey2"));

    for (const char* key : {"FirstLoginGameKey", "StartGameCountKey", "WinGameCountKey", "ShowADRewardCountKey",
                            "LoginGameCountKey0", "LoginGameCountKey1"})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
}

TEST_F(HubOwnStoreTest, a_first_run_text_that_does_not_read_back_restarts_the_count_at_the_handed_clock) {
    // The text has the right fourteen digits, but its month is 13.
    store.SetString("FirstLoginGameKey", "20241309230000");
    EXPECT_EQ(SDKManager::GetCurrentDay(), 0);
    EXPECT_EQ(store.GetString("FirstLoginGameKey", ""), "20240309230000");
}

}  // namespace
