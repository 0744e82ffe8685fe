// View utilities on small node trees, templates from memory, list tweens, and
// photos loaded packed first and from the remote package second.
#include <gtest/gtest.h>

#include "core/patch/PatchSystem.h"
#include "engine/render/Sprites.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "support/GameFrames.h"
#include "support/PackageHost.h"
#include "support/TempFolder.h"
#include "support/TestImages.h"
#include "tests/engine/EngineFixture.h"
#include "ui/ViewUtils.h"

namespace {

using PavaneGameV2::PatchSystem;

constexpr const char* kKey = "view test key";

// Small tree shared by the tests below: Root holds TopArea/Gold/Text, Panel/BtnOk and Bg. Gold
// carries a Canvas and Bg an Image but no Button, and several checks depend on exactly that.
// ResourceAssetTest derives from this class, so its tests get the same tree and the same log
// capture.
class ViewUtilsTest : public engine::test::EngineTest {
protected:
    ViewUtilsTest() {
        engine::RegisterUiComponents();
        root_ = engine::CreateNode("Root");
        auto* top = root_->CreateChild("TopArea");
        auto* gold = top->CreateChild("Gold");
        gold->AddComponent<engine::Canvas>();
        gold->CreateChild("Text")->AddComponent<engine::Text>();
        root_->CreateChild("Panel")->CreateChild("BtnOk")->AddComponent<engine::Button>();
        root_->CreateChild("Bg")->AddComponent<engine::Image>();
    }
    // The body runs before the members are destroyed, so the engine goes down while sink_ and
    // lines_ still exist and anything logged on the way is written to a living vector.
    ~ViewUtilsTest() override { engine.reset(); }

    // Matches the exact level and any part of the line, over everything logged since the fixture
    // was built. Nothing clears lines_, so a negative check must come before any call that would
    // log the same text.
    bool Logged(engine::LogLevel level, const std::string& part) const {
        for (const auto& [l, line] : lines_)
            if (l == level && line.find(part) != std::string::npos) return true;
        return false;
    }

    engine::Node* root_ = nullptr;
    // Must stay declared before sink_, whose lambda appends to it. Members are built in order and
    // destroyed in reverse, so the vector exists for as long as the sink can be called.
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
    engine::ScopedLogSink sink_{[this](engine::LogLevel level, std::string_view text) {
        lines_.emplace_back(level, std::string(text));
    }};
};

TEST_F(ViewUtilsTest, TextsButtonsAndColoursAreReachedByDeepName) {
    ViewUtils::SetText(root_, "Text", "120");
    ASSERT_TRUE(ViewUtils::GetText(root_, "TopArea/Gold/Text"));
    EXPECT_EQ(ViewUtils::GetText(root_, "Text")->GetText(), "120");
    // "Gold/Text" does not start at a direct child of the root, so a path may also begin further
    // down the tree.
    ViewUtils::SetTextColor(root_, "Gold/Text", 1, 0, 0, 0.5f);
    EXPECT_EQ(ViewUtils::GetText(root_, "Text")->color, (engine::Color{1, 0, 0, 0.5f}));

    ViewUtils::SetButtonInteractable(root_, "BtnOk", false);
    EXPECT_FALSE(ViewUtils::GetText(root_, "Missing"));
    EXPECT_FALSE(root_->Find("Panel/BtnOk")->GetComponent<engine::Button>()->interactable);

    // Missing children: quiet where a view may be absent, logged where it must exist.
    ViewUtils::SetText(root_, "Missing", "x");
    ViewUtils::SetTextColor(root_, "Missing", 0, 0, 0);
    ViewUtils::AddButtonClick(root_, "Missing", [] {});
    // This has to stand before the SetActive call, which logs an error naming the same "Missing"
    // child.
    EXPECT_FALSE(Logged(engine::LogLevel::Error, "Missing"));
    ViewUtils::SetActive(root_, "Missing", false);
    // Bg exists but has no Button, and that is reported with the same "no child" message as an
    // absent node.
    ViewUtils::SetButtonInteractable(root_, "Bg", true);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "SetActive: no child \"Missing\""));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "SetButtonInteractable: no child \"Bg\""));

    ViewUtils::SetActive(root_, "Gold", false);
    EXPECT_FALSE(root_->Find("TopArea/Gold")->ActiveSelf());
}

