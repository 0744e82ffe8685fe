// Desktop stand-in for the mobile-ads SDK: MobileAds starts the SDK and holds
// its request configuration; RewardedAd::Load fills one rewarded ad object,
// which can be shown once and raises its events in later frames on the main
// thread. Fills and displays go through AdFillSource and PlayAd, so the
// "ads.*" settings apply. Paid values are in micro-units of their currency.
//
//   MobileAds::Initialize([](const InitializationStatus& status) { ... });
//   RewardedAd::Load(unit, request, [](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) { ... });
//   if (ad->CanShowAd()) ad->Show([](const Reward& reward) { ... });
//
// One object per run, built and owned by the start-up, holds what the stand-in
// knows; the static operations are its doors.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ServiceObject.h"
#include "platform/ads/AdFill.h"

namespace platform::mobileads {

struct AdError {
    int Code = 0;
    std::string Message;
    const std::string& GetMessage() const { return Message; }
};

struct AdRequest {
    std::vector<std::string> Keywords;
};

struct AdValue {
    std::string CurrencyCode;
    // Micro-units of the currency.
    std::int64_t Value = 0;
};

struct Reward {
    std::string Type;
    double Amount = 0;
};

// The ad source that served a loaded ad.
struct AdapterResponseInfo {
    std::string AdError;
    std::string AdSourceInstanceName;
    std::string AdSourceName;
};

struct AdapterStatus {
    enum class State { NotReady, Ready };
    State InitializationState = State::NotReady;
    std::string Description;
};

struct InitializationStatus {
    std::map<std::string, AdapterStatus> AdapterStatusMap;
};

struct RequestConfiguration {
    enum class TagForChildDirectedTreatment { Unspecified, True, False };
    std::vector<std::string> TestDeviceIds;
    TagForChildDirectedTreatment ChildDirected = TagForChildDirectedTreatment::Unspecified;
};

class MobileAds : public engine::ServiceObject<MobileAds> {
public:
    MobileAds();
    ~MobileAds();

    // The handler runs once, in a later frame. A second call does nothing.
    static void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
    static bool IsInitialized();
    // The stand-in raises every event on the main thread anyway; the choice is kept.
    static void RaiseAdEventsOnMainThread(bool value);
    static bool RaisesAdEventsOnMainThread();
    static void SetRequestConfiguration(RequestConfiguration configuration);
    static const RequestConfiguration& GetRequestConfiguration();
    // Runs `action` in the SDK's next update step (the next frame).
    static void RunOnNextUpdate(std::function<void()> action);
    // The SDK's ad inspector. The desktop has none: the SDK's state is
    // logged and `onClosed` runs in the next update step, with an error when
    // the SDK has not started (the inspector needs a running SDK).
    static void OpenAdInspector(std::function<void(std::optional<AdError> error)> onClosed);
    static constexpr int kInspectorErrorNotInitialised = 0;
    // A fresh SDK: nothing started or pending (tests, a run that ends).
    static void Reset();

    // What one object holds; only the stand-in's own file looks inside.
    struct Data;
    static Data& Held();

private:
    std::unique_ptr<Data> data_;
};

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    static constexpr int kErrorNoFill = 3;
    static constexpr int kErrorNotInitialised = 0;
    static constexpr int kErrorAlreadyUsed = 19;
    static constexpr int kErrorDisplay = 1;

    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

    // Calls back once in a later frame with an ad or an error.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);

    // Loaded, not shown yet, and from the SDK now running.
    bool CanShowAd() const;
    // Shows it once; a second show, or one that cannot happen, raises
    // OnAdFullScreenContentFailed. `onUserEarnedReward` runs when the video completes.
    void Show(std::function<void(const Reward&)> onUserEarnedReward);
    const AdapterResponseInfo& GetLoadedAdapterResponseInfo() const { return response_; }
    const std::string& AdUnitId() const { return unit_; }

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void(const AdValue&)> OnAdPaid;

    RewardedAd(std::string unit, AdFill fill, unsigned generation);

private:
    std::string unit_;
    AdFill fill_;
    AdapterResponseInfo response_;
    unsigned generation_ = 0;
    bool used_ = false;
};

}  // namespace platform::mobileads
