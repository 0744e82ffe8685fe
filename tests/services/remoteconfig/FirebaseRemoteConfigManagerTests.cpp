// Remote configuration end to end below the screens: the gate opens, the
// defaults are registered, the fetch (the data folder's file or a loopback
// server) ends, and the values reach the profile, the SDK hub and the saved
// record before the status turns 0; failures leave everything as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/Config.h"
#include "core/data/LocalSave.h"
#include "core/data/SaveModel.h"
#include "core/profile/LocalPlayer.h"
#include "engine/base/Log.h"
#include "support/HttpTestServer.h"
#include "tests/services/ServicesRun.h"

namespace {

using Pavane::Quillet::Model::LocalPlayer;
using platform::RemoteConfigService;

// Captures the log from its construction to the end of its scope, so where a test declares it
// decides what it hears. The sink refers back to this object, which therefore must not be copied
// or moved.
struct LogLines {
    std::vector<std::string> lines;
    engine::ScopedLogSink sink{[this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); }};
    bool Has(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

// What OnInitCompleted saw each time it was raised.
struct Completion {
    // All three are read inside the handler, because the status can change as soon as the report
    // is over.
    bool success;
    int statusThen;
    bool playMaxAdsThen;
};

class RemoteConfigTest : public test::ServicesRun {
protected:
    RemoteConfigTest() {
        auto& s = server_.Server();
        s.set_keep_alive_max_count(1);
        s.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            // Server threads read the status and body that Serve() changes between fetches, so
            // both sides take the lock.
            std::lock_guard lock(mutex_);
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Real time, unlike the fetch's time-out, which runs on the engine's frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("{}", "application/json");
        });
        server_.Start();
    }

    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next line runs. Earlier content is replaced.
    void WriteFile(const std::string& json) { std::ofstream(RemoteConfigService::ConfigFile()) << json; }
    // Sets the answer first and then switches the service from the file to this server, so a fetch
    // cannot meet the previous answer.
    void Serve(int status, std::string body, const std::string& path = "/config") {
        {
            std::lock_guard lock(mutex_);
            status_ = status;
            body_ = std::move(body);
        }
        engine::Settings::Set(RemoteConfigService::kModeKey, "http");
        engine::Settings::Set(RemoteConfigService::kUrlKey, server_.Url(path));
    }
    // One start of the services, up to the end of the fetch.
    void Start() {
        // Added before Init, so the report cannot be missed however soon the fetch ends.
        FirebaseRemoteConfigManager::OnInitCompleted().Add([this](bool success) {
            completions.push_back({success, FirebaseRemoteConfigManager::fetchCompletedStatus(), SDKManager::playMaxAds()});
        });
        FirebaseManager::Init();
        // The status is -1 until the fetch has ended, then 0 for success, 1 for a failure and 2
        // for a time-out. A failed ASSERT here leaves only this helper, so the tests check
        // completions themselves before they read from it.
        ASSERT_TRUE(Until([&] { return FirebaseRemoteConfigManager::fetchCompletedStatus() != -1; }));
        Frames(2);
    }
    // A later start of the game on the same store.
    void Restart() {
        // The order matters: the layers are dropped first, then the profile reads its settings
        // again, and the saved record is loaded last into an emptied model, so nothing is carried
        // over in memory.
        ResetLayers();
        completions.clear();
        LocalPlayer::Instance()->InitSetting();
        SaveModel::Reset();
        SaveModel::DeSerialize();
    }
    static LocalPlayer& Player() { return *LocalPlayer::Instance(); }
    // Parses the saved text itself instead of asking SaveModel, so it tells a value that was
    // written from one that is only in memory.
    static float StoredTimeUnit() {
        Save stored;
        std::string error;
        EXPECT_TRUE(Save::Parse(LocalSave::LoadUser(), stored, error)) << error;
        return stored.timeUnit;
    }

    std::vector<Completion> completions;
    test::HttpTestServer server_;
    std::mutex mutex_;
    int status_ = 200;
    std::string body_ = "{}";
};

