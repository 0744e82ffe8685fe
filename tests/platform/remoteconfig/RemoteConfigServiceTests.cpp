// The remote-configuration stand-in: defaults, the file of the embedded
// default, and HTTP answers from a loopback server (success, error statuses,
// throttling, bad answers, a time-out), then activation.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Settings.h"
#include "platform/appcore/AppCore.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "support/GameFrames.h"
#include "support/HttpTestServer.h"
#include "support/TempFolder.h"

namespace {

using platform::FetchFailureReason;
using platform::FetchStatus;
using platform::RemoteConfigService;
using platform::ValueSource;

// One address whose answer each test chooses; "/slow" answers only when released.
class ConfigHost {
public:
    // The handlers run on the server's threads while the test runs on its own, so what they share
    // is guarded by mutex_ or atomic. They are registered before Start, so the first request
    // already finds them.
    ConfigHost() {
        auto& s = server_.Server();
        // One request per connection: no idle connection is kept open for a next request.
        s.set_keep_alive_max_count(1);
        s.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            // Counted on arrival, before the answer is made, so a request that is still waiting in
            // "/slow" counts too.
            ++hits;
            std::lock_guard lock(mutex_);
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            std::unique_lock lock(mutex_);
            // The wait gives up the mutex, so Release can take it. The predicate covers spurious
            // wake-ups and a release that came before the request, and the ten seconds bound the
            // wait if no release comes.
            release_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            res.set_content(R"({"time_unit_ab": 6})", "application/json");
        });
        server_.Start();
    }
    // Wakes a "/slow" request that is still waiting, which could otherwise hold on for up to ten
    // seconds.
    ~ConfigHost() { Release(); }

    // Status and body change under one lock, so a request cannot get the status of one answer with
    // the body of another.
    void Answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    // The lock ends before the notification, so a woken handler can take the mutex at once. The
    // flag stays set: later "/slow" requests are answered without waiting.
    void Release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        release_.notify_all();
    }
    std::string Url(const std::string& path) const { return server_.Url(path); }

    // Atomic because the tests read it without taking the mutex. Comparing it before and after a
    // fetch shows whether the server was asked.
    std::atomic<int> hits{0};

private:
    test::HttpTestServer server_;
    std::mutex mutex_;
    std::condition_variable release_;
    bool released_ = false;
    int status_ = 200;
    std::string body_ = "{}";
};

// Whether a fetch ended normally: only a success does.
engine::Task<bool> Succeeded(engine::Task<void> fetch) {
    // Only a FetchError becomes false. Any other exception leaves through the returned task, so an
    // unexpected error is not taken for an ordinary failed fetch.
    try {
        co_await fetch;
    } catch (const platform::FetchError&) {
        co_return false;
    }
    co_return true;
}

// Settings, data folder, core and service are shared by the whole process, so they are reset both
// before and after a test. The helpers start a task and step frames until it is done.
class RemoteConfigServiceTest : public ::testing::Test {
protected:
    // folder_ is a member and so already exists when its path is set here. The core is left
    // closed; a test opens it through OpenCore or RegisterDefaults.
    RemoteConfigServiceTest() {
        engine::Settings::Reset();
        engine::DataDir::Set(folder_.Path());
        platform::AppCore::Reset();
        RemoteConfigService::Reset();
    }
    // The order matters. The waiting answer is released and open requests are aborted and pumped
    // while the engine still exists; then service and core are reset. frames_ was built on
    // *engine_, so it goes before it. The folder's path is withdrawn while folder_ is still there,
    // as members are destroyed after this body.
    ~RemoteConfigServiceTest() override {
        host_.Release();
        engine::HttpClient::Shared().AbortAll();
        engine::HttpClient::Shared().Pump();
        RemoteConfigService::Reset();
        platform::AppCore::Reset();
        frames_.reset();
        engine_.reset();
        engine::DataDir::Set({});
        engine::Settings::Reset();
    }

