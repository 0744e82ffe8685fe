// Defaults, the fetch chain, the apply step and the typed reader. Each
// continuation checks that it still belongs to the current run.
#include "services/remoteconfig/FirebaseRemoteConfigManager.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>
#include <limits>
#include <optional>

#include "core/data/SaveModel.h"
#include "core/data/ValueTable.h"
#include "core/log/LDebug.h"
#include "core/profile/LocalPlayer.h"
#include "core/profile/ScratchService.h"
#include "core/util/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/runtime/Wait.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "services/analytics/FirebaseManager.h"
#include "services/common/SDKConst.h"

namespace {

using platform::FetchFailureReason;
using platform::FetchStatus;
using platform::RemoteConfigService;
using Pavane::Quillet::Model::LocalPlayer;
using Pavane::Quillet::Model::ScratchService;

// The live object's generation: a continuation of one let go since ends quietly.
unsigned Run() { return FirebaseRemoteConfigManager::Live().Generation(); }
// Asked after a wait, before anything shared is touched: the live object may have been replaced
// while the coroutine was suspended.
bool Ended(unsigned run) { return !FirebaseRemoteConfigManager::IsLive(run); }

template <class T>
engine::WaitAwaiter Finished(engine::Task<T> task) {
    // The lambda keeps its own copy of the task, because the condition is polled after this
    // function has returned and its parameter is gone.
    return engine::WaitUntil([task] { return task.IsDone(); });
}

// Marks a done task's outcome as seen; its exception, or null.
template <class T>
std::exception_ptr Observe(const engine::Task<T>& task) {
    // The result is fetched only for the exception it may throw; a value is dropped. The task must
    // be done by then.
    try {
        task.Result();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

// Rethrowing is how the text inside an exception_ptr is reached. The pointer must not be null, so
// ReportFetch calls this only after testing it.
std::string Message(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// A handler that throws must not stop the rest of the start-up.
void RaiseInitCompleted(bool success) {
    try {
        FirebaseRemoteConfigManager::OnInitCompleted().Raise(success);
    } catch (const std::exception& e) {
        engine::LogError(std::string("FirebaseRemoteConfigManager OnInitCompleted handler failed: ") + e.what());
    }
}

// Gives text such as "2024-03-05 07:08:09" in the device's time zone. localtime_r fills the
// caller's struct, not a static one shared between threads.
std::string LocalTimeText(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// The pointer leads into the static defaults table, so it stays valid for the whole run; null
// means the key has no default.
const nlohmann::json* DefaultOf(std::string_view key) {
    const auto& table = FirebaseRemoteConfigManager::defaulutInfo();
    const auto it = table.find(std::string(key));
    return it == table.end() ? nullptr : &it->second;
}

// The typed readers ask this first and leave the remote config service alone until the core is
// initialized, answering from the defaults table meanwhile.
bool CoreUsable() { return FirebaseManager::FirebaseInitialized(); }

void Unreadable(std::string_view key, const std::string& text, const char* kind) {
    // Only the first 64 bytes are shown, so a long remote value cannot flood the log.
    engine::LogWarning("Remote config: \"" + std::string(key) + "\" = \"" + text.substr(0, 64) + "\" is not " + kind +
                       "; its default is used");
}

// ---- defaults as T ----

template <class T>
T DefaultAs(std::string_view key) {
    // The stored JSON kind has to fit T, with no conversion between text and numbers: a default of
    // 1 read as a string gives "". Double is the looser case and takes whole numbers too, so 1
    // reads as 1.0, while 1.5 read as a 64-bit integer gives 0. An unknown key gives T's zero
    // value as well.
    const nlohmann::json* value = DefaultOf(key);
    if (!value) return T{};
    if constexpr (std::is_same_v<T, bool>) {
        if (value->is_boolean()) return value->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value->is_string()) return value->get<std::string>();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (value->is_number_integer()) return value->get<std::int64_t>();
    } else if constexpr (std::is_same_v<T, double>) {
        if (value->is_number()) return value->get<double>();
    }
    return T{};
}

// ---- the apply step's readings ----
// Each value is checked against its row of the range table. A refused one is
// logged once by name and nothing is set from it: the profile and the record
// keep the last good value (the default on a first run).

constexpr const char* kSource = "the remote configuration";

std::optional<int> ReadInt(const ValueRow& row, const char* key) {
    const std::int64_t value = FirebaseRemoteConfigManager::GetValue<std::int64_t>(key);
    // Checked as a whole number before any narrowing to int.
    if (!ValueTable::Admit(row, key, static_cast<double>(value), kSource)) return std::nullopt;
    // Holds whatever range the row allows: 3000000000 fits a 64-bit integer but not an int, and
    // gives nothing here instead of a changed number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// The range check sees the full double; rounding to float comes only after the value is admitted.
std::optional<float> ReadFloat(const ValueRow& row, const char* key) {
    const double value = FirebaseRemoteConfigManager::GetValue<double>(key);
    if (!ValueTable::Admit(row, key, value, kSource)) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<std::string> ReadText(const ValueRow& row, const char* key) {
    std::string value = FirebaseRemoteConfigManager::GetValue<std::string>(key);
    if (!ValueTable::AdmitText(row, key, value, kSource)) return std::nullopt;
    return value;
}

// The folder choice: a whole number (0 is "V100", any other "V110") or a
// folder name itself. The default is the text "V110", so an unset key keeps
// "V110"; anything else is logged and takes the default too.
std::optional<int> ReadBundleVersion() {
    const char* key = SDKConst::REMOTE_ASSET_BUNDLE_VERSION;
    // Read as text because the key may hold either a number or a folder name; a whole-number read
    // would log a name as unreadable.
    const std::string text = FirebaseRemoteConfigManager::GetValue<std::string>(key);
    // Wrapping the text in a ConfigValue again reuses the service's own number parsing. A number
    // outside the row's range gives nothing, so the profile keeps its folder, while an unknown
    // name further down still gives 1.
    if (const auto number = platform::ConfigValue(text, platform::ValueSource::RemoteValue).LongValue()) {
        if (!ValueTable::Admit(values::kAssetBundleVersion, key, static_cast<double>(*number), kSource))
            return std::nullopt;
        return *number != 0 ? 1 : 0;
    }
    // Names are compared exactly: "V100" gives 0, "V110" gives 1 silently, and "v100" is logged
    // and gives 1.
    if (text == "V100") return 0;
    if (text != ScratchService::DEFAULT_REMOTE_ASSET_BUNDLE_VERSION) Unreadable(key, text, "a version");
    return 1;
}

void ApplyValues() {
    using namespace values;
    // Everything is read before anything is set, so an exception during the reads leaves the
    // profile, the ad network and the time unit as they were.
    const auto showInterAdsLevel = ReadInt(kShowInterAdsLevel, SDKConst::REMOTE_SHOW_INTERSTITIAL_COMPLETED_LEVEL);
    const auto adInterRate = ReadFloat(kAdInterRate, SDKConst::REMOTE_ADMOB_INTER_RATE);
    const auto tutorialCompleted = ReadText(kAfTutorialCompleted, SDKConst::REMOTE_AF_TUTORIAL_COMPLETED);
    const auto levelAchieved = ReadInt(kAfLevelAchieved, SDKConst::REMOTE_AF_LEVEL_ACHIEVED);
    const auto achievementUnlocked = ReadText(kAfAchievementUnlocked, SDKConst::REMOTE_AF_ACHIEVEMENT_UNLOCKED);
    const auto playAdsAB = ReadInt(kPlayAdsAb, SDKConst::REMOTE_PLAY_MAX_ADS);
    const auto timeUnit = ReadFloat(kTimeUnit, SDKConst::REMOTE_TIME_UNIT);
    const auto bundleVersion = ReadBundleVersion();

    auto* player = LocalPlayer::Instance();
    // Without a player the profile values are skipped, but the ad network and the time unit below
    // are still applied.
    if (player) {
        if (showInterAdsLevel) player->SetShowInterAdsLevel(*showInterAdsLevel);
        if (adInterRate) player->SetAdmobInterRate(*adInterRate);
        if (tutorialCompleted) player->SetAFTutorialCompleted(*tutorialCompleted);
        if (levelAchieved) player->SetAFLevelAchieved(*levelAchieved);
        if (achievementUnlocked) player->SetAFAchievementUnlocked(*achievementUnlocked);
        if (bundleVersion) player->SetRemoteAssetBundleVersion(*bundleVersion);
    }
    if (playAdsAB) FirebaseRemoteConfigManager::ApplyAdNetwork(*playAdsAB);
    if (timeUnit) SaveModel::SetTimeUnit(*timeUnit);
    // What is in force now, refused values left out.
    const int levelShown = player ? player->ShowInterAdsLevel : showInterAdsLevel.value_or(0);
    // Read back from the player after the setters ran, so a refused value shows the one kept.
    // Without a player a refused value shows as 0.
    const float rateShown = player ? player->AdInterRate : adInterRate.value_or(0);
    // A refused version is worked out from the profile's folder: "V100" shows 0, any other folder
    // or no player shows 1.
    const int versionShown = bundleVersion.value_or(player && player->RemoteAssetBundleVersion == "V100" ? 0 : 1);
    LDebug::Log(Pavane::Quillet::Util::CompositeFormat::Apply(
                    "RemoteConfig FetchComplete - showInterAdsLevel: {0}, adInterRate:{1}, timeUnit:{2}, "
                    "bundleVersion:{3}, playAdsAB:{4}",
                    {levelShown, rateShown, SaveModel::GetPlayer().timeUnit, versionShown,
                     playAdsAB.value_or(FirebaseRemoteConfigManager::AdNetworkInForce())})
                    .value_or(""));
}

// Success is raised even when ApplyValues throws: the fetch did succeed, and the start-up
// listeners wait for an answer. They hear it before ServerDataChanged is called, and by then the
// values are in place.
void ApplyStep() {
    try {
        ApplyValues();
    } catch (const std::exception& e) {
        engine::LogError(std::string("RemoteConfig apply failed: ") + e.what());
    }
    RaiseInitCompleted(true);
    FirebaseRemoteConfigManager::ExeCallback(RemoteConfigService::Info());
}

// Steps 1 to 3 of the fetch continuation up to the activation: the log lines
// and, unless it succeeded, the status.
platform::FetchInfo ReportFetch(const engine::Task<void>& fetchTask) {
    engine::LogInfo("FirebaseRemoteConfigManager FetchComplete .............");
    // The task's exception is only logged. What happens next depends on the status the service
    // reports, not on whether the task threw.
    const std::exception_ptr error = Observe(fetchTask);
    if (error) {
        engine::LogInfo("Fetch encountered an error.");
        engine::LogInfo("  " + Message(error));
    } else {
        engine::LogInfo("Fetch completed successfully!");
    }
    const platform::FetchInfo info = RemoteConfigService::Info();
    switch (info.lastFetchStatus) {
        // Nothing is called back yet on success; ApplyStep does it once the values have been
        // applied.
        case FetchStatus::Success: break;
        case FetchStatus::Pending:
            engine::LogInfo("Latest Fetch call still pending.");
            FirebaseRemoteConfigManager::ExeCallback(info);
            break;
        case FetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
                engine::LogInfo("Fetch throttled until " + LocalTimeText(info.throttledEndTime));
            } else {
                engine::LogInfo("Fetch failed for unknown reason");
            }
            FirebaseRemoteConfigManager::ExeCallback(info);
            break;
    }
    return info;
}

// The task is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first suspension.
engine::Task<void> AfterDefaults(engine::Task<void> registered, unsigned run) {
    co_await Finished(registered);
    // A failed registration is observed and dropped, so the fetch goes ahead regardless.
    Observe(registered);
    if (Ended(run)) co_return;
    engine::LogInfo("RemoteConfig configured and ready!");
    FirebaseRemoteConfigManager::FetchDataAsync();
}

engine::Task<void> AfterFetch(engine::Task<void> fetch, unsigned run) {
    // FetchComplete reads the task's outcome straight away, so the task has to be finished before
    // it is handed over.
    co_await Finished(fetch);
    if (Ended(run)) co_return;
    co_await FirebaseRemoteConfigManager::FetchComplete(fetch);
}

}  // namespace

// The same table is registered with the service and read by DefaultAs, so a key has one default
// whether or not the core is ready. The JSON kind of each entry matters: a number entered as text
// would not be found by the number readers.
const FirebaseRemoteConfigManager::Defaults& FirebaseRemoteConfigManager::defaulutInfo() {
    static const Defaults table = {
        {SDKConst::REMOTE_SHOW_INTERSTITIAL_COMPLETED_LEVEL, ScratchService::DEFAULT_SHOW_INTERSTITIAL_COMPLETED_LEVEL},
        {SDKConst::REMOTE_ADMOB_INTER_RATE, ScratchService::DEFAULT_ADMOB_INTER_RATE},
        {SDKConst::REMOTE_AF_TUTORIAL_COMPLETED, ScratchService::DEFAULT_AF_TUTORIAL_COMPLETED},
        {SDKConst::REMOTE_AF_LEVEL_ACHIEVED, ScratchService::DEFAULT_AF_LEVEL_ACHIEVED},
        {SDKConst::REMOTE_AF_ACHIEVEMENT_UNLOCKED, ScratchService::DEFAULT_AF_ACHIEVEMENT_UNLOCKED},
        {SDKConst::REMOTE_PLAY_MAX_ADS, ScratchService::DEFAULT_PLAY_MAX_ADS},
        {SDKConst::REMOTE_TIME_UNIT, ScratchService::DEFAULT_TIME_UNIT},
        {SDKConst::REMOTE_ASSET_BUNDLE_VERSION, ScratchService::DEFAULT_REMOTE_ASSET_BUNDLE_VERSION},
    };
    return table;
}

// Starts the chain and does not wait for its end: defaults, fetch, activation, then the apply
// step, each waiting for the one before. An exception while starting it is answered with
// OnInitCompleted(false), so listeners are not left waiting.
void FirebaseRemoteConfigManager::Init() {
    try {
        AfterDefaults(RemoteConfigService::SetDefaultsAsync(defaulutInfo()), Run());
        LDebug::Log("FirebaseRemoteConfigManager Init。。。。。。。");
    } catch (const std::exception& e) {
        engine::LogError(std::string("[Exception]FirebaseRemoteConfigManager Init ex:") + e.what());
        RaiseInitCompleted(false);
    }
}

// The generation is taken as the fetch starts, so an answer that arrives after the live object was
// replaced is dropped by AfterFetch.
engine::Task<void> FirebaseRemoteConfigManager::FetchDataAsync() {
    engine::LogInfo("Remote Config Fetching data...");
    // Cache age zero: every start asks the server.
    return AfterFetch(RemoteConfigService::FetchAsync(0.0), Run());
}

// Expects a finished task. A pending or failed fetch raises OnInitCompleted(false) after
// ReportFetch has made the callback; a successful one raises true from ApplyStep, before the
// callback. If the run ends during the activation, neither is raised.
engine::Task<void> FirebaseRemoteConfigManager::FetchComplete(engine::Task<void> fetchTask) {
    // Taken before the wait below; read afterwards, it would name the new run and the check would
    // always pass.
    const unsigned run = Run();
    const platform::FetchInfo info = ReportFetch(fetchTask);
    if (info.lastFetchStatus != FetchStatus::Success) {
        RaiseInitCompleted(false);
        co_return;
    }
    const engine::Task<bool> activation = RemoteConfigService::ActivateAsync();
    // The values are read only after the activation has finished, since that step puts the fetched
    // set into use.
    co_await Finished(activation);
    // Applied whatever the activation answered.
    Observe(activation);
    if (Ended(run)) co_return;
    ApplyStep();
}

void FirebaseRemoteConfigManager::ExeCallback(const platform::FetchInfo& info) {
    // Stored before the callback, so a ServerDataChanged handler that looks at the status sees
    // this fetch's result. The log line has the same wording for pending and failed fetches; its
    // number tells them apart.
    fetchCompletedStatus() = static_cast<int>(info.lastFetchStatus);
    engine::LogInfo("Fetch OK. fetchCompletedStatus=" + std::to_string(fetchCompletedStatus()) +
                    ", ServerDataChanged=" + (ServerDataChanged() ? "True" : "False"));
    if (ServerDataChanged()) ServerDataChanged()();
}

std::string FirebaseRemoteConfigManager::StaticToString() {
    return "fetchCompletedStatus:" + std::to_string(fetchCompletedStatus()) + "\n";
}

void FirebaseRemoteConfigManager::Reset() { Renew(); }

// ---- typed reads ----

bool FirebaseRemoteConfigManager::ReadBool(std::string_view key) {
    // The numeric readers follow the same path: the default while the core is not ready, then the
    // service's value, and the default again, with a warning, when the text cannot be read as the
    // type.
    if (!CoreUsable()) return DefaultAs<bool>(key);
    const auto value = RemoteConfigService::GetValue(std::string(key));
    if (const auto b = value.BooleanValue()) return *b;
    Unreadable(key, value.StringValue(), "a bool");
    return DefaultAs<bool>(key);
}

std::string FirebaseRemoteConfigManager::ReadString(std::string_view key) {
    if (!CoreUsable()) return DefaultAs<std::string>(key);
    // Any text is a valid string, so there is no unreadable case and no second fallback; an empty
    // value is returned as it is.
    return RemoteConfigService::GetValue(std::string(key)).StringValue();
}

std::int64_t FirebaseRemoteConfigManager::ReadLong(std::string_view key) {
    if (!CoreUsable()) return DefaultAs<std::int64_t>(key);
    const auto value = RemoteConfigService::GetValue(std::string(key));
    if (const auto n = value.LongValue()) return *n;
    Unreadable(key, value.StringValue(), "a whole number");
    // This fallback needs a whole-number default; a fractional or text one comes back as 0.
    return DefaultAs<std::int64_t>(key);
}

double FirebaseRemoteConfigManager::ReadDouble(std::string_view key) {
    if (!CoreUsable()) return DefaultAs<double>(key);
    const auto value = RemoteConfigService::GetValue(std::string(key));
    if (const auto d = value.DoubleValue()) return *d;
    Unreadable(key, value.StringValue(), "a number");
    // A default entered as a whole number works here too: 2 comes back as 2.0.
    return DefaultAs<double>(key);
}
