// The player profile: its keys and defaults on a first start, values written
// by the setters and read back at the next start, the install date stamped
// once, and the two IP lookups against loopback hosts.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/net/TarnNetworkManager.h"
#include "core/profile/LocalPlayer.h"
#include "core/util/Utils.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "support/GameFrames.h"
#include "support/HttpTestServer.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::Prefs;
using Pavane::Quillet::Model::LocalPlayer;
using Pavane::Quillet::Util::TarnNetworkManager;
using Pavane::Quillet::Util::Utils;

// Stored as the player's token in the lookup tests, so a request that wrongly carried
// authorization would be recorded by the host that received it.
constexpr const char* kToken = "tok-player-77";

// A geolocation host: "/json" answers what the test chose and records whether
// an authorization header came along.
class LookupHost {
public:
    LookupHost() {
        auto& s = server_.Server();
        // One request per connection, so no idle connection keeps a server thread waiting.
        s.set_keep_alive_max_count(1);
        s.Get("/json", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a server thread while the test changes the answer and reads the
            // record, so all three take the same lock.
            std::lock_guard lock(mutex_);
            // An absent header is recorded as nullopt, because get_header_value alone returns an
            // empty text for it and would look the same as an empty header.
            authorization_.push_back(req.has_header("authorization") ? std::optional(req.get_header_value("authorization"))
                                                                     : std::nullopt);
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        server_.Start();
    }
    // Takes effect for requests that arrive afterwards. Until it is called the host answers 200
    // with an empty object.
    void Answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    // Returns a copy made under the lock. It has one entry per request, so its size also tells how
    // many lookups reached this host.
    std::vector<std::optional<std::string>> Authorization() {
        std::lock_guard lock(mutex_);
        return authorization_;
    }
    std::string Origin() const { return server_.Url(""); }

private:
    test::HttpTestServer server_;
    std::mutex mutex_;
    int status_ = 200;
    std::string body_ = "{}";
    std::vector<std::optional<std::string>> authorization_;
};

class LocalPlayerTest : public engine::test::EngineTest {
protected:
    // Settings and preferences outlive a single test, so both are cleared here as well as in the
    // destructor. Derived fixtures may store their own values afterwards, as this body runs first.
    LocalPlayerTest() {
        engine::Settings::Reset();
        Prefs::DeleteAll();
    }
    ~LocalPlayerTest() override {
        // Open requests are ended while the engine still exists, since their callbacks may belong
        // to its components.
        engine::HttpClient::Shared().AbortAll();
        engine::HttpClient::Shared().Pump();
        engine.reset();
        engine::Settings::Reset();
        Prefs::DeleteAll();
    }
    // A new start: a fresh component that loads what is stored.
    LocalPlayer& Load() {
        // Instance() keeps returning the same object, so it cannot stand for a restart. A new
        // component on a new node has to read every value from the preferences again.
        auto* player = engine::CreateNode("LocalPlayer")->AddComponent<LocalPlayer>();
        player->InitSetting();
        return *player;
    }

    coretest::LogCapture log;
};

TEST_F(LocalPlayerTest, a_first_start_has_the_defaults_and_stamps_the_install_date_once) {
    // Taken before the profile is created, so the stamp can be checked to lie between this moment
    // and five seconds later.
    const std::int64_t before = Utils::ToUnixTime(Pavane::Quillet::Util::LocalNow());
    auto* player = LocalPlayer::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(LocalPlayer::Instance(), player);
    EXPECT_EQ(player->GetNode().Name(), "LocalPlayer");
    player->Init();
    EXPECT_TRUE(player->isOrganic);
    EXPECT_EQ(player->RemoteAssetBundleVersion, "V110");
    EXPECT_EQ(player->AFTutorialCompleted, "GuideLevel");
    EXPECT_EQ(player->AFLevelAchieved, 6);
    EXPECT_EQ(player->AFAchievementUnlocked, "");
    EXPECT_EQ(player->coins, 1000);
    EXPECT_EQ(player->ShowInterAdsLevel, 8);
    EXPECT_FLOAT_EQ(player->AdInterRate, 1.0f);
    EXPECT_EQ(player->noviceOrVeteran, -1);
    EXPECT_FALSE(player->shareLink());
    EXPECT_FALSE(player->rateManager.rated);

    const int stamp = Prefs::GetInt("InstallDateTime", 0);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, before + 5);
    EXPECT_EQ(player->InstallDateTime, stamp);
    EXPECT_EQ(player->GetInstallDateTime(), Utils::FromUnixTime(stamp));
    EXPECT_EQ(Prefs::GetInt("InstallDateTime", 0), stamp) << "asking for the date does not move it";