TEST_F(RemoteConfigTest, file_values_reach_the_profile_the_hub_and_the_record_before_the_status_turns_zero) {
    // The values differ from the defaults that the next test checks, such as 12 against 8, 0.5
    // against 1 and 4 against 3.5, so no check can pass on a default.
    WriteFile(R"({"show_interads_level": 12, "AdInterRate": 0.5, "af_tutorial_completed": "Level2",
                  "af_level_achieved": 10, "af_achievement_unlocked": "first_photo", "play_ads_ab": 1,
                  "time_unit_ab": 4.0, "asset_bundle_version_ab": 0})");
    LogLines log;
    Start();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].success);
    // Whoever waits for the status to become 0 therefore finds the values applied and the handlers
    // already called.
    EXPECT_EQ(completions[0].statusThen, -1) << "the status turns 0 only after the report";
    EXPECT_TRUE(completions[0].playMaxAdsThen) << "the network is chosen before the consent step runs";
    EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), 0);
    EXPECT_EQ(FirebaseRemoteConfigManager::StaticToString(), "fetchCompletedStatus:0\n");

    auto& player = Player();
    EXPECT_EQ(player.ShowInterAdsLevel, 12);
    EXPECT_FLOAT_EQ(player.AdInterRate, 0.5f);
    EXPECT_EQ(player.AFTutorialCompleted, "Level2");
    EXPECT_EQ(player.AFLevelAchieved, 10);
    EXPECT_EQ(player.AFAchievementUnlocked, "first_photo");
    // The number 0 in the answer stands for the text "V100"; the profile keeps the text and not
    // the number.
    EXPECT_EQ(player.RemoteAssetBundleVersion, "V100");
    // The values go to the preferences as well, from where a later start can read them.
    EXPECT_EQ(engine::Prefs::GetInt("AFLevelAchieved", 0), 10);
    EXPECT_EQ(engine::Prefs::GetString("RemoteAssetBundleVersion", ""), "V100");
    EXPECT_TRUE(SDKManager::PlayMaxAds());
    EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 4.0f);
    EXPECT_FLOAT_EQ(StoredTimeUnit(), 4.0f);
    EXPECT_TRUE(log.Has("RemoteConfig FetchComplete - showInterAdsLevel: 12, adInterRate:0.5, timeUnit:4, "
                        "bundleVersion:0, playAdsAB:1"));

    // The next level's countdown is four seconds per cell.
    const LevelConfig level = SaveModel::LevelConfigFor(40);
    // The countdown is worked out from the board's cells: with a unit of 4, a board of 5 by 6
    // would get 4 * 30 = 120 seconds.
    const LevelSize size = Config::Instance().GetLevelSizeConfigById(level.size);
    // Without this guard a size that was not found could turn the next check into 0 == 0.
    ASSERT_GT(size.row * size.col, 0);
    EXPECT_EQ(level.time, 4 * size.row * size.col);
}

TEST_F(RemoteConfigTest, without_a_file_the_defaults_apply_and_the_text_V110_keeps_V110) {
    // Starts from the other version, so the V110 below has to come from this fetch and cannot be
    // left over.
    engine::Prefs::SetString("RemoteAssetBundleVersion", "V100");
    Player().InitSetting();
    LogLines log;
    // No file was written, and the fetch still counts as a success with status 0: a missing file
    // means the defaults and not a failure.
    Start();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].success);
    EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), 0);
    auto& player = Player();
    // The default is a text and stands for itself, while a number from the server is first turned
    // into a version.
    EXPECT_EQ(player.RemoteAssetBundleVersion, "V110");
    EXPECT_EQ(player.ShowInterAdsLevel, 8);
    EXPECT_FLOAT_EQ(player.AdInterRate, 1.0f);
    EXPECT_EQ(player.AFTutorialCompleted, "GuideLevel");
    EXPECT_EQ(player.AFLevelAchieved, 6);
    EXPECT_FALSE(SDKManager::PlayMaxAds());
    EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 3.5f);
    EXPECT_FALSE(log.Has("is not a version")) << "the default is no fault";
}

TEST_F(RemoteConfigTest, http_values_from_a_loopback_server_are_applied) {
    // Names only three of the keys and uses values that differ from their defaults, so the checks
    // show that the answer itself was applied.
    Serve(200, R"({"play_ads_ab": 1, "time_unit_ab": 4.0, "af_level_achieved": 10})");
    Start();
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].success);
    EXPECT_TRUE(SDKManager::PlayMaxAds());
    EXPECT_EQ(Player().AFLevelAchieved, 10);
    EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 4.0f);
}

