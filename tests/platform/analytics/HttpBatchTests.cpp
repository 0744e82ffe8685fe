// HTTP mode against a loopback collector: batches arrive in order, a failed
// batch is sent again before newer events, and a lone event goes once it has
// waited long enough.
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "support/HttpTestServer.h"
#include "tests/platform/analytics/AnalyticsTestRun.h"

namespace {

using platform::AnalyticsEvent;
using platform::AnalyticsParameter;
using platform::AnalyticsService;

// Runs AnalyticsService in HTTP mode against a loopback collector and checks which events share a
// batch and in what order batches arrive. Log hands over events, and Frame steps the engine and
// pumps the client so that requests can go out and come back. WaitFor repeats Frame until enough
// bodies are stored, and Batches reduces those to event names. The collector's handler and the
// tests share their records under mutex_.
class HttpBatchTest : public test::AnalyticsTestRun {
protected:
    HttpBatchTest() {
        server_.Server().Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            contentTypes_.push_back(req.get_header_value("Content-Type"));
            // A refused request leaves its content type but no body, so bodies_ holds accepted
            // batches only.
            if (failuresLeft_ > 0) {
                --failuresLeft_;
                res.status = 503;
                return;
            }
            bodies_.push_back(nlohmann::ordered_json::parse(req.body));
            res.set_content("{}", "application/json");
        });
        server_.Start();
        client_ = std::make_unique<engine::HttpClient>();
        AnalyticsService::UseHttpClient(client_.get());
        engine::Settings::Set(AnalyticsService::kModeKey, "http");
        engine::Settings::Set(AnalyticsService::kCollectorUrlKey, server_.Url("/collect"));
        engine::Settings::Set(AnalyticsService::kBatchSizeKey, 3);
        // An hour without a flush leaves a full batch of three or an explicit Flush as the only
        // ways for events to go out during a test.
        engine::Settings::Set(AnalyticsService::kFlushSecondsKey, 3600.0);
    }
    ~HttpBatchTest() override {
        // The service holds a raw pointer to the client, so it is reset first. The base destructor
        // resets it as well, but only after client_ has been destroyed.
        AnalyticsService::Reset();
        client_.reset();
        server_.Stop();
    }

    void Frame() {
        engine_->StepFrames(1, 0.016);
        client_->Pump();
    }
    // The count covers all batches since the test began, not just new ones. The client must be
    // idle too, since the collector stores a body before the client has taken in the answer.
    bool WaitFor(std::size_t batches) {
        return test::RunFramesUntil(
            [&] {
                std::lock_guard lock(mutex_);
                return bodies_.size() >= batches && client_->ActiveCount() == 0;
            },
            [&] { Frame(); });
    }
    // The event names of every received batch, batch by batch.
    std::vector<std::vector<std::string>> Batches() {
        std::lock_guard lock(mutex_);
        std::vector<std::vector<std::string>> out;
        for (const auto& body : bodies_) {
            out.emplace_back();
            for (const auto& e : body["events"]) out.back().push_back(e["event"].get<std::string>());
        }
        return out;
    }
    void Log(const std::string& name) { ASSERT_TRUE(AnalyticsService::LogEvent({name, {}})); }

    test::HttpTestServer server_;
    std::unique_ptr<engine::HttpClient> client_;
    std::mutex mutex_;
    std::vector<nlohmann::ordered_json> bodies_;
    std::vector<std::string> contentTypes_;
    // How many of the next requests get status 503.
    int failuresLeft_ = 0;
};

using Names = std::vector<std::vector<std::string>>;

TEST_F(HttpBatchTest, a_full_batch_posts_its_events_in_order_and_flush_sends_the_rest) {
    AnswerCheck();
    ASSERT_TRUE(AnalyticsService::LogEvent(
        {"e1", {AnalyticsParameter::Text("t", "x"), AnalyticsParameter::Integer("n", 5), AnalyticsParameter::Double("d", 1.5)}}));
    // e3 completes the first batch of three; e4 and e5 are too few for another and wait for the
    // flush.
    for (const char* name : {"e2", "e3", "e4", "e5"}) Log(name);
    ASSERT_TRUE(WaitFor(1));
    AnalyticsService::Flush();
    ASSERT_TRUE(WaitFor(2));

    EXPECT_EQ(Batches(), (Names{{"e1", "e2", "e3"}, {"e4", "e5"}}));
    // Held to the end of the test. Batches and WaitFor take the same non-recursive mutex, so
    // neither may be called below this line.
    std::lock_guard lock(mutex_);
    EXPECT_EQ(contentTypes_[0], "application/json");
    const auto& params = bodies_[0]["events"][0]["params"];
    EXPECT_EQ(params.dump(),
              R"([{"name":"t","type":"string","value":"x"},{"name":"n","type":"int","value":5},)"
              R"({"name":"d","type":"double","value":1.5}])");
}

TEST_F(HttpBatchTest, nothing_is_posted_before_the_core_answered) {
    EXPECT_FALSE(AnalyticsService::LogEvent({"early", {}}));
    // Gives a wrongly kept event several frames in which to go out.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(client_->ActiveCount(), 0u);
    AnswerCheck();
    for (const char* name : {"a", "b", "c"}) Log(name);
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(Batches(), (Names{{"a", "b", "c"}}));
}

TEST_F(HttpBatchTest, a_failed_batch_goes_again_ahead_of_newer_events) {
    // Set before any event is logged, so no request can be reading it yet.
    failuresLeft_ = 1;
    AnswerCheck();
    for (const char* name : {"a", "b", "c"}) Log(name);
    // WaitFor would not see the refusal, as it counts accepted batches. This waits until the one
    // failure is used up and the client is idle again.
    ASSERT_TRUE(test::RunFramesUntil([&] {
        std::lock_guard lock(mutex_);
        return failuresLeft_ == 0 && client_->ActiveCount() == 0;
    }, [&] { Frame(); }));
    Log("d");
    AnalyticsService::Flush();
    ASSERT_TRUE(WaitFor(2));
    // The batch that failed arrives first and unchanged; d follows in a batch of its own instead
    // of overtaking it.
    EXPECT_EQ(Batches(), (Names{{"a", "b", "c"}, {"d"}}));
}

TEST_F(HttpBatchTest, a_lone_event_goes_once_it_has_waited_the_flush_time) {
    // Replaces the fixture's hour with no wait at all. One event is below the batch size of three,
    // so only the elapsed time can send it.
    engine::Settings::Set(AnalyticsService::kFlushSecondsKey, 0.0);
    AnswerCheck();
    Log("lonely");
    ASSERT_TRUE(WaitFor(1));
    EXPECT_EQ(Batches(), (Names{{"lonely"}}));
}

}  // namespace
