// Version and manifest requests, the cache layout and checked loads.
#include "engine/assets/AssetPackage.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "engine/assets/AssetName.h"
#include "engine/assets/BundleDownloader.h"
#include "engine/assets/BundleReadStream.h"
#include "engine/assets/FileCheck.h"
#include "engine/base/Log.h"
#include "engine/storage/DataDir.h"

namespace engine {

namespace {

std::string Trim(std::string_view text) {
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

std::string LogPrefix(const AssetPackageOptions& options) { return "Asset package " + options.name + ": "; }

}  // namespace

std::shared_ptr<AssetPackage> AssetPackage::Create(HttpClient& http, AssetPackageOptions options) {
    return std::make_shared<AssetPackage>(Passkey{}, http, std::move(options));
}

AssetPackage::AssetPackage(Passkey, HttpClient& http, AssetPackageOptions options)
    : http_(http), options_(std::move(options)) {
    if (options_.cacheDir.empty() && IsSafeAssetName(options_.name)) {
        options_.cacheDir = DataDir::Get() / "packages" / options_.name;
    }
}

AssetPackage::~AssetPackage() {
    for (auto& request : requests_) request.Abort();
}

void AssetPackage::Update() {
    // A callback may drop the last reference to the package.
    auto self = shared_from_this();
    queue_.Update();
}

void AssetPackage::Track(HttpHandle handle) {
    std::erase_if(requests_, [](const HttpHandle& request) { return !request.Active(); });
    requests_.push_back(std::move(handle));
}

std::filesystem::path AssetPackage::BundlePath(std::string_view bundle) const {
    return options_.cacheDir / "bundles" / std::string(bundle);
}

std::filesystem::path AssetPackage::IncomingFolder() const { return options_.cacheDir / "incoming"; }

std::string AssetPackage::BundleUrl(std::string_view bundle, int attempt) const {
    const bool fallback = attempt % 2 == 1 && !options_.fallbackHostUrl.empty();
    return (fallback ? options_.fallbackHostUrl : options_.hostUrl) + "/" + std::string(bundle);
}

void AssetPackage::InitAsync(StatusCallback done) {
    queue_.Post([weak = weak_from_this(), done = std::move(done)] {
        auto self = weak.lock();
        if (!self) return;
        std::error_code ec;
        const auto& options = self->options_;
        bool ok = IsSafeAssetName(options.name) && !options.cacheDir.empty() && !options.hostUrl.empty();
        if (!ok) LogError(LogPrefix(options) + "needs a safe name, a host and a cache folder");
        if (ok) {
            std::filesystem::create_directories(self->BundlePath("").parent_path(), ec);
            // Leftovers of an interrupted run are never trusted.
            std::filesystem::remove_all(self->IncomingFolder(), ec);
            std::filesystem::create_directories(self->IncomingFolder(), ec);
            ok = !ec && std::filesystem::is_directory(self->BundlePath("").parent_path());
            if (!ok) LogError(LogPrefix(options) + "cannot prepare the cache folder " + options.cacheDir.string());
        }
        self->initStatus_ = ok ? AssetStatus::Succeed : AssetStatus::Failed;
        if (done) done(self->initStatus_);
    });
}

void AssetPackage::FetchText(const std::string& file, double timeoutSeconds, bool timeStamped, std::uint64_t maxBytes,
                             std::function<void(const HttpResponse&)> done, bool onFallback) {
    const std::string& host = onFallback ? options_.fallbackHostUrl : options_.hostUrl;
    HttpRequest request;
    request.url = host + "/" + file;
    if (timeStamped) {
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        request.url += "?t=" + std::to_string(now.count());
    }
    request.timeoutSeconds = timeoutSeconds;
    request.connectTimeoutSeconds = std::min(timeoutSeconds, request.connectTimeoutSeconds);
    request.maxBodyBytes = maxBytes;
    auto handle = http_.Send(std::move(request), [weak = weak_from_this(), file, timeoutSeconds, timeStamped, maxBytes,
                                                  done = std::move(done), onFallback](const HttpResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        const auto& fallback = self->options_.fallbackHostUrl;
        if (!response.Ok() && !onFallback && !fallback.empty() && fallback != self->options_.hostUrl) {
            LogWarning(LogPrefix(self->options_) + file + ": " + response.error + "; trying the fallback host");
            self->FetchText(file, timeoutSeconds, timeStamped, maxBytes, done, true);
            return;
        }
        // Callbacks of the package always run on its Update step.
        self->queue_.Post([done, response] { done(response); });
    });
    Track(std::move(handle));
}

void AssetPackage::RequestVersionAsync(double timeoutSeconds, VersionCallback done) {
    FetchText(PackageManifest::VersionFileName(options_.name), timeoutSeconds, true, kMaxVersionBytes,
              [weak = weak_from_this(), done = std::move(done)](const HttpResponse& response) {
                  auto self = weak.lock();
                  if (!self) return;
                  std::string version = Trim(response.body);
                  AssetStatus status = AssetStatus::Succeed;
                  if (!response.Ok()) {
                      LogError(LogPrefix(self->options_) + "version request failed: " + response.error);
                      status = AssetStatus::Failed;
                      version.clear();
                  } else if (!IsSafeAssetName(version)) {
                      LogError(LogPrefix(self->options_) + "the host reported an unusable version");
                      status = AssetStatus::Failed;
                      version.clear();
                  }
                  if (done) done(status, version);
              });
}

void AssetPackage::UpdateManifestAsync(const std::string& version, double timeoutSeconds, StatusCallback done) {
    if (!IsSafeAssetName(version)) {
        LogError(LogPrefix(options_) + "no manifest without a valid version");
        queue_.Post([done = std::move(done)] {
            if (done) done(AssetStatus::Failed);
        });
        return;
    }
    FetchText(PackageManifest::ManifestFileName(options_.name, version), timeoutSeconds, false, kMaxManifestBytes,
              [weak = weak_from_this(), version, done = std::move(done)](const HttpResponse& response) {
                  auto self = weak.lock();
                  if (!self) return;
                  AssetStatus status = AssetStatus::Failed;
                  std::string error = response.error;
                  // Whatever the answer holds, the caller hears a status: a fault here is a failure.
                  try {
                      if (response.Ok()) {
                          auto manifest = PackageManifest::Parse(response.body, error);
                          if (manifest && manifest->version != version) {
                              error = "manifest is of another version";
                          } else if (manifest) {
                              self->manifest_ = std::move(manifest);
                              status = AssetStatus::Succeed;
                          }
                      }
                  } catch (const std::exception& e) {
                      error = e.what();
                      status = AssetStatus::Failed;
                  }
                  if (status != AssetStatus::Succeed) {
                      LogError(LogPrefix(self->options_) + "manifest " + version + " failed: " + error);
                  }
                  if (done) done(status);
              });
}

bool AssetPackage::NeedsDownload(std::string_view assetName) const {
    const ManifestEntry* entry = manifest_ ? manifest_->Find(assetName) : nullptr;
    if (!entry) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(BundlePath(entry->bundle), ec);
    return ec || size != entry->size;
}

std::shared_ptr<BundleDownloader> AssetPackage::CreateDownloader(const std::vector<std::string>& assetNames,
                                                                  int parallel, int retries) {
    std::vector<ManifestEntry> files;
    std::unordered_set<std::string> bundles;
    for (const auto& name : assetNames) {
        const ManifestEntry* entry = manifest_ ? manifest_->Find(name) : nullptr;
        if (!entry) {
            LogError(LogPrefix(options_) + "no asset \"" + name + "\" in the manifest");
            continue;
        }
        if (NeedsDownload(name) && bundles.insert(entry->bundle).second) files.push_back(*entry);
    }
    return std::make_shared<BundleDownloader>(weak_from_this(), std::move(files), parallel, retries);
}

void AssetPackage::LoadAssetAsync(const std::string& assetName, LoadCallback done) {
    const ManifestEntry* entry = manifest_ ? manifest_->Find(assetName) : nullptr;
    if (!entry || NeedsDownload(assetName)) {
        std::string error = entry ? "asset \"" + assetName + "\" is not downloaded"
                                  : "no asset \"" + assetName + "\" in the manifest";
        LogError(LogPrefix(options_) + error);
        queue_.Post([done = std::move(done), error] {
            if (done) done(AssetStatus::Failed, {}, error);
        });
        return;
    }

    struct Load {
        FileCheck check;
        BundleReadStream stream;
        std::vector<std::uint8_t> bytes;
        std::size_t filled = 0;
        bool reading = false;
    };
    const auto file = BundlePath(entry->bundle);
    auto load = std::make_shared<Load>(Load{FileCheck(file, *entry), {}, {}, 0, false});
    auto finish = [done = std::move(done), prefix = LogPrefix(options_)](AssetStatus status,
                                                                         std::vector<std::uint8_t> bytes,
                                                                         const std::string& error) {
        if (!error.empty()) LogError(prefix + error);
        if (done) done(status, std::move(bytes), error);
    };
    queue_.Add([load, file, key = options_.scrambleKey, finish]() mutable {
        if (!load->reading) {
            const auto state = load->check.Step();
            if (state == FileCheck::State::Running) return false;
            if (state == FileCheck::State::Failed) {
                std::error_code ec;
                std::filesystem::remove(file, ec);
                finish(AssetStatus::Failed, {}, load->check.Error() + "; the file is dropped");
                return true;
            }
            std::string error;
            if (!load->stream.Open(file, key, error)) {
                finish(AssetStatus::Failed, {}, error);
                return true;
            }
            load->bytes.resize(static_cast<std::size_t>(load->stream.Length()));
            load->reading = true;
            return false;
        }
        const std::size_t want = std::min(FileCheck::kSliceSize, load->bytes.size() - load->filled);
        const std::size_t got = load->stream.Read(load->bytes.data() + load->filled, want);
        load->filled += got;
        if (load->filled < load->bytes.size() && got == want) return false;
        if (load->filled < load->bytes.size() || load->stream.Failed()) {
            finish(AssetStatus::Failed, {}, "cannot read " + file.filename().string());
        } else {
            finish(AssetStatus::Succeed, std::move(load->bytes), "");
        }
        return true;
    });
}

}  // namespace engine
