// Where a load gets its ad: the embedded fill after its delay, loads switched
// off, a dropped request, and the ad server's answers over loopback, held to
// the bounds of a fill.
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "support/HttpTestServer.h"
#include "tests/platform/ads/AdStandInRun.h"

namespace {

using platform::AdFill;
using platform::AdFillSource;
using platform::AdNetworkSettings;

// Drives AdFillSource on a stepped headless engine and compares what its callback delivered with
// the settings or with a server's answer. Ask turns one request into an Outcome, and a test then
// steps frames until the callback has written into it. ParseAnswer is also checked alone, against
// a table of answer bodies. The second fixture puts a loopback HTTP server behind the same Ask;
// its handler shares the scripted answer and the recorded request with the test body under one
// mutex.
struct Outcome {
    bool answered = false;
    std::optional<AdFill> fill;
    std::string error;
    // Engine time of the callback in seconds; -1 means it has not run.
    double at = -1;
};

class AdFillSourceTest : public test::AdStandInRun {
protected:
    // The callback writes through a reference, so the Outcome has to stay alive while the returned
    // ticket is held and frames are stepped. The ticket keeps the request going: letting go of it
    // means no answer. The fill is copied, so the Outcome does not depend on how long the
    // pointed-to one lives.
    std::shared_ptr<void> Ask(Outcome& outcome) {
        return AdFillSource::Request("max", "unit-1", "REWARDED", [this, &outcome](const AdFill* fill, const std::string& error) {
            outcome.answered = true;
            if (fill) outcome.fill = *fill;
            outcome.error = error;
            outcome.at = Now();
        });
    }
};

TEST_F(AdFillSourceTest, an_embedded_load_fills_after_the_fill_delay_with_the_settings_values) {
    engine::Settings::Set(AdNetworkSettings::kFillSecondsKey, 2.0);
    engine::Settings::Set(AdNetworkSettings::kRevenueKey, 0.25);
    engine::Settings::Set(AdNetworkSettings::kCurrencyKey, "EUR");
    engine::Settings::Set(AdNetworkSettings::kVideoSecondsKey, 7.0);
    Outcome outcome;
    const double asked = Now();
    auto ticket = Ask(outcome);
    EXPECT_FALSE(outcome.answered) << "never inside the call";
    // With frames of 1/64 s this is 122 frames (1.906 s), just short of the 128 that make two
    // seconds. The next 13 frames bring the total to 135 (2.109 s), so the answer has to fall
    // between the two checks.
    Seconds(1.9);
    EXPECT_FALSE(outcome.answered);
    Seconds(0.2);
    ASSERT_TRUE(outcome.answered);
    ASSERT_TRUE(outcome.fill);
    // Two frames, about 0.03 s, are allowed because the answer can only come on a frame step.
    EXPECT_NEAR(outcome.at - asked, 2.0, 2 * kFrame);
    EXPECT_DOUBLE_EQ(outcome.fill->revenue, 0.25);
    EXPECT_EQ(outcome.fill->currency, "EUR");
    EXPECT_DOUBLE_EQ(outcome.fill->videoSeconds, 7.0);
    EXPECT_EQ(outcome.fill->network, "Simulated");
}

TEST_F(AdFillSourceTest, loads_switched_off_fail_in_the_next_frame_and_a_dropped_ticket_never_answers) {
    engine::Settings::Set(AdNetworkSettings::kFailLoadsKey, true);
    Outcome failed;
    auto ticket = Ask(failed);
    EXPECT_FALSE(failed.answered);
    // A single frame is far less than the default fill delay of one second (64 frames), so a
    // refused load does not wait for that delay.
    Frames(1);
    ASSERT_TRUE(failed.answered);
    EXPECT_FALSE(failed.fill);
    EXPECT_NE(failed.error.find("ads.fail_loads"), std::string::npos) << failed.error;

    engine::Settings::Set(AdNetworkSettings::kFailLoadsKey, false);
    Outcome dropped;
    // The ticket is released before any frame runs, so the request is dropped while still waiting.
    Ask(dropped).reset();
    // 192 frames, three times the default delay: a request that was still alive would have
    // answered by now.
    Seconds(3);
    EXPECT_FALSE(dropped.answered);
}

TEST_F(AdFillSourceTest, settings_out_of_range_take_their_defaults) {
    engine::Settings::Set(AdNetworkSettings::kFillSecondsKey, -4.0);
    engine::Settings::Set(AdNetworkSettings::kVideoSecondsKey, 900.0);
    engine::Settings::Set(AdNetworkSettings::kCurrencyKey, "dollars");
    engine::Settings::Set(AdNetworkSettings::kModeKey, "http");  // without an address
    const auto s = AdNetworkSettings::Read();
    // An unusable value gives way to the default: -4 seconds becomes 1, and 900 video seconds
    // become 5.
    EXPECT_DOUBLE_EQ(s.fillSeconds, 1);
    EXPECT_DOUBLE_EQ(s.videoSeconds, 5);
    EXPECT_EQ(s.currency, "USD");
    // The http mode needs a server address; with none set, reading the settings yields the
    // embedded mode.
    EXPECT_EQ(s.mode, AdNetworkSettings::Mode::Embedded);
}

TEST_F(AdFillSourceTest, an_ad_servers_answer_is_read_within_the_bounds_of_a_fill) {
    // Built directly rather than read from the settings, so the expected fallbacks are the
    // struct's own initial values.
    AdNetworkSettings defaults;
    struct Case {
        const char* what;
        std::string body;
        bool filled;
        std::string network;
        double revenue;
        std::string currency;
        double seconds;
        // Text the error must contain. It is compared for unfilled rows only, so filled rows leave
        // it empty.
        std::string errorPart;
    };
    // A bad optional field does not cost the fill: markup in the name, a lower-case currency, a
    // negative revenue and 1e9 seconds each fall back to the default. Only the flag, the JSON
    // shape and the length decide whether there is a fill. The last body is well-formed JSON with
    // 22 characters more than the limit, so its length alone can refuse it.
    const Case cases[] = {
        {"every field", R"({"fill":true,"network":"Pangle","network_placement":"p1","revenue":0.02,"currency":"EUR","seconds":6})",
         true, "Pangle", 0.02, "EUR", 6, ""},
        {"only the flag", R"({"fill":true})", true, "Simulated", defaults.revenue, "USD", defaults.videoSeconds, ""},
        {"markup in the name, a bad currency, a negative revenue, an endless video",
         R"({"fill":true,"network":"<b>x</b>","currency":"usd","revenue":-3,"seconds":1e9})", true, "Simulated",
         defaults.revenue, "USD", defaults.videoSeconds, ""},
        {"no fill, with its reason", R"({"fill":false,"error":"no inventory"})", false, "", 0, "", 0, "no inventory"},
        {"no flag", R"({"network":"Pangle"})", false, "", 0, "", 0, "no \"fill\""},
        {"not an object", R"([true])", false, "", 0, "", 0, "not a JSON object"},
        {"not JSON", "fill=true", false, "", 0, "", 0, "not a JSON object"},
        {"too long", R"({"fill":true,"pad":")" + std::string(AdFillSource::kMaxAnswerBytes, 'x') + "\"}", false, "", 0,
         "", 0, "too long"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto fill = AdFillSource::ParseAnswer(c.body, defaults, error);
        // A mismatch here ends the whole test, so the rows after it are not run.
        ASSERT_EQ(fill.has_value(), c.filled) << c.what << ": " << error;
        if (fill) {
            EXPECT_EQ(fill->network, c.network) << c.what;
            EXPECT_DOUBLE_EQ(fill->revenue, c.revenue) << c.what;
            EXPECT_EQ(fill->currency, c.currency) << c.what;
            EXPECT_DOUBLE_EQ(fill->videoSeconds, c.seconds) << c.what;
        } else {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << ": " << error;
        }
    }
}

class AdServerTest : public AdFillSourceTest {
protected:
    AdServerTest() {
        server_.Server().Post("/fill", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            // Parsing with exceptions off turns a malformed body into a discarded value instead of
            // throwing inside the handler; the comparison in the test then fails.
            asked_ = nlohmann::json::parse(req.body, nullptr, false);
            contentType_ = req.get_header_value("Content-Type");
            res.status = status_;
            res.set_content(answer_, "application/json");
        });
        server_.Start();
        client_ = std::make_unique<engine::HttpClient>();
        // Only a raw pointer is handed over; the fixture keeps ownership of the client.
        AdFillSource::UseHttpClient(client_.get());
        engine::Settings::Set(AdNetworkSettings::kModeKey, "http");
        engine::Settings::Set(AdNetworkSettings::kServerUrlKey, server_.Url("/fill"));
    }
    // The pointer is withdrawn before the client is destroyed. The base destructor clears it too,
    // but it runs after this fixture's members are gone, which would be too late.
    ~AdServerTest() override {
        AdFillSource::UseHttpClient(nullptr);
        client_.reset();
        server_.Stop();
    }
    // Status and body change together under the lock, so a request cannot see one without the
    // other. They stay in force until the next call.
    void Serve(int status, std::string answer) {
        std::lock_guard lock(mutex_);
        status_ = status;
        answer_ = std::move(answer);
    }
    // Each round steps the engine and pumps the client, as the request needs both to get its
    // answer back. The ticket is declared after the outcome and so is released first, while the
    // callback's target still exists.
    Outcome AskAndWait() {
        Outcome outcome;
        auto ticket = Ask(outcome);
        EXPECT_TRUE(test::RunFramesUntil([&] { return outcome.answered; }, [&] {
            Frames(1);
            client_->Pump();
        }));
        return outcome;
    }

