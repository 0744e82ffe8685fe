// HttpClient against a loopback server: methods, headers, errors, time-outs,
// aborts, downloads and decoded media; callbacks only inside Pump().
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "support/HttpTestServer.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

using engine::HttpClient;
using engine::HttpResponse;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string MakeWav(std::uint32_t rate, const std::string& samples) {
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    return "RIFF" + u32(36 + static_cast<std::uint32_t>(samples.size())) + "WAVE" + "fmt " + u32(16) + u16(1) +
           u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
           u32(static_cast<std::uint32_t>(samples.size())) + samples;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server_.Server();
        s.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        s.Get("/echo-header", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Probe"), "text/plain");
        });
        s.Post("/json", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            seen_ = req;
            res.status = 201;
            res.set_content("{\"success\":true}", "application/json");
        });
        s.Put("/put", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            seen_ = req;
            res.set_content("stored", "text/plain");
        });
        s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("server says no", "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            release_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        s.Get("/png", [](const httplib::Request&, httplib::Response& res) { res.set_content(test::MakePicture(7, 5, 200, 30, 40), "image/png"); });
        // An endless answer, with or without an announced length, counting what the client took.
        s.Get(R"(/flood/(chunked|sized))", [this](const httplib::Request& req, httplib::Response& res) {
            auto write = [this](httplib::DataSink& sink) {
                static const std::string block(64 * 1024, 'f');
                if (!sink.write(block.data(), block.size())) return false;
                flooded_ += block.size();
                if (flooded_ >= kFlood) sink.done();
                return true;
            };
            if (req.matches[1] == "chunked") {
                res.set_chunked_content_provider("application/octet-stream",
                                                 [write](size_t, httplib::DataSink& sink) { return write(sink); });
            } else {
                res.set_content_provider(kFlood, "application/octet-stream",
                                         [write](size_t, size_t, httplib::DataSink& sink) { return write(sink); });
            }
        });
        s.Get("/exactly-1000", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1000, 'e'), "text/plain");
        });
        s.Get("/wav", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(MakeWav(22050, std::string(400, '\x01')), "audio/wav");
        });
        server_.Start();
    }

    void TearDown() override {
        client_.reset();
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        release_.notify_all();
        server_.Stop();
    }

    // Pumps until the request's callback has run.
    std::optional<HttpResponse> Wait(std::optional<HttpResponse>& slot) {
        EXPECT_TRUE(test::RunFramesUntil([&] { return slot.has_value(); }, [&] { client_->Pump(); }));
        return slot;
    }

    test::HttpTestServer server_;
    std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
    std::mutex mutex_;
    std::condition_variable release_;
    bool released_ = false;
    httplib::Request seen_;
    static constexpr std::size_t kFlood = std::size_t(1) << 30;
    std::atomic<std::size_t> flooded_{0};
};

auto Capture(std::optional<HttpResponse>& slot) {
    return [&slot](const HttpResponse& response) { slot = response; };
}

TEST_F(HttpClientTest, GetDeliversBodyOnlyInsidePump) {
    std::optional<HttpResponse> got;
    auto handle = client_->Get(server_.Url("/text"), Capture(got));
    EXPECT_FALSE(got) << "no callback inside the call that starts the request";
    EXPECT_TRUE(handle.Active());
    Wait(got);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->Ok()) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "hello");
    EXPECT_FALSE(handle.Active());
    EXPECT_EQ(client_->ActiveCount(), 0u);
}

TEST_F(HttpClientTest, RequestHeadersAreSent) {
    std::optional<HttpResponse> got;
    client_->Get(server_.Url("/echo-header"), Capture(got), {{"X-Probe", "token-42"}});
    Wait(got);
    EXPECT_EQ(got->body, "token-42");
}

