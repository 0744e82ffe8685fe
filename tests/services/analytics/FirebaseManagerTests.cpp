// The gate: closed until the core has answered "available", opened once, and
// never started twice.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "platform/analytics/EventRecord.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/StaticModule.h"
#include "tests/services/analytics/AnalyticsRun.h"

namespace {

using platform::AnalyticsParameter;
using platform::DependencyStatus;
using FirebaseManagerTest = test::AnalyticsRun;

// Drives the analytics gate through its start and checks what gets through at each stage. The
// tests call Init, step engine frames so that the core's answer arrives, and then read the event
// file, the captured log or the calls on a handed facade. LogLines collects log output from the
// moment it is built, so its place in a test decides which lines count. The gate's state is
// static, which is why the fixture resets it around every test.
struct LogLines {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    // The sink is declared after the vector it fills, so the vector exists before the first line
    // can arrive and is destroyed only after the sink is gone. The lambda holds this object's
    // address, so a LogLines has to stay where it was built.
    engine::ScopedLogSink sink{[this](engine::LogLevel level, std::string_view text) { lines.emplace_back(level, text); }};

    // Compares whole texts, so a line that merely begins with the wanted text is not counted.
    int Count(std::string_view text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.second == text; }));
    }
    std::vector<std::string> At(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& [l, text] : lines)
            if (l == level) out.push_back(text);
        return out;
    }
};

// Reports at three moments: before Init, while the check is pending, and after the answer. The
// first two are dropped and not queued, so the file holds hm_play alone.
TEST_F(FirebaseManagerTest, login_start_before_the_core_started_reaches_no_file) {
    StaticModule::LogEvent("login_start");  // the loader, before the services start
    FirebaseManager::Init();
    StaticModule::LogEvent("login_start");  // the check is still out
    EXPECT_FALSE(FirebaseManager::DependencyChecked());
    // One frame is enough for the pending answer to be delivered; until then Init has only started
    // the check.
    Frames(1);
    ASSERT_TRUE(FirebaseManager::FirebaseInitialized());
    StaticModule::LogEvent("hm_play");
    EXPECT_EQ(test::EventNames(Records()), (std::vector<std::string>{"hm_play"}));
}

TEST_F(FirebaseManagerTest, once_started_events_arrive_with_typed_parameters_in_order) {
    OpenGate();
    FirebaseManager::LogEvent("plain");
    FirebaseManager::LogEvent("with_int", "level", 12);
    FirebaseManager::LogEvent("with_text", "pos", "Shop");
    FirebaseManager::LogEvent("with_list", {AnalyticsParameter::Text("a", "x"), AnalyticsParameter::Double("b", 0.5),
                                            AnalyticsParameter::Integer("c", -3)});
    const auto records = Records();
    ASSERT_EQ(test::EventNames(records), (std::vector<std::string>{"plain", "with_int", "with_text", "with_list"}));
    using P = std::vector<AnalyticsParameter>;
    EXPECT_EQ(platform::EventRecord::Parameters(records[0]), P{});
    EXPECT_EQ(platform::EventRecord::Parameters(records[1]), P{AnalyticsParameter::Integer("level", 12)});
    EXPECT_EQ(platform::EventRecord::Parameters(records[2]), P{AnalyticsParameter::Text("pos", "Shop")});
    // The outer parentheses keep the commas of the braced list from being read as separate macro
    // arguments. The list mixes three value types, so it pins both the order and the type of each
    // parameter.
    EXPECT_EQ(platform::EventRecord::Parameters(records[3]),
              (P{AnalyticsParameter::Text("a", "x"), AnalyticsParameter::Double("b", 0.5),
                 AnalyticsParameter::Integer("c", -3)}));
}

// Only one check may be running at a time. The second Init gets as far as its opening log line,
// hence the count of 2, but starts no further check, and the success line appears once.
TEST_F(FirebaseManagerTest, a_second_init_before_the_answer_starts_nothing_twice) {
    LogLines log;
    FirebaseManager::Init();
    FirebaseManager::Init();
    EXPECT_EQ(platform::AppCore::ChecksStarted(), 1);
    Frames(3);
    EXPECT_TRUE(FirebaseManager::FirebaseInitialized());
    EXPECT_EQ(log.Count("FirebaseManager Init Success !!!"), 1);
    EXPECT_EQ(log.Count("FirebaseManager Init ........."), 2);

    FirebaseManager::Init();  // once open, a further call stops at once
    Frames(2);
    EXPECT_EQ(platform::AppCore::ChecksStarted(), 1);
    EXPECT_EQ(log.Count("FirebaseManager Init Success !!!"), 1);
}

