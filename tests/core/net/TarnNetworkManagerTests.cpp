// The HTTP component against two loopback hosts: the game server and a third
// party. Methods, bodies, headers, errors and time-outs, and where the
// player's token may go.
#include <condition_variable>
#include <mutex>
#include <optional>

#include <gtest/gtest.h>

#include "core/net/TarnNetworkManager.h"
#include "core/patch/PatchSystem.h"
#include "engine/assets/BundleFormat.h"
#include "engine/render/Texture.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "support/GameFrames.h"
#include "support/HttpTestServer.h"
#include "support/TestImages.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/engine/EngineFixture.h"

namespace {

using Pavane::Quillet::Util::TarnNetworkManager;

constexpr const char* kToken = "tok-8c41-player";
constexpr const char* kScrambleKey = "net test key";

// One host that records what it was sent.
class RecordingHost {
public:
    struct Request {
        std::string method, path, body, contentType;
        // nullopt means that the header was absent, which the token tests tell apart from an empty
        // value.
        std::optional<std::string> authorization;
    };

    RecordingHost() {
        auto& s = server_.Server();
        // The shared client keeps its connections; one request per connection
        // lets the server stop without waiting for them.
        s.set_keep_alive_max_count(1);
        // Handlers run on the server's threads while the test reads through Seen(), so the list is
        // guarded by the mutex. Each recording handler keeps its own copy of this lambda.
        auto record = [this](const httplib::Request& req) {
            std::lock_guard lock(mutex_);
            Request seen{req.method, req.path, req.body, req.get_header_value("Content-Type"), std::nullopt};
            if (req.has_header("authorization")) seen.authorization = req.get_header_value("authorization");
            seen_.push_back(seen);
        };
        s.Get("/text", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("hello", "text/plain");
        });
        s.Post("/json", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content(R"({"success":true})", "application/json");
        });
        s.Put("/put", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("stored", "text/plain");
        });
        auto status = [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            // The digits in the path choose the answer: "/status/404" gives 404. The body is the
            // same for each status, so a test can look for it in both the result and the log.
            res.status = std::stoi(req.matches[1]);
            res.set_content("server says no", "text/plain");
        };
        s.Get(R"(/status/(\d+))", status);
        s.Post(R"(/status/(\d+))", status);
        s.Get("/slow", [this, record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            std::unique_lock lock(mutex_);
            // The wait gives the mutex up, so other handlers and Seen() go on meanwhile. It ends
            // at Release() or after five seconds, so an unreleased request cannot hold the server
            // for good.
            release_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        s.Get("/png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(test::MakePicture(7, 5, 200, 30, 40), "image/png");
        });
        s.Get("/bundle", [](const httplib::Request&, httplib::Response& res) {
            // Encoded with the key that the fixture stores under patch.scramble_key_secret; the
            // two have to match for the bundle to decode.
            res.set_content(engine::BundleFormat::Encode("photo bytes", kScrambleKey, engine::BundleFormat::NonceFor("p")),
                            "application/octet-stream");
        });
        s.Get("/wav", [](const httplib::Request&, httplib::Response& res) {
            // WAV numbers are little-endian. The braces build each string from a list of chars, so
            // zero bytes are kept.
            auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
            auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
            const std::string samples(200, '\x01');
            // One channel of 16-bit samples at 22050 Hz takes 2 bytes a frame, so 22050 * 2 =
            // 44100 bytes a second, and 200 data bytes make 100 samples. The RIFF size leaves out
            // the first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for the data chunk's
            // head give 36, plus the 200.
            res.set_content("RIFF" + u32(36 + 200) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(22050) +
                                u32(44100) + u16(2) + u16(16) + "data" + u32(200) + samples,
                            "audio/wav");
        });
        s.Get("/away", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.set_redirect(redirect_);
        });
        server_.Start();
    }
    // Wakes a "/slow" handler that is still waiting, so that shutting the server down need not sit
    // out its five seconds.
    ~RecordingHost() { Release(); }

    // "/away" answers with a redirect to `to`.
    void RedirectTo(std::string to) {
        std::lock_guard lock(mutex_);
        redirect_ = std::move(to);
    }

    void Release() {
        {
            // The flag changes under the mutex that the waiting handler checks it with; otherwise
            // the notification could fall between that check and the sleep and be lost. The flag
            // stays true, so later "/slow" requests answer at once.
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        release_.notify_all();
    }
    // Returns a copy, so the caller can walk it without the lock while handlers still add
    // requests.
    std::vector<Request> Seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::string Url(const std::string& path) const { return server_.Url(path); }

private:
    test::HttpTestServer server_;
    std::mutex mutex_;
    std::condition_variable release_;
    bool released_ = false;
    std::vector<Request> seen_;
    std::string redirect_;
};

