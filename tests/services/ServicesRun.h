// A fresh run for the service wrappers: headless engine with the HTTP pump,
// temporary data folder, clean settings and preferences, the packed tables
// and a loaded record, and every service layer reset before and after.
#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/appcore/AppCore.h"
#include "platform/messaging/PushMessaging.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/social/SocialSdk.h"
#include "services/analytics/AttributionBridge.h"
#include "services/analytics/FirebaseManager.h"
#include "services/messaging/FirebaseMessageManager.h"
#include "services/analytics/IStaticDelegate.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/remoteconfig/FirebaseRemoteConfigManager.h"
#include "services/sdk/SDKManager.h"
#include "support/GameFrames.h"
#include "support/TempFolder.h"

namespace test {

// Brings the process-wide state of the services back to a known start in the constructor and
// clears it again in the destructor, so a test neither sees what an earlier one left nor leaves
// anything behind. Between the two, a test moves time forward with Until and Frames, in steps of
// 0.016 s unless it asks Until for another.
class ServicesRun : public ::testing::Test {
protected:
    ServicesRun() {
        engine::Settings::Reset();
        engine::DataDir::Set(folder_.Path());
        engine::Prefs::DeleteAll();
        ResetLayers();
        // A fatal assertion cannot be used in a constructor, so a failed Init is recorded and the
        // set-up goes on.
        EXPECT_TRUE(Config::Instance().Init());
        SaveModel::Reset();
        SaveModel::DeSerialize();
    }
    ~ServicesRun() override {
        // Requests still open are ended first, while the layers and the engine that may be waiting
        // for them exist.
        engine::HttpClient::Shared().AbortAll();
        engine::HttpClient::Shared().Pump();
        ResetLayers();
        SaveModel::Reset();
        // The frames helper was built on the engine, so it goes first.
        frames_.reset();
        engine_.reset();
        engine::Prefs::DeleteAll();
        // The folder member is destroyed only after this body, so the path is given up while the
        // folder is still there.
        engine::DataDir::Set({});
        engine::Settings::Reset();
    }

    // A new start of the services: everything class-wide forgotten.
    static void ResetLayers() {
        FirebaseRemoteConfigManager::Reset();
        FirebaseManager::Reset();
        // An open gate starts push messaging too.
        FirebaseMessageManager::Reset();
        platform::PushMessaging::Reset();
        AppsFlyerManager::ResetStatics();
        SDKManager::Reset();
        platform::RemoteConfigService::Reset();
        platform::AttributionSdk::Reset();
        platform::SocialSdk::Reset();
        platform::AnalyticsService::Reset();
        platform::AppCore::Reset();
        IStaticDelegate::IsOpen() = true;
        // Keeps the first entry and drops those a test added after it, so its recorder hears
        // nothing from the next test.
        IStaticDelegate::_statics().resize(1);
        // A callback may capture the test object, as the one AdsRun sets does, and must not
        // outlive it.
        AttributionBridge::adRevenue = nullptr;
        AttributionBridge::sendEvent = nullptr;
    }

    bool Until(const std::function<bool()>& done, double seconds = 0.016) { return frames_->Until(done, seconds); }
    void Frames(int count) { engine_->StepFrames(count, 0.016); }

    // Members are built in this order, before the constructor's body: the folder exists when its
    // path is set, and the engine when the frames helper takes a reference to it.
    TempFolder folder_{"services"};
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    std::unique_ptr<GameFrames> frames_ = std::make_unique<GameFrames>(*engine_);
};

}  // namespace test
