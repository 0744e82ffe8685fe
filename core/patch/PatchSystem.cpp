// Start-up of the remote photo package and the loads it serves.
#include "core/patch/PatchSystem.h"

#include <exception>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/UrlForLog.h"
#include "engine/net/PlainHttp.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Wait.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"

namespace PavaneGameV2 {

namespace {

constexpr const char* kPrefix = "==> [PatchSystem] ";

// Waits built outside the coroutines: a lambda written inside a co_await
// expression is destroyed twice by the compiler's coroutine support.
template <class T>
engine::WaitAwaiter Finished(engine::Task<T> task) {
    // The lambda holds its own copy of the task. IsDone also ends the wait for a task that failed,
    // and the failure surfaces when the caller asks for Result().
    return engine::WaitUntil([task] { return task.IsDone(); });
}
// A start-up step that has not ended by the deadline counts as failed, so the
// start-up ends whatever a host or a fault does.
engine::WaitAwaiter FinishedBy(engine::Task<engine::AssetStatus> task, std::chrono::steady_clock::time_point deadline) {
    // Passing the deadline ends the wait but does not stop the step, so the caller has to test
    // IsDone() before it reads a result.
    return engine::WaitUntil([task, deadline] { return task.IsDone() || std::chrono::steady_clock::now() >= deadline; });
}
// Counted from the moment of the call, so each start-up step gets its own 150 s and three stuck
// steps hold start-up for about 450 s. The steady clock keeps changes of the wall clock out of
// this.
std::chrono::steady_clock::time_point StepDeadline() {
    return std::chrono::steady_clock::now() + PatchSystem::kStepDeadline;
}
engine::WaitAwaiter Finished(std::shared_ptr<engine::BundleDownloader> downloader) {
    // The captured shared_ptr keeps the downloader alive for as long as the wait exists.
    return engine::WaitUntil([downloader] { return downloader->IsDone(); });
}

}  // namespace

std::string_view ToString(EPlayMode mode) {
    switch (mode) {
    case EPlayMode::EditorSimulateMode: return "EditorSimulateMode";
    case EPlayMode::OfflinePlayMode: return "OfflinePlayMode";
    case EPlayMode::HostPlayMode: return "HostPlayMode";
    }
    // Reached only by a value outside the three enumerators, such as a cast integer.
    return "Unknown";
}

void PatchSystem::Log(const std::string& line) const {
    if (logInfo) engine::LogError(line);
}

std::string PatchSystem::GetHostServerURL() const {
    // All trailing slashes are dropped from the setting, so the join below puts exactly one
    // between host and folder. With versionName "V100" the path becomes
    // /VornTesselBrightMuse/V100/Android.
    std::string host = engine::Settings::GetString(kHostSetting);
    while (!host.empty() && host.back() == '/') host.pop_back();
    std::string url = host + "/" + std::string(kGameFolder) + "/" + versionName + "/" + std::string(kPlatformFolder);
    Log(std::string(kPrefix) + "serverUrl:" + engine::UrlForLog(url));
    return url;
}

engine::Task<bool> PatchSystem::OnInitAsync() {
    // The task is kept after it ends, so later callers get the same outcome, and a failed start-up
    // is not run again by another call.
    if (!init_) init_ = RunInit();
    return *init_;
}

engine::Task<bool> PatchSystem::RunInit() {
    // The loader waits for a result whatever happens: a fault is a failure.
    // Faults are read from the finished steps rather than caught around the
    // waits (see Finished).
    auto statusOf = [](const engine::Task<engine::AssetStatus>& step) {
        // This test comes before Result() because FinishedBy may have returned on the deadline
        // with the step still running.
        if (!step.IsDone()) {
            engine::LogError(std::string(kPrefix) + "a start-up step did not end within " +
                             std::to_string(kStepDeadline.count()) + " s; it counts as failed");
            return engine::AssetStatus::Failed;
        }
        try {
            return step.Result();
        } catch (const std::exception& e) {
            engine::LogError(std::string(kPrefix) + "start-up step failed: " + e.what());
        }
        // Reached after a caught fault, which thereby counts the same as a step that reported
        // failure.
        return engine::AssetStatus::Failed;
    };
    patchRecord = ReadRecord();
    // The packed files (engine::Resources) need no start of their own.
    const auto initStep = InitPackageAsync();
    co_await FinishedBy(initStep, StepDeadline());
    const auto init = statusOf(initStep);
    Log(std::string(kPrefix) + "InitPackageAsync: " + std::string(engine::ToString(init)));
    // Runs even when the first step failed. Without a package this step and the next return Failed
    // by themselves, so no check is needed here.
    const auto versionStep = GetStaticVersionAsync();
    co_await FinishedBy(versionStep, StepDeadline());
    const auto version = statusOf(versionStep);
    Log(std::string(kPrefix) + "GetStaticVersionAsync: " + std::string(engine::ToString(version)));
    const auto manifestStep = UpdateManifestAsync();
    co_await FinishedBy(manifestStep, StepDeadline());
    const auto manifest = statusOf(manifestStep);
    Log(std::string(kPrefix) + "UpdateManifestAsync: " + std::string(engine::ToString(manifest)));
    const bool success = init == engine::AssetStatus::Succeed && version == engine::AssetStatus::Succeed &&
                         manifest == engine::AssetStatus::Succeed;
    // The flag is set before the signal is raised, so a handler that calls FetchAssetSprite
    // already sees the final value; the task itself completes after the handlers have run.
    IsQuarryInitSuccess = success;
    OnInitCompleted.Raise(success);
    co_return success;
}

engine::Task<engine::AssetStatus> PatchSystem::InitPackageAsync() {
    Log(std::string(kPrefix) + "playMode: " + std::string(ToString(PlayMode)));
    // Leaving here keeps package_ null, and the later steps, downloads and loads treat that as
    // having no package.
    if (PlayMode != EPlayMode::HostPlayMode) {
        engine::LogError(std::string(kPrefix) + "only the host play mode exists in this build");
        co_return engine::AssetStatus::Failed;
    }
    // A second call reuses the existing package with the URLs and key it was created with, so
    // packageName and versionName must be set before the first one.
    if (!package_) {
        engine::AssetPackageOptions options;
        options.name = packageName;
        options.hostUrl = GetHostServerURL();
        // The manifest and its digests are what every download is checked against.
        engine::WarnOnceIfPlainHttp(kHostSetting, options.hostUrl);
        options.fallbackHostUrl = GetHostServerURL();
        options.scrambleKey = engine::Settings::GetString(kScrambleKeySetting);
        package_ = engine::AssetPackage::Create(engine::HttpClient::Shared(), std::move(options));
        package_->SetFrameBudget(kFrameBudget);
    }
    // The TaskSource turns the package's callback into something a coroutine can await: the
    // lambda's copy and this local refer to the same pending result.
    engine::TaskSource<engine::AssetStatus> done;
    package_->InitAsync([done](engine::AssetStatus status) mutable { done.SetResult(status); });
    co_return co_await done.GetTask();
}

engine::Task<engine::AssetStatus> PatchSystem::GetStaticVersionAsync() {
    if (!package_) co_return engine::AssetStatus::Failed;
    engine::TaskSource<engine::AssetStatus> done;
    package_->RequestVersionAsync(kTimeoutSeconds,
                                  [this, done](engine::AssetStatus status, const std::string& version) mutable {
                                      // An empty version clears the one from an earlier request,
                                      // so UpdateManifestAsync refuses to run rather than use a
                                      // stale value.
                                      if (version.empty()) {
                                          packageVersion.reset();
                                      } else {
                                          packageVersion = version;
                                      }
                                      if (logInfo) engine::LogError("=> [PatchSystem] GetStaticVersion: " + version);
                                      // Set last: whoever awaits this step may go on to read
                                      // packageVersion, which has to be in place by then.
                                      done.SetResult(status);
                                  });
    co_return co_await done.GetTask();
}

engine::Task<engine::AssetStatus> PatchSystem::UpdateManifestAsync() {
    // The order of the tests matters: packageVersion is dereferenced only after it is known to
    // hold a value. This is what makes GetStaticVersionAsync a precondition of this step.
    if (!package_ || !packageVersion || packageVersion->empty()) {
        engine::LogError(std::string(kPrefix) + "no package version: the manifest is not requested");
        co_return engine::AssetStatus::Failed;
    }
    engine::TaskSource<engine::AssetStatus> done;
    package_->UpdateManifestAsync(*packageVersion, kTimeoutSeconds,
                                  [done](engine::AssetStatus status) mutable { done.SetResult(status); });
    co_return co_await done.GetTask();
}

std::shared_ptr<engine::BundleDownloader> PatchSystem::GetBundleDownloader(const std::string& bgName) {
    if (!package_) {
        engine::LogError(std::string(kPrefix) + "no package to download " + bgName + " from");
        return nullptr;
    }
    auto downloader = package_->CreateDownloader({bgName}, kParallelDownloads, kRetries);
    downloader->SetTimeout(kTimeoutSeconds);
    // Logs failures for a caller that starts the downloader without going through Report. It
    // captures nothing, so it does not depend on this object.
    downloader->OnError([](const std::string& bundle, const std::string& error) {
        engine::LogError(std::string(kPrefix) + "download of " + bundle + " failed: " + error);
    });
    return downloader;
}

bool PatchSystem::IsNeedDownloadFromRemote(const std::string& bgName) const {
    // False also when there is no package, so false alone does not prove that the asset is in the
    // cache.
    return package_ && package_->NeedsDownload(bgName);
}

void PatchSystem::Report(engine::BundleDownloader& downloader) {
    // The handlers capture this, so the PatchSystem has to outlive a downloader that was passed
    // here.
    downloader.OnError([this](const std::string& bundle, const std::string& error) {
        engine::LogError(std::string(kPrefix) + "download of " + bundle + " failed: " + error);
        OnDownloadError.Raise(bundle, error);
    });
    downloader.OnProgress([this](int totalCount, int currentCount, std::uint64_t totalBytes, std::uint64_t currentBytes) {
        OnDownloadProgress.Raise(totalCount, currentCount, totalBytes, currentBytes);
    });
}

engine::Task<engine::AssetStatus> PatchSystem::BeginDownloadAsync() {
    // Null covers two cases, no package and a package without a manifest; both get the same
    // message below.
    const engine::PackageManifest* manifest = package_ ? package_->Manifest() : nullptr;
    // Nothing to download for an asset the package does not hold is no success.
    if (manifest == nullptr || manifest->Find(kBeginDownloadAsset) == nullptr) {
        const std::string why = manifest == nullptr ? std::string("the package has no manifest yet")
                                                    : std::string("the package holds no asset ") + kBeginDownloadAsset;
        engine::LogError(std::string(kPrefix) + "BeginDownloadAsync: " + why);
        co_return engine::AssetStatus::Failed;
    }
    // A manifest was found, so package_ is set and the null that GetBundleDownloader returns
    // without a package cannot occur here.
    const auto downloader = GetBundleDownloader(kBeginDownloadAsset);
    // Handlers are attached before Start() so that no early error or progress report is missed.
    Report(*downloader);
    downloader->Start();
    co_await Finished(downloader);
    co_return downloader->Status();
}

engine::Task<std::shared_ptr<engine::Sprite>> PatchSystem::GetRemoteBgSprite(std::string bgName) {
    engine::LogError(std::string(kPrefix) + "GetRemoteBgSprite: " + bgName);
    const auto load = FetchAssetSprite(bgName);
    co_await Finished(load);
    std::shared_ptr<engine::Sprite> sprite;
    try {
        // The wait is already over, so this try block holds no co_await. A failed load throws
        // here, is logged, and leaves sprite null.
        sprite = load.Result();
    } catch (const std::exception& e) {
        engine::LogError(std::string(kPrefix) + e.what());
    }
    co_return sprite;
}

engine::Task<std::shared_ptr<engine::Sprite>> PatchSystem::FetchAssetSprite(std::string assetName) {
    std::shared_ptr<engine::BundleDownloader> downloader;
    // If start-up failed, or nothing needs downloading, the download is skipped and the load below
    // is still tried, so an asset already in the cache can be served.
    if (IsQuarryInitSuccess && IsNeedDownloadFromRemote(assetName)) downloader = GetBundleDownloader(assetName);
    if (downloader) {
        Report(*downloader);
        downloader->Start();
        // The downloader's status is not read afterwards: the load decides, and a bundle that is
        // still absent shows up as its failure.
        co_await Finished(downloader);
    }
    // No waits inside a try block: the failure travels on in the task.
    const auto load = LoadAssetSpriteAsync(assetName);
    co_await Finished(load);
    // Result() rethrows a failed load, and the exception ends up in this coroutine's own task for
    // the caller to handle.
    co_return load.Result();
}

// This is a plain function, not a coroutine: it returns the task while the load may still be
// pending. The callback therefore copies assetName instead of keeping the reference.
engine::Task<std::shared_ptr<engine::Sprite>> PatchSystem::LoadAssetSpriteAsync(const std::string& assetName) {
    engine::TaskSource<std::shared_ptr<engine::Sprite>> done;
    if (!package_) {
        // A missing package is reported through the returned task, not thrown from the call, so
        // callers handle one kind of failure.
        done.SetException(std::make_exception_ptr(std::runtime_error("no remote package for " + assetName)));
        return done.GetTask();
    }
    package_->LoadAssetAsync(assetName, [done, assetName](engine::AssetStatus status, std::vector<std::uint8_t> bytes,
                                                          const std::string& error) mutable {
        if (status != engine::AssetStatus::Succeed) {
            done.SetException(std::make_exception_ptr(std::runtime_error(error)));
            return;
        }
        // Bytes that arrive intact may still not decode; the null texture is turned into a failure
        // before a sprite is built from it.
        auto texture = engine::Texture::FromMemory(bytes.data(), bytes.size(), assetName);
        if (!texture) {
            done.SetException(std::make_exception_ptr(std::runtime_error("asset " + assetName + " is no picture")));
            return;
        }
        auto sprite = engine::Sprite::Whole(std::move(texture));
        sprite->name = assetName;
        done.SetResult(std::move(sprite));
    });
    return done.GetTask();
}

// ---- the record ----

PatchRecord PatchSystem::ReadRecord() const {
    // A first run has no stored record, so the default is returned without the error line that an
    // unreadable one causes.
    if (!engine::Prefs::HasKey(Key)) return {};
    std::string error;
    if (auto record = PatchRecord::FromJson(engine::Prefs::GetString(Key), error)) return *record;
    engine::LogError(std::string(kPrefix) + "the stored record is unreadable (" + error + "); using the default");
    return {};
}

// Writes the whole record each time. The setters below change the field in memory first and then
// call this, so the stored text matches patchRecord.
void PatchSystem::SaveRecord() const { engine::Prefs::SetString(Key, patchRecord.ToJson()); }

void PatchSystem::DisableDownloadTip() {
    patchRecord.isDownloadTipEnabled = false;
    SaveRecord();
}

void PatchSystem::SetUseLocalServer(bool state) {
    patchRecord.useLocalServer = state;
    SaveRecord();
}

void PatchSystem::SetBundleDownloaded(const std::string& bundleName) {
    patchRecord.SetBundleDownloaded(bundleName);
    SaveRecord();
}

void PatchSystem::Update() {
    // There is no package until InitPackageAsync has created it, so earlier frames do nothing.
    // Afterwards pending package work depends on these calls, and the waits above would stall
    // without them.
    if (package_) package_->Update();
}

}  // namespace PavaneGameV2
