// The mobile-ads adapter: start, loads with their retry, one ad's events,
// shows and the revenue report.
#include "services/ads/AdmobManager.h"

#include "core/log/LDebug.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "services/ads/RewardedRetry.h"
#include "services/analytics/StaticModule.h"
#include "services/common/SDKConst.h"

using platform::mobileads::AdError;
using platform::mobileads::AdValue;
using platform::mobileads::MobileAds;
using platform::mobileads::RewardedAd;

namespace {

// Keeps a rewarded video loaded, shows it on request and reports its revenue. Init starts the SDK
// and OnStarted asks for the first ad; a failed load is tried again after a delay, and the end of
// a showing, good or bad, asks for the next ad. ShowRewardedAd stores the caller's callback, and
// Answer later passes it the result. SDK events that touch the adapter go through a handle, so
// they do nothing once it is gone.
constexpr double kMicros = 1'000'000.0;

// Runs `action` on the live adapter; nothing once it is gone.
template <class F>
auto OnAdapter(AdmobManager* adapter, F action) {
    engine::Handle<AdmobManager> handle(adapter);
    // Takes any arguments, so one helper serves callbacks of different signatures.
    return [handle, action = std::move(action)](auto&&... args) {
        if (AdmobManager* self = handle.Get()) action(*self, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

void AdmobManager::Init() {
    if (InitSuccessFlag) return;
    // Set before any ad exists: the handlers change plain members without a lock and therefore
    // need the main thread.
    MobileAds::RaiseAdEventsOnMainThread(true);
    platform::mobileads::RequestConfiguration configuration;
    configuration.TestDeviceIds = SDKConst::SDK_ADMOB_TEST_DEVICE_IDS();
    configuration.ChildDirected = platform::mobileads::RequestConfiguration::TagForChildDirectedTreatment::Unspecified;
    // Has to precede Initialize, so that the settings are in force for the first ad request.
    MobileAds::SetRequestConfiguration(std::move(configuration));
    MobileAds::Initialize(OnAdapter(this, [](AdmobManager& self, const platform::mobileads::InitializationStatus& status) {
        self.OnStarted(status);
    }));
}

void AdmobManager::OnStarted(const platform::mobileads::InitializationStatus& status) {
    LDebug::Log("Admob Initialization complete.");
    for (const auto& [name, adapter] : status.AdapterStatusMap) {
        // A network that is not ready is only logged; loading goes ahead with the others.
        if (adapter.InitializationState == platform::mobileads::AdapterStatus::State::NotReady) {
            engine::LogInfo("Adapter: " + name + " not ready.");
        } else {
            engine::LogInfo("Adapter: " + name + " is initialized.");
        }
    }
    InitSuccessFlag = true;
    RequestAndLoadRewardedAd();
    MobileAds::RunOnNextUpdate([] { LDebug::Log("Initialization complete."); });
}

platform::mobileads::AdRequest AdmobManager::CreateAdRequest() {
    platform::mobileads::AdRequest request;
    request.Keywords.push_back(SDKConst::ADMOB_REQUEST_KEYWORD);
    return request;
}

void AdmobManager::RequestAndLoadRewardedAd() {
    // Drops a retry still waiting, so that a load asked for in the meantime is not followed by a
    // second one.
    retryTask_.Stop();
    LDebug::Log("Requesting Rewarded ad.");
    RewardedAd::Load(SDKConst::SDK_ADMOB_AD_UNIT_ID_REWARDED(), CreateAdRequest(),
                     OnAdapter(this, [](AdmobManager& self, std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                         // An error and a missing ad are treated alike: both lead to a retry.
                         if (error) {
                             LDebug::Log("Rewarded ad failed to load with error: " + error->GetMessage());
                             self.RetryLoad();
                         } else if (!ad) {
                             LDebug::Log("Rewarded ad failed to load.");
                             self.RetryLoad();
                         } else {
                             self.OnLoaded(std::move(ad));
                         }
                     }));
}

void AdmobManager::RetryLoad() {
    // A failed load keeps the ad loaded before, if any.
    const int n = rewardedAdRetryAttempt;
    // The delay uses the count from before this failure, so the first failure passes 0 and the
    // second 1. The count stops at a million and cannot overflow.
    rewardedAdRetryAttempt = n < 1'000'000 ? n + 1 : n;
    // Owned by the adapter: skipped once it is gone.
    retryTask_ = CoroutineHelper::Instance()->WaitForSeconds(RewardedRetryDelaySeconds(n), this,
                                                             [this] { RequestAndLoadRewardedAd(); });
}

void AdmobManager::OnLoaded(std::shared_ptr<RewardedAd> ad) {
    LDebug::Log("Rewarded ad loaded.");
    // The next failure starts again from the first delay.
    rewardedAdRetryAttempt = 0;
    // Replaces the ad held before; the handlers below are then set on the new one before anyone
    // can show it.
    rewardedAd = std::move(ad);
    RewardedAd& loaded = *rewardedAd;
    loaded.OnAdFullScreenContentOpened = [] { LDebug::Log("Rewarded ad opening."); };
    loaded.OnAdFullScreenContentClosed = OnAdapter(this, [](AdmobManager& self) { self.OnClosed(); });
    loaded.OnAdImpressionRecorded = [] { LDebug::Log("Rewarded ad recorded an impression."); };
    loaded.OnAdClicked = [] { LDebug::Log("Rewarded ad recorded a click."); };
    loaded.OnAdFullScreenContentFailed =
        OnAdapter(this, [](AdmobManager& self, const AdError& error) { self.OnShowFailed(error); });
    // A shared pointer here would be a cycle: the ad owns this callback, the callback would own
    // the ad, and neither would be freed.
    std::weak_ptr<RewardedAd> weak = rewardedAd;
    loaded.OnAdPaid = OnAdapter(this, [weak](AdmobManager& self, const AdValue& value) {
        if (auto served = weak.lock()) self.OnPaid(*served, value);
    });
}

void AdmobManager::OnClosed() {
    LDebug::Log("Rewarded ad closed.");
    // The caller is answered before the counters move, so inside its callback playRewardADCount
    // does not yet include this video.
    Answer(true);
    RequestAndLoadRewardedAd();
    ++playRewardADCount;
    // The hub is optional; without one only the adapter's own count goes up.
    if (host_) host_->AddShowADRewardCount();
    _lastShowAdsTime = std::chrono::system_clock::now();
}

void AdmobManager::OnShowFailed(const AdError& error) {
    LDebug::Log("Rewarded ad failed to show with error: " + error.GetMessage());
    // A shown ad cannot be shown again: without a new one no later video would come.
    RequestAndLoadRewardedAd();
    // The caller must not be left waiting behind its overlay.
    Answer(false);
}

void AdmobManager::Answer(bool watched) {
    // Taken out and cleared before the call. The callback may start another show, whose new
    // callback must not be wiped afterwards, and a second event for the same ad finds nothing to
    // answer.
    Callback callBack = std::move(rewardedAdCallBack);
    rewardedAdCallBack = nullptr;
    if (callBack) callBack(watched);
}

void AdmobManager::ShowRewardedAd(Callback callBack) {
    // Stored before the check below, because with no ad loaded the caller gets its false before
    // this method returns. That path also starts a new load.
    rewardedAdCallBack = std::move(callBack);
    rewardADReceivedReward = false;
    if (!rewardedAd) {
        // Nothing loaded: the display fails as the SDK's own would.
        OnShowFailed(AdError{RewardedAd::kErrorDisplay, "no rewarded ad is loaded"});
        return;
    }
    // The reward is only logged here; the caller's answer comes from the close or failure event.
    rewardedAd->Show([](const platform::mobileads::Reward& reward) {
        LDebug::Log("Rewarded ad granted a reward: " + std::to_string(reward.Amount));
    });
}

// Holding an ad is not enough: after a showing the used one stays in rewardedAd until the next
// load succeeds, and CanShowAd tells the two apart.
bool AdmobManager::IsRewardedAdReady() const { return rewardedAd && rewardedAd->CanShowAd(); }

void AdmobManager::OnPaid(const RewardedAd& ad, const AdValue& value) {
    LDebug::Log(std::string("Rewarded ad received a paid event.") + " (currency: " + value.CurrencyCode +
                ", value: " + std::to_string(value.Value));
    // Reset at the start of each show and set by the paid event.
    rewardADReceivedReward = true;
    const auto& info = ad.GetLoadedAdapterResponseInfo();
    LDebug::Log("currency: " + value.CurrencyCode + ", value: " + std::to_string(value.Value) +
                ", realValue:" + std::to_string(static_cast<double>(value.Value) / kMicros) + ", AdError:" +
                info.AdError + ", adSourceInstanceName:" + info.AdSourceInstanceName + ", adSourceName:" +
                info.AdSourceName);
    // Passes the raw micro-units; the division happens once, in the callee. A value of 2500 is
    // reported as 0.0025.
    OnAdRevenuePaidEvent(value.Value, value.CurrencyCode, info.AdSourceName, SDKConst::SDK_ADMOB_AD_UNIT_ID_REWARDED(),
                         "REWARDED");
}

void AdmobManager::OnAdRevenuePaidEvent(std::int64_t value, const std::string& currencyCode,
                                        const std::string& adSourceName, const std::string& adUnitId,
                                        const std::string& adFormat) {
    // Micro-units: a whole-number division would drop every impression below one unit.
    const double revenue = static_cast<double>(value) / kMicros;
    StaticModule::AdRevenueLogEvent("Admob", adSourceName, adUnitId, adFormat, revenue, currencyCode);
    StaticModule::AdRevenueLogEventToAppsflyer("Admob", adSourceName, adUnitId, adFormat, revenue, currencyCode, "",
                                               "");
}

void AdmobManager::OnDestroy() { Singleton<AdmobManager>::OnDestroy(); }
