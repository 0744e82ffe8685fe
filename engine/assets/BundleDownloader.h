// Downloads a set of bundle files into a package's cache: at most `parallel`
// at a time, each tried again up to `retries` times (alternating with the
// fallback host), and checked against the manifest before it enters the
// cache. Callbacks run inside the package's Update(). Dropping the last
// reference aborts the downloads in flight.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStatus.h"
#include "engine/assets/PackageManifest.h"
#include "engine/net/HttpHandle.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class AssetPackage;

class BundleDownloader : public std::enable_shared_from_this<BundleDownloader> {
public:
    using ErrorCallback = std::function<void(const std::string& bundle, const std::string& error)>;
    using ProgressCallback =
        std::function<void(int totalCount, int currentCount, std::uint64_t totalBytes, std::uint64_t currentBytes)>;
    using CompletedCallback = std::function<void(AssetStatus)>;

    // Made by AssetPackage::CreateDownloader.
    BundleDownloader(std::weak_ptr<AssetPackage> package, std::vector<ManifestEntry> files, int parallel, int retries);
    ~BundleDownloader();
    BundleDownloader(const BundleDownloader&) = delete;
    BundleDownloader& operator=(const BundleDownloader&) = delete;

    // Called once when a file has failed its last attempt.
    void OnError(ErrorCallback callback) { onError_ = std::move(callback); }
    // Called after each file that entered the cache.
    void OnProgress(ProgressCallback callback) { onProgress_ = std::move(callback); }
    void OnCompleted(CompletedCallback callback) { onCompleted_ = std::move(callback); }

    void Start();
    // Stops the downloads; the status becomes Failed.
    void Cancel();

    AssetStatus Status() const { return status_; }
    bool IsDone() const { return status_ != AssetStatus::None; }
    int TotalCount() const { return static_cast<int>(files_.size()); }
    int CurrentCount() const { return completed_; }
    std::uint64_t TotalBytes() const { return totalBytes_; }
    std::uint64_t CurrentBytes() const { return currentBytes_; }

    // The time-out of each file's transfer.
    void SetTimeout(double seconds) { timeoutSeconds_ = seconds; }

private:
    void Launch(std::size_t index, int attempt);
    void OnDownloaded(std::size_t index, int attempt, const HttpResponse& response);
    void Verify(std::size_t index, int attempt);
    void AttemptFailed(std::size_t index, int attempt, const std::string& error);
    void FileDone(std::size_t index);
    void Finish(AssetStatus status);
    void AbortAll();
    std::filesystem::path IncomingPath(std::size_t index) const;

    std::weak_ptr<AssetPackage> package_;
    std::vector<ManifestEntry> files_;
    int parallel_;
    int retries_;
    double timeoutSeconds_ = 60.0;
    unsigned id_;
    std::deque<std::size_t> waiting_;
    std::map<std::size_t, HttpHandle> running_;
    int completed_ = 0;
    std::uint64_t totalBytes_ = 0;
    std::uint64_t currentBytes_ = 0;
    bool started_ = false;
    AssetStatus status_ = AssetStatus::None;
    ErrorCallback onError_;
    ProgressCallback onProgress_;
    CompletedCallback onCompleted_;
};

}  // namespace engine
