// A remote photo package as the game's asset host serves it: photos made on
// the fly, packed by the packager's builder, served on loopback under
// "/VornTesselBrightMuse/<version folder>/Android/". Counts requests per file
// and lets a test answer any request itself (failures, slow or short answers).
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/PackageBuilder.h"
#include "support/HttpTestServer.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace test {

class PackageHost {
public:
    // Answers the request itself when it returns true: (file, nth request of that file, response).
    using Fault = std::function<bool(const std::string& file, int count, httplib::Response& res)>;

    // Photos "photo_0" .. "photo_<n-1>", photo i being (8 + i) x 6 pixels, and
    // one 4 x 4 picture for each of `otherNames`.
    PackageHost(std::string scrambleKey, std::string versionFolder = "V110", int photoCount = 10,
                const std::vector<std::string>& otherNames = {})
        : folder_(std::move(versionFolder)) {
        for (int i = 0; i < photoCount; ++i) {
            const std::string name = "photo_" + std::to_string(i);
            photos_[name] = MakePicture(8 + i, 6, static_cast<std::uint8_t>(20 * i), 90, 40);
            Write(photoFolder_ / (name + ".png"), photos_[name]);
        }
        for (const std::string& name : otherNames) {
            photos_[name] = MakePicture(4, 4, 200, 30, 30);
            Write(photoFolder_ / (name + ".png"), photos_[name]);
        }
        std::filesystem::create_directories(Hosted());
        build_ = engine::PackageBuilder::Build({photoFolder_.Path(), Hosted(), "BgResources", "", scrambleKey});
        // The game's client is shared and keeps its connections: one request
        // per connection lets the server stop without waiting for them.
        server_.Server().set_keep_alive_max_count(1);
        server_.Server().Get(R"(/VornTesselBrightMuse/([^/]+)/Android/([^/]+))",
                             [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        server_.Start();
    }

    const engine::PackageBuildResult& Build() const { return build_; }
    // Scheme and host, what the "patch.host_url" setting holds.
    std::string BaseUrl() const { return server_.Url(); }
    std::filesystem::path Hosted() const { return hosted_.Path() / "VornTesselBrightMuse" / folder_ / "Android"; }
    const std::string& Photo(const std::string& name) const { return photos_.at(name); }
    std::filesystem::path Bundle(const std::string& name) const { return Hosted() / (name + ".bundle"); }
    std::string VersionFile() const { return "BgResources.version"; }
    std::string ManifestFile() const { return "BgResources_" + build_.version + ".json"; }

    void SetFault(Fault fault) {
        std::lock_guard lock(mutex_);
        fault_ = std::move(fault);
    }
    void SetDelay(std::chrono::milliseconds delay) {
        std::lock_guard lock(mutex_);
        delay_ = delay;
    }
    int Requests(const std::string& file) {
        std::lock_guard lock(mutex_);
        return requests_[file];
    }
    int TotalRequests() {
        std::lock_guard lock(mutex_);
        int total = 0;
        for (const auto& [file, count] : requests_) total += count;
        return total;
    }
    int MaxInFlight() {
        std::lock_guard lock(mutex_);
        return maxInFlight_;
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        const std::string folder = req.matches[1];
        const std::string file = req.matches[2];
        int count = 0;
        Fault fault;
        std::chrono::milliseconds delay{};
        {
            std::lock_guard lock(mutex_);
            count = ++requests_[file];
            maxInFlight_ = std::max(maxInFlight_, ++inFlight_);
            fault = fault_;
            delay = delay_;
        }
        std::this_thread::sleep_for(delay);
        if (!fault || !fault(file, count, res)) {
            const auto path = Hosted() / file;
            if (folder != folder_ || !std::filesystem::exists(path)) {
                res.status = 404;
            } else {
                res.set_content(Read(path), "application/octet-stream");
            }
        }
        std::lock_guard lock(mutex_);
        --inFlight_;
    }

    std::string folder_;
    TempFolder photoFolder_{"photos"};
    TempFolder hosted_{"hosted"};
    std::map<std::string, std::string> photos_;
    engine::PackageBuildResult build_;

    std::mutex mutex_;
    std::map<std::string, int> requests_;
    int inFlight_ = 0;
    int maxInFlight_ = 0;
    std::chrono::milliseconds delay_{0};
    Fault fault_;

    HttpTestServer server_;
};

}  // namespace test
