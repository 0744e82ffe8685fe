// Desktop stand-in for the ad-mediation SDK: started once with its SDK key,
// it holds at most one rewarded video per ad unit and raises the unit's
// events in later frames on the main thread. Fills and displays go through
// AdFillSource and PlayAd, so the "ads.*" settings apply.
//
//   MediationSdk::OnSdkInitializedEvent() = [](const MediationSdkConfiguration& c) { ... };
//   MediationSdk::SetSdkKey(key);
//   MediationSdk::InitializeSdk();
//   MediationSdk::Rewarded().OnAdLoadedEvent = ...;
//   MediationSdk::LoadRewardedAd(unit);
//   if (MediationSdk::IsRewardedAdReady(unit)) MediationSdk::ShowRewardedAd(unit);
//
// One object per run, built and owned by the start-up, holds what the stand-in
// knows; the static operations are its doors.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/ServiceObject.h"

namespace platform {

struct MediationSdkConfiguration {
    std::string CountryCode;
    // The user is in a region where consent rules apply (the consent stand-in's view).
    bool ConsentRegion = false;
};

// What the SDK has been told about the user's privacy choices.
struct MediationPrivacy {
    bool hasUserConsent = false;
    bool isAgeRestrictedUser = false;
    bool doNotSell = false;
};

struct MediationAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    // In US dollars.
    double Revenue = 0;
};

struct MediationErrorInfo {
    int Code = 0;
    std::string Message;
};

struct MediationReward {
    std::string Label;
    int Amount = 0;
};

class MediationSdk : public engine::ServiceObject<MediationSdk> {
public:
    MediationSdk();
    ~MediationSdk();

    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorNotReady = -24;
    static constexpr int kErrorDisplay = -23;

    // The rewarded units' events: one handler each, set by the adapter.
    struct RewardedEvents {
        using Info = std::function<void(const std::string& adUnitId, const MediationAdInfo& info)>;
        Info OnAdLoadedEvent;
        std::function<void(const std::string& adUnitId, const MediationErrorInfo& error)> OnAdLoadFailedEvent;
        Info OnAdDisplayedEvent;
        std::function<void(const std::string& adUnitId, const MediationErrorInfo& error, const MediationAdInfo& info)>
            OnAdDisplayFailedEvent;
        Info OnAdClickedEvent;
        Info OnAdHiddenEvent;
        std::function<void(const std::string& adUnitId, const MediationReward& reward, const MediationAdInfo& info)>
            OnAdReceivedRewardEvent;
        Info OnAdRevenuePaidEvent;
    };

    // Raised once, in the frame after InitializeSdk.
    static std::function<void(const MediationSdkConfiguration&)>& OnSdkInitializedEvent();
    static RewardedEvents& Rewarded();

    // The key is never logged.
    static void SetSdkKey(const std::string& key);
    static void SetExtraParameter(const std::string& key, const std::string& value);
    static std::string ExtraParameter(const std::string& key);
    // Without a key it logs and stays uninitialised. A second call does nothing.
    static void InitializeSdk();
    static bool IsInitialized();

    static void SetHasUserConsent(bool consent);
    static void SetIsAgeRestrictedUser(bool restricted);
    static void SetDoNotSell(bool doNotSell);
    static MediationPrivacy Privacy();

    // A load replaces the unit's ready video; a load before the start fails.
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    // Uses up the unit's video; without one the display fails.
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "");

    // The SDK's own debugging screen. The desktop has none: the state it
    // would show (started or not, which units hold a video) is logged.
    static void ShowMediationDebugger();
    // The lines ShowMediationDebugger logs.
    static std::string DebuggerText();

    // A fresh SDK: nothing started, loaded or pending, no handlers (tests, a run that ends).
    static void Reset();

    // What one object holds; only the stand-in's own file looks inside.
    struct Data;
    static Data& Held();

private:
    std::unique_ptr<Data> data_;
};

}  // namespace platform
