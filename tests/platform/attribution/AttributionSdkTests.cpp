// The attribution stand-in: organic conversion data at start in the embedded
// default, the start POSTed to a loopback server in HTTP mode, the developer
// key only in its header, and listeners that go away.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Settings.h"
#include "platform/attribution/AttributionSdk.h"
#include "support/GameFrames.h"
#include "support/HttpTestServer.h"
#include "support/TempFolder.h"

namespace {

using platform::AttributionConsent;
using platform::AttributionSdk;

// Runs the attribution start, its events and its invite links against a listener that records what
// it hears, while the tests step frames to let answers arrive. In the embedded mode the conversion
// data comes from within the process; in http mode the start goes to a loopback host that records
// the request and sends a prepared answer. A start needs InitSDK before it, and the fixture sets
// the consent between the two. The service state is static and outlasts a test, so the fixture
// resets it on both sides.
constexpr const char* kKey = "Zt5kQm8WvR2nLp4Xs7JdYb";

// Keeps the texts per callback, so a test can count deliveries and tell data from a failure. One
// object serves both interfaces and can be handed to the start and to the invite link request.
struct Listener : platform::ConversionDataListener, platform::InviteLinkListener {
    std::vector<std::string> data, failures, links, linkFailures;
    void onConversionDataSuccess(const std::string& d) override { data.push_back(d); }
    void onConversionDataFail(const std::string& e) override { failures.push_back(e); }
    void onAppOpenAttribution(const std::string&) override {}
    void onAppOpenAttributionFailure(const std::string&) override {}
    void onInviteLinkGenerated(const std::string& l) override { links.push_back(l); }
    void onInviteLinkGeneratedFailure(const std::string& e) override { linkFailures.push_back(e); }
    void onOpenStoreLinkGenerated(const std::string&) override {}
};

class AttributionHost {
public:
    struct Seen {
        std::string body, contentType;
        // Stays empty when the header was absent; get_header_value alone returns an empty string
        // both for that and for an empty header.
        std::optional<std::string> key;
    };
    AttributionHost() {
        auto& s = server_.Server();
        // Closes a connection after one answer, so a client that keeps its connection open does
        // not occupy a server worker between requests.
        s.set_keep_alive_max_count(1);
        s.Post("/start", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a server thread while the test changes the answer or reads the
            // requests on its own.
            std::lock_guard lock(mutex_);
            Seen seen{req.body, req.get_header_value("Content-Type"), std::nullopt};
            if (req.has_header(AttributionSdk::kKeyHeader)) seen.key = req.get_header_value(AttributionSdk::kKeyHeader);
            seen_.push_back(seen);
            res.status = status_;
            res.set_content(answer_, "application/json");
        });
        server_.Start();
    }
    // Status and body change under one lock, so a request cannot get the new status with the old
    // body.
    void Answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        answer_ = std::move(body);
    }
    // Returns a copy, which the caller can inspect after the lock is released.
    std::vector<Seen> SeenRequests() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::string Url() const { return server_.Url("/start"); }

private:
    test::HttpTestServer server_;
    std::mutex mutex_;
    int status_ = 200;
    std::string answer_;
    std::vector<Seen> seen_;
};

class AttributionSdkTest : public ::testing::Test {
protected:
    AttributionSdkTest() {
        engine::Settings::Reset();
        engine::DataDir::Set(folder_.Path());
        AttributionSdk::Reset();
    }
    ~AttributionSdkTest() override {
        // Ends requests still in flight while the listener and the host exist; as members they
        // outlive this body.
        engine::HttpClient::Shared().AbortAll();
        engine::HttpClient::Shared().Pump();
        AttributionSdk::Reset();
        // The frame driver was built on *engine_, so it goes before the engine.
        frames_.reset();
        engine_.reset();
        engine::DataDir::Set({});
        engine::Settings::Reset();
    }
    void UseHttp() {
        engine::Settings::Set(AttributionSdk::kModeKey, "http");
        engine::Settings::Set(AttributionSdk::kUrlKey, host_.Url());
    }
    void Start(const AttributionConsent& consent = AttributionConsent::ForNonGDPRUser()) {
        AttributionSdk::InitSDK(kKey, "", &listener_);
        AttributionSdk::SetConsentData(consent);
        AttributionSdk::StartSDK();
    }
    // Stops on data or on a failure, so an unexpected failure does not use up the wait. Callers
    // still have to check which of the two came.
    bool Answered() {
        return frames_->Until([&] { return !listener_.data.empty() || !listener_.failures.empty(); });
    }

