// Settings: layers merged by nested object, dotted keys, kinds, secrets kept out of the log.
#include "engine/storage/Settings.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/base/ValueRanges.h"
#include "engine/storage/Resources.h"

using engine::LogLevel;
using engine::Resources;
using engine::Settings;
using nlohmann::json;
using storage_test::LogCapture;
using storage_test::TempFolder;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("res/Config/Settings.json", R"({
            "analytics": {"collector_url": "http://packed", "batch": 20, "push_secret": "PACKED-SECRET"},
            "consent": {"status": "required"},
            "volume": 0.5,
            "debug": false
        })");
        Resources::SetRoots({folder.Path() / "res"});
        Settings::Reset();
    }
    void TearDown() override {
        Settings::Reset();
        Resources::SetRoots({});
    }
    std::filesystem::path Override(const std::string& content) { return folder.Write("data/settings.json", content); }

    TempFolder folder;
};

TEST_F(SettingsTest, later_layers_win_and_keep_nested_siblings) {
    Settings::Set("consent.status", "not_required");
    Settings::Load(Override(R"({"analytics": {"collector_url": "http://override"}, "debug": true,
                                "consent": {"status": "obtained"}})"));
    EXPECT_EQ(Settings::GetString("analytics.collector_url"), "http://override");
    EXPECT_EQ(Settings::GetInt("analytics.batch"), 20);
    EXPECT_TRUE(Settings::GetBool("debug"));
    EXPECT_EQ(Settings::GetString("consent.status"), "not_required");  // Set wins over every file
    EXPECT_DOUBLE_EQ(Settings::GetDouble("volume"), 0.5);

    Settings::Set("analytics", json{{"batch", 5}});
    EXPECT_EQ(Settings::GetInt("analytics.batch"), 5);
    EXPECT_EQ(Settings::GetString("analytics.collector_url"), "http://override");
    Settings::Set("brand.new.deep", 7);
    EXPECT_EQ(Settings::GetInt("brand.new.deep"), 7);
    EXPECT_TRUE(Settings::Has("brand.new"));
}

TEST_F(SettingsTest, a_missing_override_file_leaves_the_packed_values) {
    Settings::Load(folder.Path() / "data" / "absent.json");
    EXPECT_EQ(Settings::GetString("analytics.collector_url"), "http://packed");
    Settings::Load({});
    EXPECT_EQ(Settings::GetInt("analytics.batch"), 20);
}

TEST_F(SettingsTest, unusable_override_files_are_logged_and_skipped) {
    const std::string bad[] = {"{\"analytics\": {\"collector_url\": ", "[1, 2]", "\"text\"",
                               // Nested 200,000 deep: refused before it is parsed, not a crash.
                               std::string(200000, '[') + std::string(200000, ']'),
                               "{\"analytics\": {\"x\": " + std::string(200000, '{')};
    for (const auto& content : bad) {
        LogCapture log;
        const auto file = Override(content);
        Settings::Load(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, (folder.Path() / "data/settings.json").string())) << content.substr(0, 40);
        EXPECT_EQ(Settings::GetString("analytics.collector_url"), "http://packed") << content.substr(0, 40);
        EXPECT_TRUE(storage_test::ReadFile(file) == content) << "the player's file stays as it is";
    }
}

TEST_F(SettingsTest, missing_keys_and_wrong_kinds_answer_the_default) {
    Settings::Load({});
    Settings::Set("big", 5000000000LL);
    Settings::Set("fraction", 1.5);
    struct Case { const char* key; bool warns; };
    const Case cases[] = {{"nothing.here", false}, {"volume.deeper", false}, {"analytics", true},
                          {"analytics.collector_url", true}, {"big", true}, {"fraction", true}};
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(Settings::GetInt(c.key, -3), -3) << c.key;
        EXPECT_EQ(log.Contains(LogLevel::Warning, c.key), c.warns) << c.key;
    }
    EXPECT_EQ(Settings::GetString("analytics.batch", "d"), "d");
    EXPECT_TRUE(Settings::GetBool("volume", true));
    EXPECT_DOUBLE_EQ(Settings::GetDouble("consent.status", 2.0), 2.0);
    EXPECT_DOUBLE_EQ(Settings::GetDouble("analytics.batch"), 20.0);  // an int is a number too
    EXPECT_FALSE(Settings::Has("nothing"));
}