TEST_F(HttpClientTest, PostSendsJsonBodyAndHeaders) {
    std::optional<HttpResponse> got;
    client_->PostJson(server_.Url("/json"), R"({"token":"abc"})", Capture(got), {{"authorization", "tok-1"}});
    Wait(got);
    ASSERT_TRUE(got->Ok()) << got->error;
    EXPECT_EQ(got->status, 201);
    EXPECT_EQ(got->body, R"({"success":true})");
    std::lock_guard lock(mutex_);
    EXPECT_EQ(seen_.body, R"({"token":"abc"})");
    EXPECT_EQ(seen_.get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(seen_.get_header_value("authorization"), "tok-1");
}

TEST_F(HttpClientTest, PutSendsRawBodyWithoutFormContentType) {
    std::optional<HttpResponse> got;
    const std::string bytes("\x00\x01\xFFpayload", 10);
    client_->Put(server_.Url("/put"), bytes, Capture(got));
    Wait(got);
    ASSERT_TRUE(got->Ok()) << got->error;
    std::lock_guard lock(mutex_);
    EXPECT_EQ(seen_.method, "PUT");
    EXPECT_EQ(seen_.body, bytes);
    EXPECT_FALSE(seen_.has_header("Content-Type"));
}

TEST_F(HttpClientTest, StatusFromFourHundredIsAnError) {
    for (int status : {400, 404, 500, 503}) {
        std::optional<HttpResponse> got;
        client_->Get(server_.Url("/status/" + std::to_string(status)), Capture(got));
        Wait(got);
        EXPECT_FALSE(got->Ok()) << status;
        EXPECT_EQ(got->status, status);
        EXPECT_NE(got->error.find(std::to_string(status)), std::string::npos) << got->error;
        EXPECT_EQ(got->body, "server says no") << "kept for logging";
    }
}

TEST_F(HttpClientTest, TimeOutEndsTheRequestWithAnError) {
    engine::HttpRequest request;
    request.url = server_.Url("/slow");
    request.timeoutSeconds = 0.2;
    std::optional<HttpResponse> got;
    client_->Send(request, Capture(got));
    Wait(got);
    EXPECT_FALSE(got->Ok());
    EXPECT_EQ(got->status, 0);
    EXPECT_FALSE(got->error.empty());
}

TEST_F(HttpClientTest, NetworkFailuresAreErrorsDeliveredByPump) {
    const std::string refused = "http://127.0.0.1:1/nothing";  // nothing listens on port 1
    for (const std::string& url : {refused, std::string("ftp://127.0.0.1/file"), std::string("not a url")}) {
        std::optional<HttpResponse> got;
        client_->Get(url, Capture(got));
        EXPECT_FALSE(got);
        Wait(got);
        EXPECT_FALSE(got->Ok()) << url;
        EXPECT_FALSE(got->error.empty()) << url;
    }
}

TEST_F(HttpClientTest, AbortedRequestNeverCallsBack) {
    bool called = false;
    auto handle = client_->Get(server_.Url("/slow"), [&](const HttpResponse&) { called = true; });
    client_->Pump();
    handle.Abort();
    EXPECT_FALSE(handle.Active());
    EXPECT_EQ(client_->ActiveCount(), 0u);
    std::optional<HttpResponse> other;
    client_->Get(server_.Url("/text"), Capture(other));
    Wait(other);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, CallbackMayStartAndAbortRequests) {
    std::optional<HttpResponse> second;
    bool slowCalled = false;
    auto slow = client_->Get(server_.Url("/slow"), [&](const HttpResponse&) { slowCalled = true; });
    client_->Get(server_.Url("/text"), [&](const HttpResponse&) {
        slow.Abort();
        client_->Get(server_.Url("/echo-header"), Capture(second), {{"X-Probe", "chained"}});
    });
    Wait(second);
    EXPECT_EQ(second->body, "chained");
    EXPECT_FALSE(slowCalled);
}

TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndPumpGoesOn) {
    std::vector<std::string> errors;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    bool thrown = false;
    client_->Get(server_.Url("/text"), [&](const HttpResponse&) {
        thrown = true;
        throw std::runtime_error("boom");
    });
    ASSERT_TRUE(test::RunFramesUntil([&] { return thrown; }, [&] { client_->Pump(); }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    std::optional<HttpResponse> next;
    client_->Get(server_.Url("/text"), Capture(next));
    Wait(next);
    EXPECT_TRUE(next->Ok());
}

TEST_F(HttpClientTest, DownloadWritesFileOnlyWhenComplete) {
    test::TempFolder folder("dl");
    const auto target = folder / "sub" / "file.txt";
    std::optional<HttpResponse> got;
    client_->Download(server_.Url("/text"), target, Capture(got));
    Wait(got);
    ASSERT_TRUE(got->Ok()) << got->error;
    EXPECT_EQ(ReadAll(target), "hello");
    EXPECT_TRUE(got->body.empty());

    // A failed download leaves the earlier file untouched and no temporary behind.
    got.reset();
    client_->Download(server_.Url("/status/404"), target, Capture(got));
    Wait(got);
    EXPECT_FALSE(got->Ok());
    EXPECT_EQ(ReadAll(target), "hello");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(HttpClientTest, AnAnswerPastItsCapIsAbortedThereInMemoryAndOnDisk) {
    test::TempFolder folder("dl");
    struct Case {
        const char* path;
        bool toFile;
    };
    for (const Case c : {Case{"/flood/chunked", false}, Case{"/flood/sized", false}, Case{"/flood/chunked", true},
                         Case{"/flood/sized", true}}) {
        SCOPED_TRACE(std::string(c.path) + (c.toFile ? " to a file" : " in memory"));
        flooded_ = 0;
        engine::HttpRequest request;
        request.url = server_.Url(c.path);
        request.maxBodyBytes = 1 << 20;
        if (c.toFile) request.downloadTo = folder / "big.bin";
        std::optional<HttpResponse> got;
        client_->Send(request, Capture(got));
        Wait(got);
        EXPECT_FALSE(got->Ok());
        EXPECT_NE(got->error.find("larger than 1048576 bytes"), std::string::npos) << got->error;
        EXPECT_TRUE(got->body.empty());
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "nothing of it stays on disk";
        // What the server got rid of before the client hung up: the cap and the
        // socket buffers, not the gigabyte it meant to send.
        EXPECT_LT(flooded_.load(), std::size_t(64) << 20);
    }
}

TEST_F(HttpClientTest, AnAnswerOfExactlyItsCapArrives) {
    engine::HttpRequest request;
    request.url = server_.Url("/exactly-1000");
    request.maxBodyBytes = 1000;
    std::optional<HttpResponse> got;
    client_->Send(request, Capture(got));
    Wait(got);
    ASSERT_TRUE(got->Ok()) << got->error;
    EXPECT_EQ(got->body.size(), 1000u);

    got.reset();
    request.maxBodyBytes = 999;
    client_->Send(request, Capture(got));
    Wait(got);
    EXPECT_FALSE(got->Ok());
}

TEST_F(HttpClientTest, AbortedDownloadLeavesNoFile) {
    test::TempFolder folder("dl");
    auto handle = client_->Download(server_.Url("/slow"), folder / "f.bin", [](const HttpResponse&) {});
    client_->Pump();
    handle.Abort();
    client_->Pump();
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(HttpClientTest, GetTextureDecodesPictures) {
    bool done = false;
    int width = 0, height = 0;
    client_->GetTexture(server_.Url("/png"), [&](const HttpResponse& response, std::shared_ptr<engine::Texture> texture) {
        done = true;
        ASSERT_TRUE(response.Ok()) << response.error;
        ASSERT_TRUE(texture);
        width = texture->Width();
        height = texture->Height();
    });
    ASSERT_TRUE(test::RunFramesUntil([&] { return done; }, [&] { client_->Pump(); }));
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 5);

    done = false;
    client_->GetTexture(server_.Url("/text"), [&](const HttpResponse& response, std::shared_ptr<engine::Texture> texture) {
        done = true;
        EXPECT_FALSE(response.Ok());
        EXPECT_FALSE(texture);
    });
    ASSERT_TRUE(test::RunFramesUntil([&] { return done; }, [&] { client_->Pump(); }));
}

TEST_F(HttpClientTest, GetAudioDecodesWav) {
    bool done = false;
    client_->GetAudio(server_.Url("/wav"), [&](const HttpResponse& response, std::shared_ptr<const engine::WavSound> sound) {
        done = true;
        ASSERT_TRUE(response.Ok()) << response.error;
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->spec.freq, 22050);
        EXPECT_EQ(sound->spec.channels, 1);
        EXPECT_EQ(sound->samples.size(), 400u);
    });
    ASSERT_TRUE(test::RunFramesUntil([&] { return done; }, [&] { client_->Pump(); }));

    done = false;
    client_->GetAudio(server_.Url("/png"), [&](const HttpResponse& response, std::shared_ptr<const engine::WavSound> sound) {
        done = true;
        EXPECT_FALSE(response.Ok());
        EXPECT_FALSE(sound);
    });
    ASSERT_TRUE(test::RunFramesUntil([&] { return done; }, [&] { client_->Pump(); }));
}

}  // namespace
