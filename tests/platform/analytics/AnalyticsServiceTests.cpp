// The analytics stand-in in its embedded default: nothing accepted before the
// core answered "available", then one JSON line per event with typed
// parameters in order, stamped with the user id and properties.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "platform/analytics/EventRecord.h"
#include "tests/platform/analytics/AnalyticsTestRun.h"

namespace {

using platform::AnalyticsEvent;
using platform::AnalyticsParameter;
using platform::AnalyticsService;
using platform::EventRecord;

using AnalyticsServiceTest = test::AnalyticsTestRun;

// Logs events through AnalyticsService in its default file mode, reads the event file back and
// compares the records. AnswerCheck has to come before the logging, since calls made before the
// core's answer return false and leave nothing behind. The user id and properties are kept by the
// service and stamped on events logged afterwards. The last two tests give it a mode it cannot
// use, or a folder in the file's place, and count the errors it logs.
TEST_F(AnalyticsServiceTest, nothing_is_accepted_before_the_core_answered) {
    EXPECT_FALSE(AnalyticsService::LogEvent({"early", {}}));
    EXPECT_FALSE(AnalyticsService::SetUserId("u1"));
    EXPECT_FALSE(AnalyticsService::SetUserProperty("tier", "gold"));
    AnswerCheck();
    EXPECT_TRUE(AnalyticsService::LogEvent({"later", {}}));
    const auto records = Records();
    // The early event was refused, not queued, so it does not turn up once the core has answered.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["event"], "later");
    // The same holds for the user id and property set too early: they are not remembered for later
    // events.
    EXPECT_FALSE(records[0].contains("user_id"));
    EXPECT_FALSE(records[0].contains("user_properties"));
}

TEST_F(AnalyticsServiceTest, a_disabled_core_keeps_every_event_out) {
    // Set before the check, so that the core's answer already takes it into account.
    engine::Settings::Set(platform::AppCore::kConfiguredKey, false);
    AnswerCheck();
    EXPECT_FALSE(AnalyticsService::LogEvent({"e", {}}));
    // Not even an empty file is created.
    EXPECT_FALSE(std::filesystem::exists(AnalyticsService::EventFile()));
}

TEST_F(AnalyticsServiceTest, events_are_lines_with_typed_parameters_in_order) {
    AnswerCheck();
    // The names are out of alphabetical order, so sorting them would be noticed. The integer is
    // beyond the 32-bit maximum of 2,147,483,647, and the whole-number double must not turn into
    // an integer.
    const std::vector<AnalyticsParameter> params = {
        AnalyticsParameter::Text("b_text", "hello"),
        AnalyticsParameter::Integer("a_int", 9'000'000'000LL),
        AnalyticsParameter::Double("c_whole_double", 2.0),
        AnalyticsParameter::Double("d_double", 0.25),
    };
    ASSERT_TRUE(AnalyticsService::LogEvent({"first", params}));
    ASSERT_TRUE(AnalyticsService::LogEvent({"second", {}}));

    const auto records = Records();
    ASSERT_EQ(test::EventNames(records), (std::vector<std::string>{"first", "second"}));
    // Reading the record back has to give equal parameters, with the same names, types, values and
    // order.
    EXPECT_EQ(EventRecord::Parameters(records[0]), params);
    const auto& p = records[0]["params"];
    EXPECT_EQ(p[0]["type"], "string");
    EXPECT_EQ(p[1]["type"], "int");
    // The written type is what tells a double of 2.0 from an integer 2.
    EXPECT_EQ(p[2]["type"], "double");
    EXPECT_TRUE(records[0]["time_ms"].is_number_integer());
}

TEST_F(AnalyticsServiceTest, user_id_and_properties_ride_on_later_events) {
    AnswerCheck();
    AnalyticsService::LogEvent({"before", {}});
    AnalyticsService::SetUserId("acc-7");
    AnalyticsService::SetUserProperty("tier", "silver");
    AnalyticsService::SetUserProperty("lang", "de");
    // Setting a property again replaces its value but keeps its place: tier becomes gold and still
    // stands before lang in the text compared below.
    AnalyticsService::SetUserProperty("tier", "gold");
    AnalyticsService::LogEvent({"after", {}});

    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    // Values set later do not change a record that is already written.
    EXPECT_FALSE(records[0].contains("user_id"));
    EXPECT_EQ(records[1]["user_id"], "acc-7");
    EXPECT_EQ(records[1]["user_properties"].dump(), R"({"tier":"gold","lang":"de"})");
}

TEST_F(AnalyticsServiceTest, a_name_that_is_not_utf8_is_written_not_thrown) {
    AnswerCheck();
    // The bytes 0xff and 0xfe occur in no valid UTF-8 text, and the JSON library's dump throws on
    // such input by default, so the writer has to deal with them.
    EXPECT_NO_THROW(AnalyticsService::LogEvent({"DL_photo", {AnalyticsParameter::Text("pos", "bad\xff\xfe")}}));
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["params"][0]["name"], "pos");
}

TEST_F(AnalyticsServiceTest, events_append_to_an_existing_file) {
    {
        // The inner block closes the stream, so the line is on disk before the service opens the
        // file.
        std::ofstream out(AnalyticsService::EventFile());
        out << R"({"event":"earlier_run","params":[]})" << '\n';
    }
    AnswerCheck();
    AnalyticsService::LogEvent({"this_run", {}});
    EXPECT_EQ(test::EventNames(Records()), (std::vector<std::string>{"earlier_run", "this_run"}));
}

TEST_F(AnalyticsServiceTest, a_mode_that_cannot_post_falls_back_to_the_file_with_an_error) {
    struct Case {
        const char* mode;
        const char* url;
    };
    // The first row names a known mode but lacks the address it needs; the second names a mode
    // that does not exist.
    for (const Case& c : {Case{"http", ""}, Case{"carrier-pigeon", ""}}) {
        SCOPED_TRACE(c.mode);
        // The service and its file start afresh in each round; otherwise the second round would
        // also read the first one's event.
        AnalyticsService::Reset();
        std::filesystem::remove(AnalyticsService::EventFile());
        engine::Settings::Set(AnalyticsService::kModeKey, c.mode);
        engine::Settings::Set(AnalyticsService::kCollectorUrlKey, c.url);
        std::vector<std::string> errors;
        engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
        AnswerCheck();
        AnalyticsService::LogEvent({"kept", {}});
        EXPECT_EQ(test::EventNames(Records()), (std::vector<std::string>{"kept"}));
        // One error per round, as the sink and its list are made anew each time.
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(AnalyticsServiceTest, an_unwritable_file_is_reported_once_and_events_are_dropped) {
    std::filesystem::create_directories(AnalyticsService::EventFile());  // a folder where the file should be
    std::vector<std::string> errors;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    AnswerCheck();
    EXPECT_NO_THROW(AnalyticsService::LogEvent({"a", {}}));
    EXPECT_NO_THROW(AnalyticsService::LogEvent({"b", {}}));
    // Two events fail to be written, but only the first failure is logged.
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
