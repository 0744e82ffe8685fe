// The adapter to the ad-mediation SDK: starts it once, keeps one rewarded
// video of the rewarded unit loaded (again after every close and display
// failure, and after failed loads with growing delays), shows it, and reports
// the revenue of every paid impression in US dollars with the SDK's country.
//
// The caller of a show hears back once: true when the video closed (closing
// counts as watched), false when it could not be shown.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "core/base/Singleton.h"
#include "services/ads/AdAdapterHost.h"
#include "engine/runtime/RoutineHandle.h"
#include "platform/ads/MediationSdk.h"

class MAXSDKManager : public Pavane::Quillet::Base::Singleton<MAXSDKManager> {
public:
    using Callback = std::function<void(bool watched)>;

    // The SDK has started; set by its initialised handler.
    bool InitSuccessFlag = false;
    int rewardedAdRetryAttempt = 0;
    Callback rewardedAdCallBack;
    int playRewardADCount = 0;
    bool rewardADReceivedReward = false;
    std::chrono::system_clock::time_point _lastShowAdsTime = std::chrono::system_clock::time_point::min();

    // Starts the SDK with its key; nothing once it has started.
    void Init();
    // Takes the rewarded unit's events and loads the first video.
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ShowRewardedAd(Callback callBack);
    bool IsRewardedAdReady() const;
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::MediationAdInfo& adInfo);

    const std::string& CountryCode() const { return countryCode_; }
    // The hub this adapter reports to; it outlives the adapter.
    void SetHost(AdAdapterHost* host) { host_ = host; }

    // The retry waiting to load again, if any.
    const engine::RoutineHandle& RetryTask() const { return retryTask_; }

private:
    void OnSdkInitialized(const platform::MediationSdkConfiguration& configuration);
    void OnLoadFailed(const platform::MediationErrorInfo& error);
    void OnHidden();
    void OnDisplayFailed(const platform::MediationErrorInfo& error);
    // Hands the stored callback its answer, once.
    void Answer(bool watched);

    std::string unit_;
    std::string countryCode_;
    engine::RoutineHandle retryTask_;
    AdAdapterHost* host_ = nullptr;
};
