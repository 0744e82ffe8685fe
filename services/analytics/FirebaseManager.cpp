// The start-up continuation and the closed-gate checks.
#include "services/analytics/FirebaseManager.h"

#include <exception>
#include <string>

#include "core/log/LDebug.h"
#include "engine/base/Log.h"
#include "engine/runtime/Task.h"
#include "platform/appcore/AppCore.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/NumberText.h"

// A check moves this from checking to dependencyChecked, whatever the answer; initialized follows
// only when the answer is Available, and it alone opens the sending operations.
struct FirebaseManager::GateState {
    bool dependencyChecked = false;
    bool initialized = false;
    bool checking = false;
    platform::DependencyStatus status = platform::DependencyStatus::UnavailableOther;
};

FirebaseManager::FirebaseManager() : FirebaseManager(DeviceAnalytics()) {}
FirebaseManager::FirebaseManager(AnalyticsFacade& analytics)
    : analytics_(analytics), state_(std::make_unique<GateState>()) {}
// Defined here, not in the header, because unique_ptr needs the complete GateState to delete it.
FirebaseManager::~FirebaseManager() = default;

FirebaseManager::GateState& FirebaseManager::State() { return *Live().state_; }

namespace {

FirebaseManager::GateState& State() { return FirebaseManager::State(); }

void OnDependencies(platform::DependencyStatus status) {
    auto& s = State();
    // Cleared for a bad answer too, so a later Init can check again; the gate then stays closed
    // with dependencyChecked true.
    s.checking = false;
    s.dependencyChecked = true;
    s.status = status;
    if (status == platform::DependencyStatus::Available) {
        // Opens the gate before the two services start, so an event sent during their start is not
        // dropped.
        s.initialized = true;
        FirebaseManager::InitMessage();
        FirebaseManager::InitRemoteConfig();
        engine::LogInfo("FirebaseManager Init Success !!!");
    } else {
        engine::LogError("FireBaseAnalyticsManager Could not resolve all Firebase dependencies: " +
                         std::string(platform::DependencyStatusName(status)));
    }
}

// Carries the number of the run that asked. After a Reset, State() belongs to the new run, and a
// late answer must not open that one.
engine::Task<void> AwaitDependencies(unsigned run) {
    const platform::DependencyStatus status = co_await platform::AppCore::CheckAndFixDependenciesAsync();
    // A gate let go meanwhile: its run has ended.
    if (!FirebaseManager::IsLive(run)) co_return;
    OnDependencies(status);
}

}  // namespace

void FirebaseManager::Init() {
    engine::LogInfo("FirebaseManager Init .........");
    auto& s = State();
    // A second call while the first check is out would start a second core
    // start-up and open the gate twice over.
    if (s.initialized || s.checking) return;
    // Set before the task starts, so the mark is already up when the answer clears it.
    s.checking = true;
    try {
        AwaitDependencies(Live().Generation());
    } catch (const std::exception& e) {
        // No answer will come from a check that did not start; without this the mark would block
        // every later Init.
        s.checking = false;
        engine::LogError(std::string("FirebaseManager: the dependency check could not start: ") + e.what());
    }
}

// Needs no check of its own: the overload that takes the parameter list tests the gate.
void FirebaseManager::LogEvent(std::string_view name) { LogEvent(name, std::vector<platform::AnalyticsParameter>{}); }

void FirebaseManager::LogEvent(std::string_view name, std::string_view parameterName, int value) {
    // Returns before the parameter is built, which spares the string copies while the gate is
    // closed; the overload called next tests again.
    if (!State().initialized) return;
    LogEvent(name, {platform::AnalyticsParameter::Integer(std::string(parameterName), value)});
}

void FirebaseManager::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
    if (!State().initialized) return;
    LogEvent(name, {platform::AnalyticsParameter::Text(std::string(parameterName), std::string(value))});
}

void FirebaseManager::LogEvent(std::string_view name, std::vector<platform::AnalyticsParameter> parameters) {
    if (!State().initialized) return;
    Live().analytics_.LogEvent({std::string(name), std::move(parameters)});
}

void FirebaseManager::SetUserId(std::string_view userId) {
    if (!State().initialized) return;
    Live().analytics_.SetUserId(std::string(userId));
}

void FirebaseManager::SetUserProperty(std::string_view name, std::string_view property) {
    // Stands before the test so that a dropped property still leaves a trace, with the gate's
    // state at its end.
    LDebug::Log("SetUserProperty name:" + std::string(name) + ",property:" + std::string(property) +
                ",FirebaseInitialized:" + NumberText::Bool(State().initialized));
    if (!State().initialized) return;
    Live().analytics_.SetUserProperty(std::string(name), std::string(property));
}


// True after an answer of any kind, so after a failed check this is true while FirebaseInitialized
// is false.
bool FirebaseManager::DependencyChecked() { return State().dependencyChecked; }
bool FirebaseManager::FirebaseInitialized() { return State().initialized; }
platform::DependencyStatus FirebaseManager::dependencyStatus() { return State().status; }

void FirebaseManager::Reset() { Renew(); }
