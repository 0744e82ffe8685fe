// The services' start-up: the persistent service object, the chain from the
// remote-configuration fetch to the consent step, the consent answer that
// starts attribution, the mobile-ads network and the social SDK, and the
// background-photo prefetch.
#include "services/sdk/SDKManager.h"

#include "core/data/Config.h"
#include "core/log/LDebug.h"
#include "core/log/LogUtils.h"
#include "core/patch/PatchSystem.h"
#include "core/util/CompositeFormat.h"
#include "core/util/TarnHelper.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "platform/consent/ConsentInformation.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/MAXSDKManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/common/ServiceStore.h"
#include "services/remoteconfig/FirebaseRemoteConfigManager.h"
#include "services/social/FacebookManager.h"
#include "ui/ViewUtils.h"
#include "ui/views/AdLoadingUI.h"
#include "ui/views/HintUI.h"

using platform::consent::ConsentController;

namespace {

// Holds the last photo index of the current prefetch batch, not the number of photos loaded so
// far.
constexpr const char* kPrepareGetBgMaxIndex = "PrepareGetBgMaxIndex";
// Serves both as the first limit and as the growth per finished batch: 20, then 40, then 60.
constexpr int kPrepareGetBgStep = 20;

// One T on the service object; one found elsewhere (made on demand before) is kept.
template <class T>
void AddService(engine::Node& node) {
    if (engine::Engine::Get().Scenes().FindObjectOfType<T>(true) == nullptr) node.AddComponent<T>();
}

}  // namespace

void SDKManager::InitSDK() {
    if (SDKManagerObj().Get() == nullptr) {
        engine::Node* node = engine::CreateNode("SDKManagerObj");
        AddService<MAXSDKManager>(*node);
        AddService<AdmobManager>(*node);
        AddService<AppsFlyerManager>(*node);
        AddService<FacebookManager>(*node);
        // The components must survive scene changes, since the hub reaches the adapters throughout
        // the run.
        engine::DontDestroyOnLoad(node);
        SDKManagerObj() = node;
    }
    // Chained once per run: a second start must not run the consent step twice.
    if (!chainedToRemoteConfig()) {
        chainedToRemoteConfig() = true;
        // The fetch result is ignored on purpose of the chain: after a failed fetch the consent
        // step still runs, with the network choice in force then.
        FirebaseRemoteConfigManager::OnInitCompleted().Add([](bool) { InitGDPR(); });
    }
    // Comes after the handler is added, because the remote-configuration fetch is started from the
    // analytics side and its end is raised once per run. A handler added later could miss it.
    FirebaseManager::Init();
    if (!chainedToPatchSystem()) {
        chainedToPatchSystem() = true;
        PavaneGameV2::PatchSystem::Instance().OnInitCompleted.Add(&SDKManager::OnPatchSystemInitCompleted);
    }
    InitAppsFlyerCallBack();
    LDebug::Log("InitSDK...");
}

// Can run more than once in a run: at the end of the fetch, and from ShowRewardAndRetry whenever
// the chosen adapter has not started yet.
void SDKManager::InitGDPR() {
    if (playMaxAds()) {
        // Its adapter starts attribution and the social SDK once the SDK is up; no form on this path.
        if (auto* adapter = MaxAdapter()) adapter->Init();
        // OnConsentGathered is not used on this path, so this step leaves InitGDPRFlag as it was.
        return;
    }
    // Looked up afresh at each call, as the controller belongs to the scenes loaded at that time.
    GDPR() = engine::Engine::Get().Scenes().FindObjectOfType<ConsentController>(true);
    ConsentController* controller = GDPR().Get();
    if (controller == nullptr) {
        engine::LogError("SDKManager: no consent-form controller in the loaded scenes; the consent step ends");
        return;
    }
    // The numbered InitGDPR lines are progress marks, though logged as errors. A 1 with no 2 after
    // it means the controller has not answered yet.
    engine::LogError("===> InitGDPR 1");
    controller->GatherConsent([](std::optional<std::string> error) { OnConsentGathered(std::move(error)); });
}

