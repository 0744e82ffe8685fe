// Push messages on the open core: the install's token POSTed once to the game
// server on loopback with its one-member body, the server's answers (false, a
// 500, malformed ones), the topic registration, received messages only
// logged and counted, and the token in no log line.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/net/TarnNetworkManager.h"
#include "engine/base/Log.h"
#include "platform/messaging/MessagingError.h"
#include "platform/messaging/PushMessaging.h"
#include "services/analytics/FirebaseManager.h"
#include "services/messaging/FirebaseMessageManager.h"
#include "tests/services/ServicesRun.h"
#include "tests/services/analytics/AnalyticsRun.h"

namespace {

using platform::PushMessaging;

// The game server: records each token upload and answers as told.
class GameServer {
public:
    // Holds its own copies of the request's texts, so a test can read them after the handler has
    // returned.
    struct Upload {
        std::string body, contentType, authorization;
    };
    GameServer() {
        auto& s = server_.Server();
        // One request per connection makes the server close each one after its answer, so no idle
        // kept-alive connection is left over between requests.
        s.set_keep_alive_max_count(1);
        s.Post("/user/firebaseUserToken", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a server thread while the test polls Uploads(), so the lock
            // covers the list as well as the reading of status and answer.
            std::lock_guard lock(mutex);
            uploads.push_back({req.body, req.get_header_value("Content-Type"), req.get_header_value("authorization")});
            res.status = status;
            res.set_content(answer, "application/json");
        });
        server_.Start();
    }
    std::string Url() const { return server_.Url(); }
    // Returns a copy made under the lock. A reference would let the caller read the list while the
    // handler appends to it.
    std::vector<Upload> Uploads() {
        std::lock_guard lock(mutex);
        return uploads;
    }

    std::mutex mutex;
    std::vector<Upload> uploads;
    // A test sets status and answer without taking the lock, so both have to be in place before
    // the first request goes out.
    int status = 200;
    std::string answer = R"({"success":true})";

private:
    // Declared last and so destroyed first, ahead of the mutex, the list and the answer that its
    // handler uses.
    test::HttpTestServer server_;
};

class FirebaseMessageManagerTest : public test::ServicesRun {
protected:
    FirebaseMessageManagerTest() {
        // The delegate writes the analytics calls into calls, where Count() looks for them. The
        // member is already built here, because a constructor's body runs after all members are
        // initialised.
        IStaticDelegate::_statics().push_back(std::make_unique<test::RecordingStatic>(calls));
    }
    // The wait sits in the destructor's body, where lines and sink still exist, so a late answer
    // can still log.
    ~FirebaseMessageManagerTest() override {
        // Answers still on their way come before the server goes.
        Until([] { return engine::HttpClient::Shared().ActiveCount() == 0; });
    }

    // Sets the base address that TokenUploadUrl() builds on. The suffix lets a test add a trailing
    // slash to it.
    void UseServer(const GameServer& server, const std::string& suffix = "") {
        engine::Settings::Set(Pavane::Quillet::Util::TarnNetworkManager::kServerSetting, server.Url() + suffix);
    }
    // Finds part anywhere within a captured line. It looks at everything since the fixture was
    // built or since the test last cleared lines.
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Compares the whole recorded text, so the event name has to come with its wrapping, as in
    // "LogEvent(Network_ReceiveTUISONG)".
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    std::vector<std::string> calls;
    std::vector<std::string> lines;
    // Declared after lines, so it is removed before the vector it appends to is destroyed.
    engine::ScopedLogSink sink{[this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); }};
};

