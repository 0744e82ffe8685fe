// An analytics sink: what the fan-out hands every plain report to. The
// operations stand in their fixed slot order.
#pragma once

#include <string_view>

class IStatic {
public:
    virtual ~IStatic() = default;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, int value) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) = 0;
    virtual void BeginStage(std::string_view modeName, std::string_view stageId) = 0;
    virtual void CompletedStage(std::string_view modeName, std::string_view stageId) = 0;
    virtual void FailedStage(std::string_view modeName, std::string_view stageId, std::string_view cause) = 0;
    virtual void LevelUp(int level) = 0;
    virtual void SetAccount(std::string_view accountId) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view val) = 0;
};
