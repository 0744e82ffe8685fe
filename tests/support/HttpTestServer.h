// A loopback HTTP server for tests: cpp-httplib on 127.0.0.1 with a port the
// OS picks, listening on its own thread (the library's) with a task queue large
// enough for parallel downloads. Destroy clients before the server.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <httplib.h>

namespace test {

class HttpTestServer {
public:
    HttpTestServer() {
        server_.new_task_queue = [] { return new httplib::ThreadPool(24); };
    }
    ~HttpTestServer() { Stop(); }
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Register handlers before Start().
    httplib::Server& Server() { return server_; }

    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the accept loop runs would be lost and the join would hang.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (port_ > 0 && !server_.is_running() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Stop() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// Runs `frame` until `done` holds or the guard time runs out (a hang guard,
// not a timing assertion). Answers whether `done` held.
inline bool RunFramesUntil(const std::function<bool()>& done, const std::function<void()>& frame,
                           std::chrono::milliseconds guard = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + guard;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test
