// The patch system's start-up against a package the packager built, served on
// loopback: the three steps, their log lines, the result in every case, the
// stored record, downloads through its downloader and the bundle hooks.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/patch/GameDecryptionServices.h"
#include "core/patch/GameQueryServices.h"
#include "core/patch/PatchSystem.h"
#include "engine/assets/BundleFormat.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "support/GameFrames.h"
#include "support/PackageHost.h"
#include "support/TempFolder.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/engine/EngineFixture.h"

namespace {

using engine::AssetStatus;
using PavaneGameV2::PatchRecord;
using PavaneGameV2::PatchSystem;

// The packager host, the secret setting and the decryption hooks are all given this one text. They
// have to stay equal, or bundles written with one key would be opened with another.
constexpr const char* kKey = "patch test key";

// Each test gets its own package host, data folder and log capture, but the patch system,
// preferences, settings and data folder path are process-wide. The constructor therefore clears
// them before use and the destructor clears them again, so that no test sees what another one
// stored.
class PatchSystemTest : public engine::test::EngineTest {
protected:
    PatchSystemTest() {
        // An instance left by an earlier test goes first. The data folder and settings are then in
        // place before the first Patch() call below.
        PatchSystem::Destory();
        engine::Prefs::DeleteAll();
        engine::DataDir::Set(data_.Path());
        // The slash at the end is deliberate: the first test expects the final address to have a
        // single slash between host and path, so the setting must work with or without one.
        engine::Settings::Set("patch.host_url", host_.BaseUrl() + "/");
        engine::Settings::Set("patch.scramble_key_secret", kKey);
        Patch().SetVersionName("V110");
        Patch().OnInitCompleted.Add([this](bool ok) { events_.push_back(ok); });
    }
    ~PatchSystemTest() override {
        // The order matters. The patch system goes first, then open requests are aborted and
        // pumped while the engine and the fixture's members still exist. The data folder path is
        // cleared last, still ahead of the temporary folder itself, because members are destroyed
        // only after this body has run.
        PatchSystem::Destory();
        engine::HttpClient::Shared().AbortAll();
        engine::HttpClient::Shared().Pump();
        engine.reset();
        engine::Settings::Reset();
        engine::Prefs::DeleteAll();
        engine::DataDir::Set({});
    }

    PatchSystem& Patch() { return PatchSystem::Instance(); }

    // Runs a whole start-up by stepping frames until its task ends, and returns the task's result.
    // The check is an EXPECT because a gtest ASSERT returns without a value, which a function
    // returning bool does not allow.
    bool Init() {
        auto task = Patch().OnInitAsync();
        EXPECT_TRUE(frames_.Until([&] { return task.IsDone(); }));
        return task.Result();
    }

    // Picks the patch system's own lines out of the captured log, in the order they were logged.
    // It also checks that each has level Error, which holds for the lines reporting success too,
    // so a level filter cannot tell success from failure here.
    std::vector<std::string> PatchLines() const {
        std::vector<std::string> lines;
        for (const auto& [level, line] : log_.Lines()) {
            if (line.find("[PatchSystem]") != std::string::npos) {
                EXPECT_EQ(level, engine::LogLevel::Error) << line;
                lines.push_back(line);
            }
        }
        return lines;
    }

