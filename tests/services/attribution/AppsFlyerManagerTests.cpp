// The attribution wrapper: the conversion data cases, the flag the loader
// waits for, the start through the stand-in with its consent data, and the
// developer key that stays out of the log.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/profile/LocalPlayer.h"
#include "engine/base/Log.h"
#include "services/analytics/StaticModule.h"
#include "services/common/SDKConst.h"
#include "support/HttpTestServer.h"
#include "tests/services/ServicesRun.h"
#include "tests/services/analytics/AnalyticsRun.h"

namespace {

using Pavane::Quillet::Model::LocalPlayer;
using platform::AttributionSdk;

// Tests the attribution wrapper from the raw conversion answer up to the player profile. One group
// hands answer texts straight to the manager and reads back the events, the callback and the
// arrival flag. The other starts the SDK, waits for its answer and checks consent, milestones,
// revenue, invite links and the request header. The callback has to be registered before the
// answer comes, and the static flag carries over between answers unless it is reset.
class AppsFlyerTest : public test::ServicesRun {
protected:
    // The sink keeps a reference to calls, which is already built when the constructor body runs.
    AppsFlyerTest() { IStaticDelegate::_statics().push_back(std::make_unique<test::RecordingStatic>(calls)); }

    AppsFlyerManager& Manager() { return *AppsFlyerManager::Instance(); }
    // The install events the analytics sinks were handed.
    std::vector<std::string> InstallEvents() const {
        // Filters by the event prefix, so other reports reaching the same sink cannot upset the
        // expected lists.
        std::vector<std::string> out;
        for (const auto& call : calls)
            if (call.find("AppsFlyer_") != std::string::npos) out.push_back(call);
        return out;
    }