    test::TempFolder folder_{"attribution"};
    AttributionHost host_;
    Listener listener_;
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    std::unique_ptr<test::GameFrames> frames_ = std::make_unique<test::GameFrames>(*engine_);
};

TEST_F(AttributionSdkTest, the_embedded_default_answers_organic_data_once_per_run_in_a_later_frame) {
    Start();
    EXPECT_TRUE(listener_.data.empty()) << "never inside the start";
    ASSERT_TRUE(Answered());
    ASSERT_EQ(listener_.data.size(), 1u);
    auto data = nlohmann::json::parse(listener_.data[0]);
    EXPECT_EQ(data["af_status"], "Organic");
    EXPECT_EQ(data["is_first_launch"], true);
    // Copied out, because data is overwritten with the second run's answer.
    const std::string installTime = data["install_time"];

    AttributionSdk::StartSDK();  // a repeated consent step
    engine_->StepFrames(3, 0.016);
    EXPECT_EQ(listener_.data.size(), 1u) << "one answer per run";
    // Both starts are counted although only the first brought data.
    EXPECT_EQ(AttributionSdk::StartCount(), 2);

    // The next start of the game is no first launch, and keeps the install time.
    AttributionSdk::Reset();
    // Without this, Answered() would return at once on the first run's entry and the old data
    // would be parsed again.
    listener_.data.clear();
    Start();
    ASSERT_TRUE(Answered());
    data = nlohmann::json::parse(listener_.data[0]);
    EXPECT_EQ(data["is_first_launch"], false);
    EXPECT_EQ(data["install_time"], installTime);
}

TEST_F(AttributionSdkTest, a_start_before_init_or_a_forgotten_listener_delivers_nothing) {
    AttributionSdk::StartSDK();
    EXPECT_FALSE(AttributionSdk::IsStarted());
    Start();
    // Listener has two listener bases at different addresses; the cast picks the one that InitSDK
    // was given.
    AttributionSdk::ForgetListener(static_cast<platform::ConversionDataListener*>(&listener_));
    engine_->StepFrames(3, 0.016);
    EXPECT_TRUE(listener_.data.empty());
}

TEST_F(AttributionSdkTest, http_mode_posts_the_start_with_the_key_in_its_header_only) {
    UseHttp();
    host_.Answer(200, R"({"af_status":"Non-organic","media_source":"googleadwords_int","is_first_launch":true})");
    std::vector<std::string> log;
    // The line is a view, so it is copied into an owned string before the sink returns.
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    // The sink is already in place, so a line logged about this setting is checked for the key
    // too.
    engine::Settings::Set("attribution.dev_key_secret", kKey);
    Start(AttributionConsent::ForGDPRUser(true, false));
    ASSERT_TRUE(Answered());
    ASSERT_EQ(listener_.data.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(listener_.data[0])["media_source"], "googleadwords_int");

    const auto seen = host_.SeenRequests();
    ASSERT_EQ(seen.size(), 1u);
    // An absent header leaves the optional empty, which compares unequal to the key, so this also
    // shows that the header was sent.
    EXPECT_EQ(seen[0].key, kKey);
    EXPECT_EQ(seen[0].contentType, "application/json");
    EXPECT_EQ(seen[0].body.find(kKey), std::string::npos);
    const auto body = nlohmann::json::parse(seen[0].body);
    EXPECT_EQ(body["is_first_launch"], true);
    // The two arguments of ForGDPRUser differ, true for data_usage and false for
    // ad_personalization, so swapping them would show here.
    EXPECT_EQ(body["consent"], (nlohmann::json{{"gdpr_applies", true}, {"data_usage", true}, {"ad_personalization", false}}));
    for (const auto& line : log) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    // With no line captured, the loop above would pass without checking anything.
    EXPECT_FALSE(log.empty());
}

TEST_F(AttributionSdkTest, http_failures_reach_the_listener_as_failures) {
    UseHttp();
    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    // The 500 carries a well-formed organic answer, so its status has to decide. The last row is
    // one byte over the limit under status 200.
    const Case table[] = {
        {"a server error", 500, R"({"af_status":"Organic"})"},
        {"a refusal", 403, ""},
        {"an answer too large", 200, std::string(AttributionSdk::kMaxAnswerBytes + 1, ' ')},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // A second start within one run brings no further data, as the first test shows, so a row
        // begins a new run.
        AttributionSdk::Reset();
        listener_ = Listener{};
        host_.Answer(row.status, row.body);
        Start();
        ASSERT_TRUE(Answered());
        EXPECT_TRUE(listener_.data.empty());
        EXPECT_EQ(listener_.failures.size(), 1u);
    }
}