TEST_F(ViewUtilsTest, AddButtonClickKeepsOnlyTheLastActionAndContainsItsFailure) {
    auto* button = root_->Find("Panel/BtnOk")->GetComponent<engine::Button>();
    std::vector<std::string> clicks;
    ViewUtils::AddButtonClick(root_, "BtnOk", [&] { clicks.push_back("first"); });
    ViewUtils::AddButtonClick(root_, "BtnOk", [&] { clicks.push_back("second"); });
    // The second registration replaced the first: one listener is left, and the press adds only
    // "second" to the list.
    EXPECT_EQ(button->onClick.Count(), 1u);
    button->Press();
    EXPECT_EQ(clicks, std::vector<std::string>{"second"});

    // The exception must stop inside the registered listener and turn into an error line that
    // carries its text, so that Press returns normally.
    ViewUtils::AddButtonClick(root_, "BtnOk", [] { throw std::runtime_error("handler broke"); });
    EXPECT_NO_THROW(button->Press());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "handler broke"));
}

TEST_F(ViewUtilsTest, OverrideSortingTakesADirectPathOnly) {
    engine::Node* gold = ViewUtils::SetOverrideSorting(root_, "TopArea/Gold", true, 700);
    ASSERT_EQ(gold, root_->Find("TopArea/Gold"));
    EXPECT_TRUE(gold->GetComponent<engine::Canvas>()->overrideSorting);
    EXPECT_EQ(gold->GetComponent<engine::Canvas>()->sortingOrder, 700);
    // Gold is there, one level further down. The other helpers would find it by this name, but
    // this one answers null unless the path starts at a direct child.
    EXPECT_FALSE(ViewUtils::SetOverrideSorting(root_, "Gold", true, 700)) << "no deep search";
    ViewUtils::SetOverrideSorting(root_, "TopArea/Gold", false, 0);
    EXPECT_FALSE(gold->GetComponent<engine::Canvas>()->overrideSorting);
}

TEST_F(ViewUtilsTest, TemplatesAreCreatedByPathAndChildrenDestroyedAtOnce) {
    // Serves a single template from memory. Any other path gets a document with its error set and
    // no JSON, which is how a failed load is played. The source is set through a static call, so
    // the last line of the test puts the file source back for whatever runs next.
    engine::TemplateLoader::SetSource([](std::string_view path) {
        engine::TemplateDocument doc;
        doc.file = std::string(path) + ".json";
        if (path != "Prefabs/Test/Item") {
            doc.error = "missing";
            return doc;
        }
        doc.json = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::parse(
            R"({"name": "Item", "rect": {"pos": [30, 40]}, "children": [{"name": "Label"}]})"));
        return doc;
    });
    engine::Node* loose = ViewUtils::CreatePrefab("Prefabs/Test/Item");
    ASSERT_TRUE(loose);
    EXPECT_FALSE(loose->Parent());
    EXPECT_TRUE(loose->Find("Label"));

    auto* list = root_->CreateChild("List");
    engine::Node* a = ViewUtils::CreatePrefabAndSetParent(list, "Prefabs/Test/Item");
    engine::Node* b = ViewUtils::CreatePrefabAndSetParent(list, "Prefabs/Test/Item");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Parent(), list);
    // The position comes from the template's "pos" of 30 and 40, so parenting the new node keeps
    // its local position.
    EXPECT_FLOAT_EQ(a->LocalPosition().x, 30);
    EXPECT_FLOAT_EQ(a->LocalPosition().y, 40);
    // A failed creation returns null and leaves no half-made child behind, hence the count of 2
    // that follows.
    EXPECT_FALSE(ViewUtils::CreatePrefabAndSetParent(list, "Prefabs/Test/Missing"));
    EXPECT_EQ(list->ChildCount(), 2u);

    // A NodeRef can be tested after its node has died, where the raw pointer a could not. No frame
    // is stepped between the destroy call and the checks, so a deferred destroy would fail here.
    engine::NodeRef first(a);
    ViewUtils::DestroyChildren(list);
    EXPECT_EQ(list->ChildCount(), 0u) << "not at the end of the frame";
    EXPECT_FALSE(first);
    engine::TemplateLoader::SetSource(engine::FileTemplateSource(TEST_RESOURCE_DIR));
}

