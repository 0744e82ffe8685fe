// The hub between the game and its outside services: which ad network this
// run uses, the rewarded-video request every screen makes, the interstitial
// request, and the attribution callbacks that carry conversion data and
// invite links into the profile, and the services' start-up: InitSDK makes
// the persistent service object and starts the service core; the end of the
// remote-configuration fetch runs the consent step (InitGDPR), which starts
// attribution, the chosen ad network and the social SDK.
//
//   SDKManager::ShowRewardAndRetry(*this, "ig_prop_hint", [weak](bool watched) { ... });
//
// A rewarded request shows the ad-loading overlay, shows a ready video at once
// or checks for one five times a second apart on the asking screen, and then
// answers once: true when a video was watched and closed, false when none
// could be shown (after about five seconds, with a toast). Only one request
// is served at a time: another one meanwhile is answered false at once. The
// checks stop with the screen that asked; the overlay closes with them and
// that request ends without an answer.
//
// One object per run, built and owned by the start-up, holds what the hub
// knows (the service object, the consent controller, the network choice, the
// chains it made) and is handed the store its counters live in and the clock
// their days are read from; the static operations are its doors, and a
// request still being served is forgotten when the object goes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/util/DateTime.h"
#include "engine/base/ServiceObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "platform/consent/ConsentController.h"
#include "services/common/ServiceClock.h"

namespace engine {
class Component;
}
class UIBase;
class AdmobManager;
class MAXSDKManager;
class ServiceStore;

class SDKManager : public engine::ServiceObject<SDKManager> {
public:
    using RewardCallback = std::function<void(bool watched)>;

    // The preferences store and the device clock.
    SDKManager();
    // `store` outlives the hub.
    SDKManager(ServiceStore& store, ServiceClock clock);
    ~SDKManager();

    static constexpr int kRewardChecks = 5;
    static constexpr float kRewardCheckSeconds = 1;
    static constexpr float kNotReadyToastSeconds = 3;

    // ---- start-up ----
    // The persistent object "SDKManagerObj" with the service components, the
    // service core, the consent step chained to the end of the remote
    // configuration fetch, the prefetch on the patch system's completion and
    // the attribution callbacks. A second call makes and chains nothing twice.
    static void InitSDK();
    static engine::NodeRef& SDKManagerObj() { return Live().sdkManagerObj_; }
    // The consent-form controller the consent step found.
    static engine::Handle<platform::consent::ConsentController>& GDPR() { return Live().gdpr_; }
    // The consent-form path has finished (whatever the player answered).
    static bool& InitGDPRFlag() { return Live().initGDPRFlag_; }
    // The consent controller's answer: starts the services the player allows.
    static void OnConsentGathered(std::optional<std::string> error);
    // The first root of the active scene (or of the persistent one) with that name.
    static engine::Node* GetCanvasRoot(const std::string& oCanvas);
    static void RequestAuthorizationTracking();
    // Background-photo prefetch once the remote packages are ready.
    static void OnPatchSystemInitCompleted(bool success);
    static void PrepareGetBg(int idx);
    static void ShowTips(const std::string& msg, float delay);
    static void ShowMask();

    // ---- the network of this run ----
    // 1 picks the mediation network, anything else the mobile-ads network
    // (the remote configuration's "play_ads_ab"; the default is the latter).
    static void SetPlayMaxAds(int b);
    static bool PlayMaxAds() { return playMaxAds(); }
    // True: the mediation network; false: the mobile-ads network.
    static bool& playMaxAds() { return Live().playMaxAds_; }
    // The chosen network's adapter has started.
    static bool InitSuccessFlag();
    // The consent step. Mediation: starts its adapter, which starts the rest
    // once its SDK is up. Otherwise: the consent-form controller of the loaded
    // scenes gathers consent (none found: logged, the step ends).
    static void InitGDPR();
    static void InitAdmobSDK();

    // ---- rewarded videos ----
    // `go` is a component of the asking screen: the checks run on it. Returns at once.
    static void ShowRewardAndRetry(engine::Component* go, const std::string& pos, RewardCallback callBack = {});
    // The same with the checks on the screen's root.
    static void ShowRewardAndRetry(const UIBase& screen, const std::string& pos, RewardCallback callBack = {});
    // Shows the chosen network's ready video; the answer as above, without the overlay.
    static void ShowRewardedAd(RewardCallback callBack);
    static bool IsRewardedAdReady();
    // Closes the ad-loading overlay (CLOSE on ADLOADING_UI).
    static void HideMask();
    // A rewarded request is being served.
    static bool RewardPending();

    // ---- interstitials ----
    // Shows nothing: calls back true at once when a callback is given.
    static void ShowInterstitialAds(const std::string& pos, const std::function<void(bool)>& callBack = {});

    // ---- play counters ----
    // All-time counts in the preferences, each reported through its milestone
    // (StaticModule's AF family). A stored count below 0 reads as 0.
    // A rewarded video closed: "ShowADRewardCountKey" goes up.
    static void AddShowADRewardCount();
    static int GetShowADRewardCount();
    // A level started (a restart too): "StartGameCountKey"; "zf_startgame" and,
    // on the first-run day, "zf_startgame_first".
    static void AddStartGameCount();
    static int GetStartGameCount();
    // A normal level won: "WinGameCountKey"; "zf_win" and "zf_win_first".
    static void AddWinGameCount();
    static int GetWinGameCount();
    // The services started: the day is counted once as the next distinct
    // login day ("LoginGameCountKey" + n holds the n+1-th day's index).
    static void AddLoginGameCount();
    // The first-run moment, stored as "yyyyMMddHHmmss" local time the first
    // time it is asked for. A stored text that does not read back is replaced
    // by the current moment, with a warning.
    static Pavane::Quillet::Util::DateTime GetFirstLoginGame();
    // Whole 24-hour periods since the first-run moment (0 on the first day).
    static int GetCurrentDay();

    // ---- attribution ----
    // Hands the two callbacks below to the attribution wrapper.
    static void InitAppsFlyerCallBack();
    // `consented`: the player's answer, passed on where consent rules apply.
    static void StartAFSDK(bool forNonGDPRUser, bool consented = true);
    // The install counts as normal (organic or from the two named sources).
    static void AppsFlyerConversionDataCallBack(bool normalPlayer, const std::string& referUser);
    static void AppsFlyerLinkCallBack(const std::string& info);
    static void AppsFlyerGenerateInviteLink(const std::string& userName, const std::string& userID);

    // A fresh hub: the network choice and any request in flight are forgotten.
    static void Reset();

private:
    static void HideConsentBackground();
    // The adapters, each handed the hub to report to.
    static MAXSDKManager* MaxAdapter();
    static AdmobManager* AdmobAdapter();
    static bool& chainedToRemoteConfig() { return Live().chainedToRemoteConfig_; }
    static bool& chainedToPatchSystem() { return Live().chainedToPatchSystem_; }

    ServiceStore& store_;
    ServiceClock clock_;
    engine::NodeRef sdkManagerObj_;
    engine::Handle<platform::consent::ConsentController> gdpr_;
    bool initGDPRFlag_ = false;
    bool playMaxAds_ = false;
    bool chainedToRemoteConfig_ = false;
    bool chainedToPatchSystem_ = false;
};