    // One frame has to be enough for the check to end. A failed ASSERT leaves this helper only,
    // not the test that called it.
    void OpenCore() {
        auto check = platform::AppCore::CheckAndFixDependenciesAsync();
        engine_->StepFrames(1, 0.016);
        ASSERT_TRUE(platform::AppCore::IsAvailable());
    }
    // Opens the core first, since SetDefaultsAsync throws without it. The three defaults cover a
    // fraction, an integer and a text; 3.5 is the value the tests look for when fetched values
    // must not have taken effect.
    void RegisterDefaults() {
        OpenCore();
        auto registered = RemoteConfigService::SetDefaultsAsync(
            {{"time_unit_ab", 3.5}, {"play_ads_ab", 0}, {"asset_bundle_version_ab", "V110"}});
        ASSERT_TRUE(frames_->Until([&] { return registered.IsDone(); }));
    }
    // Sets mode and address together. The mode alone makes a fetch fail, which has a test of its
    // own.
    void UseHttp(const std::string& path) {
        engine::Settings::Set(RemoteConfigService::kModeKey, "http");
        engine::Settings::Set(RemoteConfigService::kUrlKey, host_.Url(path));
    }
    // Fetches and waits for the end; the task's exception, if any.
    // Frames of 16 ms of game time: the default wait of 30 s outlasts any loopback answer.
    std::exception_ptr Fetch(double cacheSeconds = 0, double frameSeconds = 0.016) {
        auto fetch = RemoteConfigService::FetchAsync(cacheSeconds);
        EXPECT_TRUE(frames_->Until([&] { return fetch.IsDone(); }, frameSeconds));
        // A task that is not done is not asked for its exception. The nullptr returned then looks
        // like a success, but the expectation above has already failed the test.
        return fetch.IsDone() ? fetch.Exception() : nullptr;
    }
    // The result tells whether fetched values newly took effect: true after a fetch with content,
    // false when nothing new is waiting.
    bool Activate() {
        auto activation = RemoteConfigService::ActivateAsync();
        EXPECT_TRUE(frames_->Until([&] { return activation.IsDone(); }));
        return activation.Result();
    }
    // The temporary stream is closed at the end of the statement, so the text is complete on disk
    // before a fetch reads it. Opening it this way replaces any earlier content.
    void WriteFile(const std::string& text) {
        std::ofstream(RemoteConfigService::ConfigFile(), std::ios::binary) << text;
    }

    test::TempFolder folder_{"remote-config"};
    ConfigHost host_;
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    // Declared after engine_ because it is built from *engine_, and members are initialized in the
    // order of their declaration.
    std::unique_ptr<test::GameFrames> frames_ = std::make_unique<test::GameFrames>(*engine_);
};

// Without the core the call itself throws, rather than returning a task that fails later. With it
// the task stays open until one frame has been stepped.
TEST_F(RemoteConfigServiceTest, defaults_need_the_core_and_are_registered_in_a_later_frame) {
    EXPECT_THROW(RemoteConfigService::SetDefaultsAsync({{"play_ads_ab", 0}}), std::logic_error);
    OpenCore();
    auto registered = RemoteConfigService::SetDefaultsAsync({{"play_ads_ab", 0}, {"AdInterRate", 1.0}});
    EXPECT_FALSE(registered.IsDone());
    engine_->StepFrames(1, 0.016);
    EXPECT_TRUE(registered.IsDone());
    EXPECT_EQ(RemoteConfigService::GetValue("play_ads_ab").Source(), ValueSource::DefaultValue);
    EXPECT_EQ(RemoteConfigService::GetValue("play_ads_ab").LongValue(), 0);
    EXPECT_EQ(RemoteConfigService::GetValue("AdInterRate").DoubleValue(), 1.0);
    EXPECT_EQ(RemoteConfigService::GetValue("nobody").Source(), ValueSource::StaticValue);
}

