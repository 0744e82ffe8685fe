// The desktop stand-in for the remote-configuration service: in-app defaults,
// one fetch, activation of what was fetched, and typed values. Every step
// answers through a task that ends on the main thread in a later frame.
//
// Settings:
//   "remote_config.mode"             "file" (default): the values come from the
//                                    data folder's "remote_config.json", a JSON
//                                    object; no file means no remote values
//   "remote_config.url"              HTTP mode: the address answered by GET
//                                    with a JSON object
//   "remote_config.timeout_seconds"  HTTP mode: how long a fetch waits for its
//                                    answer, default 30
//
// A fetch ends in one of three ways:
//   success  the answer was a JSON object; its members wait for ActivateAsync
//   failure  reason Error for a 5xx or other error status, a network failure,
//            an answer that is not a JSON object or is too large, an
//            unreadable file; reason Throttled for a 429, after which fetches
//            fail at once until the throttle ends
//   pending  the answer did not come in time; a late answer is still taken
//            in as the last fetch, but nothing activates it
// Only a success ends the fetch task normally; the others end it with a
// FetchError.
//
// One object per run, built and owned by the start-up, holds what the stand-in
// knows; the static operations are its doors.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/base/ServiceObject.h"
#include "engine/runtime/Task.h"
#include "platform/remoteconfig/ConfigValue.h"
#include "platform/remoteconfig/FetchInfo.h"

namespace engine {
class HttpClient;
}

namespace platform {

class FetchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RemoteConfigService : public engine::ServiceObject<RemoteConfigService> {
public:
    RemoteConfigService();
    ~RemoteConfigService();

    static constexpr const char* kModeKey = "remote_config.mode";
    static constexpr const char* kUrlKey = "remote_config.url";
    static constexpr const char* kTimeoutKey = "remote_config.timeout_seconds";
    static constexpr const char* kFileName = "remote_config.json";
    // No configuration of this game comes near this size.
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
    // How long a 429 keeps further fetches away.
    static constexpr std::chrono::seconds kThrottle{60};

    // Key -> value (text, number or bool); a later call replaces the set.
    using Defaults = std::map<std::string, nlohmann::json>;

    // Needs the service core to be available and a live engine; otherwise
    // throws std::logic_error at once.
    static engine::Task<void> SetDefaultsAsync(Defaults defaults);
    // A fetch younger than `cacheExpirationSeconds` that succeeded is reused
    // without asking; 0 always asks.
    static engine::Task<void> FetchAsync(double cacheExpirationSeconds);
    // The fetched values become the active ones; true when there were any
    // waiting to be activated.
    static engine::Task<bool> ActivateAsync();

    // The active fetched value, else the registered default, else a static value.
    static ConfigValue GetValue(const std::string& key);
    static const FetchInfo& Info();

    static std::filesystem::path ConfigFile();
    // The client HTTP mode fetches through; null means engine::HttpClient::Shared().
    static void UseHttpClient(engine::HttpClient* client);

    // A fresh run: no defaults, nothing fetched, no throttle. Work still under
    // way from before keeps its answer to itself.
    static void Reset();

    // What one object holds; only the stand-in's own file looks inside.
    struct Data;
    static Data& Held();

private:
    std::unique_ptr<Data> data_;
};

}  // namespace platform
