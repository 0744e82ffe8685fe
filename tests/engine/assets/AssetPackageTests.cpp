// The packager's output served by a loopback host, and the package manager
// against it: start-up steps, parallel retried downloads, checks of every
// file, hostile names and the per-frame budget.
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/BundleDownloader.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/PackageBuilder.h"
#include "engine/assets/Sha256.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataDir.h"
#include "support/HttpTestServer.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"

namespace {

using namespace engine;

// Handed to both PackageBuilder and AssetPackage, so the package reads with the key the bundles
// were built with.
constexpr const char* kKey = "test scramble key";
constexpr const char* kPackage = "BgResources";

// Binary mode matters because the bytes are hashed and compared. A file that cannot be opened
// reads as an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be read straight after.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Packs ten small pictures from photoFolder_ into hosted_, serves that folder over loopback and
// points a package with its own cache folder at it. The route handler runs on the server's threads
// while the rest of the fixture runs on the test's thread, so the request counters are kept under
// mutex_.
class AssetPackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 10; ++i) {
            const std::string name = "photo_" + std::to_string(i);
            // Width and first colour value change with i, so no two photos have the same bytes and
            // a mixed-up load shows.
            photos_[name] = test::MakePicture(8 + i, 6, static_cast<std::uint8_t>(20 * i), 100, 50);
            WriteAll(photoFolder_ / (name + ".png"), photos_[name]);
        }
        // The empty version leaves it to the builder to make one, which the tests read back from
        // build_.version.
        build_ = PackageBuilder::Build({photoFolder_.Path(), hosted_.Path(), kPackage, "", kKey});
        ASSERT_TRUE(build_.ok) << build_.error;

        server_.Server().Get(R"(/host/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string file = req.matches[1];
            int count = 0;
            {
                // Held for the counting only. If it were kept through the sleep below, requests
                // would queue here and could never overlap. The count is copied out because
                // another request may change the map afterwards.
                std::lock_guard lock(mutex_);
                count = ++requests_[file];
                maxInFlight_ = std::max(maxInFlight_, ++inFlight_);
            }
            std::this_thread::sleep_for(delay_);
            Answer(file, count, res);
            std::lock_guard lock(mutex_);
            // This comes before the handler returns, and the response is sent only after that. A
            // client therefore cannot start its next request while this one still counts, which
            // lets the parallel limit be checked exactly.
            --inFlight_;
        });
        server_.Start();
        http_ = std::make_unique<HttpClient>();
        // Created last: it needs the running server's address and a reference to http_.
        package_ = MakePackage(server_.Url("/host"), "");
    }

    void TearDown() override {
        // The package keeps using http_, so it goes first. The server is stopped here, before the
        // members its handler uses are destroyed.
        package_.reset();
        http_.reset();
        server_.Stop();
    }

    void Answer(const std::string& file, int count, httplib::Response& res) {
        // A fault that returns true has filled in the whole response; false lets the real file be
        // served.
        if (fault_ && fault_(file, count, res)) return;
        const auto path = hosted_ / file;
        if (!std::filesystem::exists(path)) {
            res.status = 404;
            return;
        }
        // The file is read at each request, so a test can change hosted_ after SetUp and the next
        // download sees it.
        res.set_content(ReadAll(path), "application/octet-stream");
    }

    std::shared_ptr<AssetPackage> MakePackage(const std::string& host, const std::string& fallback) {
        // Every package made here shares one cache folder, so a second package in a test starts
        // with whatever the first one stored.
        return AssetPackage::Create(*http_, {kPackage, host, fallback, CacheDir(), kKey});
    }

    void Frame() {
        http_->Pump();
        package_->Update();
    }

    template <typename Done>
    void RunUntil(Done done) {
        // ASSERT_TRUE leaves this helper only. When the frames run out the failure is recorded,
        // but the caller carries on with its next line.
        ASSERT_TRUE(test::RunFramesUntil(done, [this] { Frame(); }));
    }

    // The three start-up steps; all run whatever the earlier ones gave.
    std::vector<AssetStatus> InitAll() {
        std::vector<AssetStatus> statuses;
        // An empty optional means the callback has not come yet, which no status value has to
        // stand for.
        std::optional<AssetStatus> init, version, manifest;
        std::string reported;
        package_->InitAsync([&](AssetStatus s) { init = s; });
        RunUntil([&] { return init.has_value(); });
        package_->RequestVersionAsync(5, [&](AssetStatus s, const std::string& v) {
            version = s;
            reported = v;
        });
        RunUntil([&] { return version.has_value(); });
        // Runs even after a failed version step, with whatever text that step reported, so the
        // manifest step's own failure can be checked.
        package_->UpdateManifestAsync(reported, 5, [&](AssetStatus s) { manifest = s; });
        RunUntil([&] { return manifest.has_value(); });
        version_ = reported;
        return {*init, *version, *manifest};
    }

    std::vector<std::string> AllAssets() const {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : photos_) names.push_back(name);
        return names;
    }

    // Retries are counted on top of the first try, so 3 allows four requests for a bundle. The
    // local pointer has to live until IsDone, because dropping a downloader aborts it.
    AssetStatus Download(const std::vector<std::string>& names, int parallel = 10, int retries = 3,
                         std::vector<std::string>* errors = nullptr) {
        auto downloader = package_->CreateDownloader(names, parallel, retries);
        // The first argument is the bundle's file name, such as photo_2.bundle, not the asset
        // name.
        if (errors) downloader->OnError([errors](const std::string& b, const std::string&) { errors->push_back(b); });
        downloader->Start();
        RunUntil([&] { return downloader->IsDone(); });
        return downloader->Status();
    }

    struct Loaded {
        AssetStatus status = AssetStatus::None;
        std::string bytes;
        std::string error;
    };
    Loaded Load(const std::string& name) {
        Loaded loaded;
        bool done = false;
        // The callback writes to locals by reference, so it has to run before this method returns;
        // the wait below sees to that.
        package_->LoadAssetAsync(name, [&](AssetStatus s, std::vector<std::uint8_t> bytes, const std::string& error) {
            done = true;
            loaded = {s, std::string(bytes.begin(), bytes.end()), error};
        });
        RunUntil([&] { return done; });
        return loaded;
    }

    // The cache sits one folder down in our own temporary folder, so "outside the cache" is ours to check too.
    std::filesystem::path CacheDir() const { return cache_.Path() / "cache"; }
    std::filesystem::path CachedBundle(const std::string& name) const { return CacheDir() / "bundles" / (name + ".bundle"); }

    test::TempFolder photoFolder_{"photos"};
    test::TempFolder hosted_{"hosted"};
    test::TempFolder cache_{"cache"};
    std::map<std::string, std::string> photos_;
    PackageBuildResult build_;
    std::string version_;

    // Guards requests_, inFlight_ and maxInFlight_, which the server's threads write and the tests
    // read.
    std::mutex mutex_;
    std::map<std::string, int> requests_;
    int inFlight_ = 0;
    int maxInFlight_ = 0;
    // Read by the handler without the lock, so set it, like fault_, while no request is running.
    std::chrono::milliseconds delay_{0};
    // Answers a request itself when it returns true: (file, nth request of it, response).
    std::function<bool(const std::string&, int, httplib::Response&)> fault_;

    test::HttpTestServer server_;
    std::unique_ptr<HttpClient> http_;
    std::shared_ptr<AssetPackage> package_;
};