    // A clearly older value replaces the stamp; if a later start stamped again, the stored number
    // would jump to the present.
    Prefs::SetInt("InstallDateTime", 1'600'000'000);
    EXPECT_EQ(Load().InstallDateTime, 1'600'000'000) << "a later start keeps the stored date";
    EXPECT_EQ(Prefs::GetInt("InstallDateTime", 0), 1'600'000'000);
}

TEST_F(LocalPlayerTest, what_the_setters_store_is_what_the_next_start_reads) {
    {
        auto& player = Load();
        player.SetAFTutorialCompleted("Level3");
        player.SetAFLevelAchieved(10);
        player.SetAFAchievementUnlocked("first_photo");
        // Zero selects V100, so the value read back below differs from the default V110 and proves
        // that it was stored.
        player.SetRemoteAssetBundleVersion(0);
        player.SetOrganic(false);
        player.SetShowInterAdsLevel(12);
        player.SetAdmobInterRate(0.25f);
        player.SetAdmobInterShowTimes(2);
        // The increase adds to the value set before it and stores the sum: 2 + 3 gives the 5 read
        // back below, as 1 + 4 does for the reward videos.
        player.IncreaseAdmobInterShowTimes(3);
        player.SetMAXRewardVideoShowTimes(1);
        player.IncreaseMAXRewardVideoShowTimes(4);
        player.setCoins(77);
        player.setEmail("ann@example.org");
        player.setNoviceOrVeteran(0);
        player.shareLink("https://share.example/1");
        player.SetFirstTixianDone();
        EXPECT_TRUE(player.IsLoyalPlayer());
    }
    const auto& again = Load();
    EXPECT_EQ(again.AFTutorialCompleted, "Level3");
    EXPECT_EQ(again.AFLevelAchieved, 10);
    EXPECT_EQ(again.AFAchievementUnlocked, "first_photo");
    EXPECT_EQ(again.RemoteAssetBundleVersion, "V100");
    EXPECT_FALSE(again.isOrganic);
    EXPECT_EQ(again.ShowInterAdsLevel, 12);
    EXPECT_FLOAT_EQ(again.AdInterRate, 0.25f);
    EXPECT_EQ(again.AdmobInterShowTimes, 5);
    EXPECT_EQ(again.MAXRewardVideoShowTimes, 5);
    EXPECT_EQ(again.coins, 77);
    EXPECT_EQ(again.email, "ann@example.org");
    EXPECT_EQ(again.noviceOrVeteran, 0);
    EXPECT_EQ(again.shareLink(), "https://share.example/1");
    EXPECT_FALSE(again.IsLoyalPlayer()) << "not loaded: false at every start";
    // The preference is written even though the next start does not load it into the flag, so the
    // stored value and IsLoyalPlayer() can disagree.
    EXPECT_EQ(Prefs::GetInt("FirstTixianDone", 0), 1);
}

TEST_F(LocalPlayerTest, stored_copies_of_remote_values_outside_the_range_table_read_as_their_defaults) {
    // Written straight to the preferences, so it is the loading that has to catch these values.
    // Each is judged alone: 1e30, -1, 0 and the 100,000-character text fall back to 1.0, 8, 6 and
    // GuideLevel, while the valid achievement beside them is kept.
    Prefs::SetFloat("AdInterRate", 1e30f);
    Prefs::SetInt("ShowInterAdsLevel", -1);
    Prefs::SetInt("AFLevelAchieved", 0);
    Prefs::SetString("AFTutorialCompleted", std::string(100000, 't'));
    Prefs::SetString("AFAchievementUnlocked", "first_photo");
    LocalPlayer& player = Load();
    EXPECT_FLOAT_EQ(player.AdInterRate, 1.0f);
    EXPECT_EQ(player.ShowInterAdsLevel, 8);
    EXPECT_EQ(player.AFLevelAchieved, 6);
    EXPECT_EQ(player.AFTutorialCompleted, "GuideLevel");
    EXPECT_EQ(player.AFAchievementUnlocked, "first_photo") << "a value in range is read as stored";
    // The warning names the value by its remote key, af_level_achieved, not by the preference key
    // AFLevelAchieved.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Refused from the stored profile: \"af_level_achieved\" 0"));
}

TEST_F(LocalPlayerTest, the_stored_organic_flag_is_true_above_zero) {
    // The 2 rules out a test for equality with 1, and the -1 rules out a test for non-zero.
    const std::pair<int, bool> table[] = {{2, true}, {1, true}, {0, false}, {-1, false}};
    for (const auto& [stored, organic] : table) {
        Prefs::SetInt("isOrganic", stored);
        EXPECT_EQ(Load().isOrganic, organic) << stored;
    }
}

TEST_F(LocalPlayerTest, the_asset_version_is_V100_only_for_zero) {
    auto& player = Load();
    // The number is a switch, not a version: 110 gives V110 only because it is not zero, and so
    // does -3.
    const std::pair<int, const char*> table[] = {{0, "V100"}, {1, "V110"}, {-3, "V110"}, {110, "V110"}};
    for (const auto& [o, folder] : table) {
        player.SetRemoteAssetBundleVersion(o);
        EXPECT_EQ(player.RemoteAssetBundleVersion, folder) << o;
        // What is stored is the folder name, not the number passed in, and it is stored at once.
        EXPECT_EQ(Prefs::GetString("RemoteAssetBundleVersion", ""), folder) << o;
    }
}

TEST_F(LocalPlayerTest, novice_or_veteran_follows_the_stored_choice_then_the_completed_levels) {
    struct Case {
        int stored, completed, expected;
    };
    // A stored -1 stands for no choice yet. Then 3 completed levels give 1, and none leave -1. Any
    // other stored value wins over the levels: 0 stays 0 even with 3 completed, and 2 stays 2.
    for (const Case c : {Case{-1, 3, 1}, Case{-1, 0, -1}, Case{0, 3, 0}, Case{2, 0, 2}}) {
        Prefs::SetInt("noviceOrVeteran", c.stored);
        Prefs::SetInt("completedLevels", c.completed);
        EXPECT_EQ(Load().getNoviceOrVeteran(), c.expected) << c.stored << "/" << c.completed;
    }
}

TEST_F(LocalPlayerTest, the_wrong_email_is_made_once_and_kept) {
    auto& player = Load();
    EXPECT_EQ(player.GetWrongEmail(), "") << "no e-mail, nothing stored";
    // An address of spaces counts as none, so nothing is made or stored from it.
    player.setEmail("  ");
    EXPECT_EQ(player.GetWrongEmail(), "");
    player.setEmail("bob@example.org");
    EXPECT_EQ(player.GetWrongEmail(), "bobb@example.org");
    EXPECT_EQ(Prefs::GetString("wrongemail", ""), "bobb@example.org");
    player.setEmail("carol@example.org");
    // The stored text wins over the current address, so after a change of e-mail the result still
    // derives from the first one.
    EXPECT_EQ(player.GetWrongEmail(), "bobb@example.org");
}

TEST_F(LocalPlayerTest, the_debug_text_shows_the_organic_flag_and_the_version) {
    auto& player = Load();
    // The exact text matters, with its leading newline, the capital in True and the comma after
    // each entry, the last included.
    EXPECT_EQ(player.StaticToString(), "\nisOrganic:True,\nRemoteAssetBundleVersion:V110,\n");
    player.SetOrganic(false);
    player.SetRemoteAssetBundleVersion(0);
    EXPECT_EQ(player.StaticToString(), "\nisOrganic:False,\nRemoteAssetBundleVersion:V100,\n");
}

TEST_F(LocalPlayerTest, the_rating_record_is_loaded_with_the_profile) {
    Prefs::SetString("RateManager", R"({"lastActionTimeStr":"20240105080910","lastActionLevel":12,"lastScore":-1,"rated":false})");
    auto* player = LocalPlayer::Instance();
    // The rating record is read during Init, so the preference has to be stored before this call.
    player->Init();
    EXPECT_EQ(player->rateManager.lastActionLevel, 12);
    EXPECT_EQ(player->rateManager.lastScore, -1);
    // The stored time is a run of fixed-width digits from year down to second, so its ending
    // 080910 reads as 8, 9 and 10.
    EXPECT_EQ(player->rateManager.lastActionTime, Pavane::Quillet::Util::MakeDateTime(2024, 1, 5, 8, 9, 10));
}

// Adds two lookup hosts and a separate game server to the profile fixture. The base constructor
// has already cleared settings and preferences, so the token and addresses stored here survive
// into the test.
class LocalPlayerLookupTest : public LocalPlayerTest {
protected:
    LocalPlayerLookupTest() {
        Prefs::SetString(TarnNetworkManager::kTokenKey, kToken);
        engine::Settings::Set(LocalPlayer::kIpLookup1Setting, first.Origin());
        // One address is given without a slash at the end and one with it; both must lead to the
        // same /json route.
        engine::Settings::Set(LocalPlayer::kIpLookup2Setting, second.Origin() + "/");
    }
    bool Until(const std::function<bool()>& done) { return frames.Until(done); }

    LookupHost first, second, gameServer;
    test::GameFrames frames{E()};
};

TEST_F(LocalPlayerLookupTest, both_answers_are_mapped_by_member_name) {
    // The postal code is a number where the member is a text, and extra has no member at all.
    // Neither may spoil the rest of the answer.
    first.Answer(200, R"({"ip":"203.0.113.7","city":"Lyon","country_code":"FR","in_eu":true,"latitude":45.75,
                         "longitude":4.85,"postal":69001,"extra":"x"})");
    second.Answer(200, R"({"status":"success","country":"France","countryCode":"FR","lat":45.7,"lon":4.8,
                          "query":"203.0.113.7","isp":"Example"})");
    auto* player = LocalPlayer::Instance();
    player->Init();
    // The two answers arrive independently and in no fixed order, so both have to be awaited.
    ASSERT_TRUE(Until([&] { return player->iPInfo_1 && player->iPInfo_2; }));
    EXPECT_EQ(player->iPInfo_1->ip, "203.0.113.7");
    EXPECT_EQ(player->iPInfo_1->city, "Lyon");
    EXPECT_TRUE(player->iPInfo_1->in_eu);
    EXPECT_FLOAT_EQ(player->iPInfo_1->latitude, 45.75f);
    EXPECT_EQ(player->iPInfo_1->postal, "") << "a member of another kind keeps its default";
    EXPECT_EQ(player->iPInfo_2->isp, "Example");
    EXPECT_FLOAT_EQ(player->iPInfo_2->lon, 4.8f);

    // The second service uses other names, so toStd() maps query to ip, countryCode to
    // country_code, country to country_name and lat to latitude. Its answer has no member for
    // in_eu, which stays false even for France.
    const auto standard = player->iPInfo_2->toStd();
    EXPECT_EQ(standard.ip, "203.0.113.7");
    EXPECT_EQ(standard.country_code, "FR");
    EXPECT_EQ(standard.country_name, "France");
    EXPECT_FLOAT_EQ(standard.latitude, 45.7f);
    EXPECT_FALSE(standard.in_eu);
}

TEST_F(LocalPlayerLookupTest, the_lookups_carry_no_token_even_to_the_game_servers_own_address) {
    // The worst case: the first lookup points at the game server itself.
    engine::Settings::Set(TarnNetworkManager::kServerSetting, first.Origin());
    auto* player = LocalPlayer::Instance();
    player->Init();
    ASSERT_TRUE(Until([&] { return player->iPInfo_1 && player->iPInfo_2; }));
    // The expected list has one empty entry, meaning exactly one request without the header. An
    // empty list, meaning no request at all, would fail.
    EXPECT_EQ(first.Authorization(), (std::vector<std::optional<std::string>>{std::nullopt}));
    EXPECT_EQ(second.Authorization(), (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST_F(LocalPlayerLookupTest, a_later_lookup_on_a_started_component_still_sends_no_token_to_a_third_party) {
    engine::Settings::Set(TarnNetworkManager::kServerSetting, gameServer.Origin());
    auto* network = TarnNetworkManager::Instance();
    // One frame lets the network component start and read the stored token. The check after it
    // matters: without a loaded token, the absence of a header would prove nothing.
    Step(1, 0.016);
    ASSERT_EQ(network->user_token, std::optional<std::string>(kToken));
    auto* player = LocalPlayer::Instance();
    player->getIPInfo();
    ASSERT_TRUE(Until([&] { return player->iPInfo_1 && player->iPInfo_2; }));
    EXPECT_EQ(first.Authorization(), (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST_F(LocalPlayerLookupTest, a_failed_or_unreadable_answer_is_logged_and_leaves_the_member_unset) {
    first.Answer(500, "down");
    second.Answer(200, "<html>not json</html>");
    auto* player = LocalPlayer::Instance();
    player->getIPInfo();
    auto logged = [&](engine::LogLevel level, const std::string& part) {
        for (const auto& [l, line] : log.Lines())
            if (l == level && line.find(part) != std::string::npos) return true;
        return false;
    };
    // The members stay unset on failure, so there is nothing in the profile to wait for and the
    // log is watched instead. A bad status is logged as a warning, an unreadable body as an error.
    EXPECT_TRUE(Until([&] {
        return logged(engine::LogLevel::Warning, "500") && logged(engine::LogLevel::Error, "not a JSON object");
    }));
    EXPECT_FALSE(player->iPInfo_1);
    EXPECT_FALSE(player->iPInfo_2);
}

TEST_F(LocalPlayerLookupTest, an_empty_address_skips_that_lookup) {
    engine::Settings::Set(LocalPlayer::kIpLookup1Setting, "");
    auto* player = LocalPlayer::Instance();
    player->getIPInfo();
    // The second lookup's answer shows that the call did its work, so the first host's empty
    // record means a skipped lookup, not one that was never started.
    ASSERT_TRUE(Until([&] { return player->iPInfo_2.has_value(); }));
    EXPECT_TRUE(first.Authorization().empty());
}

}  // namespace