    // The version name has to match the one passed to SetVersionName, as it is part of the
    // address. The last argument adds the asset that BeginDownloadAsync fetches; a host made from
    // the key alone does not have it.
    test::PackageHost host_{kKey, "V110", 10, {PatchSystem::kBeginDownloadAsset}};
    test::TempFolder data_{"data"};
    coretest::LogCapture log_;
    test::GameFrames frames_{E()};
    // Holds one entry for each call of OnInitCompleted. Comparing it with a one-element list
    // therefore checks both the reported result and that the event fired exactly once.
    std::vector<bool> events_;
};

TEST_F(PatchSystemTest, StartupAgainstThePackagersOutputSucceedsWithItsLogLines) {
    // Checked ahead of start-up so that a packaging failure shows its own error text and is not
    // mistaken for a failed start-up.
    ASSERT_TRUE(host_.Build().ok) << host_.Build().error;
    EXPECT_TRUE(Init());
    EXPECT_TRUE(Patch().IsQuarryInitSuccess);
    EXPECT_EQ(events_, std::vector<bool>{true});
    EXPECT_EQ(Patch().packageVersion, std::optional<std::string>(host_.Build().version));

    // The version name set in the constructor is the middle part of the path, and the platform
    // folder is the last.
    const std::string url = host_.BaseUrl() + "/VornTesselBrightMuse/V110/Android";
    EXPECT_EQ(Patch().Package()->Options().hostUrl, url);
    EXPECT_EQ(Patch().Package()->Options().fallbackHostUrl, url);
    // The whole list is compared, so order, count and exact text all matter. The server line
    // stands twice because the main and fallback addresses are equal, and the GetStaticVersion
    // line starts with one equals sign fewer than the others.
    const std::vector<std::string> expected{
        "==> [PatchSystem] playMode: HostPlayMode",
        "==> [PatchSystem] serverUrl:" + url,
        "==> [PatchSystem] serverUrl:" + url,
        "==> [PatchSystem] InitPackageAsync: Succeed",
        "=> [PatchSystem] GetStaticVersion: " + host_.Build().version,
        "==> [PatchSystem] GetStaticVersionAsync: Succeed",
        "==> [PatchSystem] UpdateManifestAsync: Succeed",
    };
    EXPECT_EQ(PatchLines(), expected);
    EXPECT_EQ(host_.Requests(host_.VersionFile()), 1);
    EXPECT_EQ(host_.Requests(host_.ManifestFile()), 1);

    // There is no second attempt, and a late listener is never called.
    bool late = false;
    Patch().OnInitCompleted.Add([&](bool) { late = true; });
    // The second call returns the result already reached: the version file keeps its single
    // request and events_ its single entry.
    EXPECT_TRUE(Init());
    EXPECT_FALSE(late);
    EXPECT_EQ(events_.size(), 1u);
    EXPECT_EQ(host_.Requests(host_.VersionFile()), 1);
}

TEST_F(PatchSystemTest, AFailedVersionRequestStillRunsTheManifestStepWhichFailsWithoutARequest) {
    // A fault handler returns true when it has filled in the response itself, and false to let the
    // host answer normally. Here only the version file is affected, so the manifest would have
    // been served had it been asked for.
    host_.SetFault([this](const std::string& file, int, httplib::Response& res) {
        if (file != host_.VersionFile()) return false;
        res.status = 500;
        return true;
    });
    EXPECT_FALSE(Init());
    EXPECT_FALSE(Patch().IsQuarryInitSuccess);
    EXPECT_EQ(events_, std::vector<bool>{false});
    EXPECT_FALSE(Patch().packageVersion);
    const auto lines = PatchLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "==> [PatchSystem] GetStaticVersionAsync: Failed"), lines.end());
    EXPECT_EQ(lines.back(), "==> [PatchSystem] UpdateManifestAsync: Failed");
    EXPECT_EQ(host_.Requests(host_.ManifestFile()), 0);
    // Every request went to the one host; the fallback is the same address.
    EXPECT_EQ(host_.Requests(host_.VersionFile()), 1);
}

TEST_F(PatchSystemTest, AnUnreachableHostEndsStartUpWithFailure) {
    // The instance already exists by now, since the constructor used it. The test therefore also
    // relies on the address being read when start-up runs, not when the instance is made.
    engine::Settings::Set("patch.host_url", "http://127.0.0.1:1");
    EXPECT_FALSE(Init());
    EXPECT_EQ(events_, std::vector<bool>{false});
    EXPECT_EQ(host_.TotalRequests(), 0);
}

// A host that answers with a gigabyte: endless chunks, or an announced length.
constexpr std::size_t kFlood = std::size_t(1) << 30;
// Sends 64 KiB blocks until a gigabyte is reached, which takes 16,384 blocks and so fits the
// announced length exactly. The counter is shared because the provider still runs after this
// function has returned, and atomic because the server writes it on another thread while the test
// reads it.
void Flood(httplib::Response& res, std::shared_ptr<std::atomic<std::size_t>> sent, bool sized) {
    auto write = [sent](httplib::DataSink& sink) {
        static const std::string block(64 * 1024, 'V');
        // A refused write means the client has closed the connection. Returning false ends the
        // transfer, and the refused block is not counted.
        if (!sink.write(block.data(), block.size())) return false;
        *sent += block.size();
        if (*sent >= kFlood) sink.done();
        return true;
    };
    if (sized) {
        res.set_content_provider(kFlood, "application/octet-stream",
                                 [write](size_t, size_t, httplib::DataSink& sink) { return write(sink); });
    } else {
        res.set_chunked_content_provider("application/octet-stream",
                                         [write](size_t, httplib::DataSink& sink) { return write(sink); });
    }
}

