// Defaults, the two fetch sources, the time-out and the throttle, and the
// active values. A fetch is numbered; only the newest one of the live object,
// not reset since, may record its outcome, so an answer of an object reset or
// gone, or of a fetch that was overtaken, changes nothing and makes no object.
#include "platform/remoteconfig/RemoteConfigService.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Wait.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/JsonNesting.h"
#include "engine/storage/JsonParseError.h"
#include "engine/storage/Settings.h"
#include "platform/appcore/AppCore.h"

namespace platform {
namespace {

using Values = std::map<std::string, std::string>;
using Clock = std::chrono::system_clock;

// Starts out as a failure with reason Error, so a success has to be stated. The values are filled
// on success and the message on failure.
struct Outcome {
    FetchStatus status = FetchStatus::Failure;
    FetchFailureReason reason = FetchFailureReason::Error;
    Values values;
    // Why it did not succeed.
    std::string message;
};

// Reset replaces all of this at once, which also puts newestFetch back to 0. Serials therefore
// repeat across resets, and a fetch has to carry its generation as well to be told apart.
struct ServiceState {
    Values defaults;
    Values active;
    // Fetched and not yet activated.
    std::optional<Values> fetched;
    FetchInfo info;
    // Kept on the steady clock, so that setting the system clock forward or back does not change
    // the age of the cache; info.fetchTime holds the wall-clock time.
    std::optional<std::chrono::steady_clock::time_point> lastSuccess;
    // Not owned. While set, it must outlive its use here; Reset clears it along with the rest.
    engine::HttpClient* client = nullptr;
    // Serial of the newest planned fetch. The first one gets 1.
    unsigned newestFetch = 0;
};

}  // namespace

struct RemoteConfigService::Data : ServiceState {};

namespace {

// Goes through the live object, so code that may run after a reset asks IsLive before it calls
// this.
ServiceState& State() { return RemoteConfigService::Held(); }
unsigned LiveGeneration() { return RemoteConfigService::Live().Generation(); }

}  // namespace

RemoteConfigService::RemoteConfigService() : data_(std::make_unique<Data>()) {}
// Defined here because unique_ptr needs the complete Data to delete it, and the header only
// declares that type.
RemoteConfigService::~RemoteConfigService() = default;

RemoteConfigService::Data& RemoteConfigService::Held() { return *Live().data_; }

namespace {

// The service stores every value as text.
constexpr int kMaxNesting = 32;

// A string keeps its bare text, without JSON quotes; anything else becomes compact JSON, so true
// gives "true" and 12 gives "12". The replace handler matters because dump otherwise throws on
// invalid UTF-8.
std::string TextOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Outcome Failed(FetchFailureReason reason, std::string message) {
    Outcome outcome;
    outcome.status = FetchStatus::Failure;
    outcome.reason = reason;
    outcome.message = std::move(message);
    return outcome;
}

// A JSON object's members become the fetched values; a null member is no value.
Outcome FromText(const std::string& text, const std::string& where) {
    // Exactly 65536 bytes still pass. FromFile checks the size before reading, and this check also
    // covers what was really read.
    if (text.size() > RemoteConfigService::kMaxAnswerBytes) {
        return Failed(FetchFailureReason::Error, where + " is larger than " +
                                                     std::to_string(RemoteConfigService::kMaxAnswerBytes) + " bytes");
    }
    // Values are flat; an answer nested deeper than any could be is refused before it is parsed.
    if (!engine::JsonNestingWithin(text, kMaxNesting)) {
        return Failed(FetchFailureReason::Error, where + " nests deeper than " + std::to_string(kMaxNesting) + " levels");
    }
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return Failed(FetchFailureReason::Error, where + " is not JSON: " + engine::JsonParseErrorText(e));
    }
    // A bare array, number or string is valid JSON but has no keys to store.
    if (!parsed.is_object()) return Failed(FetchFailureReason::Error, where + " is not a JSON object");
    Outcome outcome;
    outcome.status = FetchStatus::Success;
    // {"a":1,"b":null,"c":"x"} gives a = "1" and c = "x"; b stays absent, so its default remains
    // visible. An empty object is a success with no values.
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        if (!it->is_null()) outcome.values[it.key()] = TextOf(*it);
    }
    return outcome;
}

