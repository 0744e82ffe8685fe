// The hub's network choice, the adapters' start, the ready check and the
// show, the overlay's close and the interstitial request.
#include "services/sdk/SDKManager.h"

#include <utility>

#include "core/base/MessageCenter.h"
#include "core/base/MyMessage.h"
#include "core/base/MyMessageType.h"
#include "engine/base/Log.h"
#include "services/ads/AdAdapterHost.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/MAXSDKManager.h"
#include "services/ads/RewardRequest.h"
#include "services/analytics/StaticModule.h"
#include "services/common/ServiceStore.h"

namespace {

// The hub as its adapters see it.
class HubForAdapters final : public AdAdapterHost {
public:
    // The object has no state of its own. Each call goes through the hub's static doors, so it
    // reaches whichever hub is live at that moment.
    void AddShowADRewardCount() override { SDKManager::AddShowADRewardCount(); }
    void StartAFSDK(bool forNonGDPRUser, bool consented) override { SDKManager::StartAFSDK(forNonGDPRUser, consented); }
    void AddLoginGameCount() override { SDKManager::AddLoginGameCount(); }
};

// The one host is a function-local static, so the pointer handed to the adapters stays valid when
// Reset replaces the hub.
AdAdapterHost& Host() {
    static HubForAdapters host;
    return host;
}

}  // namespace

// The host is set at every access rather than once at start-up, so an adapter created later, or
// replaced, has it before the hub uses it. Null when no adapter exists; callers check for that.
MAXSDKManager* SDKManager::MaxAdapter() {
    auto* adapter = MAXSDKManager::Instance();
    if (adapter != nullptr) adapter->SetHost(&Host());
    return adapter;
}

AdmobManager* SDKManager::AdmobAdapter() {
    auto* adapter = AdmobManager::Instance();
    if (adapter != nullptr) adapter->SetHost(&Host());
    return adapter;
}

// ---- the network of this run ----

void SDKManager::SetPlayMaxAds(int b) { playMaxAds() = b == 1; }


// Only the chosen network is asked. If the choice changes, the answer changes with it, even when
// the other adapter has already started.
bool SDKManager::InitSuccessFlag() {
    if (playMaxAds()) {
        auto* adapter = MaxAdapter();
        return adapter != nullptr && adapter->InitSuccessFlag;
    }
    auto* adapter = AdmobAdapter();
    return adapter != nullptr && adapter->InitSuccessFlag;
}

void SDKManager::InitAdmobSDK() {
    engine::LogError("===> InitGDPR 3.1");
    engine::LogError("===> InitGDPR 3.2");
    if (auto* adapter = AdmobAdapter()) adapter->Init();
    engine::LogError("===> InitGDPR 3.3");
}

// ---- rewarded videos ----

bool SDKManager::IsRewardedAdReady() {
    if (playMaxAds()) {
        auto* adapter = MaxAdapter();
        return adapter != nullptr && adapter->IsRewardedAdReady();
    }
    auto* adapter = AdmobAdapter();
    return adapter != nullptr && adapter->IsRewardedAdReady();
}

// The caller hears the result first and the event is logged after it. The callback may be empty,
// but the event is logged all the same.
void SDKManager::ShowRewardedAd(RewardCallback callBack) {
    auto wrapper = [callBack = std::move(callBack)](bool watched) {
        if (callBack) callBack(watched);
        StaticModule::LogEvent(watched ? "ADReward_Completed" : "ADReward_Cancel");
    };
    // The wrapper is moved only inside a branch that has an adapter and returns there. Keep it so:
    // the fallback at the end still needs it whole.
    if (playMaxAds()) {
        StaticModule::LogEvent("ADReward_Show", "adsrc", "max");
        if (auto* adapter = MaxAdapter()) {
            adapter->ShowRewardedAd(std::move(wrapper));
            return;
        }
    } else {
        StaticModule::LogEvent("ADReward_Show", "adsrc", "adbreward");
        if (auto* adapter = AdmobAdapter()) {
            adapter->ShowRewardedAd(std::move(wrapper));
            return;
        }
    }
    // The game is ending: nothing can be shown, and nobody is left waiting.
    engine::LogWarning("SDKManager: no ad adapter; the video is not shown");
    // Runs the same path as a cancelled video: the caller gets false and "ADReward_Cancel" follows
    // the "ADReward_Show" already logged.
    wrapper(false);
}

void SDKManager::HideMask() { MessageCenter::SendMessage(MyMessageType::ADLOADING_UI, MyMessage::CLOSE); }

bool SDKManager::RewardPending() { return RewardRequest::Pending() != nullptr; }

// ---- interstitials ----

void SDKManager::ShowInterstitialAds(const std::string&, const std::function<void(bool)>& callBack) {
    // The answer comes before this function returns, so a caller must be ready for its callback to
    // run inside the call.
    if (callBack) callBack(true);
}

void SDKManager::Reset() {
    // The pending request is kept by RewardRequest, outside the hub's own fields, so it has to be
    // dropped explicitly.
    RewardRequest::Forget();
    Renew();
}

SDKManager::SDKManager() : SDKManager(PreferencesStore(), DeviceClock()) {}
// The store is held by reference and must stay alive as long as the hub; the clock is taken over
// by value.
SDKManager::SDKManager(ServiceStore& store, ServiceClock clock) : store_(store), clock_(std::move(clock)) {}
SDKManager::~SDKManager() { RewardRequest::Forget(); }
