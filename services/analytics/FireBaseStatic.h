// The analytics sink registered at start: forwards plain reports to the
// gate in front of the analytics service; the stage family goes nowhere.
#pragma once

#include "services/analytics/IStatic.h"

class FireBaseStatic : public IStatic {
public:
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int value) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) override;
    void BeginStage(std::string_view modeName, std::string_view stageId) override;
    void CompletedStage(std::string_view modeName, std::string_view stageId) override;
    void FailedStage(std::string_view modeName, std::string_view stageId, std::string_view cause) override;
    void LevelUp(int level) override;
    void SetAccount(std::string_view accountId) override;
    void SetUserProperty(std::string_view key, std::string_view val) override;
};
