// The gate in front of the analytics service. It starts the shared service
// core once per run; until the core has answered "available", every sending
// operation returns at once without effect, so events sent early (the
// loader's "login_start") are dropped, not queued. The gate moves once from
// closed to open and stays open.
//
// One object per run, built and owned by the start-up and handed the analytics
// it sends through; the static operations are its doors.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/ServiceObject.h"
#include "platform/analytics/AnalyticsParameter.h"
#include "platform/appcore/DependencyStatus.h"

class AnalyticsFacade;

class FirebaseManager : public engine::ServiceObject<FirebaseManager> {
public:
    // Sends through the device's analytics.
    FirebaseManager();
    // `analytics` outlives the gate.
    explicit FirebaseManager(AnalyticsFacade& analytics);
    ~FirebaseManager();

    // Asks the core to check its dependencies; the answer comes on the main
    // thread in a later frame. A call while a check is still out, or once the
    // gate is open, starts nothing.
    static void Init();

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameterName, int value);
    static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
    static void LogEvent(std::string_view name, std::vector<platform::AnalyticsParameter> parameters);
    static void SetUserId(std::string_view userId);
    // Writes its debug line whether or not the gate is open.
    static void SetUserProperty(std::string_view name, std::string_view property);

    // Start remote configuration and push messaging on the open core. Each is
    // defined beside the service it starts, so the gate needs nothing of them.
    static void InitRemoteConfig();
    static void InitMessage();

    // The core has answered its check.
    static bool DependencyChecked();
    // The core is usable.
    static bool FirebaseInitialized();
    // The last answer; UnavailableOther until one came.
    static platform::DependencyStatus dependencyStatus();

    // A fresh run: closed, unchecked; a check still out is forgotten.
    static void Reset();

    // What the live gate knows.
    struct GateState;
    static GateState& State();

private:
    AnalyticsFacade& analytics_;
    std::unique_ptr<GateState> state_;
};
