// The real game's start-up with its services: remote values and conversion
// data from the embedded defaults, from the data folder's file, and in HTTP
// mode from loopback servers, reaching the profile and the saved record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "core/data/SaveModel.h"
#include "core/net/TarnNetworkManager.h"
#include "core/patch/PatchSystem.h"
#include "core/profile/LocalPlayer.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/social/SocialSdk.h"
#include "services/analytics/FirebaseManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/common/SDKConst.h"
#include "services/remoteconfig/FirebaseRemoteConfigManager.h"
#include "services/sdk/SDKManager.h"
#include "support/HttpTestServer.h"
#include "tests/support/StartThroughLoader.h"

namespace game {
namespace {

using Pavane::Quillet::Model::LocalPlayer;

// The outside hosts of HTTP mode: remote configuration, attribution and one
// geolocation service, each recording what reached it.
class OutsideHosts {
public:
    // Routes are registered before Start() at the end, so no request can arrive at a half-built
    // server. The handlers run on the server's threads, and the two that record something take the
    // mutex first.
    OutsideHosts() {
        auto& s = server_.Server();
        // One request per connection: the server closes it after each reply, so no server thread
        // sits waiting on an idle connection.
        s.set_keep_alive_max_count(1);
        s.Get("/remote_config", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"time_unit_ab": 4.5, "af_level_achieved": 10, "asset_bundle_version_ab": 0})",
                            "application/json");
        });
        s.Post("/conversion_data", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // A missing header is read as empty text. The optional therefore tells "no request
            // came" (no value) from "a request came without the key" (an empty value).
            attributionKey = req.get_header_value(platform::AttributionSdk::kKeyHeader);
            res.set_content(R"({"af_status":"Non-organic","media_source":"tiktok_int","is_first_launch":true})",
                            "application/json");
        });
        s.Get("/json", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // One entry per lookup, so the length of the list also counts the requests.
            lookupAuthorization.push_back(req.has_header("authorization"));
            res.set_content(R"({"ip":"198.51.100.4","countryCode":"NZ"})", "application/json");
        });
        server_.Start();
    }
    std::string Url(const std::string& path = "") const { return server_.Url(path); }

    // Guards the two records below, which server threads write and the test reads. It is public so
    // that a test can hold it while comparing.
    std::mutex mutex_;
    std::optional<std::string> attributionKey;
    std::vector<bool> lookupAuthorization;

private:
    // Declared last and so destroyed first: the handlers capture this object and use the mutex and
    // records above, which must still exist while the server goes down.
    test::HttpTestServer server_;
};

class ServicesStartTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side apart. Clearing the folder here as
    // well as in TearDown removes what an aborted run with the same id may have left.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("services_e2e_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override {
        // The game goes first, while the save model and the data folder it uses are still in
        // place. The folder is deleted last, so whatever the shutdown writes goes with it.
        app.reset();
        SaveModel::Reset();
        engine::DataDir::Set({});
        std::filesystem::remove_all(dir);
    }
    // Every call names the same folder, so a second Boot within one test is the same player's next
    // start. The seed is fixed, and 0.05 seconds a frame makes 20 frames a game second.
    GameOptions Options() {
        GameOptions o;
        o.headless = true;
        o.dataDir = dir;
        o.seed = 3;
        o.frameSeconds = 0.05;
        return o;
    }
    void Boot(const GameOptions& options) {
        // The old game is destroyed before the new one is built. Assigning the new one directly
        // would construct it while the old one was still alive, with both sharing the static state
        // of the services.
        app.reset();
        SaveModel::Reset();
        app = std::make_unique<GameApp>(options);
        ASSERT_TRUE(::test::StartThroughLoader(*app));
    }
    // Frames until remote configuration has ended and the conversion data arrived.
    bool ServicesReady() {
        // A status of -1 means the fetch has not ended. The two conditions are awaited together
        // because the remote values and the conversion data arrive independently.
        return test::RunFramesUntil(
            [] { return FirebaseRemoteConfigManager::fetchCompletedStatus() != -1 && AppsFlyerManager::ConversionSuccessFlag(); },
            [this] { app->Frame(); });
    }
    // A log that cannot be opened gives an empty string, so a test that looks for something absent
    // should first find a line that must be present.
    std::string GameLog() const {
        std::ifstream in(dir / "game.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path dir;
    std::unique_ptr<GameApp> app;
};

TEST_F(ServicesStartTest, a_first_start_applies_the_embedded_defaults_and_organic_conversion_data) {
    Boot(Options());
    ASSERT_TRUE(ServicesReady());
    // The wait only rules out -1; this pins the outcome to 0.
    EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), 0);
    auto* player = LocalPlayer::Instance();
    EXPECT_TRUE(player->isOrganic);
    // The fallback of -1 is neither stored value, so a key that was never written fails here too.
    EXPECT_EQ(engine::Prefs::GetInt("isOrganic", -1), 1);
    EXPECT_EQ(engine::Prefs::GetString("AFTutorialCompleted", ""), "GuideLevel");
    EXPECT_EQ(engine::Prefs::GetString("RemoteAssetBundleVersion", ""), "V110");
    EXPECT_GT(engine::Prefs::GetInt("InstallDateTime", 0), 0);
    // Each source has its own number: 3.5 from the defaults, 5.5 from the folder's file and 4.5
    // over HTTP. The value in the record therefore shows which source was applied.
    EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 3.5f);
    EXPECT_TRUE(AppsFlyerManager::isFirstLaunch());
    EXPECT_EQ(platform::SocialSdk::Activations(), 1);
    EXPECT_TRUE(std::filesystem::exists(dir / platform::AttributionSdk::kInstallFileName));
}

