// The push-messaging stand-in: the install's token in-process and from a
// loopback push service, subscriptions that end or fail as the service's
// tasks do, messages raised a frame later, and no token in the log.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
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
#include "platform/messaging/PushMessaging.h"
#include "support/GameFrames.h"
#include "support/HttpTestServer.h"
#include "support/TempFolder.h"

namespace {

using platform::MessagingErrorCode;
using platform::MessagingException;
using platform::PushMessaging;

// The push service: answers /register with a fixed answer and records /subscribe.
class PushHost {
public:
    PushHost() {
        auto& s = server_.Server();
        // Ends a connection after one answer, so that an idle client does not hold a server
        // worker.
        s.set_keep_alive_max_count(1);
        s.Post("/register", [this](const httplib::Request& req, httplib::Response& res) {
            // Handlers run on server threads; the lock covers both the recorded bodies and the
            // prepared answer.
            std::lock_guard lock(mutex);
            // Recorded before the answer goes out, so a client that has its answer can count on
            // finding the body here.
            registrations.push_back(req.body);
            res.status = registerStatus;
            res.set_content(registerAnswer, "application/json");
        });
        s.Post("/subscribe", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            subscriptions.push_back(req.body);
            // No body is sent: the status alone tells the client whether the subscription was
            // taken.
            res.status = subscribeStatus;
        });
        server_.Start();
    }
    std::string Url() const { return server_.Url(); }

    // Public, because tests hold it themselves while they read the lists. They set the status and
    // answer fields before the first request goes out.
    std::mutex mutex;
    std::vector<std::string> registrations, subscriptions;
    int registerStatus = 200;
    std::string registerAnswer = R"({"token":"srv:Token_from-the.service"})";
    int subscribeStatus = 200;

private:
    // Declared last and so destroyed first, while the mutex and the lists that its handlers use
    // still exist.
    test::HttpTestServer server_;
};

class PushMessagingTest : public ::testing::Test {
protected:
    PushMessagingTest() {
        engine::Settings::Reset();
        engine::DataDir::Set(folder_.Path());
        PushMessaging::Reset();
        // Added after the reset, because a reset drops the listeners that were there before.
        PushMessaging::AddTokenListener([this](const std::string& token) { tokens.push_back(token); });
    }
    ~PushMessagingTest() override {
        // The token listener captures this, so open requests are ended and the service is reset
        // while tokens still exists.
        engine::HttpClient::Shared().AbortAll();
        engine::HttpClient::Shared().Pump();
        PushMessaging::Reset();
        frames_.reset();
        engine_.reset();
        engine::DataDir::Set({});
        engine::Settings::Reset();
    }
    // Stores only the host's address in the settings, so the host has to live until the requests
    // sent to it are over.
    void HttpMode(const PushHost& host) {
        engine::Settings::Set(PushMessaging::kModeKey, "http");
        engine::Settings::Set(PushMessaging::kServiceUrlKey, host.Url());
    }
    bool Until(const std::function<bool()>& done) { return frames_->Until(done); }
    void Frames(int n) { engine_->StepFrames(n, 0.016); }
    // Ends the task and answers the code it failed with, or none.
    std::optional<MessagingErrorCode> Outcome(const engine::Task<void>& task) {
        EXPECT_TRUE(Until([&] { return task.IsDone(); }));
        try {
            task.Result();
        } catch (const MessagingException& e) {
            return e.Code();
        }
        return std::nullopt;
    }

    std::vector<std::string> tokens;
    std::vector<std::string> logged;
    // Declared after logged, so the list exists before the first line arrives and outlives the
    // sink. The engine is made later still, so its lines are captured as well.
    engine::ScopedLogSink sink{[this](engine::LogLevel, std::string_view text) { logged.emplace_back(text); }};
    test::TempFolder folder_{"push"};
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    std::unique_ptr<test::GameFrames> frames_ = std::make_unique<test::GameFrames>(*engine_);
};