TEST_F(AssetPackageTest, PackagerOutputServedGivesFullInitAndLoadablePhotos) {
    EXPECT_EQ(build_.assetCount, 10);
    EXPECT_EQ(InitAll(), (std::vector<AssetStatus>{AssetStatus::Succeed, AssetStatus::Succeed, AssetStatus::Succeed}));
    EXPECT_EQ(version_, build_.version);
    ASSERT_TRUE(package_->Manifest());
    EXPECT_EQ(package_->Manifest()->assets.size(), 10u);
    EXPECT_TRUE(package_->NeedsDownload("photo_3"));
    // A name the manifest does not list has nothing to fetch, so the answer is false although it
    // is not cached either.
    EXPECT_FALSE(package_->NeedsDownload("not_in_manifest"));

    EXPECT_EQ(Download({"photo_3"}), AssetStatus::Succeed);
    EXPECT_FALSE(package_->NeedsDownload("photo_3"));
    EXPECT_TRUE(package_->NeedsDownload("photo_4"));
    const auto loaded = Load("photo_3");
    ASSERT_EQ(loaded.status, AssetStatus::Succeed) << loaded.error;
    EXPECT_EQ(loaded.bytes, photos_["photo_3"]);
    auto texture = Texture::FromMemory(loaded.bytes.data(), loaded.bytes.size(), "photo_3");
    ASSERT_TRUE(texture);
    // photo_3 was made 8 + 3 = 11 pixels wide.
    EXPECT_EQ(texture->Width(), 11);

    // The version request is time-stamped against caches; the manifest was asked for by version.
    std::lock_guard lock(mutex_);
    // The route matches the path without its query, so a time-stamped request is still counted
    // under the plain file name.
    EXPECT_EQ(requests_[std::string(kPackage) + ".version"], 1);
    EXPECT_EQ(requests_[std::string(kPackage) + "_" + build_.version + ".json"], 1);
}

