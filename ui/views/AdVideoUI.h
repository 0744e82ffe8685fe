// The stand-in for an ad network's full-screen video: a moving picture with
// the serving network's name and a countdown; at zero the reward is earned
// and a close button appears. It reports to the network through the request
// it was opened with: shown at once, clicks on the picture, completed at
// zero, closed when the player closes it (or when it goes away otherwise).
// On the Front layer, above the ad-loading overlay.
#pragma once

#include <memory>
#include <string>

#include "engine/runtime/RoutineHandle.h"
#include "platform/ads/AdVideo.h"
#include "ui/framework/UIBase.h"

class AdVideoUI : public UIBase {
public:
    // The template's paths.
    struct Paths {
        static constexpr const char* Video = "Video";
        static constexpr const char* Rays = "Video/Rays";
        static constexpr const char* Coin = "Video/Coin";
        static constexpr const char* Network = "Network";
        static constexpr const char* Countdown = "Countdown";
        static constexpr const char* CountdownText = "Countdown/Text";
        static constexpr const char* CloseBtn = "CloseBtn";
    };

    engine::RoutineHandle countdownTask;

    static std::shared_ptr<AdVideoUI> Create(const platform::AdVideoRequest& request);
    void Init(const platform::AdVideoRequest& request);
    // The player closes it; the network hears of it after the video is gone.
    void Close() override;
    void OnDestroyRoot() override;
    std::string GetTypeName() const override { return "AdVideoUI"; }

    double SecondsLeft() const { return left_; }
    bool Completed() const { return completed_; }

private:
    void Attach();
    void ShowLeft();
    void StartTick();
    void Finish();
    void ReportClosed();
    std::shared_ptr<AdVideoUI> Self();

    platform::AdVideoRequest request_;
    double left_ = 0;
    bool completed_ = false;
    bool closed_ = false;
};
