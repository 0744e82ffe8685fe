// A fresh run for the analytics layer: headless engine, temporary data folder,
// clean settings, closed gate, the fan-out open with its one start-up sink, and
// no attribution hooks. Reports from a RecordingStatic read as call texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Settings.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/appcore/AppCore.h"
#include "platform/messaging/PushMessaging.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "services/analytics/AttributionBridge.h"
#include "services/analytics/FirebaseManager.h"
#include "services/messaging/FirebaseMessageManager.h"
#include "services/analytics/IStaticDelegate.h"
#include "services/remoteconfig/FirebaseRemoteConfigManager.h"
#include "support/JsonLines.h"
#include "support/TempFolder.h"

namespace test {

class RecordingStatic : public IStatic {
public:
    explicit RecordingStatic(std::vector<std::string>& calls) : calls_(calls) {}

    void LogEvent(std::string_view name) override { Note("LogEvent(" + S(name) + ")"); }
    void LogEvent(std::string_view name, std::string_view p, int v) override {
        Note("LogEvent(" + S(name) + ", " + S(p) + ", int " + std::to_string(v) + ")");
    }
    void LogEvent(std::string_view name, std::string_view p, std::string_view v) override {
        Note("LogEvent(" + S(name) + ", " + S(p) + ", \"" + S(v) + "\")");
    }
    void BeginStage(std::string_view m, std::string_view id) override { Note("BeginStage(" + S(m) + ", " + S(id) + ")"); }
    void CompletedStage(std::string_view m, std::string_view id) override {
        Note("CompletedStage(" + S(m) + ", " + S(id) + ")");
    }
    void FailedStage(std::string_view m, std::string_view id, std::string_view cause) override {
        Note("FailedStage(" + S(m) + ", " + S(id) + ", " + S(cause) + ")");
    }
    void LevelUp(int level) override { Note("LevelUp(" + std::to_string(level) + ")"); }
    void SetAccount(std::string_view id) override { Note("SetAccount(" + S(id) + ")"); }
    void SetUserProperty(std::string_view k, std::string_view v) override {
        Note("SetUserProperty(" + S(k) + ", " + S(v) + ")");
    }

private:
    static std::string S(std::string_view s) { return std::string(s); }
    void Note(std::string call) { calls_.push_back(std::move(call)); }
    std::vector<std::string>& calls_;
};

class AnalyticsRun : public ::testing::Test {
protected:
    AnalyticsRun() {
        engine::Settings::Reset();
        engine::DataDir::Set(folder_.Path());
        ResetLayers();
    }
    ~AnalyticsRun() override {
        ResetLayers();
        engine_.reset();
        engine::DataDir::Set({});
        engine::Settings::Reset();
    }

    // Starts the gate and lets the core answer.
    void OpenGate() {
        FirebaseManager::Init();
        Frames(1);
        ASSERT_TRUE(FirebaseManager::FirebaseInitialized());
    }
    void Frames(int count) { engine_->StepFrames(count, 0.016); }
    std::vector<nlohmann::ordered_json> Records() const {
        return ReadJsonLines(platform::AnalyticsService::EventFile());
    }
    // Adds a recording sink after the start-up one; its calls land in `calls`.
    void Record() { IStaticDelegate::_statics().push_back(std::make_unique<RecordingStatic>(calls)); }

    std::vector<std::string> calls;
    TempFolder folder_{"services-analytics"};
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();

private:
    static void ResetLayers() {
        platform::AppCore::Reset();
        platform::AnalyticsService::Reset();
        // An open gate starts remote configuration; a run forgets it too.
        platform::RemoteConfigService::Reset();
        FirebaseRemoteConfigManager::Reset();
        FirebaseManager::Reset();
        // An open gate starts push messaging too.
        FirebaseMessageManager::Reset();
        platform::PushMessaging::Reset();
        IStaticDelegate::IsOpen() = true;
        IStaticDelegate::_statics().resize(1);
        AttributionBridge::adRevenue = nullptr;
        AttributionBridge::sendEvent = nullptr;
    }
};

}  // namespace test