Outcome FromAnswer(const engine::HttpResponse& response) {
    // Tested before Ok(), since a 429 would otherwise be reported as a plain Error and start no
    // throttle.
    if (response.status == 429) {
        return Failed(FetchFailureReason::Throttled, "the server asks to wait (429)");
    }
    if (!response.Ok()) {
        // An answer cut off at the cap fails with a status of success: its error says why.
        return Failed(FetchFailureReason::Error, response.status >= 400
                                                     ? "the server answered " + std::to_string(response.status)
                                                     : "no answer: " + response.error);
    }
    return FromText(response.body, "the answer");
}

Outcome FromFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // No file: the defaults stand, and that is a successful fetch.
        Outcome none;
        // The empty set still counts as fetched: activating it clears the active values, and
        // GetValue then falls back to the defaults.
        none.status = FetchStatus::Success;
        return none;
    }
    const auto size = std::filesystem::file_size(file, ec);
    // ec is looked at first, because the size means nothing when the query failed.
    if (ec || size > RemoteConfigService::kMaxAnswerBytes) {
        return Failed(FetchFailureReason::Error, file.string() + (ec ? " cannot be read" : " is too large"));
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream, which has already failed if the file did not open. An empty file
    // marks the output stream as failed instead, so it passes here and FromText refuses it, as
    // empty text is not JSON.
    if (!in) return Failed(FetchFailureReason::Error, file.string() + " cannot be read");
    return FromText(text.str(), file.string());
}

