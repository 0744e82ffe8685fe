// Remote configuration: registers the local defaults, fetches once per start,
// activates and applies the values to the profile, the SDK hub and the saved
// record, and then reports completion. The consent step hangs on
// OnInitCompleted; the start-up loader polls fetchCompletedStatus.
//
// Values that do not read as their key's type fall back to the key's default,
// and the apply step always runs to its end: every setter, OnInitCompleted(true)
// and the status. A time unit that is not a finite positive number is refused
// and the saved one kept.
//
// One object per run, built and owned by the start-up, holds the status and
// the handlers; the static operations are its doors.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/base/Signal.h"
#include "engine/base/ServiceObject.h"
#include "engine/runtime/Task.h"
#include "platform/remoteconfig/FetchInfo.h"

class FirebaseRemoteConfigManager : public engine::ServiceObject<FirebaseRemoteConfigManager> {
public:
    using Defaults = std::map<std::string, nlohmann::json>;

    FirebaseRemoteConfigManager() = default;

    // Raised once per run when the fetch has ended: true after a successful
    // fetch and apply, false after a failed or pending one, or a failed start.
    static Pavane::Quillet::Base::Signal<bool>& OnInitCompleted() { return Live().onInitCompleted_; }
    // -1 until a fetch has ended; then 0 success (only once applied), 1 failure, 2 pending.
    static int& fetchCompletedStatus() { return Live().fetchCompletedStatus_; }
    // Raised after each status update, when set.
    static std::function<void()>& ServerDataChanged() { return Live().serverDataChanged_; }

    // The local defaults, equal to the profile's.
    static const Defaults& defaulutInfo();

    // Registers the defaults and fetches; once per run.
    static void Init();
    static engine::Task<void> FetchDataAsync();
    static engine::Task<void> FetchComplete(engine::Task<void> fetchTask);
    static void ExeCallback(const platform::FetchInfo& info);

    // T is bool, std::string, std::int64_t or double; int throws
    // std::invalid_argument "INT TYPE NOT SUPPORTED" (integers are read as
    // 64 bits); any other T answers its default value. While the service
    // core is usable the answer is the service's value, else the defaults
    // table's; a value that does not read as T answers the key's default.
    template <class T>
    static T GetValue(std::string_view keyValue) {
        if constexpr (std::is_same_v<T, bool>) {
            return ReadBool(keyValue);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ReadString(keyValue);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return ReadLong(keyValue);
        } else if constexpr (std::is_same_v<T, int>) {
            throw std::invalid_argument("INT TYPE NOT SUPPORTED");
        } else if constexpr (std::is_same_v<T, double>) {
            return ReadDouble(keyValue);
        } else {
            return T{};
        }
    }

    // Hands "play_ads_ab" to the SDK hub, which picks this run's ad network
    // by it; defined beside the hub, so this service needs nothing of it.
    static void ApplyAdNetwork(int playAdsAB);
    // The "play_ads_ab" the hub is using now (0 or 1).
    static int AdNetworkInForce();

    // The debug panel's line.
    static std::string StaticToString();

    // A fresh run: status -1, no handlers; continuations still under way end quietly.
    static void Reset();

private:
    Pavane::Quillet::Base::Signal<bool> onInitCompleted_;
    int fetchCompletedStatus_ = -1;
    std::function<void()> serverDataChanged_;

    static bool ReadBool(std::string_view key);
    static std::string ReadString(std::string_view key);
    static std::int64_t ReadLong(std::string_view key);
    static double ReadDouble(std::string_view key);
};