TEST_F(ViewUtilsTest, ListScaleAnimGrowsEachItemInTurnAndEndsAtRest) {
    engine::TweenRunner tweens(E());
    std::vector<engine::Node*> items;
    for (int i = 0; i < 3; ++i) items.push_back(root_->CreateChild("Item" + std::to_string(i)));
    ViewUtils::ListScaleAnim(items, 0.1f);

    // The time each item first leaves scale 1, in 10 ms frames.
    std::vector<double> started(3, -1);
    double peak2 = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        Step(1, 0.01);
        for (int i = 0; i < 3; ++i) {
            const float scale = items[static_cast<std::size_t>(i)]->Rect().localScale.x;
            // The margin above 1 keeps float rounding from counting as growth.
            if (started[static_cast<std::size_t>(i)] < 0 && scale > 1.0001f) started[static_cast<std::size_t>(i)] = frame * 0.01;
            if (i == 2) peak2 = std::max(peak2, static_cast<double>(scale));
        }
    }
    // With an interval of 0.1 s the items are expected at 0.11, 0.21 and 0.31 s: item i waits i +
    // 1 intervals, and its growth shows one 10 ms frame later. The tolerance is one and a half
    // frames.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(started[static_cast<std::size_t>(i)], 0.1 * (i + 1) + 0.01, 0.015) << i;
    EXPECT_NEAR(peak2, 1.1, 0.005) << "the last item grows fully before it shrinks";
    for (auto* item : items) EXPECT_FLOAT_EQ(item->Rect().localScale.x, 1.0f);
}

TEST_F(ViewUtilsTest, GeneratedIdsAreThirtyTwoLowerCaseHexDigits) {
    const std::string a = ViewUtils::GenerateUUID();
    // Exactly 32 digits also means no dashes between the groups.
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos) << a;
    EXPECT_NE(a, ViewUtils::GenerateUUID());
}

// ---- photos ----

class ResourceAssetTest : public ViewUtilsTest {
protected:
    // Order matters here. The old PatchSystem goes first and the stored prefs are cleared, then
    // the data folder, resource roots and settings are put in place, and only then does Instance()
    // get used again. The host, the folders and the frame helper are members, so they are ready
    // before this body starts.
    ResourceAssetTest() {
        PatchSystem::Destory();
        engine::Prefs::DeleteAll();
        engine::DataDir::Set(data_.Path());
        std::filesystem::create_directories(packed_ / "Images" / "Bg");
        test::PackageHost::Write(packed_ / "Images" / "Bg" / "packed_photo.png", test::MakePicture(5, 4, 1, 2, 3));
        // The test's own folder goes in front of the existing roots, which stay in the list so
        // that other resources can still be found.
        std::vector<std::filesystem::path> roots{packed_.Path()};
        for (const auto& r : engine::Resources::Roots()) roots.push_back(r);
        engine::Resources::SetRoots(roots);
        // Sprites cached under the earlier roots would otherwise still be served.
        engine::Sprites::ClearCache();
        engine::Settings::Set("patch.host_url", host_.BaseUrl());
        engine::Settings::Set("patch.scramble_key_secret", kKey);
        PatchSystem::Instance().SetVersionName("V110");
    }
    // Work in flight is ended before the engine goes: the patch system first, then the requests,
    // with one more pump of the client. The host and the temporary folders are members and outlive
    // all of this. The rest resets static state that later tests share.
    ~ResourceAssetTest() override {
        PatchSystem::Destory();
        engine::HttpClient::Shared().AbortAll();
        engine::HttpClient::Shared().Pump();
        engine.reset();
        engine::Resources::SetRoots({});
        engine::Sprites::ClearCache();
        engine::Settings::Reset();
        engine::DataDir::Set({});
    }