TEST_F(PatchSystemTest, ManifestFieldsThatAreNotTextEndStartUpWithFailure) {
    ASSERT_TRUE(host_.Build().ok) << host_.Build().error;
    // Each altered case starts from the real manifest with one field changed, so a failure can
    // only come from that field.
    const auto manifest = nlohmann::json::parse(test::PackageHost::Read(host_.Hosted() / host_.ManifestFile()));
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    auto with = [&](const char* key, nlohmann::json value) {
        auto changed = manifest;
        changed[key] = std::move(value);
        return changed.dump();
    };
    // The braces become JSON through nlohmann's rules: {"V1"} is a list of one text, while {{"a",
    // 1}} is an object with the member a. The last case opens 100,000 lists inside each other and
    // must be refused for its depth, where a parser recursing once per level could run out of
    // stack.
    const Case cases[] = {
        {"package_a_number", with("package", 5), "\"package\" is not a text"},
        {"version_null", with("version", nullptr), "\"version\" is not a text"},
        {"version_a_list", with("version", {"V1"}), "\"version\" is not a text"},
        {"package_an_object", with("package", {{"a", 1}}), "\"package\" is not a text"},
        {"nested_100000_deep", R"({"assets":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nests too deeply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh instance, and with it the version name and the listener have to
        // be set again.
        PatchSystem::Destory();
        events_.clear();
        Patch().SetVersionName("V110");
        Patch().OnInitCompleted.Add([this](bool ok) { events_.push_back(ok); });
        host_.SetFault([&](const std::string& file, int, httplib::Response& res) {
            if (file != host_.ManifestFile()) return false;
            res.set_content(c.text, "application/json");
            return true;
        });
        // Without this, a message from the previous case could satisfy the checks below.
        log_.Clear();
        EXPECT_FALSE(Init());
        EXPECT_FALSE(Patch().IsQuarryInitSuccess);
        EXPECT_EQ(events_, std::vector<bool>{false});
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(PatchLines().back(), "==> [PatchSystem] UpdateManifestAsync: Failed");
    }
}

TEST_F(PatchSystemTest, OversizedVersionAndManifestAnswersAreCutAtTheirCapAndStartUpEnds) {
    ASSERT_TRUE(host_.Build().ok) << host_.Build().error;
    struct Case {
        const char* name;
        std::string file;
        bool sized;
    };
    // The cases cover both ways an answer can be too long: a length known from the header, and a
    // chunked stream whose size shows only as the bytes arrive.
    const Case cases[] = {
        {"version_streamed", host_.VersionFile(), false},
        {"version_announced", host_.VersionFile(), true},
        {"manifest_streamed", host_.ManifestFile(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PatchSystem::Destory();
        events_.clear();
        Patch().SetVersionName("V110");
        Patch().OnInitCompleted.Add([this](bool ok) { events_.push_back(ok); });
        // A new counter for each case, so bytes sent in an earlier one do not count against this
        // one.
        auto sent = std::make_shared<std::atomic<std::size_t>>(0);
        host_.SetFault([&, sent](const std::string& file, int, httplib::Response& res) {
            if (file != c.file) return false;
            Flood(res, sent, c.sized);
            return true;
        });
        log_.Clear();
        EXPECT_FALSE(Init());
        EXPECT_EQ(events_, std::vector<bool>{false});
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "larger than"));
        // The counter holds what the host managed to write, including bytes still in socket
        // buffers, so the limit of 64 MiB is loose on purpose: it is a sixteenth of the flood.
        EXPECT_LT(sent->load(), std::size_t(64) << 20) << "the transfer stops near the cap, not at a gigabyte";
    }
}

TEST_F(PatchSystemTest, ABundleLargerThanItsManifestSaysIsNeverWrittenPastThatSize) {
    // Start-up runs before the fault is set, so the manifest with the bundle's true size is
    // already loaded.
    ASSERT_TRUE(Init());
    auto sent = std::make_shared<std::atomic<std::size_t>>(0);
    host_.SetFault([&, sent](const std::string& file, int, httplib::Response& res) {
        if (file != "photo_2.bundle") return false;
        Flood(res, sent, false);
        return true;
    });
    auto downloader = Patch().GetBundleDownloader("photo_2");
    ASSERT_TRUE(downloader);
    downloader->Start();
    ASSERT_TRUE(frames_.Until([&] { return downloader->IsDone(); }));
    EXPECT_EQ(downloader->Status(), AssetStatus::Failed);
    EXPECT_EQ(host_.Requests("photo_2.bundle"), 1 + PatchSystem::kRetries);
    // One counter covers the first attempt and all retries, hence the larger limit of 256 MiB in
    // total.
    EXPECT_LT(sent->load(), std::size_t(4 * 64) << 20);
    EXPECT_TRUE(Patch().IsNeedDownloadFromRemote("photo_2"));
    EXPECT_TRUE(std::filesystem::is_empty(Patch().Package()->IncomingFolder())) << "no part of it is left on disk";
}

TEST_F(PatchSystemTest, StoredRecordIsReadAndAnUnreadableOneGivesTheDefault) {
    struct Case {
        std::string stored;
        PatchRecord expected;
    };
    // The expected records start from the defaults and change only what the stored text validly
    // sets.
    PatchRecord partial;
    partial.useLocalServer = true;
    PatchRecord listed;
    listed.isDownloadTipEnabled = false;
    listed.downloadedBundleNames = {"a.bundle", "b.bundle"};
    // Text that is not JSON, not an object or nested too deeply gives the full default. A single
    // member of the wrong kind, such as "no" for a flag, loses only itself: useLocalServer beside
    // it is still read. The repeated a.bundle is kept once, so three stored names become two.
    const std::vector<Case> cases{
        {"{not json", PatchRecord{}},
        {"[1, 2]", PatchRecord{}},
        {R"({"useLocalServer": true})", partial},
        {R"({"isDownloadTipEnabled": false, "downloadedBundleNames": ["a.bundle", "b.bundle", "a.bundle"]})", listed},
        {R"({"isDownloadTipEnabled": "no", "useLocalServer": true})", partial},
        {std::string(200000, '[') + std::string(200000, ']'), PatchRecord{}},
    };
    for (const auto& c : cases) {
        // Cut to 60 characters, as the last case is 400,000 characters long.
        SCOPED_TRACE(c.stored.substr(0, 60));
        engine::Prefs::SetString("PATCH_SYSTEM", c.stored);
        EXPECT_EQ(Patch().ReadRecord(), c.expected);
    }

    // A start-up on an unreadable record still ends, with the default record.
    engine::Prefs::SetString("PATCH_SYSTEM", "{not json");
    EXPECT_TRUE(Init());
    EXPECT_EQ(Patch().patchRecord, PatchRecord{});
    EXPECT_EQ(events_, std::vector<bool>{true});
}

TEST_F(PatchSystemTest, RecordChangesAreStoredAsIndentedJson) {
    Patch().SetBundleDownloaded("photo_1.bundle");
    // Marking the same bundle again must not add a second entry to the stored list.
    Patch().SetBundleDownloaded("photo_1.bundle");
    Patch().DisableDownloadTip();
    EXPECT_TRUE(Patch().IsBundleDownloaded("photo_1.bundle"));
    EXPECT_FALSE(Patch().IsBundleDownloaded("photo_2.bundle"));
    // The text is compared exactly, so member order and the two-space indent are part of the
    // format. The alphabetical order nlohmann::json uses by default would put
    // downloadedBundleNames first.
    EXPECT_EQ(engine::Prefs::GetString("PATCH_SYSTEM"),
              "{\n  \"isDownloadTipEnabled\": false,\n  \"useLocalServer\": false,\n"
              "  \"downloadedBundleNames\": [\n    \"photo_1.bundle\"\n  ]\n}");
    EXPECT_EQ(Patch().ReadRecord(), Patch().patchRecord);
}

TEST_F(PatchSystemTest, DownloaderFetchesAPhotoAndACorruptedBundleIsRejectedAfterItsRetries) {
    ASSERT_TRUE(Init());
    EXPECT_TRUE(Patch().IsNeedDownloadFromRemote("photo_4"));
    auto task = Patch().GetRemoteBgSprite("photo_4");
    ASSERT_TRUE(frames_.Until([&] { return task.IsDone(); }));
    auto sprite = task.Result();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "photo_4");
    EXPECT_EQ(sprite->w, 12);
    EXPECT_FALSE(Patch().IsNeedDownloadFromRemote("photo_4"));

    // Same size, one byte flipped: only the digest can tell.
    std::string bundle = test::PackageHost::Read(host_.Bundle("photo_2"));
    bundle[bundle.size() / 2] ^= 0x5A;
    // The file is replaced after start-up, so the loaded manifest still carries the digest of the
    // good bundle.
    test::PackageHost::Write(host_.Bundle("photo_2"), bundle);
    auto downloader = Patch().GetBundleDownloader("photo_2");
    ASSERT_TRUE(downloader);
    downloader->Start();
    ASSERT_TRUE(frames_.Until([&] { return downloader->IsDone(); }));
    EXPECT_EQ(downloader->Status(), AssetStatus::Failed);
    EXPECT_EQ(host_.Requests("photo_2.bundle"), 1 + PatchSystem::kRetries);
    EXPECT_TRUE(Patch().IsNeedDownloadFromRemote("photo_2"));

    // A rejected bundle gives an empty sprite, not an exception, so callers have to test the
    // result.
    auto rejected = Patch().GetRemoteBgSprite("photo_2");
    ASSERT_TRUE(frames_.Until([&] { return rejected.IsDone(); }));
    EXPECT_FALSE(rejected.Result());
}