TEST_F(RemoteConfigTest, a_failed_throttled_unreadable_or_late_fetch_reports_false_and_changes_nothing) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* path;
        // 1 for a fetch that failed, 2 for one still pending when its time ran out.
        int fetchStatus;
        const char* logLine;
        double timeoutSeconds;
    };
    // The bad JSON breaks off after a readable "play_ads_ab": 1. The check that PlayMaxAds() is
    // still false shows that no part of a broken answer gets through.
    const Case table[] = {
        {"a server error", 500, "oops", "/config", 1, "Fetch failed for unknown reason", 30},
        {"a throttle", 429, "", "/config", 1, "Fetch throttled until ", 30},
        {"bad JSON", 200, R"({"play_ads_ab": 1,)", "/config", 1, "Fetch failed for unknown reason", 30},
        // Game time: half a second of frames passes long before the server's 1.5 s of real time.
        {"a time-out", 200, "", "/slow", 2, "Latest Fetch call still pending.", 0.5},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // Start() waits for the status to leave -1, so each row has to begin as a new run. With
        // the status of the row before, the wait would end at once.
        Restart();
        engine::Settings::Set(RemoteConfigService::kTimeoutKey, row.timeoutSeconds);
        // Values of an earlier run stay as they were.
        Player().SetAFLevelAchieved(9);
        // Neither 9 nor 5.0 is a default (those are 6 and 3.5), so the checks below can tell
        // values left alone from values that fell back.
        SaveModel::SetTimeUnit(5.0f);
        Serve(row.status, row.body, row.path);
        LogLines log;
        Start();
        EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), row.fetchStatus);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_FALSE(completions[0].success);
        // The reverse of a good fetch: here the handler already sees 1 or 2, while after a success
        // it still sees -1.
        EXPECT_EQ(completions[0].statusThen, row.fetchStatus) << "the status is stored before the report";
        EXPECT_TRUE(log.Has(row.logLine));
        EXPECT_TRUE(log.Has("Fetch encountered an error."));
        EXPECT_EQ(Player().AFLevelAchieved, 9);
        EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 5.0f);
        EXPECT_FALSE(SDKManager::PlayMaxAds());
    }
}

TEST_F(RemoteConfigTest, values_that_do_not_read_fall_back_and_the_apply_step_still_ends) {
    struct Case {
        std::string json;
        // Checks only the value its row is about; what holds for all rows is checked in the loop.
        std::function<void()> check;
    };
    // Looks the profile up at each use, so no reference to it is held across Restart().
    auto player = [] { return &Player(); };
    // Two outcomes are told apart. Text that is no number takes the default, so "fast" gives 3.5.
    // A number that reads but cannot be used, such as -1, 0, "inf" or "nan", leaves the earlier
    // 5.0. 4000000000 is past the largest 32-bit int, and 1e39 is past the largest float. For the
    // bundle version, "V100" and "0" both give V100, while 7 and "latest" give V110.
    const Case table[] = {
        {R"({"show_interads_level": "lots"})", [&] { EXPECT_EQ(player()->ShowInterAdsLevel, 8); }},
        {R"({"show_interads_level": 4000000000})", [&] { EXPECT_EQ(player()->ShowInterAdsLevel, 8); }},
        {R"({"af_level_achieved": 10.5})", [&] { EXPECT_EQ(player()->AFLevelAchieved, 6); }},
        {R"({"AdInterRate": "half"})", [&] { EXPECT_FLOAT_EQ(player()->AdInterRate, 1.0f); }},
        {R"({"AdInterRate": 1e39})", [&] { EXPECT_FLOAT_EQ(player()->AdInterRate, 1.0f); }},
        {R"({"play_ads_ab": "yes"})", [] { EXPECT_FALSE(SDKManager::PlayMaxAds()); }},
        {R"({"asset_bundle_version_ab": "V100"})", [&] { EXPECT_EQ(player()->RemoteAssetBundleVersion, "V100"); }},
        {R"({"asset_bundle_version_ab": "0"})", [&] { EXPECT_EQ(player()->RemoteAssetBundleVersion, "V100"); }},
        {R"({"asset_bundle_version_ab": 7})", [&] { EXPECT_EQ(player()->RemoteAssetBundleVersion, "V110"); }},
        {R"({"asset_bundle_version_ab": "latest"})", [&] { EXPECT_EQ(player()->RemoteAssetBundleVersion, "V110"); }},
        {R"({"time_unit_ab": "fast"})", [] { EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 3.5f); }},
        {R"({"time_unit_ab": -1})", [] { EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 5.0f); }},
        {R"({"time_unit_ab": 0})", [] { EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 5.0f); }},
        {R"({"time_unit_ab": "inf"})", [] { EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 5.0f); }},
        {R"({"time_unit_ab": "nan"})", [] { EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 5.0f); }},
        {R"({"time_unit_ab": 1e39})", [] { EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 5.0f); }},
        {R"({"time_unit_ab": 4.5})", [] { EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 4.5f); }},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.json);
        Restart();
        // 5.0 is not the default of 3.5, so a row's result shows whether the old value was kept or
        // replaced.
        SaveModel::SetTimeUnit(5.0f);
        // Begins each row at V100, so the rows that expect V110 pass only if the apply step
        // changes it.
        Player().SetRemoteAssetBundleVersion(0);
        WriteFile(row.json);
        Start();
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_TRUE(completions[0].success);
        EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), 0);
        row.check();
        // Whether the row's value was taken, refused or replaced by the default, memory and the
        // saved record have to agree.
        EXPECT_FLOAT_EQ(StoredTimeUnit(), SaveModel::GetPlayer().timeUnit);
    }
}