class TarnNetworkManagerTest : public engine::test::EngineTest {
protected:
    // The hosts are members and already run here, so the game server's address is known when it is
    // stored. Token and settings are in place before a test makes the component, which reads the
    // token on its first frame.
    TarnNetworkManagerTest() {
        engine::Prefs::DeleteAll();
        engine::Prefs::SetString("user_token", kToken);
        engine::Settings::Set("server.base_url", game_.Url(""));
        engine::Settings::Set("patch.scramble_key_secret", kScrambleKey);
    }
    // The order matters. Waiting handlers are released and open transfers aborted, then Pump runs
    // while the engine still exists, so that whatever the client delivers still finds its
    // component. Settings and preferences are cleared after the engine is gone.
    ~TarnNetworkManagerTest() override {
        game_.Release();
        other_.Release();
        engine::HttpClient::Shared().AbortAll();
        engine::HttpClient::Shared().Pump();
        engine.reset();
        engine::Settings::Reset();
        engine::Prefs::DeleteAll();
    }

    // The component after its first frame (the token is read then).
    TarnNetworkManager& Started() {
        auto* manager = TarnNetworkManager::Instance();
        Step(1, 0.016);
        return *manager;
    }

    // Runs frames until the condition holds, since callbacks arrive while frames run. ASSERT_TRUE
    // returns only from the function it is in, so after a time-out Get and Post below still give
    // back an outcome, with called left false.
    template <class Done>
    void RunUntil(Done done) {
        ASSERT_TRUE(frames_.Until(done));
    }

    struct TextOutcome {
        bool called = false;
        bool isError = false;
        std::string text;
    };
    TextOutcome Get(TarnNetworkManager& manager, const std::string& url) {
        TextOutcome out;
        manager.Get(url, [&out](bool isError, const std::string& text) { out = {true, isError, text}; });
        RunUntil([&] { return out.called; });
        return out;
    }
    TextOutcome Post(TarnNetworkManager& manager, const std::string& url, const std::string& json) {
        TextOutcome out;
        manager.Post(url, json, [&out](bool isError, const std::string& text) { out = {true, isError, text}; });
        RunUntil([&] { return out.called; });
        return out;
    }

    bool Logged(engine::LogLevel level, const std::string& part) const {
        for (const auto& [l, line] : log.Lines())
            if (l == level && line.find(part) != std::string::npos) return true;
        return false;
    }

    coretest::LogCapture log;
    RecordingHost game_;
    RecordingHost other_;
    test::GameFrames frames_{E()};
};

TEST_F(TarnNetworkManagerTest, GetAnswersTheBodyAsText) {
    auto& manager = Started();
    const auto out = Get(manager, game_.Url("/text"));
    EXPECT_FALSE(out.isError);
    EXPECT_EQ(out.text, "hello");
    EXPECT_FALSE(log.Has("try to post:")) << "GET writes no line";
}

TEST_F(TarnNetworkManagerTest, PostSendsTheJsonBodyWithItsHeadersAndLogsTheAddress) {
    auto& manager = Started();
    const std::string json = R"({"token":"push-token-1"})";
    const auto out = Post(manager, game_.Url("/json"), json);
    EXPECT_FALSE(out.isError);
    EXPECT_EQ(out.text, R"({"success":true})");
    const auto seen = game_.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, json);
    EXPECT_EQ(seen[0].contentType, "application/json");
    EXPECT_EQ(seen[0].authorization, std::optional<std::string>(kToken));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "try to post:" + game_.Url("/json")));
}