TEST_F(PatchSystemTest, BeginDownloadFetchesItsAssetAndReportsProgressAndErrors) {
    ASSERT_TRUE(Init());
    const std::string bundle = std::string(PatchSystem::kBeginDownloadAsset) + ".bundle";
    std::vector<std::pair<int, int>> progress;
    std::vector<std::string> errors;
    Patch().OnDownloadProgress.Add([&](int total, int done, std::uint64_t, std::uint64_t) { progress.emplace_back(total, done); });
    Patch().OnDownloadError.Add([&](const std::string& name, const std::string&) { errors.push_back(name); });

    // A damaged bundle fails each attempt and the whole download with it.
    const std::string good = test::PackageHost::Read(host_.Bundle(PatchSystem::kBeginDownloadAsset));
    std::string bad = good;
    bad[bad.size() / 2] ^= 0x5A;
    test::PackageHost::Write(host_.Bundle(PatchSystem::kBeginDownloadAsset), bad);
    auto failed = Patch().BeginDownloadAsync();
    ASSERT_TRUE(frames_.Until([&] { return failed.IsDone(); }));
    EXPECT_EQ(failed.Result(), AssetStatus::Failed);
    // The error event comes once for the bundle, not once for each failed attempt.
    EXPECT_EQ(errors, std::vector<std::string>{bundle});
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(host_.Requests(bundle), 1 + PatchSystem::kRetries);

    // Putting the good bundle back shows that a failed download does not block a later one.
    test::PackageHost::Write(host_.Bundle(PatchSystem::kBeginDownloadAsset), good);
    auto fetched = Patch().BeginDownloadAsync();
    ASSERT_TRUE(frames_.Until([&] { return fetched.IsDone(); }));
    EXPECT_EQ(fetched.Result(), AssetStatus::Succeed);
    // The total comes first and the finished count second: one bundle to fetch, one fetched,
    // reported once.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_FALSE(Patch().IsNeedDownloadFromRemote(PatchSystem::kBeginDownloadAsset));
    EXPECT_EQ(host_.Requests("photo_0.bundle"), 0) << "only the one asset is fetched";

    // Once cached, there is nothing left to fetch.
    auto again = Patch().BeginDownloadAsync();
    ASSERT_TRUE(frames_.Until([&] { return again.IsDone(); }));
    EXPECT_EQ(again.Result(), AssetStatus::Succeed);
    // The failed run made 1 + kRetries requests and the good run one more; the third call added
    // none.
    EXPECT_EQ(host_.Requests(bundle), 2 + PatchSystem::kRetries);
}