TEST_F(AssetPackageTest, FailedVersionRequestFailsItsStepAndTheManifestStep) {
    fault_ = [](const std::string& file, int, httplib::Response& res) {
        if (file != std::string(kPackage) + ".version") return false;
        res.status = 500;
        return true;
    };
    EXPECT_EQ(InitAll(), (std::vector<AssetStatus>{AssetStatus::Succeed, AssetStatus::Failed, AssetStatus::Failed}));
    EXPECT_FALSE(package_->Manifest());
    // Without a manifest no name is known, so nothing is reported as needing a download, and a
    // load fails instead of waiting.
    EXPECT_FALSE(package_->NeedsDownload("photo_1"));
    EXPECT_EQ(Load("photo_1").status, AssetStatus::Failed);
}

TEST_F(AssetPackageTest, UnreachableHostFailsAndFallbackHostIsUsed) {
    // Nothing is expected to listen on port 1 of the loopback address, so the connection is
    // refused quickly.
    package_ = MakePackage("http://127.0.0.1:1/host", "");
    EXPECT_EQ(InitAll()[1], AssetStatus::Failed);

    package_ = MakePackage("http://127.0.0.1:1/host", server_.Url("/host"));
    // The main host is still unreachable, so the version and the manifest can only have come from
    // the fallback.
    EXPECT_EQ(InitAll(), (std::vector<AssetStatus>{AssetStatus::Succeed, AssetStatus::Succeed, AssetStatus::Succeed}));
    EXPECT_EQ(Download({"photo_0"}, 10, 3), AssetStatus::Succeed) << "retries alternate onto the fallback";
}

