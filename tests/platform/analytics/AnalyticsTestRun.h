// A fresh run for the analytics stand-in: a headless engine, a temporary data
// folder, clean settings, and the core and service reset before and after.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Settings.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/appcore/AppCore.h"
#include "support/JsonLines.h"
#include "support/TempFolder.h"

namespace test {

class AnalyticsTestRun : public ::testing::Test {
protected:
    AnalyticsTestRun() {
        engine::Settings::Reset();
        engine::DataDir::Set(folder_.Path());
        platform::AppCore::Reset();
        platform::AnalyticsService::Reset();
    }
    ~AnalyticsTestRun() override {
        platform::AnalyticsService::Reset();
        platform::AppCore::Reset();
        engine_.reset();
        engine::DataDir::Set({});
        engine::Settings::Reset();
    }

    // Asks the core and lets it answer.
    void AnswerCheck() {
        auto check = platform::AppCore::CheckAndFixDependenciesAsync();
        engine_->StepFrames(1, 0.016);
        ASSERT_TRUE(check.IsDone());
    }
    std::vector<nlohmann::ordered_json> Records() const {
        return ReadJsonLines(platform::AnalyticsService::EventFile());
    }

    TempFolder folder_{"analytics"};
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
};

}  // namespace test