TEST_F(FirebaseMessageManagerTest, the_open_core_uploads_the_token_once_and_registers_for_daily) {
    GameServer server;
    UseServer(server);
    // Stored before the start, because the upload's authorization header is expected to carry this
    // value.
    engine::Prefs::SetString("user_token", "player-session");
    // At start-up the profile's lookups have made the HTTP component already.
    Pavane::Quillet::Util::TarnNetworkManager::Instance();
    Frames(1);
    FirebaseManager::Init();
    ASSERT_TRUE(Until([&] { return !server.Uploads().empty(); }));
    // The upload is recorded before its answer has travelled back. The response line checked below
    // needs the client to be finished too, hence this second wait.
    ASSERT_TRUE(Until([] { return engine::HttpClient::Shared().ActiveCount() == 0; }));
    // Gives a second upload time to appear. Without these frames a count of 1 would only prove
    // that the first one had arrived.
    Frames(30);

    const auto uploads = server.Uploads();
    // An ASSERT, since uploads[0] is read below and must exist.
    ASSERT_EQ(uploads.size(), 1u);
    const auto token = PushMessaging::Token();
    ASSERT_TRUE(token);
    // Comparing parsed values ignores spacing and still fails on an extra member.
    EXPECT_EQ(nlohmann::json::parse(uploads[0].body), (nlohmann::json{{"token", *token}})) << "one member, the token";
    EXPECT_EQ(uploads[0].contentType, "application/json");
    EXPECT_EQ(uploads[0].authorization, "player-session") << "the game server's own origin gets the session";
    EXPECT_EQ(PushMessaging::Topics(), std::vector<std::string>{"daily"});
    EXPECT_TRUE(Logged("SubscribeAsync completed"));
    EXPECT_TRUE(Logged("PostFirebaseUserToken response:{\"success\":true}"));
    // Nothing has cleared lines in this test, so the check covers the whole start and not just the
    // upload.
    EXPECT_FALSE(Logged(*token)) << "the token is never logged";

    FirebaseManager::InitMessage();
    Frames(10);
    EXPECT_EQ(server.Uploads().size(), 1u) << "a second start hooks nothing more";
}

// Both bases must give the same address: a doubled slash for "/" or a missing one for the bare
// base would break the comparison.
TEST_F(FirebaseMessageManagerTest, the_path_joins_the_base_address_with_or_without_its_slash) {
    GameServer server;
    for (const std::string suffix : {"", "/"}) {
        UseServer(server, suffix);
        EXPECT_EQ(FirebaseMessageManager::TokenUploadUrl(), server.Url() + "/user/firebaseUserToken") << suffix;
    }
    // With no base address the post ends in a log line. The call also shows that the callback may
    // be left out.
    engine::Settings::Set(Pavane::Quillet::Util::TarnNetworkManager::kServerSetting, "");
    FirebaseMessageManager::PostFirebaseUserToken("tok-1");
    Frames(2);
    EXPECT_TRUE(Logged("no game server address"));
}

TEST_F(FirebaseMessageManagerTest, the_servers_answer_reaches_the_callback_only_when_it_reads) {
    struct Case {
        const char* what;
        int status;
        std::string answer;
        // Empty means that the callback is not called at all, which differs from false, where it
        // is called and told false.
        std::optional<bool> heard;
        // Null where a case has no log line to look for.
        const char* line;
    };
    // The 500 row carries a body that would read as true, so only the status can explain the
    // silence. In the same way the last row is valid JSON with a 5000-letter pad, so only its size
    // can be the reason for refusing it.
    const std::vector<Case> cases{
        {"success", 200, R"({"success":true})", true, nullptr},
        {"a false answer", 200, R"({"success":false,"reason":"unknown user"})", false, nullptr},
        {"no member keeps the default", 200, "{}", false, nullptr},
        {"a server error", 500, R"({"success":true})", std::nullopt, "PostFirebaseUserToken fetch video reward error"},
        {"not JSON", 200, "success=true", std::nullopt, "[Exception]PostFirebaseUserToken ex:"},
        {"not an object", 200, "[true]", std::nullopt, "[Exception]PostFirebaseUserToken ex:"},
        {"success of another kind", 200, R"({"success":"yes"})", std::nullopt, "[Exception]PostFirebaseUserToken ex:"},
        {"larger than an answer can be", 200, R"({"success":true,"pad":")" + std::string(5000, 'x') + R"("})",
         std::nullopt, "[Exception]PostFirebaseUserToken ex:"},
    };
    for (const auto& c : cases) {
        // A new server for each case starts with an empty list, so the count of 1 below belongs to
        // this case alone.
        GameServer server;
        server.status = c.status;
        server.answer = c.answer;
        UseServer(server);
        // Several cases expect the same exception line. Without the clear, one case's line would
        // satisfy the next.
        lines.clear();
        // A list records how often the callback ran as well as what it got: a double call would
        // give two entries and fail.
        std::vector<bool> heard;
        FirebaseMessageManager::PostFirebaseUserToken("tok-7", [&](bool success) { heard.push_back(success); });
        ASSERT_TRUE(Until([&] { return !server.Uploads().empty(); })) << c.what;
        // The callback refers to heard, which ends with this round of the loop, so the request has
        // to be finished before the round is.
        ASSERT_TRUE(Until([] { return engine::HttpClient::Shared().ActiveCount() == 0; })) << c.what;
        Frames(2);
        EXPECT_EQ(server.Uploads().size(), 1u) << c.what << ": no retry";
        if (c.heard) {
            EXPECT_EQ(heard, std::vector<bool>{*c.heard}) << c.what;
        } else {
            EXPECT_TRUE(heard.empty()) << c.what;
        }
        if (c.line) {
            EXPECT_TRUE(Logged(c.line)) << c.what;
        }
        // Checked for the failing answers too, where an error line could easily quote the request.
        EXPECT_FALSE(Logged("tok-7")) << c.what;
    }
}

