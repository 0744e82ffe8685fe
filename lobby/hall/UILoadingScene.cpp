// The loader's start, its loading routine with the network wait, the ten
// service steps and the held switch to the lobby scene.
#include "lobby/hall/UILoadingScene.h"

#include <algorithm>
#include <exception>

#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "core/patch/PatchSystem.h"
#include "core/profile/LocalPlayer.h"
#include "core/util/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Wait.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/network/NetworkReachability.h"
#include "services/analytics/StaticModule.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/remoteconfig/FirebaseRemoteConfigManager.h"
#include "services/sdk/SDKManager.h"

using Pavane::Quillet::Model::LocalPlayer;

// The local static is built on first use, so a hook can be set before any loader exists.
UILoadingScene::Hooks& UILoadingScene::GetHooks() {
    static Hooks hooks;
    return hooks;
}

void UILoadingScene::ReadFields(const engine::FieldReader& fields) {
    fields.RequireOnly({"type", "progressbar", "progressText", "noWifiText"});
    // Only the paths are kept here; the nodes are looked up in OnStart. A field left out gives an
    // empty path, which FindNodes treats as no node.
    barPath_ = fields.String("progressbar", "");
    progressTextPath_ = fields.String("progressText", "");
    noWifiTextPath_ = fields.String("noWifiText", "");
}

void UILoadingScene::FindNodes() {
    auto find = [this](const std::string& path) { return path.empty() ? nullptr : GetNode().Find(path); };
    progressbar = find(barPath_);
    if (engine::Node* node = progressbar.Get()) {
        if (engine::Node* bar = node->Find("bar")) bar_ = bar->GetComponent<engine::Image>();
    }
    if (engine::Node* node = find(progressTextPath_)) progressText = node->GetComponent<engine::Text>();
    if (engine::Node* node = find(noWifiTextPath_)) noWifiText = node->GetComponent<engine::Text>();
    // A missing bar is logged but does not stop the loading: Progress then reads 0 and SetProgress
    // does nothing.
    if (bar_.Get() == nullptr) engine::LogError("UILoadingScene: no progress bar at " + barPath_ + "/bar");
}

void UILoadingScene::OnStart() {
    // Must come first, since the lines below use the handles it fills.
    FindNodes();
    if (engine::Node* text = noWifiText.Get() ? &noWifiText->GetNode() : nullptr) text->SetActive(false);
    StaticModule::LogEvent("login_start");
    if (engine::Node* bar = progressbar.Get()) bar->SetActive(true);
    if (auto* player = LocalPlayer::Instance()) player->Init();
    auto& patches = PavaneGameV2::PatchSystem::Instance();
    // The version name is set before OnInitAsync starts the packages. "V110" stands in when there
    // is no local player.
    patches.SetVersionName(LocalPlayer::Instance() ? LocalPlayer::Instance()->RemoteAssetBundleVersion : "V110");
    StartRoutine(AfterPatches(patches.OnInitAsync()));
}

engine::Routine UILoadingScene::AfterPatches(engine::Task<bool> init) {
    // Game time: a test's virtual clock decides it as it decides every other wait.
    const double deadline = engine::Engine::Get().Time().UnscaledTime() + kPatchWaitSeconds;
    // The lambda holds `init` by reference. That works because the task was passed by value and so
    // lives in this routine's frame across the wait; a reference parameter could dangle here.
    co_await engine::WaitUntil(
        [&init, deadline] { return init.IsDone() || engine::Engine::Get().Time().UnscaledTime() >= deadline; });
    // The wait can end by the deadline as well as by the task, so the error is asked for only once
    // the task is done.
    if (!init.IsDone()) {
        engine::LogWarning("UILoadingScene: the remote photo packages are still starting; loading goes on");
    } else if (std::exception_ptr error = init.Exception()) {
        try {
            // An exception_ptr cannot be read directly; rethrowing it here is how its message is
            // reached.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            engine::LogError(std::string("UILoadingScene: the remote photo packages did not start: ") + e.what());
        } catch (...) {
            engine::LogError("UILoadingScene: the remote photo packages did not start");
        }
    }
    // Runs whether the packages started, failed or are still starting, so their outcome never
    // decides whether the game loads.
    co_await Loading();
}

