// A fresh run for the ad networks' stand-ins: a headless engine on exact
// frame lengths, clean settings and SDKs, and a video player that records the
// requests it gets and plays them when told.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/storage/Settings.h"
#include "platform/ads/AdFillSource.h"
#include "platform/ads/AdVideo.h"
#include "platform/ads/MediationSdk.h"
#include "platform/ads/MobileAdsSdk.h"

namespace test {

class AdStandInRun : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64;

    AdStandInRun() {
        engine::Settings::Reset();
        Fresh();
        platform::AdVideoPlayer::Set([this](const platform::AdVideoRequest& request) {
            if (!playerWorks) return false;
            videos.push_back(request);
            return true;
        });
    }
    ~AdStandInRun() override {
        Fresh();
        engine_.reset();
        engine::Settings::Reset();
    }

    void Frames(int count) { engine_->StepFrames(count, kFrame); }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
    double Now() const { return engine_->Time().Time(); }

    // The last video asked for, played to its end and closed.
    void WatchLastVideo() {
        ASSERT_FALSE(videos.empty());
        const auto video = videos.back();
        video.onShown();
        Frames(1);
        video.onCompleted();
        Frames(1);
        video.onClosed();
        Frames(1);
    }

    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    std::vector<platform::AdVideoRequest> videos;
    bool playerWorks = true;

private:
    static void Fresh() {
        platform::MediationSdk::Reset();
        platform::mobileads::MobileAds::Reset();
        platform::AdVideoPlayer::Set({});
        platform::AdFillSource::UseHttpClient(nullptr);
    }
};

}  // namespace test