// Follows values through both stages: a fetch only puts them aside, and the activation makes them
// readable. With no file there is nothing to put aside, so the default 3.5 remains.
TEST_F(RemoteConfigServiceTest, the_file_of_the_embedded_default_is_fetched_and_then_activated) {
    RegisterDefaults();
    // No file: a successful fetch with nothing in it.
    EXPECT_EQ(Fetch(), nullptr);
    EXPECT_EQ(RemoteConfigService::Info().lastFetchStatus, FetchStatus::Success);
    Activate();
    EXPECT_EQ(RemoteConfigService::GetValue("time_unit_ab").StringValue(), "3.5");

    // Besides ordinary values this holds a key without a default and a null. The null must read as
    // if the key were not there, and asset_bundle_version_ab, which is left out, must keep its
    // default.
    WriteFile(R"({"time_unit_ab": 4.0, "play_ads_ab": 1, "af_tutorial_completed": "Intro", "unset": null})");
    EXPECT_EQ(Fetch(), nullptr);
    EXPECT_EQ(RemoteConfigService::GetValue("time_unit_ab").Source(), ValueSource::DefaultValue)
        << "fetched values wait for the activation";
    EXPECT_TRUE(Activate());
    EXPECT_FALSE(Activate()) << "nothing new to activate";
    EXPECT_EQ(RemoteConfigService::GetValue("time_unit_ab").DoubleValue(), 4.0);
    EXPECT_EQ(RemoteConfigService::GetValue("play_ads_ab").LongValue(), 1);
    EXPECT_EQ(RemoteConfigService::GetValue("af_tutorial_completed").StringValue(), "Intro");
    EXPECT_EQ(RemoteConfigService::GetValue("unset").Source(), ValueSource::StaticValue);
    EXPECT_EQ(RemoteConfigService::GetValue("asset_bundle_version_ab").Source(), ValueSource::DefaultValue);
}