// An empty part is found in any line, so a check that expects false would also fail on an empty
// token once something was logged.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST_F(PushMessagingTest, the_install_keeps_one_token_in_process_raised_a_frame_later) {
    PushMessaging::SetTokenRegistrationOnInitEnabled(true);
    EXPECT_TRUE(tokens.empty()) << "never inside the call";
    Frames(1);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_GE(tokens[0].size(), 32u);
    // A second request in the same run raises no further token, even after two frames.
    PushMessaging::SetTokenRegistrationOnInitEnabled(true);
    Frames(2);
    EXPECT_EQ(tokens.size(), 1u) << "once per run";

    struct stat info {};
    ASSERT_EQ(::stat(PushMessaging::InstallFile().c_str(), &info), 0);
    // The mask leaves the permission bits: 0600 lets the owner read and write the file and nobody
    // else, as its content identifies the install.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Copied, because a later push_back may move the strings inside tokens.
    const std::string first = tokens[0];
    // Ends the run but leaves the install file, from which the next run gets the same token.
    PushMessaging::Reset();
    PushMessaging::AddTokenListener([this](const std::string& token) { tokens.push_back(token); });
    PushMessaging::SetTokenRegistrationOnInitEnabled(true);
    Frames(1);
    // Two entries, not three: the listener from before the reset no longer hears anything.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1], first) << "the next run of the same install";
    EXPECT_FALSE(AnyLineHas(logged, first));
}

TEST_F(PushMessagingTest, an_unreadable_install_file_gives_a_new_token_with_a_warning) {
    // Well-formed JSON with an unusable value, so the id itself has to be checked and not just the
    // parsing.
    std::ofstream(PushMessaging::InstallFile()) << R"({"install_id": "not a token!"})";
    PushMessaging::SetTokenRegistrationOnInitEnabled(true);
    Frames(1);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_NE(tokens[0], "not a token!");
    EXPECT_TRUE(AnyLineHas(logged, "cannot be read"));
}

TEST_F(PushMessagingTest, in_process_subscriptions_end_and_bad_topic_names_fail) {
    // In-process a subscription ends without a registration being asked for; over HTTP the same
    // call fails with NoToken.
    EXPECT_EQ(Outcome(PushMessaging::SubscribeAsync("daily")), std::nullopt);
    EXPECT_EQ(PushMessaging::Topics(), std::vector<std::string>{"daily"});
    // The 901 letters are of the same kind as those in "daily", so that name is refused for its
    // length.
    for (const std::string& bad : std::vector<std::string>{"", "two words", std::string(901, 'a'), "slash/topic"}) {
        EXPECT_EQ(Outcome(PushMessaging::SubscribeAsync(bad)), MessagingErrorCode::InvalidArgument) << bad;
    }
    EXPECT_EQ(PushMessaging::Topics().size(), 1u);
}

TEST_F(PushMessagingTest, a_message_is_raised_in_the_next_frame_as_it_was_sent) {
    std::vector<platform::PushMessage> received;
    PushMessaging::AddMessageListener([&](const platform::PushMessage& m) { received.push_back(m); });
    platform::PushMessage message;
    message.from = "sender-1";
    message.data = {{"b", "2"}, {"a", "1"}};
    // Only queues the message: the listener hears of it once a frame has run.
    PushMessaging::Deliver(message);
    EXPECT_TRUE(received.empty());
    Frames(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].from, "sender-1");
    EXPECT_EQ(received[0].data, message.data) << "the sender's order";
}

TEST_F(PushMessagingTest, over_http_the_service_issues_the_token_and_takes_the_subscription) {
    PushHost host;
    HttpMode(host);
    PushMessaging::SetTokenRegistrationOnInitEnabled(true);
    // Begun while the token is still being fetched; the subscription waits for it instead of
    // failing.
    auto subscription = PushMessaging::SubscribeAsync("daily");
    // Waiting for this covers the registration too, since the subscription's request carries the
    // token.
    EXPECT_EQ(Outcome(subscription), std::nullopt);
    ASSERT_EQ(tokens, std::vector<std::string>{"srv:Token_from-the.service"});
    std::lock_guard lock(host.mutex);
    ASSERT_EQ(host.registrations.size(), 1u);
    const auto registration = nlohmann::json::parse(host.registrations[0]);
    EXPECT_TRUE(registration["install_id"].is_string());
    ASSERT_EQ(host.subscriptions.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(host.subscriptions[0]),
              (nlohmann::json{{"token", "srv:Token_from-the.service"}, {"topic", "daily"}}));
    EXPECT_FALSE(AnyLineHas(logged, "srv:Token_from-the.service"));
    // The install id is kept out of the log just like the token.
    EXPECT_FALSE(AnyLineHas(logged, registration["install_id"].get<std::string>()));
}

