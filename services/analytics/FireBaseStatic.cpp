// Slot by slot onto FirebaseManager; a level-up is the event "Level_Up".
#include "services/analytics/FireBaseStatic.h"

#include "services/analytics/FirebaseManager.h"

// Dropped by the gate, not kept, when it comes before the service core is available.
void FireBaseStatic::LogEvent(std::string_view name) { FirebaseManager::LogEvent(name); }

void FireBaseStatic::LogEvent(std::string_view name, std::string_view parameterName, int value) {
    FirebaseManager::LogEvent(name, parameterName, value);
}

void FireBaseStatic::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
    FirebaseManager::LogEvent(name, parameterName, value);
}

void FireBaseStatic::BeginStage(std::string_view, std::string_view) {}
void FireBaseStatic::CompletedStage(std::string_view, std::string_view) {}
void FireBaseStatic::FailedStage(std::string_view, std::string_view, std::string_view) {}

// Takes the integer overload, so level 7 is sent as the number 7 in the parameter "level", not as
// text.
void FireBaseStatic::LevelUp(int level) { FirebaseManager::LogEvent("Level_Up", "level", level); }

// The account becomes the service's user id. One set while the gate is closed is lost and must be
// set again to arrive.
void FireBaseStatic::SetAccount(std::string_view accountId) { FirebaseManager::SetUserId(accountId); }

void FireBaseStatic::SetUserProperty(std::string_view key, std::string_view val) {
    FirebaseManager::SetUserProperty(key, val);
}
