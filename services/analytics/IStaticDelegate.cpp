// Each operation walks the sink list by index, so a sink registered during a
// call does not break the walk.
#include "services/analytics/IStaticDelegate.h"

#include "services/analytics/FireBaseStatic.h"

namespace {

// Runs one operation on every non-null sink in list order. The switch is read once, before the
// walk, so a sink that turns it off during a call does not stop the sinks after it. The lambdas
// below capture by reference, which holds because the call finishes before the operation returns.
template <class Call>
void Each(Call call) {
    if (!IStaticDelegate::IsOpen()) return;
    auto& sinks = IStaticDelegate::_statics();
    // The size is read again on each pass, so a sink appended by a call gets the same report at
    // the end of this walk.
    for (std::size_t i = 0; i < sinks.size(); ++i)
        if (sinks[i]) call(*sinks[i]);
}

}  // namespace

// The list owns its sinks. This one is pushed first, so it is called before any sink appended
// later.
IStaticDelegate::IStaticDelegate() { statics_.push_back(std::make_unique<FireBaseStatic>()); }
IStaticDelegate::~IStaticDelegate() = default;

void IStaticDelegate::LogEvent(std::string_view name) {
    Each([&](IStatic& s) { s.LogEvent(name); });
}
void IStaticDelegate::LogEvent(std::string_view name, std::string_view parameterName, int value) {
    Each([&](IStatic& s) { s.LogEvent(name, parameterName, value); });
}
void IStaticDelegate::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
    Each([&](IStatic& s) { s.LogEvent(name, parameterName, value); });
}
void IStaticDelegate::BeginStage(std::string_view modeName, std::string_view stageId) {
    Each([&](IStatic& s) { s.BeginStage(modeName, stageId); });
}
void IStaticDelegate::CompletedStage(std::string_view modeName, std::string_view stageId) {
    Each([&](IStatic& s) { s.CompletedStage(modeName, stageId); });
}
void IStaticDelegate::FailedStage(std::string_view modeName, std::string_view stageId, std::string_view cause) {
    Each([&](IStatic& s) { s.FailedStage(modeName, stageId, cause); });
}
void IStaticDelegate::LevelUp(int level) {
    Each([&](IStatic& s) { s.LevelUp(level); });
}
void IStaticDelegate::SetAccount(std::string_view accountId) {
    Each([&](IStatic& s) { s.SetAccount(accountId); });
}
void IStaticDelegate::SetUserProperty(std::string_view key, std::string_view val) {
    Each([&](IStatic& s) { s.SetUserProperty(key, val); });
}