TEST_F(PushMessagingTest, over_http_a_bad_answer_gives_no_token_and_the_subscription_fails) {
    struct Case {
        const char* name;
        int status;
        std::string answer;
    };
    // The 500 comes with a usable token, so its status has to decide. In the raw string \n is a
    // JSON escape, so that token holds a real line break after parsing. The last row is
    // well-formed JSON, refused for its 5000 letters.
    const std::vector<Case> cases{
        {"server error", 500, R"({"token":"abc"})"},
        {"not JSON", 200, "token=abc"},
        {"no token member", 200, R"({"id":"abc"})"},
        {"a token of another kind", 200, R"({"token":42})"},
        {"a token with a line break", 200, R"({"token":"abc\ndef"})"},
        {"too large", 200, R"({"token":")" + std::string(5000, 'a') + R"("})"},
    };
    for (const auto& c : cases) {
        // Begins a new run and drops the listener of the row before, so a fresh one is added
        // below.
        PushMessaging::Reset();
        tokens.clear();
        PushMessaging::AddTokenListener([this](const std::string& token) { tokens.push_back(token); });
        // A new host starts with empty lists, so a subscription found at the end can only come
        // from this row.
        PushHost host;
        host.registerStatus = c.status;
        host.registerAnswer = c.answer;
        HttpMode(host);
        PushMessaging::SetTokenRegistrationOnInitEnabled(true);
        // A failed registration also ends the subscription that waits for its token, so the task
        // does not hang.
        EXPECT_EQ(Outcome(PushMessaging::SubscribeAsync("daily")), MessagingErrorCode::NoToken) << c.name;
        EXPECT_TRUE(tokens.empty()) << c.name;
        // Declared after host, so the lock is released before the host and its mutex are
        // destroyed.
        std::lock_guard lock(host.mutex);
        EXPECT_TRUE(host.subscriptions.empty()) << c.name;
    }
}

TEST_F(PushMessagingTest, over_http_a_refused_or_failed_subscription_names_its_cause) {
    struct Case {
        int status;
        MessagingErrorCode code;
    };
    // The topic is valid on this side, so the code comes from the service's status: 400 gives
    // InvalidArgument and 503 gives ServerUnavailable.
    for (const auto& c : {Case{400, MessagingErrorCode::InvalidArgument}, Case{503, MessagingErrorCode::ServerUnavailable}}) {
        PushMessaging::Reset();
        PushHost host;
        host.subscribeStatus = c.status;
        HttpMode(host);
        PushMessaging::SetTokenRegistrationOnInitEnabled(true);
        EXPECT_EQ(Outcome(PushMessaging::SubscribeAsync("daily")), c.code) << c.status;
        // A topic is listed after the service has taken it, not when it is asked for.
        EXPECT_TRUE(PushMessaging::Topics().empty());
    }
    // Clears the token that the last row received; with it the subscription below would not lack
    // one.
    PushMessaging::Reset();
    PushHost host;
    HttpMode(host);
    // With no registration on its way there is nothing to wait for, so the task ends in NoToken.
    EXPECT_EQ(Outcome(PushMessaging::SubscribeAsync("daily")), MessagingErrorCode::NoToken)
        << "no registration was asked for";
}

TEST_F(PushMessagingTest, a_reset_cancels_a_subscription_still_waiting) {
    PushHost host;
    HttpMode(host);
    PushMessaging::SetTokenRegistrationOnInitEnabled(true);
    auto subscription = PushMessaging::SubscribeAsync("daily");
    // No frame has run since the call, so the subscription is still waiting for its token.
    PushMessaging::Reset();
    ASSERT_TRUE(Until([&] { return subscription.IsDone(); }));
    // A cancelled wait throws a type of its own, so a caller can tell it from a refusal by the
    // service.
    EXPECT_THROW(subscription.Result(), platform::MessagingCanceled);
    // The registration may still be on its way: its answer comes before the server goes.
    EXPECT_TRUE(Until([] { return engine::HttpClient::Shared().ActiveCount() == 0; }));
    EXPECT_TRUE(tokens.empty());
}

TEST_F(PushMessagingTest, the_answer_of_a_run_that_was_reset_raises_nothing) {
    PushHost host;
    HttpMode(host);
    PushMessaging::SetTokenRegistrationOnInitEnabled(true);
    PushMessaging::Reset();
    // Added again after the reset, so silence below means that the old answer was dropped and not
    // that nobody listened.
    PushMessaging::AddTokenListener([this](const std::string& token) { tokens.push_back(token); });
    ASSERT_TRUE(Until([] { return engine::HttpClient::Shared().ActiveCount() == 0; })) << "the answer came";
    // Gives an event queued by the answer time to be raised before the check.
    Frames(2);
    EXPECT_TRUE(tokens.empty());
    // The late token is not kept either, so the new run still has none.
    EXPECT_FALSE(PushMessaging::Token());
}