TEST_F(PatchSystemTest, BeginDownloadFailsWithoutAManifestOrWithoutItsAsset) {
    auto early = Patch().BeginDownloadAsync();
    // The failure is known at once, so the task is finished on return and no frame has to be
    // stepped.
    ASSERT_TRUE(early.IsDone());
    EXPECT_EQ(early.Result(), AssetStatus::Failed);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Error, "==> [PatchSystem] BeginDownloadAsync: the package has no manifest yet"));

    // A package without the asset: a download of nothing must not pass for one that happened.
    test::PackageHost other{kKey};
    // Points start-up at the second host, whose package is valid but lacks the asset. Start-up
    // itself therefore succeeds.
    engine::Settings::Set("patch.host_url", other.BaseUrl());
    ASSERT_TRUE(Init());
    auto missing = Patch().BeginDownloadAsync();
    ASSERT_TRUE(missing.IsDone());
    EXPECT_EQ(missing.Result(), AssetStatus::Failed);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Error, "==> [PatchSystem] BeginDownloadAsync: the package holds no asset arrow1_left"));
    // The sum is zero only if both counts are: the fixture's host was not contacted, and the other
    // was not asked for the bundle.
    EXPECT_EQ(host_.TotalRequests() + other.Requests("arrow1_left.bundle"), 0);
}