    std::vector<std::string> calls;
};

// An absent callback value means the callback must not run at all, which differs from running with
// an empty referrer.
struct ConversionCase {
    const char* name;
    std::string data;
    std::vector<std::string> events;
    // (normal, referrer) handed to the callback, when it is called.
    std::optional<std::pair<bool, std::string>> callback;
};

// An install is normal when its status is Organic or its source is a Google or Facebook one,
// whatever the letter case; otherwise it is "cash". The player type is reported on a first launch
// only, so the later Google launch calls back with true but sends two events, not three.
TEST_F(AppsFlyerTest, conversion_data_cases_report_the_install_and_decide_whether_it_is_normal) {
    // A null source reads as empty, and the text "true" counts as a true first launch. Without a
    // status nothing is reported, even for a Google source. The deeply nested row is refused as a
    // whole although its status reads Organic, and it also shows that such depth does not bring
    // the parser down.
    const ConversionCase table[] = {
        {"organic, first launch, no source", R"({"af_status":"Organic","is_first_launch":true})",
         {R"(LogEvent(AppsFlyer_Install_Type, status, "Organic"))", R"(LogEvent(AppsFlyer_Media_Source, media_source, ""))",
          R"(LogEvent(AppsFlyer_Player_Type, type, "normal"))"},
         std::pair{true, std::string()}},
        {"a google source on a later launch",
         R"({"af_status":"Non-organic","media_source":"GoogleAdWords_int","is_first_launch":false})",
         {R"(LogEvent(AppsFlyer_Install_Type, status, "Non-organic"))",
          R"(LogEvent(AppsFlyer_Media_Source, media_source, "GoogleAdWords_int"))"},
         std::pair{true, std::string()}},
        {"an invite with its referrer, first launch",
         R"({"af_status":"Non-organic","media_source":"af_app_invites","referrerUID":"u-42","is_first_launch":true})",
         {R"(LogEvent(AppsFlyer_Install_Type, status, "Non-organic"))",
          R"(LogEvent(AppsFlyer_Media_Source, media_source, "af_app_invites"))",
          R"(LogEvent(AppsFlyer_Player_Type, type, "cash"))"},
         std::pair{false, std::string("u-42")}},
        {"a facebook source in capitals", R"({"af_status":"Non-organic","media_source":"Facebook Ads","is_first_launch":"true"})",
         {R"(LogEvent(AppsFlyer_Install_Type, status, "Non-organic"))",
          R"(LogEvent(AppsFlyer_Media_Source, media_source, "Facebook Ads"))",
          R"(LogEvent(AppsFlyer_Player_Type, type, "normal"))"},
         std::pair{true, std::string()}},
        {"a null source", R"({"af_status":"Non-organic","media_source":null,"is_first_launch":true})",
         {R"(LogEvent(AppsFlyer_Install_Type, status, "Non-organic"))", R"(LogEvent(AppsFlyer_Media_Source, media_source, ""))",
          R"(LogEvent(AppsFlyer_Player_Type, type, "cash"))"},
         std::pair{false, std::string()}},
        {"a source without a status", R"({"media_source":"googleadwords_int"})", {}, std::nullopt},
        {"text that is no JSON", "not json", {}, std::nullopt},
        {"a source nested 100000 deep",
         R"({"af_status":"Organic","media_source":)" + std::string(100000, '[') + std::string(100000, ']') + "}", {},
         std::nullopt},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // The flag stays up once raised, so without this reset the check at the end of a pass
        // would succeed because of an earlier row.
        AppsFlyerManager::ResetStatics();
        calls.clear();
        std::optional<std::pair<bool, std::string>> got;
        // Set again on every pass, since the lambda writes to a variable that lives only for that
        // pass.
        Manager().SetCallBack([&](bool normal, const std::string& refer) { got = std::pair{normal, refer}; }, {});
        Manager().onConversionDataSuccess(row.data);
        EXPECT_EQ(InstallEvents(), row.events);
        EXPECT_EQ(got, row.callback);
        // Rows with unreadable data raise the flag too: it tells that an answer came, not that it
        // could be used, so a wait on it ends either way.
        EXPECT_TRUE(AppsFlyerManager::ConversionSuccessFlag()) << "every answer counts as arrived";
    }
}

// A failure neither raises the flag nor lowers it after a success.
TEST_F(AppsFlyerTest, a_failed_answer_leaves_the_flag_down) {
    Manager().onConversionDataFail("no network");
    EXPECT_FALSE(AppsFlyerManager::ConversionSuccessFlag());
    Manager().onConversionDataSuccess(R"({"af_status":"Organic"})");
    Manager().onConversionDataFail("later failure");
    EXPECT_TRUE(AppsFlyerManager::ConversionSuccessFlag()) << "once up it stays";
}

TEST_F(AppsFlyerTest, the_start_through_the_sdk_stores_the_organic_flag_on_the_profile) {
    // The stored value starts at 0, so the 1 read back below must have been written by the
    // conversion answer.
    engine::Prefs::SetInt("isOrganic", 0);
    LocalPlayer::Instance()->InitSetting();
    engine::Settings::Set(SDKConst::kAppsFlyerLinkIdSetting, "vtbm-invite");
    SDKManager::InitAppsFlyerCallBack();
    Manager().Init();
    // Init alone does not count as started; the success flag goes up with StartAFSDK.
    EXPECT_FALSE(Manager().InitSuccessFlag);
    SDKManager::StartAFSDK(true);
    EXPECT_TRUE(Manager().InitSuccessFlag);
    // The argument true selects the consent for a player outside the consent region; false, used
    // at the end of the test, selects the granted one.
    EXPECT_EQ(AttributionSdk::Consent(), platform::AttributionConsent::ForNonGDPRUser());
    EXPECT_EQ(AttributionSdk::InviteTemplateId(), "vtbm-invite");
    // The answer arrives some time after the start, so the profile may be read only once the flag
    // is up.
    ASSERT_TRUE(Until([] { return AppsFlyerManager::ConversionSuccessFlag(); }));
    EXPECT_TRUE(LocalPlayer::Instance()->isOrganic);
    EXPECT_EQ(engine::Prefs::GetInt("isOrganic", 0), 1);
    EXPECT_EQ(AppsFlyerManager::afStatus(), "Organic");
    EXPECT_TRUE(AppsFlyerManager::isFirstLaunch());
    EXPECT_EQ(AppsFlyerManager::StaticToString(),
              "ConversionSuccessFlag:True,\nreferUser:,\nmediaSource:,\nafStatus:Organic,\nisFirstLaunch:True\n");

    // A consent step that found the player in a consent region starts again with granted consent.
    SDKManager::StartAFSDK(false);
    EXPECT_EQ(AttributionSdk::Consent(), platform::AttributionConsent::ForGDPRUser(true, true));
}

// Init and StartSDK come first, because the milestone and the revenue are counted on the SDK's
// side and not in the wrapper.
TEST_F(AppsFlyerTest, once_started_milestones_ad_revenue_and_invite_links_reach_the_sdk) {
    SDKManager::InitAppsFlyerCallBack();
    engine::Settings::Set(SDKConst::kAppsFlyerLinkIdSetting, "tpl");
    Manager().Init();
    Manager().StartSDK(true);
    StaticModule::AFLevelUp(5);
    StaticModule::AdRevenueLogEventToAppsflyer("Admob", "admob", "unit", "rewarded", 0.02, "USD", "FR", "shop");
    EXPECT_EQ(AttributionSdk::EventCount("Level_Up_5"), 1);
    EXPECT_EQ(AttributionSdk::AdRevenueCount(), 1);

    SDKManager::AppsFlyerGenerateInviteLink("Ann", "u-7");
    // The link is delivered later and stored on the profile, so the test waits for it to be
    // filled.
    ASSERT_TRUE(Until([] { return !LocalPlayer::Instance()->AppsFlyShareLink.empty(); }));
    // The template id "tpl" becomes the path of the link, and the name and user id passed in
    // become its query values.
    EXPECT_EQ(LocalPlayer::Instance()->AppsFlyShareLink,
              "https://go.invalid/tpl?channel=channel_name&referrersName=Ann&referrerUID=u-7");
}

TEST_F(AppsFlyerTest, in_http_mode_the_key_goes_in_the_header_and_never_into_the_log) {
    const std::string key = "Rb8yTqKm3JxWvN6pHs2LdZ";
    std::vector<std::string> log;
    // Capturing begins before the key is stored, so the whole start is covered by the search at
    // the end.
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) { log.emplace_back(line); });

    // The handler runs on a server thread, so the header is shared under a lock. Both variables
    // are declared before the server and therefore outlive it.
    std::mutex mutex;
    std::optional<std::string> header;
    test::HttpTestServer server;
    // With one request per connection, no idle connection keeps a server thread busy when the
    // server stops.
    server.Server().set_keep_alive_max_count(1);
    server.Server().Post("/start", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        header = req.get_header_value(AttributionSdk::kKeyHeader);
        res.set_content(R"({"af_status":"Non-organic","media_source":"tiktok_int","is_first_launch":true})",
                        "application/json");
    });
    server.Start();
    // The key, the mode and the address must all be in the settings before Init and StartSDK,
    // which rely on them for the request.
    engine::Settings::Set(SDKConst::kAppsFlyerKeySetting, key);
    engine::Settings::Set(AttributionSdk::kModeKey, "http");
    engine::Settings::Set(AttributionSdk::kUrlKey, server.Url("/start"));

    SDKManager::InitAppsFlyerCallBack();
    Manager().Init();
    Manager().StartSDK(true);
    ASSERT_TRUE(Until([] { return AppsFlyerManager::ConversionSuccessFlag(); }));
    {
        std::lock_guard lock(mutex);
        // An empty optional never equals a string, so this also fails if no request reached the
        // server.
        EXPECT_EQ(header, key);
    }
    EXPECT_FALSE(LocalPlayer::Instance()->isOrganic) << "a source of neither kind is no normal install";
    // Without this check an empty log would let the loop below pass without having looked at a
    // line.
    EXPECT_FALSE(log.empty());
    for (const auto& line : log) EXPECT_EQ(line.find(key), std::string::npos) << line;
    // Ends requests still open on the shared client before the server and the handler's variables
    // go out of scope.
    engine::HttpClient::Shared().AbortAll();
}

}  // namespace
