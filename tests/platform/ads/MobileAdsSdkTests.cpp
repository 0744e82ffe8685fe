// The mobile-ads stand-in as its adapter uses it: the start and its adapter
// statuses, loads into ad objects, one show per ad with its events and the
// paid value in micro-units, and ads from before a reset.
#include <string>
#include <vector>

#include "tests/platform/ads/AdStandInRun.h"

namespace {

using platform::AdNetworkSettings;
using namespace platform::mobileads;

class MobileAdsSdkTest : public test::AdStandInRun {
protected:
    // Adds one line per adapter to the journal, so a test that goes on to compare ad events clears
    // it first.
    void Start() {
        MobileAds::Initialize([this](const InitializationStatus& status) {
            for (const auto& [name, adapter] : status.AdapterStatusMap)
                journal.push_back(name + (adapter.InitializationState == AdapterStatus::State::Ready ? " ready" : " not ready"));
        });
        Frames(1);
    }
    // The callback writes into a local by reference, so it has to answer within the 70 frames
    // stepped here; the default delay takes 64. A failed load returns null, which callers check
    // before they use the ad.
    std::shared_ptr<RewardedAd> LoadOne() {
        std::shared_ptr<RewardedAd> loaded;
        RewardedAd::Load("pub-1/2", AdRequest{{"tarn-admob-sample"}},
                         [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                             EXPECT_FALSE(error);
                             loaded = std::move(ad);
                         });
        Seconds(1.1);
        EXPECT_TRUE(loaded);
        return loaded;
    }
    void Listen(RewardedAd& ad) {
        ad.OnAdFullScreenContentOpened = [this] { journal.push_back("opened"); };
        ad.OnAdImpressionRecorded = [this] { journal.push_back("impression"); };
        ad.OnAdClicked = [this] { journal.push_back("clicked"); };
        ad.OnAdFullScreenContentClosed = [this] { journal.push_back("closed"); };
        ad.OnAdFullScreenContentFailed = [this](const AdError& e) { journal.push_back("failed " + std::to_string(e.Code)); };
        ad.OnAdPaid = [this](const AdValue& v) { journal.push_back("paid " + std::to_string(v.Value) + " " + v.CurrencyCode); };
    }
    std::vector<std::string> journal;
};

TEST_F(MobileAdsSdkTest, a_load_before_the_start_fails_and_the_start_reports_its_adapters) {
    std::optional<AdError> refused;
    RewardedAd::Load("pub-1/2", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
        // A refused load passes a null ad together with the error.
        EXPECT_FALSE(ad);
        refused = error;
    });
    Frames(1);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Code, RewardedAd::kErrorNotInitialised);
    Start();
    EXPECT_TRUE(MobileAds::IsInitialized());
    EXPECT_EQ(journal, (std::vector<std::string>{"SimulatedAdapter ready"}));
}

TEST_F(MobileAdsSdkTest, an_ad_shows_once_and_pays_its_revenue_in_micro_units_of_its_currency) {
    // Micro-units are millionths of the currency: 0.0015 EUR is paid as the integer 1500.
    engine::Settings::Set(AdNetworkSettings::kRevenueKey, 0.0015);
    engine::Settings::Set(AdNetworkSettings::kCurrencyKey, "EUR");
    Start();
    journal.clear();
    auto ad = LoadOne();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->GetLoadedAdapterResponseInfo().AdSourceName, "Simulated");
    ASSERT_TRUE(ad->CanShowAd());
    Listen(*ad);
    double rewarded = 0;
    ad->Show([&](const Reward& reward) { rewarded = reward.Amount; });
    // The ad counts as used from the call to Show on, before the player has reported anything.
    EXPECT_FALSE(ad->CanShowAd());
    ASSERT_EQ(videos.size(), 1u);
    // The shown callback alone gives three journal lines: opened, impression and paid.
    videos[0].onShown();
    videos[0].onClicked();
    Frames(1);
    videos[0].onCompleted();
    Frames(1);
    EXPECT_EQ(rewarded, 1);
    videos[0].onClosed();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "impression", "paid 1500 EUR", "clicked", "closed"}));

    journal.clear();
    // The refusal of a second show comes through the ad's own failure handler, one frame later.
    ad->Show({});
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"failed " + std::to_string(RewardedAd::kErrorAlreadyUsed)}));
}

TEST_F(MobileAdsSdkTest, a_failed_display_and_an_ad_of_an_earlier_sdk_cannot_be_shown) {
    Start();
    auto ad = LoadOne();
    ASSERT_TRUE(ad);
    Listen(*ad);
    // Switched on after the load, so the ad itself is good and only its display fails.
    engine::Settings::Set(AdNetworkSettings::kFailDisplaysKey, true);
    // The journal still holds the adapter line from Start.
    journal.clear();
    ad->Show({});
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"failed " + std::to_string(RewardedAd::kErrorDisplay)}));
    EXPECT_TRUE(videos.empty());

    // Switched back, so that the reset is what makes the next ad unusable.
    engine::Settings::Set(AdNetworkSettings::kFailDisplaysKey, false);
    auto older = LoadOne();
    ASSERT_TRUE(older);
    MobileAds::Reset();
    // The shared pointer keeps the object alive past the reset, so it can still be asked and has
    // to refuse.
    EXPECT_FALSE(older->CanShowAd());
}

}  // namespace

TEST_F(MobileAdsSdkTest, the_ad_inspector_closes_in_the_next_step_with_an_error_until_the_sdk_runs) {
    std::vector<std::optional<AdError>> closes;
    auto record = [&](std::optional<AdError> error) { closes.push_back(error); };
    MobileAds::OpenAdInspector(record);
    EXPECT_TRUE(closes.empty()) << "never inside the call";
    Frames(1);
    ASSERT_EQ(closes.size(), 1u);
    // Closing with an error means the optional holds a value; closing normally passes an empty
    // one.
    ASSERT_TRUE(closes[0]);
    EXPECT_EQ(closes[0]->Code, MobileAds::kInspectorErrorNotInitialised);
    EXPECT_FALSE(closes[0]->GetMessage().empty());

    Start();
    MobileAds::OpenAdInspector(record);
    Frames(1);
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_FALSE(closes[1]) << "a running SDK's inspector closes without an error";

    MobileAds::OpenAdInspector(record);
    // The reset comes before the frame in which the inspector would have closed, so its callback
    // is dropped and the count stays at two.
    MobileAds::Reset();
    Frames(2);
    EXPECT_EQ(closes.size(), 2u) << "an inspector of an SDK that was reset never answers";
}

TEST_F(MobileAdsSdkTest, what_an_sdk_scheduled_before_it_went_does_nothing_and_makes_no_sdk_of_its_own) {
    bool answered = false;
    unsigned gone = 0;
    {
        MobileAds owned;
        gone = owned.Generation();
        // The answer is due in the next frame, but the SDK is destroyed at the end of this block,
        // before any frame runs.
        MobileAds::OpenAdInspector([&](std::optional<AdError>) { answered = true; });
    }
    Frames(2);
    EXPECT_FALSE(answered) << "the inspector of an SDK let go never answers";
    MobileAds next;
    // Building an SDK raises the number by one, so a gap here would reveal one created by the
    // leftover step.
    EXPECT_EQ(next.Generation(), gone + 1) << "the late step built no spare SDK in between";
}