void SDKManager::OnConsentGathered(std::optional<std::string> error) {
    engine::LogError("===> InitGDPR 2");
    using platform::consent::ConsentInformation;
    // An error is only logged and does not end the step. What starts below depends on
    // CanRequestAds alone, so services can start even after an error.
    if (error) {
        engine::LogError("Failed to gather consent with error: " + *error);
    } else {
        engine::LogInfo(std::string("Consent status: ") + ToString(ConsentInformation::Status()));
    }
    // The controller answers from the consent SDK's state, which outlives it.
    if (ConsentInformation::CanRequestAds()) {
        RequestAuthorizationTracking();
        // The attribution wrapper is initialised before StartAFSDK below starts it.
        if (auto* appsFlyer = AppsFlyerManager::Instance()) appsFlyer->Init();
        engine::LogError("===> InitGDPR 3");
        // Only the status NotRequired marks a user outside the consent rules. With Obtained, for
        // example, the call passes false, and consented keeps its default of true because
        // CanRequestAds has just held.
        StartAFSDK(ConsentInformation::Status() == platform::consent::ConsentStatus::NotRequired);
        engine::LogError("===> InitGDPR StartAFSDK 3");
        InitAdmobSDK();
        engine::LogError("===> InitGDPR AdmobSDK 3");
        if (auto* facebook = FacebookManager::Instance()) facebook->Init();
        engine::LogError("===> InitGDPR FacebookManager Init 3");
        // Repeating this on the same day adds nothing: the count stops at the slot that already
        // holds today's index. On the first day slot 0 is missing, so it is written with 0 and
        // login 1 is reported.
        AddLoginGameCount();
        HideConsentBackground();
    }
    InitGDPRFlag() = true;
    engine::LogError("===> InitGDPR 4");
}

// Tries the controller already held first. If that one is gone or has no "Background" child, it
// searches under the root named "UICanvas" and holds the first controller found there instead.
void SDKManager::HideConsentBackground() {
    auto background = [](ConsentController* controller) -> engine::Node* {
        return controller != nullptr ? controller->GetNode().Find("Background") : nullptr;
    };
    if (engine::Node* node = background(GDPR().Get())) {
        node->SetActive(false);
        return;
    }
    engine::LogError("===> InitGDPR Background Exception ");
    engine::Node* canvas = GetCanvasRoot("UICanvas");
    if (canvas == nullptr) return;
    auto found = canvas->GetComponentsInChildren<ConsentController>(true);
    // This also clears the held controller when the canvas has none.
    GDPR() = found.empty() ? nullptr : found.front();
    if (engine::Node* node = background(GDPR().Get())) node->SetActive(false);
}

// The active scene is searched before the persistent one, so its root wins when both have the
// name. Only roots are compared, not their children; null when none matches.
engine::Node* SDKManager::GetCanvasRoot(const std::string& oCanvas) {
    auto& scenes = engine::Engine::Get().Scenes();
    for (engine::Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()}) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            if (scene->Root(i)->Name() == oCanvas) return scene->Root(i);
        }
    }
    return nullptr;
}

void SDKManager::RequestAuthorizationTracking() {
    engine::LogWarning("RequestAuthorizationTracking: the tracking dialog exists on iOS only");
}

// ---- background-photo prefetch ----

void SDKManager::OnPatchSystemInitCompleted(bool success) {
    if (success) PrepareGetBg(1);
}

// Loads one photo at a time, each load starting the next from its callback. With the limit at 20
// and 50 photos, indices 1 to 20 are loaded, then index 21 stores 40 and ends the chain. The next
// prefetch starts again at 1 and goes up to 40.
void SDKManager::PrepareGetBg(int idx) {
    const auto photoNum = static_cast<int>(Config::Instance().GetPhotoConfigsByCategory(PhotoCategory::LEVEL).size());
    LogUtils::LogRed(Pavane::Quillet::Util::CompositeFormat::Apply("====> photoNum:{0}", {photoNum}).value_or(""));
    auto& store = Live().store_;
    const int limit = store.GetInt(kPrepareGetBgMaxIndex, kPrepareGetBgStep);
    // With fewer photos than the limit the whole batch is skipped, not shortened: 35 photos
    // against a limit of 40 load nothing.
    if (photoNum < limit) return;
    // Reached only after every index up to the limit has loaded, so the limit grows by completed
    // batches alone.
    if (idx > limit) {
        store.SetInt(kPrepareGetBgMaxIndex, limit + kPrepareGetBgStep);
        return;
    }
    const std::string name = "photo_bg_" + std::to_string(idx);
    LogUtils::LogRed("====> bgName:" + name);
    ViewUtils::GetResourceAsset("Images/Bg", name, SDKManagerObj(), [idx](ViewUtils::SpritePtr sprite) {
        // A missing sprite ends the chain with the limit unchanged, so the next prefetch tries the
        // same batch from the start.
        if (sprite) PrepareGetBg(idx + 1);
    });
}

void SDKManager::ShowTips(const std::string& msg, float delay) { HintUI::Create(msg, delay); }

void SDKManager::ShowMask() { AdLoadingUI::Create(); }