TEST_F(AssetPackageTest, TenAssetsDownloadInParallelAndRetriesOvercomeAFlakyHost) {
    // Keeps each request open long enough for the others to overlap it.
    delay_ = std::chrono::milliseconds(40);
    // Every other bundle fails its first two requests: a server error, then a truncated body.
    fault_ = [](const std::string& file, int count, httplib::Response& res) {
        // "photo_" has six characters, so file[6] is the digit in photo_N.bundle and the even ones
        // are flaky. The .bundle check comes first, so the version and manifest files are left
        // alone.
        const bool flaky = file.find(".bundle") != std::string::npos && (file[6] - '0') % 2 == 0;
        if (!flaky || count > 2) return false;
        if (count == 1) {
            res.status = 503;
        } else {
            // This arrives with a success status, so only the check of the body against the
            // manifest can refuse it.
            res.set_content("short", "application/octet-stream");
        }
        return true;
    };
    ASSERT_EQ(InitAll()[2], AssetStatus::Succeed);

    // Three retries allow four tries, and a flaky bundle needs three of them.
    auto downloader = package_->CreateDownloader(AllAssets(), 10, 3);
    EXPECT_EQ(downloader->TotalCount(), 10);
    std::vector<int> progress;
    std::vector<std::string> errors;
    downloader->OnProgress([&](int total, int current, std::uint64_t totalBytes, std::uint64_t currentBytes) {
        EXPECT_EQ(total, 10);
        EXPECT_LE(currentBytes, totalBytes);
        // Progress counts finished bundles, so the failed tries must leave no extra entries in the
        // list.
        progress.push_back(current);
    });
    downloader->OnError([&](const std::string& bundle, const std::string&) { errors.push_back(bundle); });
    downloader->Start();
    RunUntil([&] { return downloader->IsDone(); });

    EXPECT_EQ(downloader->Status(), AssetStatus::Succeed);
    // An error is reported once a bundle has used up its retries, not for each failed try.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The bytes of the refused bodies must not stay in the sum, or it would pass the total.
    EXPECT_EQ(downloader->CurrentBytes(), downloader->TotalBytes());
    for (const auto& name : AllAssets()) {
        EXPECT_FALSE(package_->NeedsDownload(name)) << name;
        EXPECT_EQ(Load(name).bytes, photos_[name]) << name;
    }
    std::lock_guard lock(mutex_);
    EXPECT_LE(maxInFlight_, 10);
    // The full ten depends on thread timing, so half of it is enough to prove overlap.
    EXPECT_GE(maxInFlight_, 5) << "downloads overlap";
    EXPECT_EQ(requests_["photo_0.bundle"], 3);
    EXPECT_EQ(requests_["photo_1.bundle"], 1);
    // Unfinished downloads live in this folder, and the refused ones must be cleared from it as
    // well as the good ones.
    EXPECT_TRUE(std::filesystem::is_empty(CacheDir() / "incoming"));
}

TEST_F(AssetPackageTest, ParallelLimitIsKept) {
    delay_ = std::chrono::milliseconds(30);
    ASSERT_EQ(InitAll()[2], AssetStatus::Succeed);
    // Start-up requests have already been counted, so the peak is taken afresh for the downloads.
    maxInFlight_ = 0;
    EXPECT_EQ(Download(AllAssets(), 3), AssetStatus::Succeed);
    std::lock_guard lock(mutex_);
    EXPECT_LE(maxInFlight_, 3);
    EXPECT_GE(maxInFlight_, 2);
}

TEST_F(AssetPackageTest, CorruptedBundleIsRejectedAfterItsRetries) {
    ASSERT_EQ(InitAll()[2], AssetStatus::Succeed);
    // Same size, one byte flipped: only the digest can tell.
    std::string bundle = ReadAll(hosted_ / "photo_2.bundle");
    bundle[bundle.size() / 2] ^= 0x5A;
    // The manifest was written in SetUp and still carries the digest of the undamaged bundle.
    WriteAll(hosted_ / "photo_2.bundle", bundle);

    std::vector<std::string> errors;
    EXPECT_EQ(Download({"photo_2"}, 10, 3, &errors), AssetStatus::Failed);
    // Four failed tries give a single error.
    EXPECT_EQ(errors, std::vector<std::string>{"photo_2.bundle"});
    EXPECT_TRUE(package_->NeedsDownload("photo_2"));
    EXPECT_FALSE(std::filesystem::exists(CachedBundle("photo_2")));
    EXPECT_TRUE(std::filesystem::is_empty(CacheDir() / "incoming"));
    std::lock_guard lock(mutex_);
    EXPECT_EQ(requests_["photo_2.bundle"], 4) << "one try and three retries";
}

TEST_F(AssetPackageTest, CachedFileDamagedOnDiskIsDroppedOnLoad) {
    ASSERT_EQ(InitAll()[2], AssetStatus::Succeed);
    ASSERT_EQ(Download({"photo_5"}), AssetStatus::Succeed);
    std::string cached = ReadAll(CachedBundle("photo_5"));
    // The flipped bit lies past the header, in the data itself, and the size stays the same. The
    // header still reads well and the digest has to find the damage.
    cached[BundleFormat::kDataOffset + 3] ^= 1;
    WriteAll(CachedBundle("photo_5"), cached);

    const auto loaded = Load("photo_5");
    EXPECT_EQ(loaded.status, AssetStatus::Failed);
    EXPECT_TRUE(loaded.bytes.empty());
    EXPECT_NE(loaded.error.find("SHA-256"), std::string::npos) << loaded.error;
    // Removing the damaged file is what makes NeedsDownload true again, so a later download can
    // replace it.
    EXPECT_FALSE(std::filesystem::exists(CachedBundle("photo_5")));
    EXPECT_TRUE(package_->NeedsDownload("photo_5"));
}