TEST_F(PatchSystemTest, BeforeStartUpThereIsNothingToDownloadOrLoad) {
    EXPECT_FALSE(Patch().GetBundleDownloader("photo_1"));
    // False here does not mean the bundle is cached. With no manifest loaded there is nothing to
    // fetch, so this answer is meaningful only after start-up.
    EXPECT_FALSE(Patch().IsNeedDownloadFromRemote("photo_1"));
    auto load = Patch().LoadAssetSpriteAsync("photo_1");
    ASSERT_TRUE(load.IsDone());
    // The task finishes straight away and keeps its failure, which is thrown when the result is
    // read.
    EXPECT_THROW(load.Result(), std::runtime_error);
}

TEST_F(PatchSystemTest, HooksOpenThePackagersBundles) {
    const PavaneGameV2::GameDecryptionServices hooks(kKey);
    const PavaneGameV2::DecryptFileInfo info{"photo_3.bundle", host_.Bundle("photo_3")};
    // The data of a bundle begins after its header, and the hook reports that position.
    EXPECT_EQ(hooks.LoadFromFileOffset(info), engine::BundleFormat::kDataOffset);
    EXPECT_EQ(hooks.GetManagedReadBufferSize(), 1024u);
    EXPECT_THROW(hooks.LoadFromMemory(info), std::logic_error);

    auto stream = hooks.LoadFromStream(info);
    ASSERT_TRUE(stream);
    // The buffer takes the stream's own length, so the checks below also prove that this length is
    // the size of the original photo, with no header counted.
    std::string bytes(static_cast<std::size_t>(stream->Length()), '\0');
    EXPECT_EQ(stream->Read(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()), bytes.size());
    EXPECT_EQ(bytes, host_.Photo("photo_3"));

    test::PackageHost::Write(data_ / "plain.png", host_.Photo("photo_3"));
    EXPECT_FALSE(hooks.LoadFromStream({"plain.png", data_ / "plain.png"})) << "no bundle header";
    // A missing file and a file without the header both give an empty stream, so a caller cannot
    // tell the two apart by the result.
    EXPECT_FALSE(hooks.LoadFromStream({"gone", data_ / "gone.bundle"}));
}

TEST_F(PatchSystemTest, BuiltInBundlesAreFoundInThePackedResources) {
    std::filesystem::create_directories(data_ / "res" / "BuiltinBundles");
    test::PackageHost::Write(data_ / "res" / "BuiltinBundles" / "inside.bundle", "x");
    engine::Resources::SetRoots({data_ / "res"});
    const PavaneGameV2::GameQueryServices query;
    EXPECT_TRUE(query.QueryStreamingAssets("inside.bundle"));
    EXPECT_FALSE(query.QueryStreamingAssets("outside.bundle"));
    // The path leads to the file that does exist, so false shows that names with path parts are
    // refused, not merely that nothing was found.
    EXPECT_FALSE(query.QueryStreamingAssets("../BuiltinBundles/inside.bundle"));
    // Resource roots are global and the fixture does not restore them, so the test has to do it
    // itself.
    engine::Resources::SetRoots({});
}

}  // namespace
