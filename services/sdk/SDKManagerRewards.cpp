// The rewarded request: the overlay, the start of the chosen network, the
// ready check, and the five one-second checks on the asking screen.
#include <memory>

#include "core/localization/Localization.h"
#include "core/log/LogUtils.h"
#include "engine/base/Log.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "platform/consent/ConsentInformation.h"
#include "services/ads/RewardRequest.h"
#include "services/sdk/SDKManager.h"
#include "services/analytics/StaticModule.h"
#include "ui/framework/BehaviourDelegate.h"
#include "ui/framework/UIBase.h"
#include "ui/views/AdLoadingUI.h"
#include "ui/views/HintUI.h"

namespace {

// Until the checks hand the request on, leaving them (the asking screen went
// away) takes the overlay down and ends the request.
struct WaitGuard {
    std::shared_ptr<RewardRequest> request;
    bool handedOn = false;
    ~WaitGuard() {
        if (handedOn) return;
        SDKManager::HideMask();
        request->Abandon();
    }
};

void ShowFound(const std::shared_ptr<RewardRequest>& request) {
    StaticModule::LogEvent("ADReward_LoadingYes", "adsrc", SDKManager::PlayMaxAds() ? "max" : "adbreward");
    // The overlay stays up while the video plays.
    SDKManager::ShowRewardedAd([request](bool watched) {
        SDKManager::HideMask();
        request->Answer(watched);
    });
}

void GiveUp(const std::shared_ptr<RewardRequest>& request) {
    SDKManager::HideMask();
    StaticModule::LogEvent("ADReward_LoadingNo");
    HintUI::Create(Localization::Get("video_not_ready", "Video not ready. Try again later."),
                   SDKManager::kNotReadyToastSeconds);
    request->Answer(false);
    StaticModule::LogEvent("ADReward_LoadingReplaceNo");
}

engine::Routine WaitForVideo(std::shared_ptr<RewardRequest> request) {
    WaitGuard guard{request};
    for (int check = 0; check < SDKManager::kRewardChecks; ++check) {
        if (SDKManager::IsRewardedAdReady()) {
            guard.handedOn = true;
            ShowFound(request);
            co_return;
        }
        co_await engine::WaitForSeconds(SDKManager::kRewardCheckSeconds);
    }
    guard.handedOn = true;
    GiveUp(request);
}

bool VideosDeclined() {
    using platform::consent::ConsentInformation;
    return ConsentInformation::Status() == platform::consent::ConsentStatus::Obtained &&
           !ConsentInformation::CanRequestAds();
}

}  // namespace

void SDKManager::ShowRewardAndRetry(engine::Component* go, const std::string& pos, RewardCallback callBack) {
    if (RewardRequest::Pending()) {
        engine::LogWarning("SDKManager: a rewarded video is already asked for; " + pos + " is refused");
        if (callBack) callBack(false);
        return;
    }
    if (VideosDeclined()) {
        // The player said no to ads: no network starts this run, so no wait can
        // bring a video. Say so at once instead of a loading overlay that ends in nothing.
        engine::LogInfo("SDKManager: ads were declined; no video for " + pos);
        HintUI::Create(Localization::Get("video_declined", "No video can be shown: ads were declined."),
                       kNotReadyToastSeconds);
        if (callBack) callBack(false);
        return;
    }
    auto request = RewardRequest::Start(std::move(callBack));
    AdLoadingUI::Create();
    if (!InitSuccessFlag()) {
        InitGDPR();
        StaticModule::LogEvent("ADReward_Skip_NoInit");
    }
    if (IsRewardedAdReady()) {
        HideMask();
        ShowRewardedAd([request](bool watched) { request->Answer(watched); });
    } else {
        LogUtils::LogGreen("====> ShowRewardAndRetry go:" + (go ? go->GetNode().Name() : std::string("null")) +
                           ", pos:" + pos);
        if (go != nullptr && !go->IsDestroyPending() && go->GetNode().ActiveInHierarchy()) {
            go->StartRoutine(WaitForVideo(request));
        } else {
            // Nowhere to run the checks: the asking screen is gone or hidden.
            engine::LogError("SDKManager: no live screen to wait on for " + pos);
            HideMask();
            request->Answer(false);
        }
        StaticModule::LogEvent("ADReward_Loading");
    }
    StaticModule::LogEvent("ADReward_Triger", "pos", pos);
}

void SDKManager::ShowRewardAndRetry(const UIBase& screen, const std::string& pos, RewardCallback callBack) {
    engine::Node* root = screen.Root();
    ShowRewardAndRetry(root != nullptr ? root->GetComponent<BehaviourDelegate>() : nullptr, pos, std::move(callBack));
}