TEST_F(FirebaseManagerTest, an_unavailable_core_leaves_the_gate_closed_and_logs_the_status_once) {
    // Written before Init so that the check finds the core switched off. The status then moves
    // from UnavailableOther, the value before any answer, to UnavailableDisabled.
    engine::Settings::Set(platform::AppCore::kConfiguredKey, false);
    LogLines log;
    EXPECT_EQ(FirebaseManager::dependencyStatus(), DependencyStatus::UnavailableOther);
    FirebaseManager::Init();
    Frames(2);
    // Checked and initialized are separate facts: the answer has arrived, but it was a refusal, so
    // the gate stays shut.
    EXPECT_TRUE(FirebaseManager::DependencyChecked());
    EXPECT_FALSE(FirebaseManager::FirebaseInitialized());
    EXPECT_EQ(FirebaseManager::dependencyStatus(), DependencyStatus::UnavailableDisabled);
    EXPECT_EQ(log.At(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "FireBaseAnalyticsManager Could not resolve all Firebase dependencies: UnavailableDisabled"}));

    // Tries a plain event, a revenue report and a user id. The event file not existing at all
    // shows that none of them wrote anything.
    StaticModule::LogEvent("hm_play");
    StaticModule::AdRevenueLogEvent("Admob", "src", "unit", "rewarded", 0.01, "USD");
    FirebaseManager::SetUserId("u");
    EXPECT_FALSE(std::filesystem::exists(platform::AnalyticsService::EventFile()));
}

// The debug line is written whatever the gate's state, but the value is passed on only when the
// gate is open. Gold is therefore logged and lost, while silver is logged and shows up on the next
// event.
TEST_F(FirebaseManagerTest, set_user_property_writes_its_debug_line_open_or_closed) {
    LogLines log;
    FirebaseManager::SetUserProperty("tier", "gold");
    OpenGate();
    FirebaseManager::SetUserProperty("tier", "silver");
    FirebaseManager::LogEvent("after");

    // Matches only the end of a line, so whatever precedes the method name in the log does not
    // matter.
    auto ends = [&](std::string_view tail) {
        return std::any_of(log.lines.begin(), log.lines.end(), [&](const auto& l) { return l.second.ends_with(tail); });
    };
    EXPECT_TRUE(ends("SetUserProperty name:tier,property:gold,FirebaseInitialized:False"));
    EXPECT_TRUE(ends("SetUserProperty name:tier,property:silver,FirebaseInitialized:True"));
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["user_properties"].dump(), R"({"tier":"silver"})");
}

// Without an engine, Init logs one error and returns without marking the check as done, which
// leaves the way free for a later try. The log capture starts after the engine is destroyed, so
// its teardown cannot add to the count. The new engine must exist before OpenGate, which steps
// frames on it.
TEST_F(FirebaseManagerTest, init_without_an_engine_logs_and_stays_closed) {
    engine_.reset();
    LogLines log;
    EXPECT_NO_THROW(FirebaseManager::Init());
    EXPECT_FALSE(FirebaseManager::DependencyChecked());
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 1u);
    engine_ = std::make_unique<engine::Engine>();
    OpenGate();  // a later call with an engine still starts the core
}

// A gate handed analytics of its own sends through them alone, once open.
class RecordingAnalytics final : public AnalyticsFacade {
public:
    // Keeps the event's name and drops its parameters, so the expected call for with_int does not
    // show the level.
    void LogEvent(const platform::AnalyticsEvent& event) override { calls.push_back("event " + event.name); }
    void SetUserId(const std::string& userId) override { calls.push_back("user " + userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        calls.push_back("property " + name + "=" + value);
    }
    std::vector<std::string> calls;
};

// The gate is a member, so it is built after the base constructor has reset the layers and
// destroyed before the base destructor resets them again. The tests still use the static calls,
// and those reach the facade handed to this gate.
class HandedAnalyticsTest : public test::AnalyticsRun {
protected:
    RecordingAnalytics analytics;
    // Members are built in declaration order, so analytics has to stay above the gate that
    // receives it.
    FirebaseManager gate{analytics};
};

// The calls made before opening, "early" and "u-0", are missing from the expected list, so handed
// analytics get no backlog either.
TEST_F(HandedAnalyticsTest, the_open_gate_sends_through_what_it_was_handed_and_nothing_before) {
    FirebaseManager::LogEvent("early");
    FirebaseManager::SetUserId("u-0");
    OpenGate();
    FirebaseManager::LogEvent("plain");
    FirebaseManager::LogEvent("with_int", "level", 3);
    FirebaseManager::SetUserId("u-1");
    FirebaseManager::SetUserProperty("tier", "gold");
    EXPECT_EQ(analytics.calls,
              (std::vector<std::string>{"event plain", "event with_int", "user u-1", "property tier=gold"}));
    // The default event file must not appear, which shows that the handed facade replaces that
    // route and does not run beside it.
    EXPECT_FALSE(std::filesystem::exists(platform::AnalyticsService::EventFile()));
}

}  // namespace
