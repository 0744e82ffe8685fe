// One remote asset package: its host (with a fallback), the version the host
// reports, that version's manifest, and the bundle cache in the data folder.
// Operations are asynchronous; their callbacks run inside Update(), which the
// owner calls once per frame (the HTTP client is pumped by the frame loop).
// A cached bundle is checked against the manifest (size and SHA-256) before
// every load; a file that fails is deleted.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetStatus.h"
#include "engine/assets/OperationQueue.h"
#include "engine/assets/PackageManifest.h"
#include "engine/net/HttpClient.h"

namespace engine {

class BundleDownloader;

struct AssetPackageOptions {
    std::string name;
    // The version folder on the host, without a trailing slash.
    std::string hostUrl;
    // Tried when the host fails; may be empty or equal to hostUrl.
    std::string fallbackHostUrl;
    // The package's cache folder, created by InitAsync. Empty: "packages/<name>"
    // in the data folder.
    std::filesystem::path cacheDir;
    // Undoes the bundles' scrambling; must match the packager's key.
    std::string scrambleKey;
};

class AssetPackage : public std::enable_shared_from_this<AssetPackage> {
    struct Passkey {};

public:
    using StatusCallback = std::function<void(AssetStatus)>;
    using VersionCallback = std::function<void(AssetStatus, const std::string& version)>;
    using LoadCallback = std::function<void(AssetStatus, std::vector<std::uint8_t> bytes, const std::string& error)>;

    // The largest version file and manifest taken from the host; a bundle may be
    // no larger than its manifest entry says.
    static constexpr std::uint64_t kMaxVersionBytes = 256u << 10;
    static constexpr std::uint64_t kMaxManifestBytes = 512u << 10;

    // `http` must outlive the package.
    static std::shared_ptr<AssetPackage> Create(HttpClient& http, AssetPackageOptions options);
    AssetPackage(Passkey, HttpClient& http, AssetPackageOptions options);
    // Requests in flight are aborted and pending callbacks dropped.
    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    const AssetPackageOptions& Options() const { return options_; }

    // The time the package's work may take per Update (30 ms by default).
    void SetFrameBudget(std::chrono::microseconds budget) { queue_.SetBudget(budget); }
    void Update();

    // Prepares the cache folder and clears half-finished downloads.
    void InitAsync(StatusCallback done);
    AssetStatus InitStatus() const { return initStatus_; }
    // Asks the host for the current version (time-stamped against caches).
    void RequestVersionAsync(double timeoutSeconds, VersionCallback done);
    // Fetches and activates the manifest of `version`.
    void UpdateManifestAsync(const std::string& version, double timeoutSeconds, StatusCallback done);
    const PackageManifest* Manifest() const { return manifest_ ? &*manifest_ : nullptr; }

    // True when the manifest lists the asset and its bundle is not in the cache
    // with the listed size. An unknown asset needs no download (none would help).
    bool NeedsDownload(std::string_view assetName) const;
    // A downloader for the bundles of the named assets that need a download.
    // Unknown names are logged and skipped. Call Start() on it.
    std::shared_ptr<BundleDownloader> CreateDownloader(const std::vector<std::string>& assetNames,
                                                       int parallel = 10, int retries = 3);
    // The asset's bytes (the encoded photo), checked and descrambled.
    void LoadAssetAsync(const std::string& assetName, LoadCallback done);

    // Used by the downloader.
    HttpClient& Http() { return http_; }
    OperationQueue& Queue() { return queue_; }
    std::filesystem::path BundlePath(std::string_view bundle) const;
    std::filesystem::path IncomingFolder() const;
    // Even attempts go to the host, odd ones to the fallback when there is one.
    std::string BundleUrl(std::string_view bundle, int attempt) const;

private:
    void FetchText(const std::string& file, double timeoutSeconds, bool timeStamped, std::uint64_t maxBytes,
                   std::function<void(const HttpResponse&)> done, bool onFallback = false);
    void Track(HttpHandle handle);

    HttpClient& http_;
    AssetPackageOptions options_;
    OperationQueue queue_;
    std::vector<HttpHandle> requests_;
    AssetStatus initStatus_ = AssetStatus::None;
    std::optional<PackageManifest> manifest_;
};

}  // namespace engine