// The closing brace is missing. The 4.0 before the break must not be taken over: a text that fails
// to parse gives no values at all.
TEST_F(RemoteConfigServiceTest, an_unreadable_file_fails_the_fetch_and_keeps_the_values) {
    RegisterDefaults();
    WriteFile(R"({"time_unit_ab": 4.0)");
    EXPECT_NE(Fetch(), nullptr);
    EXPECT_EQ(RemoteConfigService::Info().lastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(RemoteConfigService::Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_FALSE(Activate());
    EXPECT_EQ(RemoteConfigService::GetValue("time_unit_ab").StringValue(), "3.5");
}

// One HTTP answer and the way the fetch must end. The reason is compared for failures only, so the
// Invalid in the success row is not checked.
struct HttpCase {
    const char* name;
    int status;
    std::string body;
    FetchStatus fetchStatus;
    FetchFailureReason reason;
};

TEST_F(RemoteConfigServiceTest, http_answers_end_the_fetch_by_their_kind) {
    // Well-formed JSON whose padding alone has kMaxAnswerBytes characters, so the whole is over
    // the limit and size is the one ground for refusing it. If it were accepted, time_unit_ab
    // would become 9 instead of staying 3.5.
    const std::string tooLarge =
        R"({"pad": ")" + std::string(RemoteConfigService::kMaxAnswerBytes, 'x') + R"(", "time_unit_ab": 9})";
    const HttpCase table[] = {
        {"an object", 200, R"({"time_unit_ab": 4.0, "play_ads_ab": 1})", FetchStatus::Success, FetchFailureReason::Invalid},
        {"a server error", 500, "oops", FetchStatus::Failure, FetchFailureReason::Error},
        {"an unavailable server", 503, "", FetchStatus::Failure, FetchFailureReason::Error},
        {"a missing page", 404, "", FetchStatus::Failure, FetchFailureReason::Error},
        {"a throttle", 429, "", FetchStatus::Failure, FetchFailureReason::Throttled},
        {"text that is no JSON", 200, "time_unit_ab=4", FetchStatus::Failure, FetchFailureReason::Error},
        {"JSON that is no object", 200, "[4.0]", FetchStatus::Failure, FetchFailureReason::Error},
        {"an answer too large", 200, tooLarge, FetchStatus::Failure, FetchFailureReason::Error},
        {"a value nested 100000 deep", 200, R"({"time_unit_ab": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         FetchStatus::Failure, FetchFailureReason::Error},
    };
    UseHttp("/config");
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // Every row starts afresh. Otherwise the 4.0 activated by the first row would hide the
        // defaults, and the throttle from the 429 row would make the rows after it fail without
        // reaching the server.
        RemoteConfigService::Reset();
        RegisterDefaults();
        host_.Answer(row.status, row.body);
        const auto error = Fetch();
        const auto& info = RemoteConfigService::Info();
        EXPECT_EQ(info.lastFetchStatus, row.fetchStatus);
        if (row.fetchStatus == FetchStatus::Success) {
            EXPECT_EQ(error, nullptr);
            EXPECT_TRUE(Activate());
            EXPECT_EQ(RemoteConfigService::GetValue("time_unit_ab").DoubleValue(), 4.0);
            EXPECT_EQ(RemoteConfigService::GetValue("play_ads_ab").Source(), ValueSource::RemoteValue);
        } else {
            EXPECT_NE(error, nullptr) << "only a success ends the task normally";
            EXPECT_EQ(info.lastFetchFailureReason, row.reason);
            EXPECT_FALSE(Activate());
            EXPECT_EQ(RemoteConfigService::GetValue("time_unit_ab").StringValue(), "3.5");
        }
    }
}

// The second answer would succeed if it were asked for, so the failure can come only from the
// throttle. The first fetch makes hits 1, and it must still be 1 after the second.
TEST_F(RemoteConfigServiceTest, a_throttle_keeps_further_fetches_from_the_server_until_it_ends) {
    UseHttp("/config");
    RegisterDefaults();
    host_.Answer(429, "");
    EXPECT_NE(Fetch(), nullptr);
    const auto& info = RemoteConfigService::Info();
    // The end is compared with the system clock, not with the game time that the frames advance.
    EXPECT_GT(info.throttledEndTime, std::chrono::system_clock::now());
    const int asked = host_.hits;
    host_.Answer(200, R"({"time_unit_ab": 4.0})");
    EXPECT_NE(Fetch(), nullptr);
    EXPECT_EQ(host_.hits, asked) << "a throttled fetch fails without asking";
    // info is a reference taken before the second fetch, so it shows the state that fetch left.
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
}

// Two fetches with age 0 make two hits. The third accepts a success up to 3600 s old, finds the
// one just made and ends well with hits still at 2.
TEST_F(RemoteConfigServiceTest, a_fresh_success_is_reused_only_within_the_cache_age) {
    UseHttp("/config");
    RegisterDefaults();
    host_.Answer(200, R"({"time_unit_ab": 4.0})");
    EXPECT_EQ(Fetch(0), nullptr);
    EXPECT_EQ(Fetch(0), nullptr);
    EXPECT_EQ(host_.hits, 2) << "a cache age of zero always asks";
    EXPECT_EQ(Fetch(3600), nullptr);
    EXPECT_EQ(host_.hits, 2);
}

// Giving up on the wait ends the task with an error but does not end the request: the status stays
// Pending until the server answers.
TEST_F(RemoteConfigServiceTest, no_answer_in_time_leaves_the_fetch_pending_and_a_late_answer_waits_unactivated) {
    UseHttp("/slow");
    // At 0.1 s of game time a frame, this limit is reached after about five frames, while "/slow"
    // holds its answer back until Release.
    engine::Settings::Set(RemoteConfigService::kTimeoutKey, 0.5);
    RegisterDefaults();
    // Half a second of game time passes in a few frames, long before the server answers.
    const auto error = Fetch(0, 0.1);
    EXPECT_NE(error, nullptr);
    EXPECT_EQ(RemoteConfigService::Info().lastFetchStatus, FetchStatus::Pending);
    EXPECT_EQ(RemoteConfigService::GetValue("time_unit_ab").StringValue(), "3.5");

    host_.Release();
    // No new fetch is started here; the late answer of the first one has to turn the status into
    // Success by itself.
    ASSERT_TRUE(frames_->Until([] { return RemoteConfigService::Info().lastFetchStatus == FetchStatus::Success; }));
    EXPECT_EQ(RemoteConfigService::GetValue("time_unit_ab").StringValue(), "3.5") << "nothing activates it by itself";
    EXPECT_TRUE(Activate());
    EXPECT_EQ(RemoteConfigService::GetValue("time_unit_ab").LongValue(), 6);
}

// Only the mode is set. The fetch must fail before any request goes out, so the server's count
// stays at 0.
TEST_F(RemoteConfigServiceTest, http_mode_without_an_address_fails_the_fetch) {
    engine::Settings::Set(RemoteConfigService::kModeKey, "http");
    RegisterDefaults();
    EXPECT_NE(Fetch(), nullptr);
    EXPECT_EQ(RemoteConfigService::Info().lastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(host_.hits, 0);
}

// A fetch or an activation records its end while its object lives; once the
// object is gone the task still ends, but records nothing and makes no object
// of its own.
TEST_F(RemoteConfigServiceTest, a_late_end_is_recorded_by_a_live_object_only_and_makes_none_after_it_is_gone) {
    const char* const values = R"({"time_unit_ab": 4.0})";
    // One kind of work that ends late. start prepares what the work needs and returns its running
    // task, and is called twice per row: once with an object that lives on, once with one that is
    // destroyed.
    struct Case {
        const char* name;
        std::function<engine::Task<bool>()> start;
        // How the task ends while its object lives, and what that object then holds.
        bool succeeds;
        // Looks for the trace of the end in the service's state, as the task's own result does not
        // show whether anything was recorded.
        std::function<bool()> recorded;
    };
    const auto fetched = [] { return RemoteConfigService::Info().lastFetchStatus == FetchStatus::Success; };
    const Case table[] = {
        {"a fetch of the file",
         [&] {
             WriteFile(values);
             return Succeeded(RemoteConfigService::FetchAsync(0));
         },
         true, fetched},
        {"a fetch over HTTP",
         [&] {
             UseHttp("/config");
             host_.Answer(200, values);
             return Succeeded(RemoteConfigService::FetchAsync(0));
         },
         true, fetched},
        {"a throttled fetch",
         [&] {
             UseHttp("/config");
             host_.Answer(429, "");
             // This first fetch runs to its end and brings the throttle about; the fetch returned
             // below is the one under test and fails because of it.
             EXPECT_NE(Fetch(), nullptr);
             return Succeeded(RemoteConfigService::FetchAsync(0));
         },
         false,
         [] { return RemoteConfigService::Info().lastFetchFailureReason == FetchFailureReason::Throttled; }},
        {"an activation",
         [&] {
             WriteFile(values);
             // An activation needs fetched values to have something to do, so the fetch is
             // completed before the activation starts.
             EXPECT_EQ(Fetch(), nullptr);
             return RemoteConfigService::ActivateAsync();
         },
         true, [] { return RemoteConfigService::GetValue("time_unit_ab").Source() == ValueSource::RemoteValue; }},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // Clears the HTTP mode set by an earlier row; the activation row comes after two such rows
        // and expects its values from the file.
        engine::Settings::Reset();
        {
            RemoteConfigService owned;
            const auto task = row.start();
            ASSERT_TRUE(frames_->Until([&] { return task.IsDone(); }));
            EXPECT_EQ(task.Result(), row.succeeds);
            EXPECT_TRUE(row.recorded()) << "the live object records the end";
        }
        unsigned gone = 0;
        // Kept outside the block so that the task outlives the object it was started under.
        std::optional<engine::Task<bool>> task;
        {
            RemoteConfigService owned;
            gone = owned.Generation();
            task = row.start();
        }
        // The task must end even though its object is gone; otherwise code awaiting it would hang.
        ASSERT_TRUE(frames_->Until([&] { return task->IsDone(); }));
        // The value is left unchecked, since this half is about the task ending and not about how
        // it ends.
        static_cast<void>(task->Result());
        // Waits for open requests and then steps two more frames, so whatever still arrives late
        // has run before the next object is made.
        EXPECT_TRUE(frames_->Until([] { return engine::HttpClient::Shared().ActiveCount() == 0; }));
        engine_->StepFrames(2, 0.016);
        RemoteConfigService next;
        // With gone at 8, next must be 9; an object made by the late end would have used up 9 and
        // left 10 for next.
        EXPECT_EQ(next.Generation(), gone + 1) << "the late end built no spare object in between";
    }
}

}  // namespace