TEST_F(ServicesStartTest, a_run_that_ends_takes_what_its_services_knew_and_the_next_run_starts_them_again) {
    Boot(Options());
    ASSERT_TRUE(ServicesReady());
    // These flags must be seen set first, or the checks for cleared flags after the reset would
    // pass even if ending the run did nothing.
    ASSERT_TRUE(SDKManager::InitGDPRFlag());
    ASSERT_TRUE(SDKManager::SDKManagerObj().Get());
    ASSERT_TRUE(FirebaseManager::FirebaseInitialized());

    app.reset();
    EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), -1);
    EXPECT_EQ(FirebaseRemoteConfigManager::OnInitCompleted().Count(), 0u) << "no handler of the last run";
    EXPECT_FALSE(FirebaseManager::FirebaseInitialized());
    EXPECT_FALSE(SDKManager::InitGDPRFlag());
    EXPECT_FALSE(SDKManager::SDKManagerObj().Get());
    EXPECT_FALSE(AppsFlyerManager::ConversionSuccessFlag());
    EXPECT_TRUE(AppsFlyerManager::afStatus().empty());

    Boot(Options());
    ASSERT_TRUE(ServicesReady()) << "the second run's services start as the first run's did";
    EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), 0);
    EXPECT_TRUE(SDKManager::InitGDPRFlag());
    // A handler surviving from the first run would make this 2.
    EXPECT_EQ(FirebaseRemoteConfigManager::OnInitCompleted().Count(), 1u) << "the consent step is chained once";
}

TEST_F(ServicesStartTest, the_data_folders_file_changes_the_record_and_the_next_starts_folder) {
    Boot(Options());
    ASSERT_TRUE(ServicesReady());
    const int installed = engine::Prefs::GetInt("InstallDateTime", 0);
    // The first run ends before the file is written, so the second start is the first to read it.
    // The temporary stream closes the file at the end of its statement, before Boot.
    app.reset();
    std::ofstream(dir / platform::RemoteConfigService::kFileName)
        << R"({"time_unit_ab": 5.5, "asset_bundle_version_ab": 0, "play_ads_ab": 1})";

    Boot(Options());
    // The folder is chosen while loading, from the V110 the first run stored. The 0 in the new
    // file therefore shows only at the third start, as V100.
    EXPECT_EQ(PavaneGameV2::PatchSystem::Instance().versionName, "V110") << "the loader took the stored folder";
    ASSERT_TRUE(ServicesReady());
    EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 5.5f);
    EXPECT_TRUE(SDKManager::PlayMaxAds());
    EXPECT_FALSE(AppsFlyerManager::isFirstLaunch());
    EXPECT_EQ(engine::Prefs::GetInt("InstallDateTime", 0), installed) << "the install date is stamped once";
    app.reset();

    Boot(Options());
    EXPECT_EQ(LocalPlayer::Instance()->RemoteAssetBundleVersion, "V100");
    EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 5.5f) << "the record kept the applied unit";
}

TEST_F(ServicesStartTest, http_mode_takes_values_and_conversion_data_from_loopback_servers) {
    OutsideHosts hosts;
    // A token stored by an earlier run, and the game server on the lookup host:
    // the lookups must still go without it.
    Boot(Options());
    // The token is stored through a running game, which then ends, so the HTTP start below is the
    // one that meets it.
    engine::Prefs::SetString(Pavane::Quillet::Util::TarnNetworkManager::kTokenKey, "player-token-3");
    app.reset();

    auto options = Options();
    options.settings = {{"remote_config.mode", "http"},
                        {"remote_config.url", hosts.Url("/remote_config")},
                        {"attribution.mode", "http"},
                        {"attribution.url", hosts.Url("/conversion_data")},
                        {"profile.ip_lookup_1_url", hosts.Url()},
                        {"profile.ip_lookup_2_url", hosts.Url()},
                        {"server.base_url", hosts.Url()}};
    Boot(options);
    ASSERT_TRUE(ServicesReady());
    auto* player = LocalPlayer::Instance();
    // The lookups are not part of ServicesReady. Both results are null until their replies arrive,
    // and the checks below dereference them.
    ASSERT_TRUE(test::RunFramesUntil([&] { return player->iPInfo_1 && player->iPInfo_2; }, [this] { app->Frame(); }));

    EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), 0);
    EXPECT_FLOAT_EQ(SaveModel::GetPlayer().timeUnit, 4.5f);
    EXPECT_EQ(player->AFLevelAchieved, 10);
    EXPECT_EQ(engine::Prefs::GetString("RemoteAssetBundleVersion", ""), "V100");
    EXPECT_FALSE(player->isOrganic);
    EXPECT_EQ(AppsFlyerManager::mediaSource(), "tiktok_int");
    EXPECT_EQ(player->iPInfo_1->ip, "198.51.100.4");
    EXPECT_EQ(player->iPInfo_2->countryCode, "NZ");

    const std::string key = SDKConst::SDK_APPSFLYER_KEY();
    // Without a key, the header comparison below would also accept a request that carried none.
    ASSERT_FALSE(key.empty());
    {
        // The scope frees the lock before the game shuts down, so a handler waiting for it can
        // still finish.
        std::lock_guard lock(hosts.mutex_);
        EXPECT_EQ(hosts.attributionKey, key);
        // Exactly two entries: one lookup per setting, neither with the header. A repeated lookup
        // would fail as well.
        EXPECT_EQ(hosts.lookupAuthorization, (std::vector<bool>{false, false}));
    }
    // The game ends before its log is read, so lines written during shutdown are searched too.
    app.reset();
    const std::string log = GameLog();
    EXPECT_NE(log.find("Fetch completed successfully!"), std::string::npos);
    EXPECT_EQ(log.find(key), std::string::npos) << "the attribution key never reaches the log";
}

}  // namespace
}  // namespace game