    // Steps frames until the start-up task has finished. The ASSERT macros return only from this
    // helper, not from the test that calls it.
    void InitPatches() {
        auto init = PatchSystem::Instance().OnInitAsync();
        ASSERT_TRUE(frames_.Until([&] { return init.IsDone(); }));
        ASSERT_TRUE(init.Result());
    }

    // Runs frames until the load ends and hands back its sprite. It uses EXPECT because ASSERT
    // needs a function that returns void, and it answers null after a timeout so that Result() is
    // not asked of an unfinished task.
    ViewUtils::SpritePtr Load(const std::string& path, const std::string& name) {
        auto task = ViewUtils::GetResourceAsset(path, name);
        EXPECT_TRUE(frames_.Until([&] { return task.IsDone(); }));
        return task.IsDone() ? task.Result() : nullptr;
    }

    // Built with the same key the constructor stores in the settings, so that both sides agree.
    test::PackageHost host_{kKey};
    test::TempFolder data_{"data"};
    test::TempFolder packed_{"packed"};
    test::GameFrames frames_{E()};
};

TEST_F(ResourceAssetTest, APackedPhotoComesFirstAndARemoteOneIsDownloadedSecond) {
    InitPatches();
    // Start-up may make requests of its own, so later counts are compared with this baseline.
    const int afterInit = host_.TotalRequests();

    auto packed = Load("Images/Bg", "packed_photo");
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->w, 5);
    EXPECT_FALSE(ViewUtils::IsRemoteSpriteAsset("Images/Bg/packed_photo"));
    EXPECT_EQ(host_.TotalRequests(), afterInit) << "a packed photo never touches the package";

    EXPECT_TRUE(ViewUtils::IsRemoteSpriteAsset("Images/Bg/photo_5"));
    auto remote = Load("Images/Bg", "photo_5");
    ASSERT_TRUE(remote);
    // The test photos are told apart by width, 8 plus their number, so photo_5 is 13 wide.
    EXPECT_EQ(remote->w, 13);
    EXPECT_EQ(remote->name, "photo_5");
    EXPECT_EQ(host_.Requests("photo_5.bundle"), 1);

    // Once cached it loads without a download.
    ASSERT_TRUE(Load("Images/Bg", "photo_5"));
    EXPECT_EQ(host_.Requests("photo_5.bundle"), 1);
}

TEST_F(ResourceAssetTest, TenPhotosArriveInParallelThroughAFlakyHost) {
    InitPatches();
    // Slow answers keep the requests open long enough for the overlap check at the end.
    host_.SetDelay(std::chrono::milliseconds(30));
    // Every other bundle fails its first two requests: a server error, then a truncated body.
    host_.SetFault([](const std::string& file, int count, httplib::Response& res) {
        // "photo_" takes up indices 0 to 5, so file[6] is the digit: photo_4.bundle is flaky and
        // photo_5.bundle is not. The suffix is tested first, which leaves the host's other files
        // alone.
        const bool flaky = file.ends_with(".bundle") && (file[6] - '0') % 2 == 0;
        // False lets the host answer normally, true means the response was filled in here. A flaky
        // bundle thus gets a 503, then a short body, then the real file, which is why photo_0 ends
        // with 3 requests and photo_1 with 1.
        if (!flaky || count > 2) return false;
        if (count == 1) {
            res.status = 503;
        } else {
            res.set_content("short", "application/octet-stream");
        }
        return true;
    });
    std::vector<engine::Task<ViewUtils::SpritePtr>> loads;
    // All ten loads are started before any frame runs, otherwise they would follow one another.
    for (int i = 0; i < 10; ++i) loads.push_back(ViewUtils::GetResourceAsset("Images/Bg", "photo_" + std::to_string(i)));
    ASSERT_TRUE(frames_.Until([&] {
        return std::all_of(loads.begin(), loads.end(), [](const auto& t) { return t.IsDone(); });
    }));
    for (int i = 0; i < 10; ++i) {
        auto sprite = loads[static_cast<std::size_t>(i)].Result();
        ASSERT_TRUE(sprite) << i;
        EXPECT_EQ(sprite->w, 8 + i);
    }
    EXPECT_EQ(host_.Requests("photo_0.bundle"), 3);
    EXPECT_EQ(host_.Requests("photo_1.bundle"), 1);
    EXPECT_GE(host_.MaxInFlight(), 5) << "downloads overlap";
}