    test::HttpTestServer server_;
    std::unique_ptr<engine::HttpClient> client_;
    // Guards the four members below, which the server's handler and the test body both use.
    std::mutex mutex_;
    nlohmann::json asked_;
    std::string contentType_;
    int status_ = 200;
    std::string answer_;
};

TEST_F(AdServerTest, the_fill_is_asked_of_the_ad_server_and_its_failures_are_failed_loads) {
    Serve(200, R"({"fill":true,"network":"Mintegral","revenue":0.0031,"currency":"JPY","seconds":3})");
    Outcome filled = AskAndWait();
    ASSERT_TRUE(filled.fill) << filled.error;
    EXPECT_EQ(filled.fill->network, "Mintegral");
    EXPECT_DOUBLE_EQ(filled.fill->revenue, 0.0031);
    EXPECT_EQ(filled.fill->currency, "JPY");
    EXPECT_DOUBLE_EQ(filled.fill->videoSeconds, 3);
    {
        std::lock_guard lock(mutex_);
        // The whole object is compared, so an extra field in the request would fail as well as a
        // missing one.
        EXPECT_EQ(asked_, (nlohmann::json{{"network", "max"}, {"unit", "unit-1"}, {"format", "REWARDED"}}));
        EXPECT_EQ(contentType_, "application/json");
    }

    Serve(200, R"({"fill":false,"error":"no inventory"})");
    Outcome empty = AskAndWait();
    EXPECT_FALSE(empty.fill);
    // The server's own reason is kept, behind a fixed prefix.
    EXPECT_EQ(empty.error, "no fill: no inventory");

    // With status 200 this body would be a fill, so the status alone makes the load fail.
    Serve(500, R"({"fill":true})");
    Outcome broken = AskAndWait();
    EXPECT_FALSE(broken.fill) << "an error status is no fill, whatever its body";
    EXPECT_NE(broken.error.find("did not answer"), std::string::npos) << broken.error;
}

}  // namespace
