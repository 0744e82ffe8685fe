// The mediation adapter: start, the rewarded unit's events, loads with their
// retry, shows and the revenue report.
#include "services/ads/MAXSDKManager.h"

#include "core/log/LDebug.h"
#include "core/util/CoroutineHelper.h"
#include "engine/base/Log.h"
#include "platform/consent/ConsentInformation.h"
#include "services/ads/RewardedRetry.h"
#include "services/analytics/StaticModule.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/common/SDKConst.h"
#include "services/social/FacebookManager.h"

namespace {

// Runs `action` on the live adapter; nothing once it is gone.
template <class F>
auto OnAdapter(MAXSDKManager* adapter, F action) {
    // The handler captures a handle, not the raw pointer, because the SDK can raise the event
    // after the adapter is gone. The open argument list lets one wrapper fit events of different
    // signatures.
    engine::Handle<MAXSDKManager> handle(adapter);
    return [handle, action = std::move(action)](auto&&... args) {
        if (MAXSDKManager* self = handle.Get()) action(*self, std::forward<decltype(args)>(args)...);
    };
}

// Six decimals, so 0.0123456 reads 0.012346. Only the log line uses this text; the reports take
// the unrounded number.
std::string Money(double value) { return std::to_string(value); }

}  // namespace

void MAXSDKManager::Init() {
    if (InitSuccessFlag) return;
    // Set before InitializeSdk, so the report of the start finds its handler.
    platform::MediationSdk::OnSdkInitializedEvent() =
        OnAdapter(this, [](MAXSDKManager& self, const platform::MediationSdkConfiguration& configuration) {
            self.OnSdkInitialized(configuration);
        });
    platform::MediationSdk::SetSdkKey(SDKConst::SDK_MAX_KEY());
    platform::MediationSdk::SetExtraParameter("return_audio_focus", "true");
    platform::MediationSdk::InitializeSdk();
}

// The order matters: the consent answer is handed over first and the first ad load comes near the
// end, so the SDK knows the answer before it is asked for an ad.
void MAXSDKManager::OnSdkInitialized(const platform::MediationSdkConfiguration& configuration) {
    countryCode_ = configuration.CountryCode;
    // The stand-in raises its events on the main thread already. What it is
    // told is what the player said: no form runs on this path, so an answer
    // kept from an earlier form counts, and in a consent region none means no.
    platform::consent::ConsentInformation::Update();
    const bool consented = platform::consent::ConsentInformation::CanRequestAds();
    platform::MediationSdk::SetHasUserConsent(consented);
    platform::MediationSdk::SetIsAgeRestrictedUser(false);
    platform::MediationSdk::SetDoNotSell(false);
    if (auto* appsFlyer = AppsFlyerManager::Instance()) appsFlyer->Init();
    // The first argument is true outside a consent region. In a region without consent the hub
    // gets false and false.
    if (host_) host_->StartAFSDK(!configuration.ConsentRegion, consented);
    if (auto* facebook = FacebookManager::Instance()) facebook->Init();
    if (host_) host_->AddLoginGameCount();
    LDebug::Log("MAXSDKManager", "the mediation SDK has started");
    InitializeRewardedAds();
    InitSuccessFlag = true;
}

void MAXSDKManager::InitializeRewardedAds() {
    using platform::MediationAdInfo;
    using platform::MediationErrorInfo;
    unit_ = SDKConst::SDK_MAX_AD_UNIT_ID_REWARDED();
    auto& events = platform::MediationSdk::Rewarded();
    // Only a successful load clears the count: after failures with waits of 2, 4 and 8 seconds, a
    // success brings the next wait back to 2.
    events.OnAdLoadedEvent = OnAdapter(this, [](MAXSDKManager& self, const std::string&, const MediationAdInfo&) {
        self.rewardedAdRetryAttempt = 0;
    });
    events.OnAdLoadFailedEvent =
        OnAdapter(this, [](MAXSDKManager& self, const std::string&, const MediationErrorInfo& error) {
            self.OnLoadFailed(error);
        });
    events.OnAdDisplayFailedEvent = OnAdapter(
        this, [](MAXSDKManager& self, const std::string&, const MediationErrorInfo& error, const MediationAdInfo&) {
            self.OnDisplayFailed(error);
        });
    events.OnAdDisplayedEvent = [](const std::string&, const MediationAdInfo&) {};
    events.OnAdClickedEvent = [](const std::string&, const MediationAdInfo&) {};
    events.OnAdHiddenEvent =
        OnAdapter(this, [](MAXSDKManager& self, const std::string&, const MediationAdInfo&) { self.OnHidden(); });
    // The reward sets a flag and writes a line; the caller's answer comes with the close, whether
    // or not this event arrived.
    events.OnAdReceivedRewardEvent = OnAdapter(
        this, [](MAXSDKManager& self, const std::string&, const platform::MediationReward& reward, const MediationAdInfo&) {
            self.rewardADReceivedReward = true;
            LDebug::Log("OnRewardedAdReceivedRewardEvent ...", reward.Label + " " + std::to_string(reward.Amount));
        });
    events.OnAdRevenuePaidEvent =
        OnAdapter(this, [](MAXSDKManager& self, const std::string& unit, const MediationAdInfo& info) {
            self.OnAdRevenuePaidEvent(unit, info);
        });
    // Comes last because the outcome goes to the handlers set above; without them a failed load
    // would start no retry.
    LoadRewardedAd();
}

