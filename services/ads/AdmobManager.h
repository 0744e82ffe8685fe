// The adapter to the mobile-ads SDK: starts it once, keeps one rewarded ad of
// the rewarded unit loaded (again after every close and display failure, and
// after failed loads with growing delays), shows it, and reports the revenue
// of every paid impression in the ad's own currency.
//
// The caller of a show hears back once: true when the video closed (closing
// counts as watched), false when it could not be shown.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/base/Singleton.h"
#include "services/ads/AdAdapterHost.h"
#include "engine/runtime/RoutineHandle.h"
#include "platform/ads/MobileAdsSdk.h"

class AdmobManager : public Pavane::Quillet::Base::Singleton<AdmobManager> {
public:
    using Callback = std::function<void(bool watched)>;

    // The SDK has started; set when it reports its start.
    bool InitSuccessFlag = false;
    Callback rewardedAdCallBack;
    int rewardedAdRetryAttempt = 0;
    int playRewardADCount = 0;
    bool rewardADReceivedReward = false;
    std::shared_ptr<platform::mobileads::RewardedAd> rewardedAd;
    std::chrono::system_clock::time_point _lastShowAdsTime = std::chrono::system_clock::time_point::min();

    // Starts the SDK; nothing once it has started.
    void Init();
    // Loads the first rewarded ad.
    void InitializeRewardedAds() { RequestAndLoadRewardedAd(); }
    void RequestAndLoadRewardedAd();
    static platform::mobileads::AdRequest CreateAdRequest();
    void ShowRewardedAd(Callback callBack);
    bool IsRewardedAdReady() const;
    // The report of one paid impression; `value` in micro-units of `currencyCode`.
    void OnAdRevenuePaidEvent(std::int64_t value, const std::string& currencyCode, const std::string& adSourceName,
                              const std::string& adUnitId, const std::string& adFormat);

    // The hub this adapter reports to; it outlives the adapter.
    void SetHost(AdAdapterHost* host) { host_ = host; }

    // The retry waiting to load again, if any.
    const engine::RoutineHandle& RetryTask() const { return retryTask_; }

protected:
    void OnDestroy() override;

private:
    void OnStarted(const platform::mobileads::InitializationStatus& status);
    void OnLoaded(std::shared_ptr<platform::mobileads::RewardedAd> ad);
    void RetryLoad();
    void OnClosed();
    void OnShowFailed(const platform::mobileads::AdError& error);
    void OnPaid(const platform::mobileads::RewardedAd& ad, const platform::mobileads::AdValue& value);
    // Hands the stored callback its answer, once.
    void Answer(bool watched);

    engine::RoutineHandle retryTask_;
    AdAdapterHost* host_ = nullptr;
};
