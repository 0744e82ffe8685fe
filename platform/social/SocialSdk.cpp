/*
 * Counts app events by name in the live object's state and writes each one to the log as a single
 * line. Initialising sets a flag that the event methods do not check, so events are counted before
 * Init as well.
 */
#include "platform/social/SocialSdk.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace platform {

struct SocialSdk::State {
    bool initialized = false;
    // The transparent comparator lets EventCount look up a string_view without building a string.
    std::map<std::string, int, std::less<>> events;
};

SocialSdk::SocialSdk() : state_(std::make_unique<State>()) {}
SocialSdk::~SocialSdk() = default;

SocialSdk::State& SocialSdk::Held() { return *Live().state_; }

bool SocialSdk::IsInitialized() { return Held().initialized; }

void SocialSdk::Init(std::function<void()> onInitComplete) {
    if (!Held().initialized) {
        Held().initialized = true;
        engine::LogInfo("Social SDK: initialised");
    }
    // Runs on every call, including repeated ones, before Init returns.
    if (onInitComplete) onInitComplete();
}

void SocialSdk::ActivateApp() { LogAppEvent(kActivateAppEvent); }

void SocialSdk::LogAppEvent(const std::string& eventName, std::optional<double> valueToSum,
                            const Parameters& parameters) {
    ++Held().events[eventName];
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Pairs keep their order in the log line; for a repeated key the last value wins.
    for (const auto& [key, value] : parameters) params[key] = value;
    std::string line = "Social SDK event: " + eventName;
    if (valueToSum) {
        line += " value ";
        line += nlohmann::json(*valueToSum).dump();
    }
    if (!parameters.empty()) {
        line += ' ';
        line += params.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    engine::LogInfo(line);
}

int SocialSdk::EventCount(std::string_view eventName) {
    const auto& events = Held().events;
    const auto it = events.find(eventName);
    return it == events.end() ? 0 : it->second;
}

void SocialSdk::Reset() { Held() = State{}; }

}  // namespace platform