void MAXSDKManager::LoadRewardedAd() {
    // A close or display failure can ask for a load while a retry still waits; the old timer must
    // not add a second one.
    retryTask_.Stop();
    platform::MediationSdk::LoadRewardedAd(unit_);
}

void MAXSDKManager::OnLoadFailed(const platform::MediationErrorInfo& error) {
    // The delay takes the count before this failure: 0 gives 2 seconds, 1 gives 4, and 5 or more
    // gives 64. The cap at a million keeps the int from overflowing and changes no delay.
    const int n = rewardedAdRetryAttempt;
    rewardedAdRetryAttempt = n < 1'000'000 ? n + 1 : n;
    const float delay = RewardedRetryDelaySeconds(n);
    LDebug::Log("MAXSDKManager", "rewarded load failed (" + error.Message + "); again in " +
                                     std::to_string(static_cast<int>(delay)) + " s");
    // Owned by the adapter: skipped once it is gone.
    retryTask_ = CoroutineHelper::Instance()->WaitForSeconds(delay, this, [this] { LoadRewardedAd(); });
}

void MAXSDKManager::OnDisplayFailed(const platform::MediationErrorInfo& error) {
    LDebug::Log("MAXSDKManager", "rewarded display failed: " + error.Message);
    LoadRewardedAd();
    // The caller must not be left waiting behind its overlay.
    Answer(false);
}

void MAXSDKManager::OnHidden() {
    // Answered before the bookkeeping: when the third video closes, a callback that reads
    // playRewardADCount still sees 2.
    Answer(true);
    LoadRewardedAd();
    ++playRewardADCount;
    if (host_) host_->AddShowADRewardCount();
    _lastShowAdsTime = std::chrono::system_clock::now();
}

void MAXSDKManager::Answer(bool watched) {
    // The field is emptied before the call, so a callback that asks for another show can store its
    // own without having it wiped, and a second event finds nothing to call. The explicit null is
    // needed because a moved-from std::function has no guaranteed content.
    Callback callBack = std::move(rewardedAdCallBack);
    rewardedAdCallBack = nullptr;
    if (callBack) callBack(watched);
}

void MAXSDKManager::ShowRewardedAd(Callback callBack) {
    rewardedAdCallBack = std::move(callBack);
    rewardADReceivedReward = false;
    platform::MediationSdk::ShowRewardedAd(unit_);
    StaticModule::LogEvent("ADReal_max_reward");
}

bool MAXSDKManager::IsRewardedAdReady() const {
    // The unit id is empty until InitializeRewardedAds has run; until then the answer is false
    // without asking the SDK.
    return !unit_.empty() && platform::MediationSdk::IsRewardedAdReady(unit_);
}

void MAXSDKManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::MediationAdInfo& adInfo) {
    const double revenue = adInfo.Revenue;
    LDebug::Log("******:revenue=" + Money(revenue) + ", countryCode=" + countryCode_ + ", networkName=" +
                adInfo.NetworkName + ",adUnitIdentifier=" + adInfo.AdUnitIdentifier + ", placement=" +
                adInfo.Placement + ", networkPlacement=" + adInfo.NetworkPlacement + ", adFormat=" + adInfo.AdFormat);
    // The same amount goes to two reports; only the attribution one carries the country and
    // placement.
    StaticModule::AdRevenueLogEvent("Applovin", adInfo.NetworkName, adUnitId, adInfo.AdFormat, revenue, "USD");
    StaticModule::AdRevenueLogEventToAppsflyer("Applovin", adInfo.NetworkName, adUnitId, adInfo.AdFormat, revenue,
                                               "USD", countryCode_, adInfo.Placement);
}