TEST_F(AttributionSdkTest, http_mode_without_a_key_asks_nothing_and_fails) {
    UseHttp();
    // Start() would pass kKey, so the calls are made directly here with an empty key.
    AttributionSdk::InitSDK("", "", &listener_);
    AttributionSdk::StartSDK();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(listener_.failures.size(), 1u);
    EXPECT_TRUE(host_.SeenRequests().empty());
}

TEST_F(AttributionSdkTest, events_and_revenue_are_counted_and_invite_links_answered) {
    // No InitSDK came before: the counters work without a start, and events with and without
    // values add up under the same name.
    AttributionSdk::SendEvent("Level_Up_5", {});
    AttributionSdk::SendEvent("Level_Up_5", {{"af_level", "5"}});
    AttributionSdk::LogAdRevenue("AdMob", 1, 0.01, "USD", {{"placement", "shop"}});
    EXPECT_EQ(AttributionSdk::EventCount("Level_Up_5"), 2);
    EXPECT_EQ(AttributionSdk::EventCount("Level_Up_2"), 0);
    EXPECT_EQ(AttributionSdk::AdRevenueCount(), 1);

    AttributionSdk::GenerateUserInviteLink({{"referrerUID", "u 1"}}, &listener_);
    engine_->StepFrames(2, 0.016);
    EXPECT_EQ(listener_.linkFailures.size(), 1u) << "no template id";
    AttributionSdk::SetAppInviteOneLinkID("tpl");
    AttributionSdk::GenerateUserInviteLink({{"referrerUID", "u 1"}}, &listener_);
    engine_->StepFrames(2, 0.016);
    ASSERT_EQ(listener_.links.size(), 1u);
    // The template id becomes the path and the parameter the query, where the space in "u 1" turns
    // into %20.
    EXPECT_EQ(listener_.links[0], "https://go.invalid/tpl?referrerUID=u%201");
}

// What a start or an invite link still has to deliver reaches the listener
// while its object lives; once the object is gone it delivers nothing and
// makes no object of its own.
TEST_F(AttributionSdkTest, a_late_delivery_reaches_a_live_object_only_and_makes_none_after_it_is_gone) {
    host_.Answer(200, R"({"af_status":"Non-organic"})");
    struct Case {
        const char* name;
        std::function<void()> ask;
        // Refers to a list inside listener_; assigning a fresh Listener empties that list but
        // keeps the reference valid.
        const std::vector<std::string>& heard;
    };
    const Case table[] = {
        {"organic conversion data", [&] { Start(); }, listener_.data},
        {"conversion data over HTTP",
         [&] {
             UseHttp();
             Start();
         },
         listener_.data},
        {"an invite link",
         [&] {
             // The template goes with the object it was set on: the last row gets its failure
             // because a newer object has none.
             AttributionSdk::SetAppInviteOneLinkID("tpl");
             AttributionSdk::GenerateUserInviteLink({}, &listener_);
         },
         listener_.links},
        {"an invite link without a template", [&] { AttributionSdk::GenerateUserInviteLink({}, &listener_); },
         listener_.linkFailures},
    };
    // Waits for transfers first and steps frames afterwards, so silence means that nothing was
    // delivered, not that the answer was still on its way. Without HTTP the two frames do the
    // work.
    const auto settle = [&] {
        EXPECT_TRUE(frames_->Until([] { return engine::HttpClient::Shared().ActiveCount() == 0; }));
        engine_->StepFrames(2, 0.016);
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        listener_ = Listener{};
        // Undoes the mode that the HTTP row sets for itself.
        engine::Settings::Set(AttributionSdk::kModeKey, "embedded");
        {
            AttributionSdk owned;
            row.ask();
            settle();
            EXPECT_EQ(row.heard.size(), 1u) << "the live object delivers";
        }
        unsigned gone = 0;
        {
            // This scope closes right after the request, so the answer falls due when owned no
            // longer exists.
            AttributionSdk owned;
            gone = owned.Generation();
            row.ask();
        }
        settle();
        // The list is not cleared between the halves: the one entry is the live object's, and a
        // late delivery would make it 2.
        EXPECT_EQ(row.heard.size(), 1u) << "an object gone delivers nothing";
        AttributionSdk next;
        // With gone at 5, next has to be 6; an object built by the late delivery would have taken
        // 6 and left 7.
        EXPECT_EQ(next.Generation(), gone + 1) << "the late delivery built no spare object in between";
    }
}

}  // namespace