TEST_F(AssetPackageTest, HostileNamesNeverLeaveTheCache) {
    const std::string manifestFile = std::string(kPackage) + "_" + build_.version + ".json";
    const std::string sha = Sha256::Hex("evil");
    // Replaces the manifest under its old name, so the unchanged version file still leads to it.
    // One entry has a hostile asset name and one a hostile bundle name. The third has its true
    // size and digest, so it must survive.
    WriteAll(hosted_ / manifestFile,
             R"({"package":"BgResources","version":")" + build_.version + R"(","assets":[
                 {"name":"../x","bundle":"x.bundle","size":4,"sha256":")" + sha + R"("},
                 {"name":"y","bundle":"../../y","size":4,"sha256":")" + sha + R"("},
                 {"name":"photo_0","bundle":"photo_0.bundle","size":)" +
                 std::to_string(std::filesystem::file_size(hosted_ / "photo_0.bundle")) + R"(,"sha256":")" +
                 Sha256::Hex(ReadAll(hosted_ / "photo_0.bundle")) + R"("}]})");
    ASSERT_EQ(InitAll()[2], AssetStatus::Succeed);
    // Bad entries are dropped one by one; they do not fail the whole manifest.
    ASSERT_EQ(package_->Manifest()->assets.size(), 1u);
    EXPECT_FALSE(package_->NeedsDownload("../x"));
    // Names missing from the manifest are left out, which gives an empty download and not an
    // error.
    EXPECT_EQ(package_->CreateDownloader({"../x", "y"})->TotalCount(), 0);
    EXPECT_EQ(Load("../x").status, AssetStatus::Failed);
    EXPECT_FALSE(std::filesystem::exists(cache_.Path() / "x"));
    // From the bundles folder "../../y" climbs past the cache folder to cache_.Path(), which is
    // where a leaked file would turn up.
    EXPECT_FALSE(std::filesystem::exists(cache_.Path() / "y"));

    // A hostile version text is refused before it names any file.
    fault_ = [](const std::string& file, int, httplib::Response& res) {
        if (file.find(".version") == std::string::npos) return false;
        res.set_content("../../etc\n", "text/plain");
        return true;
    };
    EXPECT_EQ(InitAll()[1], AssetStatus::Failed);
}

TEST_F(AssetPackageTest, WorkIsSpreadOverFramesWithinTheBudget) {
    // A large asset: hashing and reading take several slices.
    std::mt19937 rng(7);
    // 600 * 1024 is 614400 bytes. The content is pseudo-random, so slices that were lost or put in
    // the wrong order would show in the final comparison.
    std::string big(600 * 1024, '\0');
    for (auto& c : big) c = static_cast<char>(rng());
    WriteAll(photoFolder_ / "big.png", big);
    // SetUp has already built the package without this file, so it is built again and InitAll then
    // fetches the new version and manifest.
    ASSERT_TRUE(PackageBuilder::Build({photoFolder_.Path(), hosted_.Path(), kPackage, "", kKey}).ok);
    ASSERT_EQ(InitAll()[2], AssetStatus::Succeed);
    ASSERT_EQ(Download({"big"}), AssetStatus::Succeed);

    // Set only after the download, so it slows the load alone. Even a budget of zero lets one
    // slice through per Update; otherwise the load would never end.
    package_->SetFrameBudget(std::chrono::microseconds(0));
    bool done = false;
    std::string bytes;
    package_->LoadAssetAsync("big", [&](AssetStatus s, std::vector<std::uint8_t> b, const std::string&) {
        done = s == AssetStatus::Succeed;
        bytes.assign(b.begin(), b.end());
    });
    int frames = 0;
    // The frame limit turns a stalled load into a failed check instead of a hang.
    while (!done && frames < 1000) {
        // No Pump is needed, since the asset is in the cache and the load uses no network.
        package_->Update();
        ++frames;
    }
    EXPECT_TRUE(done);
    EXPECT_GT(frames, 10) << "one slice per frame with no budget left";
    EXPECT_EQ(bytes, big);
}