// What the service still has to raise reaches the listeners while its object
// lives; once the object is gone it raises nothing and makes no object of its own.
TEST_F(PushMessagingTest, a_late_event_reaches_a_live_object_only_and_makes_none_after_it_is_gone) {
    // Declared outside the loop, so it outlives requests whose object is already gone.
    PushHost host;
    int heard = 0;
    struct Case {
        const char* name;
        bool http;
        std::function<void()> ask;
    };
    // An ask runs after its object is made, so the listener is added while that object lives.
    const Case table[] = {
        {"the token in-process", false, [&] {
             PushMessaging::AddTokenListener([&](const std::string&) { ++heard; });
             PushMessaging::SetTokenRegistrationOnInitEnabled(true);
         }},
        {"the token from the service", true, [&] {
             PushMessaging::AddTokenListener([&](const std::string&) { ++heard; });
             PushMessaging::SetTokenRegistrationOnInitEnabled(true);
         }},
        {"a message", false, [&] {
             PushMessaging::AddMessageListener([&](const platform::PushMessage&) { ++heard; });
             PushMessaging::Deliver(platform::PushMessage{});
         }},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // Takes back the http mode of the row before; the message row needs the in-process
        // default.
        engine::Settings::Reset();
        if (row.http) HttpMode(host);
        heard = 0;
        {
            PushMessaging owned;
            row.ask();
            // Over HTTP the number of frames is not known beforehand, so this waits for the event
            // itself.
            EXPECT_TRUE(Until([&] { return heard == 1; })) << "the live object raises it";
        }
        unsigned gone = 0;
        {
            PushMessaging owned;
            // Read while the object lives; the scope then ends before a frame can raise what was
            // asked for.
            gone = owned.Generation();
            row.ask();
        }
        // The service's answer has to be in before the frames are stepped, or the silence would
        // prove nothing.
        EXPECT_TRUE(Until([] { return engine::HttpClient::Shared().ActiveCount() == 0; }));
        Frames(2);
        // heard is not set back between the halves, so a late event would make it 2.
        EXPECT_EQ(heard, 1) << "an object gone raises nothing";
        PushMessaging next;
        EXPECT_EQ(next.Generation(), gone + 1) << "the late event built no spare object in between";
    }
}

// A subscription still waiting, in-process for its frame or over HTTP for the
// token (asking every frame), ends once its object lives no more: cancelled,
// and without making an object to ask.
TEST_F(PushMessagingTest, a_subscription_of_an_object_gone_is_cancelled_and_makes_no_object) {
    PushHost host;
    for (const bool http : {false, true}) {
        SCOPED_TRACE(http ? "over HTTP" : "in-process");
        engine::Settings::Reset();
        if (http) HttpMode(host);
        const auto subscribe = [] {
            // Over HTTP a subscription needs a registration under way, or it fails at once and
            // never gets to wait.
            PushMessaging::SetTokenRegistrationOnInitEnabled(true);
            return PushMessaging::SubscribeAsync("daily");
        };
        {
            PushMessaging owned;
            EXPECT_EQ(Outcome(subscribe()), std::nullopt) << "the live object subscribes";
            EXPECT_EQ(PushMessaging::Topics(), std::vector<std::string>{"daily"});
        }
        unsigned gone = 0;
        // Lives outside the scope, so the task can be examined after its object is gone.
        std::optional<engine::Task<void>> subscription;
        {
            PushMessaging owned;
            gone = owned.Generation();
            subscription = subscribe();
        }
        // The task still has to end without its object; one that went on asking for the token
        // would run into the time limit.
        ASSERT_TRUE(Until([&] { return subscription->IsDone(); }));
        EXPECT_THROW(subscription->Result(), platform::MessagingCanceled);
        // The registration may still be open after the cancellation, and its answer must also have
        // come before the objects are counted.
        EXPECT_TRUE(Until([] { return engine::HttpClient::Shared().ActiveCount() == 0; }));
        Frames(2);
        PushMessaging next;
        EXPECT_EQ(next.Generation(), gone + 1) << "the late wait built no spare object in between";
    }
}

}  // namespace