TEST_F(SettingsTest, secret_values_never_reach_the_log) {
    LogCapture log;
    Settings::Load(Override(R"({"store": {"key_secret": "FILE-SECRET"}})"));
    Settings::Set("push.server_secret", "SET-SECRET");
    Settings::Set("ads", json{{"network", "demo"}, {"app_secret", "NESTED-SECRET"}});
    Settings::GetInt("analytics.push_secret");  // a wrong-kind warning names the key only
    Settings::Load(Override(R"({"store": {"key_secret": "BROKEN-SECRET" })"));

    EXPECT_EQ(Settings::GetString("push.server_secret"), "SET-SECRET");
    EXPECT_EQ(Settings::GetString("ads.app_secret"), "NESTED-SECRET");
    EXPECT_EQ(Settings::GetString("analytics.push_secret"), "PACKED-SECRET");
    EXPECT_TRUE(log.AnyContains("demo"));  // what is not secret is still logged
    ASSERT_FALSE(log.lines.empty());
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find("SECRET\""), std::string::npos) << line.text;
        for (const char* secret : {"FILE-SECRET", "SET-SECRET", "NESTED-SECRET", "PACKED-SECRET", "BROKEN-SECRET"}) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
    EXPECT_TRUE(Settings::IsSecret("a.b_secret"));

    // An address is logged without its user info and query.
    LogCapture urls;
    Settings::Set("analytics.collector_url", "https://ingest:PW-IN-URL@collector.example/v1?api_key=KEY-IN-URL");
    EXPECT_TRUE(urls.AnyContains("https://collector.example/v1"));
    EXPECT_FALSE(urls.AnyContains("PW-IN-URL"));
    EXPECT_FALSE(urls.AnyContains("KEY-IN-URL"));
    EXPECT_FALSE(Settings::IsSecret("a_secret.url"));
}

}  // namespace

namespace {

class SettingsRangeTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        engine::ValueRanges::Clear();
        engine::ValueRanges::Define("remote_config.timeout_seconds", {1, 300});
        engine::ValueRanges::Define("analytics.batch", {1, 1000, true});
        engine::ValueRanges::Define("links.name", {0, 0, false, 16});
    }
    void TearDown() override {
        engine::ValueRanges::Clear();
        SettingsTest::TearDown();
    }
};

TEST_F(SettingsRangeTest, an_override_file_value_out_of_its_range_answers_the_default_and_is_logged_once) {
    struct Row {
        const char* file;
        const char* key;
        double wanted;  // what a getter with the default 30 answers
    };
    const Row rows[] = {
        {R"({"remote_config": {"timeout_seconds": 1e300}})", "remote_config.timeout_seconds", 30},
        {R"({"remote_config": {"timeout_seconds": -1}})", "remote_config.timeout_seconds", 30},
        {R"({"remote_config": {"timeout_seconds": 0}})", "remote_config.timeout_seconds", 30},
        {R"({"remote_config": {"timeout_seconds": "NaN"}})", "remote_config.timeout_seconds", 30},
        {R"({"remote_config": {"timeout_seconds": 45}})", "remote_config.timeout_seconds", 45},
        {R"({"analytics": {"batch": 0}})", "analytics.batch", 30},
        {R"({"analytics": {"batch": 2000000000}})", "analytics.batch", 30},
        {R"({"analytics": {"batch": 50}})", "analytics.batch", 50},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        engine::ValueRanges::Clear();
        engine::ValueRanges::Define("remote_config.timeout_seconds", {1, 300});
        engine::ValueRanges::Define("analytics.batch", {1, 1000, true});
        Settings::Load(Override(row.file));
        LogCapture log;
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(Settings::GetDouble(row.key, 30), row.wanted);
            EXPECT_EQ(Settings::GetInt(row.key, 30), static_cast<int>(row.wanted));
        }
        int refusals = 0;
        for (const auto& line : log.lines) refusals += line.text.find("Refused from settings") != std::string::npos;
        EXPECT_LE(refusals, 1) << "one line per name, not one per read";
    }
}

TEST_F(SettingsRangeTest, a_flag_beyond_its_range_and_a_text_beyond_its_length_answer_the_default) {
    Settings::Set("remote_config.timeout_seconds", 1e300);
    EXPECT_DOUBLE_EQ(Settings::GetDouble("remote_config.timeout_seconds", 30), 30);
    Settings::Set("links.name", std::string(17, 'x'));
    EXPECT_EQ(Settings::GetString("links.name", "short"), "short");
    Settings::Set("links.name", "sixteen bytes ok");
    EXPECT_EQ(Settings::GetString("links.name", "short"), "sixteen bytes ok");
}

}  // namespace
