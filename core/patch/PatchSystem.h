// Photos that are not packed come from one versioned remote package
// ("BgResources"). The patch system prepares it once at start-up (cache,
// version, manifest) and then serves downloaders and loads to the photo
// loader. Its package work advances in Update(), which the frame loop calls
// in its HTTP phase, within 30 ms a frame.
//
// Start-up always ends with a result: a failed step, and any fault on the way,
// count as failure; IsQuarryInitSuccess is set and OnInitCompleted fires
// exactly once either way.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Signal.h"
#include "core/base/vorn3d/Singleton.h"
#include "core/patch/PatchRecord.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetStatus.h"
#include "engine/assets/BundleDownloader.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"

namespace PavaneGameV2 {

enum class EPlayMode { EditorSimulateMode = 0, OfflinePlayMode = 1, HostPlayMode = 2 };
std::string_view ToString(EPlayMode mode);

class PatchSystem : public Vorn3D::Singleton<PatchSystem> {
public:
    // Scheme and host of the asset host, without a trailing slash.
    static constexpr const char* kHostSetting = "patch.host_url";
    // Must match the packager's --key.
    static constexpr const char* kScrambleKeySetting = "patch.scramble_key_secret";
    static constexpr std::string_view kGameFolder = "VornTesselBrightMuse";
    static constexpr std::string_view kPlatformFolder = "Android";
    static constexpr std::chrono::milliseconds kFrameBudget{30};
    static constexpr double kTimeoutSeconds = 60.0;
    // Past this a start-up step counts as failed: its request and the one to the
    // fallback host have both had their time-out.
    static constexpr std::chrono::seconds kStepDeadline{150};
    static constexpr int kParallelDownloads = 10;
    static constexpr int kRetries = 3;
    // The asset BeginDownloadAsync fetches.
    static constexpr const char* kBeginDownloadAsset = "arrow1_left";

    PatchSystem() = default;

    std::string packageName = "BgResources";
    EPlayMode PlayMode = EPlayMode::HostPlayMode;
    // The version the host reported; unset until then.
    std::optional<std::string> packageVersion;
    bool logInfo = true;
    std::string versionName = "V100";
    const std::string Key = "PATCH_SYSTEM";
    PatchRecord patchRecord;
    bool IsQuarryInitSuccess = false;
    // Raised once, at the end of start-up, with the success flag.
    Pavane::Quillet::Base::Signal<bool> OnInitCompleted;
    // What the downloads of GetRemoteBgSprite and BeginDownloadAsync report:
    // a file that failed its last attempt (bundle, error), and each file that
    // entered the cache (files in all, files done, bytes in all, bytes done).
    Pavane::Quillet::Base::Signal<std::string, std::string> OnDownloadError;
    Pavane::Quillet::Base::Signal<int, int, std::uint64_t, std::uint64_t> OnDownloadProgress;

    // The version folder; set before OnInitAsync.
    void SetVersionName(std::string version) { versionName = std::move(version); }

    // Start-up: the record, then the three steps in order (each runs whatever
    // the earlier gave). A second call answers the first call's task.
    engine::Task<bool> OnInitAsync();
    // host + "/VornTesselBrightMuse/" + versionName + "/Android".
    std::string GetHostServerURL() const;

    engine::Task<engine::AssetStatus> InitPackageAsync();
    engine::Task<engine::AssetStatus> GetStaticVersionAsync();
    // Fails at once, without a request, when no version was reported.
    engine::Task<engine::AssetStatus> UpdateManifestAsync();

    // A downloader (10 in parallel, 3 retries, 60 s per file) for the named
    // asset's bundles; the caller starts it. Null before the package exists.
    std::shared_ptr<engine::BundleDownloader> GetBundleDownloader(const std::string& bgName);
    bool IsNeedDownloadFromRemote(const std::string& bgName) const;
    // Downloads what the asset needs, then loads it; null when either fails.
    engine::Task<std::shared_ptr<engine::Sprite>> GetRemoteBgSprite(std::string bgName);
    // The one walk to a remote photo: once started, the bundles the cache
    // lacks are downloaded (errors and progress reported as above), then the
    // asset is decoded as by LoadAssetSpriteAsync, whose failure the task
    // carries to the caller.
    engine::Task<std::shared_ptr<engine::Sprite>> FetchAssetSprite(std::string assetName);
    // Downloads the bundles of "arrow1_left" ahead of its use and answers the
    // downloader's status. Failed, without a request, before the package's
    // manifest is there or when it lists no such asset.
    engine::Task<engine::AssetStatus> BeginDownloadAsync();
    // The asset decoded as a sprite named after it. The task fails (with the
    // reason) when there is no package, the asset is not in the cache or
    // fails its check, or the bytes are no picture.
    engine::Task<std::shared_ptr<engine::Sprite>> LoadAssetSpriteAsync(const std::string& assetName);

    // ---- the record ----
    void DisableDownloadTip();
    bool IsDownloadTipEnabled() const { return patchRecord.isDownloadTipEnabled; }
    void SetUseLocalServer(bool state);
    bool IsUseLocalServer() const { return patchRecord.useLocalServer; }
    void SetBundleDownloaded(const std::string& bundleName);
    bool IsBundleDownloaded(const std::string& bundleKey) const { return patchRecord.IsBundleDownloaded(bundleKey); }
    // The stored record; the default when none is stored or it does not parse (logged).
    PatchRecord ReadRecord() const;
    void SaveRecord() const;

    // Advances the package's operations; the frame loop's HTTP phase calls it.
    void Update();
    engine::AssetPackage* Package() const { return package_.get(); }

private:
    engine::Task<bool> RunInit();
    // Passes the downloader's errors and progress to OnDownloadError and OnDownloadProgress.
    void Report(engine::BundleDownloader& downloader);
    void Log(const std::string& line) const;

    std::shared_ptr<engine::AssetPackage> package_;
    std::optional<engine::Task<bool>> init_;
};

}  // namespace PavaneGameV2