TEST_F(TarnNetworkManagerTest, PutUploadsTheRawBytesAndReportsOnlyTheFlag) {
    auto& manager = Started();
    std::optional<bool> isError;
    // The zero byte and 0xFF show that the body is sent raw, neither cut at the zero nor
    // re-encoded as text.
    const std::vector<std::uint8_t> bytes{0, 1, 2, 0xFF, 'x'};
    manager.UploadByPut(game_.Url("/put"), bytes, [&](bool e) { isError = e; });
    RunUntil([&] { return isError.has_value(); });
    EXPECT_FALSE(*isError);
    const auto seen = game_.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "PUT");
    EXPECT_EQ(seen[0].body, std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(seen[0].contentType, "");
    EXPECT_FALSE(seen[0].authorization) << "uploads carry no token";

    isError.reset();
    // The host has no route for this path, so it answers 404, which has to arrive as the error
    // flag.
    manager.UploadByPut(game_.Url("/missing"), bytes, [&](bool e) { isError = e; });
    RunUntil([&] { return isError.has_value(); });
    EXPECT_TRUE(*isError);
}

TEST_F(TarnNetworkManagerTest, StatusFourHundredAndAboveIsAnErrorWithTheTransferErrorNotTheBody) {
    auto& manager = Started();
    struct Case {
        bool post;
        int status;
    };
    for (const Case c : {Case{false, 404}, Case{true, 500}, Case{false, 400}, Case{true, 404}}) {
        SCOPED_TRACE(std::to_string(c.status) + (c.post ? " POST" : " GET"));
        log.Clear();
        const std::string url = game_.Url("/status/" + std::to_string(c.status));
        const auto out = c.post ? Post(manager, url, "{}") : Get(manager, url);
        EXPECT_TRUE(out.isError);
        EXPECT_NE(out.text.find(std::to_string(c.status)), std::string::npos) << out.text;
        EXPECT_EQ(out.text.find("server says no"), std::string::npos);
        // Only POST writes the answer body of a failure to the log.
        EXPECT_EQ(log.Has("server says no"), c.post);
    }
}

TEST_F(TarnNetworkManagerTest, ASlowAnswerTimesOutAsAnError) {
    auto& manager = Started();
    // Must stay below the five seconds that "/slow" waits, or the answer "late" would arrive
    // first.
    manager.timeoutSeconds = 0.3;
    const auto out = Get(manager, game_.Url("/slow"));
    EXPECT_TRUE(out.isError);
    EXPECT_NE(out.text, "late");
    EXPECT_FALSE(out.text.empty());
}

