// A run for the rewarded-video requests: the UI framework with the real
// overlay, toast and stand-in video templates, the ad networks' stand-ins
// behind the screen openers as the game wires them, a screen that asks, and
// the analytics events and attribution reports the requests send.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/AdVideo.h"
#include "platform/ads/MediationSdk.h"
#include "platform/ads/MobileAdsSdk.h"
#include "platform/consent/ConsentController.h"
#include "engine/scene/Objects.h"
#include "services/sdk/SDKManager.h"
#include "services/analytics/AttributionBridge.h"
#include "services/analytics/IStaticDelegate.h"
#include "tests/services/analytics/AnalyticsRun.h"
#include "tests/ui/UiFrameworkFixture.h"
#include "ui/framework/ScreenOpeners.h"
#include "ui/views/AdLoadingUI.h"
#include "ui/views/AdVideoUI.h"
#include "ui/views/HintUI.h"

namespace ads_test {

using platform::AdNetworkSettings;

// The two networks a run can choose.
struct Network {
    const char* name;
    bool max;
    const char* adsrc;
};
inline constexpr Network kNetworks[] = {{"mobile ads", false, "adbreward"}, {"mediation", true, "max"}};
inline std::string NetworkName(const ::testing::TestParamInfo<Network>& info) {
    return info.param.max ? "mediation" : "mobile_ads";
}

class AdsRun : public ui_test::UiFrameworkTest, public ::testing::WithParamInterface<Network> {
protected:
    AdsRun() {
        FreshSettings();
        Fresh();
        // Nothing here looks at pixels: frames go undrawn, which keeps long waits quick.
        ui.reset();
        ui = std::make_unique<engine::UiSystem>(*engine_, nullptr);
        ScreenOpeners::Register<platform::AdVideoRequest>(
            "AdVideoUI", [](const platform::AdVideoRequest& request) { AdVideoUI::Create(request); });
        platform::AdVideoPlayer::Set(
            [](const platform::AdVideoRequest& request) { return ScreenOpeners::Open("AdVideoUI", request); });
        IStaticDelegate::_statics().push_back(std::make_unique<test::RecordingStatic>(events));
        ListenForRevenue();
        host = ui_test::TestScreen::Normal();
        // The consent step asks the first scene's consent controller.
        engine::CreateNode("ConsentController")->AddComponent<platform::consent::ConsentController>();
        Step();
    }
    ~AdsRun() override {
        IStaticDelegate::_statics().resize(1);
        AttributionBridge::adRevenue = nullptr;
        Fresh();
        engine::Settings::Reset();
    }

    // The packed settings (the ad units, the key) and nothing set on top.
    static void FreshSettings() {
        engine::Settings::Reset();
        engine::Settings::Load({});
    }

    // ---- time ----
    static constexpr double kFrame = 1.0 / 32;
    void Seconds(double seconds, double frame = kFrame) { Step(static_cast<int>(seconds / frame + 0.5), frame); }
    double Now() const { return engine_->Time().Time(); }

    void ListenForRevenue() {
        AttributionBridge::adRevenue = [this](const AdRevenueReport& report) { revenue.push_back(report); };
    }

    // ---- the network ----
    void Choose(const Network& network) { SDKManager::SetPlayMaxAds(network.max ? 1 : 0); }
    // Starts the chosen network and waits for its first video.
    void StartWithVideo(const Network& network) {
        Choose(network);
        SDKManager::InitGDPR();
        Seconds(1.5);
        // The consent step started attribution too, which takes the revenue reports over.
        ListenForRevenue();
        ASSERT_TRUE(SDKManager::InitSuccessFlag()) << network.name;
        ASSERT_TRUE(SDKManager::IsRewardedAdReady()) << network.name;
    }

    // ---- the request ----
    void Ask(const std::string& pos = "test_pos") {
        SDKManager::ShowRewardAndRetry(*host, pos, [this](bool watched) {
            answers.push_back(watched);
            answeredAt = Now();
        });
    }
    std::shared_ptr<AdVideoUI> Video() {
        std::shared_ptr<AdVideoUI> video;
        UIManager::TryGetAView(video);
        return video && video->Root() ? video : nullptr;
    }
    bool OverlayUp() {
        std::shared_ptr<AdLoadingUI> overlay;
        return UIManager::TryGetAView(overlay) && overlay->Root() != nullptr;
    }
    std::shared_ptr<HintUI> Toast() {
        std::shared_ptr<HintUI> toast;
        UIManager::TryGetAView(toast);
        return toast && toast->Root() ? toast : nullptr;
    }
    // Runs the video's countdown out and closes it as the player would.
    void WatchVideo() {
        auto video = Video();
        ASSERT_TRUE(video) << "no video is showing";
        Seconds(video->SecondsLeft() + 0.1);
        ASSERT_TRUE(video->Completed());
        engine::Node* close = video->FindAChild(AdVideoUI::Paths::CloseBtn);
        ASSERT_TRUE(close && close->ActiveInHierarchy()) << "the close button shows at the end";
        engine::UiSystem::Tap(*close);
        Seconds(0.1);
    }

    // The ad events sent, in order ("ADReward_Show adsrc=max").
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> out;
        for (const auto& call : events) {
            if (call.find("ADRe") == std::string::npos) continue;
            std::string e = call.substr(call.find('(') + 1);
            e.pop_back();
            // LogEvent(name, parameter, "value") -> name parameter=value
            const auto comma = e.find(", ");
            if (comma != std::string::npos) {
                std::string rest = e.substr(comma + 2);
                const auto second = rest.find(", ");
                std::string value = rest.substr(second + 2);
                value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
                e = e.substr(0, comma) + " " + rest.substr(0, second) + "=" + value;
            }
            out.push_back(e);
        }
        return out;
    }

    std::shared_ptr<ui_test::TestScreen> host;
    std::vector<std::string> events;
    std::vector<AdRevenueReport> revenue;
    std::vector<bool> answers;
    double answeredAt = -1;

private:
    static void Fresh() {
        SDKManager::Reset();
        platform::MediationSdk::Reset();
        platform::mobileads::MobileAds::Reset();
        platform::AdVideoPlayer::Set({});
        ScreenOpeners::Clear();
    }
};

}  // namespace ads_test