TEST_F(ResourceAssetTest, WithoutAStartedPackageTheLoadEndsWithNothingAndARedLine) {
    // InitPatches is left out on purpose: the load must still finish, with null, and without
    // contacting the host.
    auto sprite = Load("Images/Bg", "photo_1");
    EXPECT_FALSE(sprite);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "<color=#E50000>")) << "a red line";
    EXPECT_EQ(host_.TotalRequests(), 0);
}

TEST_F(ResourceAssetTest, FailuresOnTheStartedPackageAlsoEndWithNothing) {
    InitPatches();
    const int afterInit = host_.TotalRequests();
    // Not in the manifest, a hostile name, and a bundle the host has lost.
    EXPECT_FALSE(Load("Images/Bg", "not_there"));
    EXPECT_FALSE(Load("Images/Bg", "../x"));
    EXPECT_FALSE(Load("Images/Bg", ""));
    // All three names are turned down before a request is made.
    EXPECT_EQ(host_.TotalRequests(), afterInit);
    // The file goes after start-up, so the package still lists photo_7 and the load really asks
    // the host: one first attempt plus kRetries more.
    std::filesystem::remove(host_.Bundle("photo_7"));
    EXPECT_FALSE(Load("Images/Bg", "photo_7"));
    EXPECT_EQ(host_.Requests("photo_7.bundle"), 1 + PatchSystem::kRetries);
    const auto cache = data_ / "packages" / "BgResources";
    // The places where "../x" could have landed: in the cache folder, one level up, where the dots
    // lead, and at the top of the data folder.
    for (const auto& place : {cache / "x", cache.parent_path() / "x", data_ / "x"}) {
        EXPECT_FALSE(std::filesystem::exists(place)) << place;
    }
}

TEST_F(ResourceAssetTest, TheCallbackFormSkipsAnOwnerThatIsGone) {
    InitPatches();
    std::vector<std::string> arrived;
    auto* keeper = root_->CreateChild("Keeper");
    auto* leaver = root_->CreateChild("Leaver");
    ViewUtils::GetResourceAsset("Images/Bg", "packed_photo", engine::NodeRef(keeper),
                                [&](ViewUtils::SpritePtr s) { arrived.push_back(s ? "packed" : "none"); });
    // No frame has been stepped yet, so the callback ran before the call returned.
    EXPECT_EQ(arrived, std::vector<std::string>{"packed"}) << "packed photos arrive at once";
    ViewUtils::GetResourceAsset("Images/Bg", "photo_2", engine::NodeRef(keeper),
                                [&](ViewUtils::SpritePtr s) { arrived.push_back(s ? "kept" : "none"); });
    ViewUtils::GetResourceAsset("Images/Bg", "photo_3", engine::NodeRef(leaver),
                                [&](ViewUtils::SpritePtr) { arrived.push_back("left"); });
    // The owner dies while its photo is still on the way. The download itself goes on, only the
    // callback must be dropped.
    engine::DestroyImmediate(leaver);
    // Waits for the kept photo and also for photo_3 to be stored. Without the second condition the
    // test could end before the dropped callback had its chance to run.
    ASSERT_TRUE(frames_.Until([&] {
        return arrived.size() >= 2 && !PatchSystem::Instance().IsNeedDownloadFromRemote("photo_3");
    }));
    // A few more frames, in case a late callback would still add "left".
    for (int i = 0; i < 10; ++i) Step(1, 0.016);
    EXPECT_EQ(arrived, (std::vector<std::string>{"packed", "kept"}));
}

TEST_F(ResourceAssetTest, SetImageLoadsASpriteByName) {
    ViewUtils::SetImage(root_, "Bg", "Images/Bg/packed_photo");
    auto* image = root_->Find("Bg")->GetComponent<engine::Image>();
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->w, 5);
    // The overload that takes a sprite clears the image when given an empty pointer.
    ViewUtils::SetImage(root_, "Bg", ViewUtils::SpritePtr{});
    EXPECT_FALSE(image->GetSprite());
}

}  // namespace