TEST_F(FirebaseMessageManagerTest, a_message_is_only_logged_and_a_notification_counted) {
    FirebaseManager::Init();
    Frames(2);
    ASSERT_TRUE(FirebaseManager::FirebaseInitialized());
    // Drops what the start itself logged and recorded, so the checks below see the message's
    // effects only.
    lines.clear();
    calls.clear();

    platform::PushMessage message;
    message.from = "sender-9";
    message.notification = platform::PushNotificationPart{"Daily gift", "Come back", std::string("daily_channel")};
    message.link = "https://example.invalid/open";
    // Two pairs give the log text "Count:2,data:item key:a,value:1;item key:b,value:2;", with the
    // count first and a semicolon after each pair.
    message.data = {{"a", "1"}, {"b", "2"}};
    PushMessaging::Deliver(message);
    Frames(1);
    EXPECT_EQ(Count("LogEvent(Network_ReceiveTUISONG)"), 1);
    for (const char* line : {"Received a new message from: sender-9", "title: Daily gift", "body: Come back",
                             "android channel_id: daily_channel", "from: sender-9", "link: https://example.invalid/open",
                             "Count:2,data:item key:a,value:1;item key:b,value:2;"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }

    // Only calls is cleared. The first message's lines may stay, because its data line starts with
    // "Count:2" and cannot pass for the "Count:1" expected below.
    calls.clear();
    platform::PushMessage dataOnly;
    dataOnly.data = {{"gold", "100"}};
    PushMessaging::Deliver(dataOnly);
    Frames(1);
    EXPECT_EQ(Count("LogEvent(Network_ReceiveTUISONG)"), 0) << "no notification part, no event";
    EXPECT_TRUE(Logged("Count:1,data:item key:gold,value:100;"));
    // Both setting the gold to 100 and adding 100 to it would miss 300.
    EXPECT_EQ(SaveModel::GetPlayer().gold, 300) << "the data is not acted on";
}

TEST_F(FirebaseMessageManagerTest, a_finished_task_is_logged_by_how_it_ended) {
    struct Case {
        const char* what;
        // Brings the source to the state under test. The last case does nothing and so leaves its
        // task running.
        std::function<void(engine::TaskSource<void>&)> end;
        bool completed;
        std::vector<std::string> logged;
    };
    // A messaging error puts its code's name into the text, as in "Error.InvalidArgument: bad
    // topic". Another exception has no code, so the name stays empty: "Error.: no route". A
    // cancellation also arrives as an exception but gets one line of its own and no error text.
    const std::vector<Case> cases{
        {"completed", [](auto& t) { t.SetResult(); }, true, {"Op completed"}},
        {"a messaging error", [](auto& t) {
             t.SetException(std::make_exception_ptr(
                 platform::MessagingException(platform::MessagingErrorCode::InvalidArgument, "bad topic")));
         },
         false, {"Op encounted an error.", "Error.InvalidArgument: bad topic"}},
        {"another error", [](auto& t) { t.SetException(std::make_exception_ptr(std::runtime_error("no route"))); },
         false, {"Op encounted an error.", "Error.: no route"}},
        {"canceled", [](auto& t) { t.SetException(std::make_exception_ptr(platform::MessagingCanceled("gone"))); },
         false, {"Op canceled."}},
        {"still running", [](auto&) {}, false, {}},
    };
    for (const auto& c : cases) {
        engine::TaskSource<void> source;
        // The task is ended before it is handed over, so the function reports the state it finds.
        // For the running task it returns false and logs nothing.
        c.end(source);
        lines.clear();
        EXPECT_EQ(FirebaseMessageManager::LogTaskCompletion(source.GetTask(), "Op"), c.completed) << c.what;
        // An ASSERT, because the loop uses the index of lines for c.logged as well. It also fails
        // on any surplus line.
        ASSERT_EQ(lines.size(), c.logged.size()) << c.what;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NE(lines[i].find(c.logged[i]), std::string::npos) << c.what << ": " << lines[i];
        }
    }
}

}  // namespace