TEST_F(RemoteConfigTest, every_value_out_of_its_range_is_refused_logged_once_by_name_and_the_last_good_one_stays) {
    // The last good values, applied by an earlier fetch; each row's answer
    // holds them too, with one of them out of its range. (A value that is no
    // number at all, "lots", takes the default instead, as before.)
    const nlohmann::json goodValues = nlohmann::json::parse(R"({"show_interads_level": 12, "AdInterRate": 0.5,
        "af_tutorial_completed": "Level2", "af_level_achieved": 10, "af_achievement_unlocked": "first_photo",
        "play_ads_ab": 0, "time_unit_ab": 4.0, "asset_bundle_version_ab": 0})");
    // This first fetch stores the values that the refused ones must leave in place. They differ
    // from the defaults, apart from play_ads_ab, so falling back to a default would show.
    WriteFile(goodValues.dump());
    Start();
    // Run after each row. It covers the profile, the model in memory and the saved record, because
    // a refused value must reach none of them.
    auto good = [] {
        auto& player = Player();
        EXPECT_EQ(player.ShowInterAdsLevel, 12);
        EXPECT_FLOAT_EQ(player.AdInterRate, 0.5f);
        EXPECT_EQ(player.AFTutorialCompleted, "Level2");
        EXPECT_EQ(player.AFLevelAchieved, 10);
        EXPECT_EQ(player.AFAchievementUnlocked, "first_photo");
        EXPECT_EQ(player.RemoteAssetBundleVersion, "V100");
        EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 4.0f);
        EXPECT_FLOAT_EQ(StoredTimeUnit(), 4.0f);
    };
    const std::string longText(65, 'e');
    // The ranges differ by key: 0 is refused for time_unit_ab and af_level_achieved, but it is a
    // good value for play_ads_ab and asset_bundle_version_ab. "NaN" is a text that reads as a
    // number, so it is refused and does not take the default.
    const char* rows[] = {
        R"({"time_unit_ab": 1e30})",          R"({"time_unit_ab": 1000})",   R"({"time_unit_ab": -1})",
        R"({"time_unit_ab": "NaN"})",         R"({"time_unit_ab": 0})",      R"({"show_interads_level": -1})",
        R"({"show_interads_level": 4000000000})",   R"({"AdInterRate": 2})",       R"({"AdInterRate": "NaN"})",
        R"({"AdInterRate": -1})",             R"({"af_level_achieved": 0})", R"({"af_level_achieved": 99999999999})",
        R"({"play_ads_ab": 2})",              R"({"play_ads_ab": -1})",      R"({"asset_bundle_version_ab": -1})",
        R"({"asset_bundle_version_ab": 99999999999})",
    };
    // Copied into strings, so the two rows with overlong texts, built at run time, can join the
    // literal ones.
    std::vector<std::string> table(std::begin(rows), std::end(rows));
    table.push_back(R"({"af_tutorial_completed": ")" + longText + R"("})");
    table.push_back(R"({"af_achievement_unlocked": ")" + std::string(1000, 'a') + R"("})");
    for (const auto& json : table) {
        SCOPED_TRACE(json.substr(0, 80));
        Restart();
        nlohmann::json answer = goodValues;
        // Replaces one key and keeps the other seven. With {"time_unit_ab": 1000} the answer has
        // 1000 in place of 4.0 and is otherwise the good one.
        answer.update(nlohmann::json::parse(json));
        WriteFile(answer.dump());
        // Created after Restart(), so the lines counted below come from this start only.
        LogLines log;
        Start();
        Frames(3);
        ASSERT_EQ(completions.size(), 1u);
        EXPECT_TRUE(completions[0].success) << "the apply step ends";
        good();
        int refused = 0;
        // The comparison adds 1 for a line that holds the text and 0 for any other, so this counts
        // lines.
        for (const auto& line : log.lines) refused += line.find("Refused from the remote configuration") != std::string::npos;
        EXPECT_LE(refused, 1);
        // play_ads_ab is missing from good() and is checked here: a refused 2 or -1 must not
        // switch the network.
        EXPECT_FALSE(SDKManager::PlayMaxAds()) << "a refused choice keeps the mobile-ads network";
    }

    // A refused unit pays nothing extra and leaves the record alone at later starts.
    Restart();
    nlohmann::json answer = goodValues;
    answer["time_unit_ab"] = 1e30;
    WriteFile(answer.dump());
    Start();
    // Begins after the fetch and before the second Restart(), so it hears only the loading of the
    // record. If 1e30 had been saved, the complaint about the unit would come at that point.
    LogLines log;
    Restart();
    EXPECT_FALSE(log.Has("USER_SAVE.timeUnit is out of range"));
    EXPECT_FALSE(log.Has("is kept as it was under"));
    EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 4.0f);
}