// Gives local time. With a four-digit year the format yields 19 characters, which fit the buffer
// with their terminator.
std::string TimeText(Clock::time_point when) {
    const std::time_t t = Clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Stores what a fetch ended with, when it is still the newest fetch of the live object.
void Record(const Outcome& outcome, unsigned generation, unsigned serial) {
    // This check comes before State(), which would otherwise reach for a live object on behalf of
    // a fetch that no longer has one.
    if (!RemoteConfigService::IsLive(generation)) return;
    auto& s = State();
    // If fetch 2 was planned while fetch 1 was under way, newestFetch is 2 and the answer to 1 is
    // dropped here.
    if (s.newestFetch != serial) return;
    s.info.lastFetchStatus = outcome.status;
    if (outcome.status == FetchStatus::Success) {
        // Replaces the waiting values as a whole, without merging; an earlier fetch that was not
        // yet activated is lost.
        s.fetched = outcome.values;
        s.info.fetchTime = Clock::now();
        s.lastSuccess = std::chrono::steady_clock::now();
        engine::LogInfo("Remote config: fetched " + std::to_string(outcome.values.size()) + " values");
        return;
    }
    // A success leaves the old reason in place, so the reason means something only together with a
    // Failure status.
    s.info.lastFetchFailureReason = outcome.reason;
    if (outcome.reason == FetchFailureReason::Throttled) {
        // On the system clock, because this moment is also shown as local time.
        s.info.throttledEndTime = Clock::now() + RemoteConfigService::kThrottle;
        engine::LogWarning("Remote config: " + outcome.message + "; no fetch before " +
                           TimeText(s.info.throttledEndTime));
    } else {
        engine::LogWarning("Remote config: the fetch failed: " + outcome.message);
    }
}

// Changes the status alone. Values already waiting stay, and a late answer that passes the same
// two checks in Record overwrites the Pending status.
void RecordPending(unsigned generation, unsigned serial) {
    if (!RemoteConfigService::IsLive(generation)) return;
    auto& s = State();
    if (s.newestFetch != serial) return;
    s.info.lastFetchStatus = FetchStatus::Pending;
    engine::LogWarning("Remote config: no answer in time; the fetch stays pending");
}

enum class FetchKind { Cached, Throttled, NoAddress, File, Http };

// Taken when the fetch starts and carried across the wait, so that Finish can end the task even if
// the object was reset meanwhile. The url, waitSeconds and deadline are filled in HTTP mode alone;
// File is the kind left when no other branch of PlanFetch applies.
struct FetchPlan {
    FetchKind kind = FetchKind::File;
    unsigned generation = 0;
    unsigned serial = 0;
    // Known when the fetch starts, so its end needs no object to name it.
    Clock::time_point throttledUntil;
    std::string url;
    double waitSeconds = 0;
    double deadline = 0;
};

// One HTTP fetch: the answer lands here whenever it comes.
struct Arrival {
    std::optional<Outcome> outcome;
};

// The arrival is shared by the callback and the waiting coroutine, so an answer still has a place
// to land after the wait has ended. The transfer limit is 120 s for a wait of 30 s and 180 s for
// one of 90 s.
std::shared_ptr<Arrival> StartHttpFetch(const FetchPlan& plan) {
    auto arrival = std::make_shared<Arrival>();
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Get;
    request.url = plan.url;
    request.headers.emplace_back("Accept", "application/json");
    // The transfer may go on past the fetch's own wait, so that a late answer
    // is still taken in; this only bounds it.
    request.timeoutSeconds = std::max(120.0, plan.waitSeconds * 2);
    request.maxBodyBytes = RemoteConfigService::kMaxAnswerBytes;
    auto& client = State().client ? *State().client : engine::HttpClient::Shared();
    // Copied out because the plan lives in the coroutine, which can be finished before the
    // callback runs.
    const unsigned generation = plan.generation, serial = plan.serial;
    client.Send(std::move(request), [arrival, generation, serial](const engine::HttpResponse& response) {
        // Stored before Record and regardless of what it decides: a fetch that was overtaken still
        // ends with its own answer, although the service state ignores it.
        arrival->outcome = FromAnswer(response);
        Record(*arrival->outcome, generation, serial);
    });
    return arrival;
}

// The predicate holds its own reference to the arrival. It does not tell which condition ended the
// wait; Finish finds out by looking for an outcome, so an answer present at the deadline still
// counts.
engine::WaitAwaiter AnswerOrDeadline(std::shared_ptr<Arrival> arrival, double deadline) {
    return engine::WaitUntil([arrival, deadline] {
        return arrival->outcome.has_value() || engine::Engine::Get().Time().RealtimeSinceStartup() >= deadline;
    });
}

// Needs the status as well as the reason, as the reason outlives later successes. With a 429 at
// second 0, a fetch at second 59 is refused and one at second 60 asks again.
bool IsThrottled() {
    const auto& info = State().info;
    return info.lastFetchStatus == FetchStatus::Failure && info.lastFetchFailureReason == FetchFailureReason::Throttled &&
           Clock::now() < info.throttledEndTime;
}

// With 3600, a success ten minutes old is reused. After a failed or pending fetch the answer is
// false even if lastSuccess is recent, so the next fetch asks again.
bool CacheIsFresh(double cacheSeconds) {
    const auto& s = State();
    if (cacheSeconds <= 0 || !s.lastSuccess || s.info.lastFetchStatus != FetchStatus::Success) return false;
    return std::chrono::steady_clock::now() - *s.lastSuccess < std::chrono::duration<double>(cacheSeconds);
}

std::string HttpUrl() {
    const std::string url = engine::Settings::GetString(RemoteConfigService::kUrlKey);
    if (url.empty()) {
        engine::LogError(std::string("Remote config: HTTP mode without ") + RemoteConfigService::kUrlKey);
    }
    return url;
}

// The match is exact: an unset mode reads the file quietly, while "HTTP" in capitals logs an error
// and reads the file too.
bool HttpMode() {
    const std::string mode = engine::Settings::GetString(RemoteConfigService::kModeKey, "file");
    if (mode == "http") return true;
    if (mode != "file") engine::LogError("Remote config: unknown mode \"" + mode + "\"; reading the file");
    return false;
}

engine::Task<void> OneFrame() { co_await engine::NextFrame(); }

// The order decides the result: a fresh cache is used before the throttle is considered, and the
// settings are read only when neither applies.
FetchPlan PlanFetch(double cacheSeconds) {
    auto& s = State();
    FetchPlan plan;
    plan.generation = LiveGeneration();
    // Counted before the kind is known, so a cached or throttled call also overtakes an earlier
    // fetch still under way.
    plan.serial = ++s.newestFetch;
    if (CacheIsFresh(cacheSeconds)) {
        plan.kind = FetchKind::Cached;
    } else if (IsThrottled()) {
        plan.kind = FetchKind::Throttled;
        plan.throttledUntil = s.info.throttledEndTime;
    } else if (HttpMode()) {
        plan.url = HttpUrl();
        plan.kind = plan.url.empty() ? FetchKind::NoAddress : FetchKind::Http;
        plan.waitSeconds = engine::Settings::GetDouble(RemoteConfigService::kTimeoutKey, 30.0);
        // On the engine's realtime clock, the one AnswerOrDeadline compares with: started at 100 s
        // with a wait of 30 s, the fetch gives up at 130 s.
        plan.deadline = engine::Engine::Get().Time().RealtimeSinceStartup() + plan.waitSeconds;
    }
    return plan;
}

// Records how the fetch ended and throws unless it succeeded.
void Finish(const FetchPlan& plan, const Arrival* arrival) {
    Outcome outcome;
    switch (plan.kind) {
        // Nothing is recorded, so the fetch time and the age of the cache stay those of the real
        // fetch.
        case FetchKind::Cached: return;
        case FetchKind::Throttled:
            // Thrown without recording, so repeated calls during the throttle do not push its end
            // further away.
            throw FetchError("throttled until " + TimeText(plan.throttledUntil));
        case FetchKind::NoAddress:
            outcome = Failed(FetchFailureReason::Error, "no address");
            Record(outcome, plan.generation, plan.serial);
            break;
        case FetchKind::File:
            // The file is read here, after the frame's wait, and not when the fetch was planned.
            outcome = FromFile(RemoteConfigService::ConfigFile());
            Record(outcome, plan.generation, plan.serial);
            break;
        case FetchKind::Http:
            // The answer recorded itself when it came.
            if (!arrival || !arrival->outcome) {
                RecordPending(plan.generation, plan.serial);
                throw FetchError("no answer within " + std::to_string(plan.waitSeconds) + " s");
            }
            outcome = *arrival->outcome;
            break;
    }
    if (outcome.status != FetchStatus::Success) throw FetchError(outcome.message);
}

bool Activate(unsigned generation) {
    if (!RemoteConfigService::IsLive(generation)) return false;
    auto& s = State();
    // Nothing is waiting, so the active values stay as they are. A fetched but empty set does get
    // past this and returns true.
    if (!s.fetched) return false;
    s.active = std::move(*s.fetched);
    // Moving from the map leaves the optional engaged; without the reset a second activation would
    // replace the active values with the moved-from map.
    s.fetched.reset();
    return true;
}

}  // namespace

