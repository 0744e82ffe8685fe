// The two adapters: failed loads retried after 2, 4, 8, 16, 32 and then 64
// seconds, and the revenue of a paid impression reported to analytics' twin
// for attribution: the mediation network's in US dollars with its country,
// the mobile-ads network's in its own currency from micro-units.
#include "tests/services/ads/AdsRun.h"

#include "engine/base/Log.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/MAXSDKManager.h"

namespace ads_test {
namespace {

class AdAdapterTest : public AdsRun {};

TEST_P(AdAdapterTest, failed_loads_are_retried_after_growing_delays_up_to_a_minute_and_a_bit) {
    // The failure each adapter logs, one per load; the gaps between them are the retry delays.
    const char* failureLine = GetParam().max ? "rewarded load failed" : "Rewarded ad failed to load with error";
    const double expectedGaps[] = {2, 4, 8, 16, 32, 64, 64};
    constexpr double kCoarse = 0.25;
    std::vector<double> failures;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) {
        if (line.find(failureLine) != std::string_view::npos) failures.push_back(Now());
    });
    engine::Settings::Set(AdNetworkSettings::kFailLoadsKey, true);
    Choose(GetParam());
    SDKManager::InitGDPR();
    Seconds(200, kCoarse);
    ASSERT_GE(failures.size(), std::size(expectedGaps) + 1);
    for (std::size_t i = 0; i < std::size(expectedGaps); ++i)
        EXPECT_NEAR(failures[i + 1] - failures[i], expectedGaps[i], kCoarse) << "retry " << i + 1;

    // A load that succeeds puts the next delay back to 2 s.
    engine::Settings::Set(AdNetworkSettings::kFailLoadsKey, false);
    Seconds(70, kCoarse);
    ASSERT_TRUE(SDKManager::IsRewardedAdReady());
    engine::Settings::Set(AdNetworkSettings::kFailLoadsKey, true);
    Ask();
    Step();
    failures.clear();
    WatchVideo();  // the close loads again, which fails
    Seconds(10, kCoarse);
    ASSERT_GE(failures.size(), 2u);
    EXPECT_NEAR(failures[1] - failures[0], 2, kCoarse);
}

INSTANTIATE_TEST_SUITE_P(BothNetworks, AdAdapterTest, ::testing::ValuesIn(kNetworks), NetworkName);

TEST_F(AdAdapterTest, the_mediation_revenue_is_reported_in_dollars_with_the_networks_country) {
    engine::Settings::Set(AdNetworkSettings::kCountryCodeKey, "DE");
    engine::Settings::Set(AdNetworkSettings::kRevenueKey, 0.0042);
    engine::Settings::Set(AdNetworkSettings::kCurrencyKey, "EUR");  // the mediation network pays in dollars anyway
    StartWithVideo(kNetworks[1]);
    Ask("store");
    Step(2);
    ASSERT_EQ(revenue.size(), 1u) << "paid when the video is seen";
    const AdRevenueReport& r = revenue[0];
    EXPECT_EQ(r.mediationNetwork, AdRevenueReport::kMediationApplovin);
    EXPECT_EQ(r.monetizationNetwork, "Simulated");
    EXPECT_DOUBLE_EQ(r.revenue, 0.0042);
    EXPECT_EQ(r.currency, "USD");
    using Params = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(r.additionalParameters, (Params{{"country", "DE"},
                                              {"ad_unit", "6b2e9f41c0d7a853"},
                                              {"ad_type", "REWARDED"},
                                              {"placement", ""},
                                              {"af_quantity", "1"}}));
}

TEST_F(AdAdapterTest, the_mobile_ads_revenue_in_micro_units_keeps_its_fraction_and_its_currency) {
    engine::Settings::Set(AdNetworkSettings::kRevenueKey, 0.0015);  // 1500 micro-units
    engine::Settings::Set(AdNetworkSettings::kCurrencyKey, "EUR");
    StartWithVideo(kNetworks[0]);
    Ask();
    Step(2);
    ASSERT_EQ(revenue.size(), 1u);
    const AdRevenueReport& r = revenue[0];
    EXPECT_EQ(r.mediationNetwork, AdRevenueReport::kMediationAdmob);
    EXPECT_DOUBLE_EQ(r.revenue, 0.0015);
    EXPECT_EQ(r.currency, "EUR");
    using Params = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(r.additionalParameters, (Params{{"country", ""},
                                              {"ad_unit", "pub-7301846529183406/4417285930"},
                                              {"ad_type", "REWARDED"},
                                              {"placement", ""},
                                              {"af_quantity", "1"}}));
    EXPECT_TRUE(AdmobManager::Instance()->rewardADReceivedReward);
}

TEST_F(AdAdapterTest, the_mediation_key_never_reaches_the_log) {
    std::vector<std::string> lines;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    StartWithVideo(kNetworks[1]);
    const std::string key = engine::Settings::GetString("sdk.max_key_secret");
    ASSERT_EQ(key.size(), 86u);
    for (const auto& line : lines) EXPECT_EQ(line.find(key.substr(0, 20)), std::string::npos) << line;
}

}  // namespace
}  // namespace ads_test