TEST_F(RemoteConfigTest, the_typed_reader_refuses_int_and_reads_the_defaults_before_the_core_is_usable) {
    // Caught by hand so that the message can be compared too. Another type of exception would not
    // be caught here and would fail the test.
    try {
        FirebaseRemoteConfigManager::GetValue<int>("play_ads_ab");
        ADD_FAILURE() << "int must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "INT TYPE NOT SUPPORTED");
    }
    // The precondition for what follows: the core is not up, so the values read below can only be
    // the defaults.
    ASSERT_FALSE(FirebaseManager::FirebaseInitialized());
    EXPECT_EQ(FirebaseRemoteConfigManager::GetValue<std::string>("af_tutorial_completed"), "GuideLevel");
    // A key without a default gives the empty value of the type asked for: an empty text here and
    // false for bool further down.
    EXPECT_EQ(FirebaseRemoteConfigManager::GetValue<std::string>("no_such_key"), "");
    EXPECT_EQ(FirebaseRemoteConfigManager::GetValue<std::int64_t>("show_interads_level"), 8);
    EXPECT_DOUBLE_EQ(FirebaseRemoteConfigManager::GetValue<double>("time_unit_ab"), 3.5);
    // A flag can be read as a number as well, and off comes out as 0.
    EXPECT_DOUBLE_EQ(FirebaseRemoteConfigManager::GetValue<double>("play_ads_ab"), 0.0);
    // The default of this key is the text "V110", which does not read as a number and so gives 0
    // instead of an error.
    EXPECT_EQ(FirebaseRemoteConfigManager::GetValue<std::int64_t>("asset_bundle_version_ab"), 0)
        << "a text default is no number";
    EXPECT_FALSE(FirebaseRemoteConfigManager::GetValue<bool>("no_such_key"));
}

TEST_F(RemoteConfigTest, a_start_that_fails_at_once_reports_false_and_keeps_the_status) {
    LogLines log;
    // Adds its own handler instead of calling Start(), whose wait for the status to leave -1 could
    // not end here. The third field is just filled in and is not checked.
    FirebaseRemoteConfigManager::OnInitCompleted().Add([this](bool success) {
        completions.push_back({success, FirebaseRemoteConfigManager::fetchCompletedStatus(), false});
    });
    FirebaseRemoteConfigManager::Init();  // the core never answered
    // No frame has passed since Init(), so the failure is reported from within the call itself.
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].success);
    EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), -1);
    EXPECT_TRUE(log.Has("[Exception]FirebaseRemoteConfigManager Init ex:"));
    // Lets a few frames go by to show that no second report follows the first.
    Frames(5);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(RemoteConfigTest, a_throwing_handler_does_not_stop_the_status_and_the_change_handler_follows_it) {
    // Registered before the handler that Start() adds. Its exception must not keep the status from
    // reaching 0.
    FirebaseRemoteConfigManager::OnInitCompleted().Add([](bool) { throw std::runtime_error("consent step broke"); });
    int changed = 0;
    // A value the status does not take, so finding 0 afterwards proves that the change handler ran
    // and read it.
    int statusAtChange = -9;
    FirebaseRemoteConfigManager::ServerDataChanged() = [&] {
        ++changed;
        statusAtChange = FirebaseRemoteConfigManager::fetchCompletedStatus();
    };
    LogLines log;
    Start();
    EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), 0);
    EXPECT_EQ(changed, 1);
    // The change handler runs after the status is set and sees 0, whereas a handler of
    // OnInitCompleted still sees -1 on success. Code that depends on the status being 0 belongs in
    // the former.
    EXPECT_EQ(statusAtChange, 0);
    // The line names the status and whether a change handler was set, so it also shows that the
    // last step was reached after the exception.
    EXPECT_TRUE(log.Has("Fetch OK. fetchCompletedStatus=0, ServerDataChanged=True"));
}

}  // namespace