engine::Routine UILoadingScene::Loading() {
    if (auto tables = Config::Instance().Init(); !tables) {
        // Stop only reports the reason. The co_return after it is what keeps the record, the
        // services and the next scene from being loaded.
        Stop("The game cannot start: the table " + tables.table + " is wrong (" + tables.message + ")");
        co_return;
    }
    // The scene's keyed label was read before the UI hooked the table in.
    if (auto* text = progressText.Get()) text->SetText(Localization::Get("loading", "Loading"));
    SaveModel::DeSerialize();
    // Called only after DeSerialize, so the hook sees the record as read. An unset hook is
    // skipped.
    if (auto& recordLoaded = GetHooks().recordLoaded) recordLoaded();
    SetProgress(0.1f);
    co_await engine::WaitForSeconds(0.5);
    SetProgress(0.2f);
    // Reachability is read once per pass and a pass lasts a second, so a returning network is
    // noticed up to a second late. With a network at the start the loop is skipped.
    while (platform::Network::Reachability() == platform::NetworkReachability::NotReachable) {
        if (auto* text = noWifiText.Get()) {
            text->SetText(Localization::Get("nowifitext", "No network, you will lose more photos of beautiful girls."));
            text->GetNode().SetActive(true);
        }
        // Creeps toward 0.39 without reaching it.
        SetProgress(Progress() + (0.39f - Progress()) / 10);
        co_await engine::WaitForSeconds(0.5);
        if (auto* text = noWifiText.Get()) text->GetNode().SetActive(false);
        co_await engine::WaitForSeconds(0.5);
    }
    // Started only once a network is reachable; the ten service steps then watch for the results.
    SDKManager::InitSDK();
    co_await ServiceWait();
}

engine::Routine UILoadingScene::ServiceWait() {
    SetProgress(0.4f);
    // All ten steps run even when the services are ready early; readiness only shortens a step.
    // Services that become ready after three steps give about 3 x 1 + 7 x 0.01 = 3.07 s. After the
    // last step loading goes on, ready or not.
    for (int step = 0; step < kServiceSteps; ++step) {
        const int status = FirebaseRemoteConfigManager::fetchCompletedStatus();
        const bool conversion = AppsFlyerManager::ConversionSuccessFlag();
        // Read anew at each step, so a service that reports late still speeds up the steps that
        // are left.
        if (SDKManager::InitGDPRFlag() && status == 0 && conversion) {
            co_await engine::WaitForSeconds(0.01);
        } else {
            engine::LogInfo(Pavane::Quillet::Util::CompositeFormat::Apply(
                                "FirebaseRemoteConfigManager:${0}, ConversionSuccessFlag:${1}", {status, conversion})
                                .value_or(""));
            co_await engine::WaitForSeconds(1);
        }
        // Steps of 0.07 from 0.4 reach 0.96 after the eighth; the ninth would give 1.03, which
        // SetProgress holds at 1.
        SetProgress(Progress() + kStepSize);
    }
    auto load = engine::Engine::Get().Scenes().LoadSceneAsync(kNextScene);
    // Activation is held back so that the new scene does not take over before the bar has shown
    // 100%.
    load->SetAllowSceneActivation(false);
    while (true) {
        // Tested before the progress, so a failed load is logged and ends the routine instead of
        // being polled for ever. The loader then stays on screen.
        if (load->IsDone()) {
            if (load->Failed()) engine::LogError("UILoadingScene: the scene " + std::string(kNextScene) +
                                                 " did not load: " + load->Error());
            co_return;
        }
        if (load->Progress() >= 0.9f) {
            if (auto* text = progressText.Get()) text->SetText("100%");
            SetProgress(1);
            // Leaves the full bar visible for half a second before the switch is allowed.
            co_await engine::WaitForSeconds(0.5);
            load->SetAllowSceneActivation(true);
            co_await engine::NextFrame();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void UILoadingScene::UpdateUI(State state) {
    if (engine::Node* bar = progressbar.Get()) bar->SetActive(state == State::PROGRESS);
}

// The image's fill is the only store of the progress, so the steps that add to it need the bar to
// exist.
float UILoadingScene::Progress() const {
    const auto* bar = bar_.Get();
    return bar != nullptr ? bar->fillAmount : 0;
}

void UILoadingScene::SetProgress(float value) {
    if (auto* bar = bar_.Get()) bar->fillAmount = std::clamp(value, 0.0f, 1.0f);
}

// Borrows the no-network text for the reason, so the player sees it without a separate error node.
// It does not end the routine that calls it.
void UILoadingScene::Stop(const std::string& reason) {
    stopReason_ = reason;
    engine::LogError(reason);
    if (auto* text = noWifiText.Get()) {
        text->SetText(reason);
        text->GetNode().SetActive(true);
    }
}