TEST_F(AssetPackageTest, DroppedDownloaderAbortsAndCallsNothing) {
    // Long enough for the requests to be still unanswered when the downloader is dropped after a
    // single frame.
    delay_ = std::chrono::milliseconds(50);
    ASSERT_EQ(InitAll()[2], AssetStatus::Succeed);
    bool called = false;
    {
        auto downloader = package_->CreateDownloader(AllAssets());
        downloader->OnCompleted([&](AssetStatus) { called = true; });
        downloader->Start();
        Frame();
    }
    // The scope's end destroyed the downloader, and its requests must be gone at once, before
    // another Pump.
    EXPECT_EQ(http_->ActiveCount(), 0u);
    // Gives any late answer a chance to arrive; none may reach the callback of the dropped
    // downloader.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(called);
}

TEST(PackageBuilder, SkipsUnsafeNamesAndNonPhotosAndIsDeterministic) {
    test::TempFolder photos("photos"), outA("outA"), outB("outB");
    WriteAll(photos / "good.png", test::MakePicture(2, 2, 1, 2, 3));
    // The builder does not decode pictures, so this text counts as an asset. Its extension is also
    // accepted in capitals.
    WriteAll(photos / "Also-Good_2.JPG", "jpeg bytes");
    // The space makes the name unacceptable; such a file is skipped and the build still succeeds.
    WriteAll(photos / "bad name.png", "x");
    WriteAll(photos / "notes.txt", "x");
    const auto a = PackageBuilder::Build({photos.Path(), outA.Path(), "Pkg", "", "k"});
    const auto b = PackageBuilder::Build({photos.Path(), outB.Path(), "Pkg", "", "k"});
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_EQ(a.assetCount, 2);
    // With no version given, the same input gives the same version, whatever folder the output
    // goes to.
    EXPECT_EQ(a.version, b.version);
    EXPECT_EQ(ReadAll(outA / "Pkg.version"), a.version + "\n");
    EXPECT_EQ(ReadAll(outA / "good.bundle"), ReadAll(outB / "good.bundle"));
    EXPECT_TRUE(std::filesystem::exists(outA / ("Pkg_" + a.version + ".json")));
    EXPECT_FALSE(std::filesystem::exists(outA / "bad name.bundle"));

    const auto named = PackageBuilder::Build({photos.Path(), outA.Path(), "Pkg", "V7", "k"});
    EXPECT_EQ(named.version, "V7");
    // The version becomes part of the manifest's file name, so one that holds a path is refused.
    EXPECT_FALSE(PackageBuilder::Build({photos.Path(), outA.Path(), "Pkg", "../V7", "k"}).ok);
    // A missing photo folder is reported as a failed build, not as an empty package.
    EXPECT_FALSE(PackageBuilder::Build({photos / "missing", outA.Path(), "Pkg", "", "k"}).ok);
}

}  // namespace

namespace {

TEST(AssetPackageCache, DefaultsToTheDataFolder) {
    test::TempFolder data("data");
    engine::DataDir::Set(data.Path());
    engine::HttpClient http;
    // The empty fourth option is the cache folder, which the package then fills in from the data
    // folder and its own name. Nothing pumps http here, so the host is never asked.
    auto package = engine::AssetPackage::Create(http, {"BgResources", "http://127.0.0.1:1/h", "", {}, "k"});
    EXPECT_EQ(package->Options().cacheDir, data / "packages" / "BgResources");
    // The data folder is a global setting, and the temporary one disappears with this test, so
    // later tests must not be left pointing at it.
    engine::DataDir::Set({});
}

}  // namespace
