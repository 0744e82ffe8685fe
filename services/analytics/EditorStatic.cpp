// One debug line per report; a failed stage's cause is left out of its line.
#include "services/analytics/EditorStatic.h"

#include <string>

#include "core/log/LDebug.h"

namespace {

constexpr std::string_view kTitle = "IStatic";

// The reports below all end here, so they share one title in the debug log.
void Line(const std::string& text) { LDebug::Log(kTitle, text); }

// Makes an owned copy, because a string_view cannot be joined to a std::string with +.
std::string S(std::string_view text) { return std::string(text); }

}  // namespace

void EditorStatic::LogEvent(std::string_view name) { Line(S(name)); }

void EditorStatic::LogEvent(std::string_view name, std::string_view parameterName, int value) {
    // An event "shop" with parameter "slot" and value 3 reads "name:shop parameter:slot int
    // value:3".
    Line("name:" + S(name) + " parameter:" + S(parameterName) + " int value:" + std::to_string(value));
}

void EditorStatic::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
    // The label differs from the integer form, so the text "3" and the number 3 can be told apart
    // in the log.
    Line("name:" + S(name) + " parameter:" + S(parameterName) + " string value:" + S(value));
}

void EditorStatic::BeginStage(std::string_view modeName, std::string_view stageId) {
    Line("BeginStage " + S(modeName) + " " + S(stageId));
}

void EditorStatic::CompletedStage(std::string_view modeName, std::string_view stageId) {
    Line("CompletedStage " + S(modeName) + " " + S(stageId));
}

// The cause is left unnamed because it is not read; the line shows only mode and stage.
void EditorStatic::FailedStage(std::string_view modeName, std::string_view stageId, std::string_view) {
    Line("FailedStage " + S(modeName) + " " + S(stageId));
}

void EditorStatic::LevelUp(int level) { Line("LevelUp " + std::to_string(level)); }

void EditorStatic::SetAccount(std::string_view accountId) { Line("SetAccount " + S(accountId)); }

void EditorStatic::SetUserProperty(std::string_view key, std::string_view val) {
    Line("SetUserProperty " + S(key) + ", " + S(val));
}