TEST_F(TarnNetworkManagerTest, TheTokenGoesToTheGameServerOnlyAndNeverIntoTheLog) {
    auto& manager = Started();
    EXPECT_FALSE(Get(manager, game_.Url("/text")).isError);
    EXPECT_FALSE(Post(manager, game_.Url("/json"), "{}").isError);
    // Both hosts run on this machine, so being local is not enough to get the token; the address
    // has to be that of the game server.
    EXPECT_FALSE(Get(manager, other_.Url("/text")).isError);
    EXPECT_FALSE(Post(manager, other_.Url("/json"), "{}").isError);
    // A failed POST also writes the answer body to the log, so the log check at the end covers
    // that path too.
    EXPECT_TRUE(Post(manager, other_.Url("/status/500"), "{}").isError);

    for (const auto& seen : game_.Seen()) EXPECT_EQ(seen.authorization, std::optional<std::string>(kToken));
    const auto third = other_.Seen();
    // The count comes first, because the loop below would pass on an empty list.
    ASSERT_EQ(third.size(), 3u);
    for (const auto& seen : third) EXPECT_FALSE(seen.authorization) << seen.method << " " << seen.path;
    for (const auto& [level, line] : log.Lines()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

TEST_F(TarnNetworkManagerTest, AddressesThatOnlyLookLikeTheGameServerGetNoToken) {
    engine::Settings::Set("server.base_url", "https://api.game.example/v1/");
    struct Case {
        const char* url;
        bool gameServer;
    };
    // Scheme, host and port decide, not the path: the first URL matches without the /v1/ of the
    // setting. Upper case names the same host and 443 is the https default, so the second matches
    // too. The rest differ in scheme, port or a longer host name, put the server before an @,
    // where it is user info and not the host, or name it only in the query or path.
    for (const Case c : {Case{"https://api.game.example/user/firebaseUserToken", true},
                         Case{"HTTPS://API.GAME.EXAMPLE:443/x", true},
                         Case{"http://api.game.example/x", false},
                         Case{"https://api.game.example:8443/x", false},
                         Case{"https://api.game.example.evil.test/x", false},
                         Case{"https://api.game.example@evil.test/x", false},
                         Case{"https://evil.test/?https://api.game.example/", false},
                         Case{"https://evil.test/api.game.example", false}}) {
        EXPECT_EQ(TarnNetworkManager::IsGameServer(c.url), c.gameServer) << c.url;
    }
    engine::Settings::Set("server.base_url", "");
    EXPECT_FALSE(TarnNetworkManager::IsGameServer("https://api.game.example/x")) << "no server, no token";
}

TEST_F(TarnNetworkManagerTest, TheTokenTravelsOnlyOverHttpsOrOnThisMachine) {
    struct Case {
        const char* server;
        const char* url;
        bool token;
    };
    // In each case the URL is on the configured server, so the last column turns on the transport
    // alone. Plain http passes for the IPv4 loopback range, localhost and the IPv6 loopback. A
    // private network address is another machine, and a host name that merely starts like a
    // loopback address shows that a prefix comparison would not do.
    for (const Case c : {Case{"https://api.game.example", "https://api.game.example/user/x", true},
                         Case{"http://127.0.0.1:8641", "http://127.0.0.1:8641/user/x", true},
                         Case{"http://127.9.9.9:8641", "http://127.9.9.9:8641/user/x", true},
                         Case{"http://localhost:8641", "http://localhost:8641/user/x", true},
                         Case{"http://[::1]:8641", "http://[::1]:8641/user/x", true},
                         Case{"http://api.game.example", "http://api.game.example/user/x", false},
                         Case{"http://10.0.0.7:8641", "http://10.0.0.7:8641/user/x", false},
                         Case{"http://127.0.0.1.evil.test", "http://127.0.0.1.evil.test/x", false}}) {
        engine::Settings::Set("server.base_url", c.server);
        EXPECT_EQ(TarnNetworkManager::MayCarryToken(c.url), c.token) << c.url;
    }
}

TEST_F(TarnNetworkManagerTest, APlainHttpGameServerOffThisMachineGetsNoTokenAndTheLogSaysSoOnce) {
    // Nothing listens there: the request fails, but what it would carry is decided first.
    engine::Settings::Set("server.base_url", "http://192.0.2.1:9");
    auto& manager = Started();
    manager.timeoutSeconds = 0.5;
    Get(manager, "http://192.0.2.1:9/a");
    Post(manager, "http://192.0.2.1:9/b", "{}");
    int lines = 0;
    for (const auto& [level, line] : log.Lines()) {
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        // The comparison gives 1 or 0, so the sum counts matching lines; the GET and the POST
        // together must give one.
        lines += line.find("is plain http to another machine") != std::string::npos;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(TarnNetworkManagerTest, ARedirectToAnotherHostDropsTheToken) {
    // The game server sends the client on to the third party.
    const std::string target = other_.Url("/text");
    game_.RedirectTo(target);
    auto& manager = Started();
    // The first request goes to the game server, so it may carry the token, and following the
    // redirect must not take the header along. The body "hello" shows that the redirect was really
    // followed, so the missing header is not just a missing request.
    const auto out = Get(manager, game_.Url("/away"));
    EXPECT_FALSE(out.isError) << out.text;
    EXPECT_EQ(out.text, "hello");
    const auto third = other_.Seen();
    ASSERT_EQ(third.size(), 1u);
    EXPECT_FALSE(third[0].authorization);
}

TEST_F(TarnNetworkManagerTest, TheTokenIsReadOnTheFirstFrame) {
    // A request made in the frame the component is made carries none.
    auto* manager = TarnNetworkManager::Instance();
    EXPECT_FALSE(manager->user_token);
    TextOutcome first;
    // The first frame runs only inside RunUntil, after this request was made, so it goes out
    // without the token although the field is filled by the time the answer is in.
    manager->Get(game_.Url("/text"), [&](bool e, const std::string& t) { first = {true, e, t}; });
    RunUntil([&] { return first.called; });
    EXPECT_EQ(manager->user_token, std::optional<std::string>(kToken));

    // Without a stored token nothing is held but the empty text.
    engine::Prefs::DeleteKey("user_token");
    manager->user_token.reset();
    // The reset makes the field look unread again. isLogin() then fills it, and since no token is
    // stored it ends as the empty text, not as nullopt.
    EXPECT_FALSE(manager->isLogin());
    EXPECT_EQ(manager->user_token, std::optional<std::string>(""));
    EXPECT_FALSE(Post(*manager, game_.Url("/json"), "{}").isError);

    const auto seen = game_.Seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].authorization);
    // Accepts both a missing and an empty header; what counts is that the deleted token is not
    // sent.
    EXPECT_NE(seen[1].authorization, std::optional<std::string>(kToken));
}

TEST_F(TarnNetworkManagerTest, BinaryResultsAreDecodedOrReportedAsErrors) {
    auto& manager = Started();
    struct Outcome {
        bool called = false, isError = false;
        std::string error;
        std::size_t size = 0;
    };
    // Six requests are under way together and write to these locals by reference, so RunUntil
    // waits for all six before anything is checked. The size field differs by kind: a byte count,
    // a texture's width, or 1 for a result that is there.
    Outcome bytes, texture, clip, bundle, notBundle, notPicture;
    manager.GetBytes(game_.Url("/text"), [&](bool e, const std::string& err, auto b) {
        bytes = {true, e, err, b ? b->size() : 0};
    });
    manager.GetTexture(game_.Url("/png"), [&](bool e, const std::string& err, auto t) {
        texture = {true, e, err, t ? static_cast<std::size_t>(t->Width()) : 0};
    });
    manager.GetTexture(game_.Url("/text"), [&](bool e, const std::string& err, auto t) {
        notPicture = {true, e, err, t ? 1u : 0u};
    });
    manager.GetAudioClip(game_.Url("/wav"), [&](bool e, const std::string& err, auto c) {
        clip = {true, e, err, c ? 1u : 0u};
    });
    TarnNetworkManager::Bytes bundleBytes;
    manager.GetAssetBundle(game_.Url("/bundle"), [&](bool e, const std::string& err, auto b) {
        bundle = {true, e, err, b ? b->size() : 0};
        bundleBytes = b;
    });
    manager.GetAssetBundle(game_.Url("/text"), [&](bool e, const std::string& err, auto b) {
        notBundle = {true, e, err, b ? 1u : 0u};
    });
    RunUntil([&] { return bytes.called && texture.called && clip.called && bundle.called && notBundle.called &&
                          notPicture.called; });
    EXPECT_FALSE(bytes.isError);
    EXPECT_EQ(bytes.size, 5u);
    EXPECT_TRUE(bytes.error.empty());
    EXPECT_FALSE(texture.isError);
    EXPECT_EQ(texture.size, 7u);
    EXPECT_FALSE(clip.isError) << clip.error;
    EXPECT_EQ(clip.size, 1u);
    EXPECT_FALSE(bundle.isError) << bundle.error;
    ASSERT_TRUE(bundleBytes);
    EXPECT_EQ(std::string(bundleBytes->begin(), bundleBytes->end()), "photo bytes");
    EXPECT_TRUE(notBundle.isError);
    EXPECT_EQ(notBundle.size, 0u);
    EXPECT_TRUE(notPicture.isError);
    EXPECT_EQ(notPicture.size, 0u);
}

TEST_F(TarnNetworkManagerTest, AFailingOrMissingCallbackLeavesNoRequestBehind) {
    auto& manager = Started();
    // The exception has to be caught on the way and logged as an error without leaving the request
    // active; the null callback of the POST has to be accepted.
    manager.Get(game_.Url("/text"), [](bool, const std::string&) { throw std::runtime_error("screen is gone"); });
    manager.Post(game_.Url("/json"), "{}", nullptr);
    // Neither call sets a flag to wait for, so the test watches both ends: the host has seen two
    // requests and the client holds none.
    RunUntil([&] { return game_.Seen().size() == 2 && engine::HttpClient::Shared().ActiveCount() == 0; });
    Step(2, 0.016);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "screen is gone"));
    EXPECT_EQ(engine::HttpClient::Shared().ActiveCount(), 0u);
    EXPECT_FALSE(Get(manager, game_.Url("/text")).isError) << "the component goes on";
}

TEST_F(TarnNetworkManagerTest, OneComponentOnAPersistentNode) {
    auto* manager = TarnNetworkManager::Instance();
    EXPECT_EQ(TarnNetworkManager::Instance(), manager);
    EXPECT_EQ(manager->GetNode().Name(), "TarnNetworkManager");
    // No test code makes this node: Instance() provides it, already named and in a scene marked
    // persistent.
    EXPECT_TRUE(manager->GetNode().GetScene()->IsPersistent());
}

}  // namespace
