// The fan-out between the analytics facade and its sinks: each operation goes
// to every registered sink in list order, unless the master switch is off.
// One object per run, built and owned by the start-up, holds the switch and
// the sinks; the static operations are its doors.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/ServiceObject.h"
#include "services/analytics/IStatic.h"

class IStaticDelegate : public engine::ServiceObject<IStaticDelegate> {
public:
    // With one FireBaseStatic.
    IStaticDelegate();
    ~IStaticDelegate();

    // Master switch, on from the start.
    static bool& IsOpen() { return Live().isOpen_; }

    // The registered sinks in call order.
    static std::vector<std::unique_ptr<IStatic>>& _statics() { return Live().statics_; }

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameterName, int value);
    static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
    static void BeginStage(std::string_view modeName, std::string_view stageId);
    static void CompletedStage(std::string_view modeName, std::string_view stageId);
    static void FailedStage(std::string_view modeName, std::string_view stageId, std::string_view cause);
    static void LevelUp(int level);
    static void SetAccount(std::string_view accountId);
    static void SetUserProperty(std::string_view key, std::string_view val);

private:
    bool isOpen_ = true;
    std::vector<std::unique_ptr<IStatic>> statics_;
};