// Not a coroutine itself, so the checks throw and the defaults are stored during the call; the
// returned task merely waits a frame.
engine::Task<void> RemoteConfigService::SetDefaultsAsync(Defaults defaults) {
    if (!AppCore::IsAvailable()) throw std::logic_error("the service core is not available");
    if (!engine::Engine::TryGet()) throw std::logic_error("remote config needs a running engine");
    Values texts;
    // Converted into a separate map first, so the old defaults remain if a conversion throws.
    for (const auto& [key, value] : defaults) texts[key] = TextOf(value);
    State().defaults = std::move(texts);
    return OneFrame();
}

// The coroutine only waits; deciding and recording happen in plain functions.
engine::Task<void> RemoteConfigService::FetchAsync(double cacheExpirationSeconds) {
    const FetchPlan plan = PlanFetch(cacheExpirationSeconds);
    const std::shared_ptr<Arrival> arrival = plan.kind == FetchKind::Http ? StartHttpFetch(plan) : nullptr;
    // The other kinds wait one frame too, so a cached, throttled or file fetch does not finish
    // within the frame it began in.
    if (arrival) {
        co_await AnswerOrDeadline(arrival, plan.deadline);
    } else {
        co_await engine::NextFrame();
    }
    Finish(plan, arrival.get());
}

engine::Task<bool> RemoteConfigService::ActivateAsync() {
    // Taken before the wait: if Reset comes during that frame, Activate sees an old generation and
    // returns false.
    const unsigned generation = LiveGeneration();
    co_await engine::NextFrame();
    co_return Activate(generation);
}

// Presence of the key decides, not its content: an active value of empty text still hides the
// default.
ConfigValue RemoteConfigService::GetValue(const std::string& key) {
    const auto& s = State();
    if (auto it = s.active.find(key); it != s.active.end()) return ConfigValue(it->second, ValueSource::RemoteValue);
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return ConfigValue(it->second, ValueSource::DefaultValue);
    return ConfigValue();
}

const FetchInfo& RemoteConfigService::Info() { return State().info; }

std::filesystem::path RemoteConfigService::ConfigFile() { return engine::DataDir::Get() / kFileName; }

void RemoteConfigService::UseHttpClient(engine::HttpClient* client) { State().client = client; }

void RemoteConfigService::Reset() {
    State() = ServiceState{};
    // Makes callbacks of earlier fetches fail IsLive. Without it, an old fetch with serial 1 would
    // match the first fetch planned after the reset.
    Live().NewGeneration();
}

}  // namespace platform
