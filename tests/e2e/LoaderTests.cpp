// The game's start through its loader scene, headless on the virtual clock:
// the waits it is designed to take, the network wait, slow services, the
// remote photo packages it starts, the consent form, and a table that does
// not read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "core/base/MessageCenter.h"
#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "core/patch/PatchSystem.h"
#include "core/util/TarnHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lobby/hall/UILoadingScene.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/consent/ConsentInformation.h"
#include "play/game/GameUI.h"
#include "play/shared/GameHooks.h"
#include "services/ads/AdmobManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/remoteconfig/FirebaseRemoteConfigManager.h"
#include "services/sdk/SDKManager.h"
#include "support/PackageHost.h"
#include "tests/support/StartThroughLoader.h"
#include "ui/framework/UIManager.h"
#include "ui/views/ConsentUI.h"

namespace game {
namespace {

// Prefix of the line the loader logs for a service step that takes its full second. Steps that
// pass at once log nothing, so counting this prefix counts the slow steps.
constexpr const char* kSlowStepLine = "FirebaseRemoteConfigManager:$";

// Each test sets options, calls Start, then steps frames by hand with Run or RunToLobby and reads
// the loader scene, the service singletons and the captured log. Much of that state belongs to the
// process and not to the app, so SetUp, Start and TearDown reset it explicitly.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders. Tests within one process share the name, hence the removal before the folder is
        // made.
        dir = std::filesystem::temp_directory_path() / ("loader_e2e_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        play::GameHooks::Reset();
    }
    void TearDown() override {
        // The app goes first, while the save model, the hooks and the data folder it runs on are
        // still there. The folder is deleted last, once nothing points at it.
        app.reset();
        SaveModel::Reset();
        play::GameHooks::Reset();
        engine::DataDir::Set({});
        std::filesystem::remove_all(dir);
    }
    GameOptions Options(double frame = 0.05) {
        GameOptions o;
        o.headless = true;
        o.dataDir = dir;
        o.seed = 9;
        o.frameSeconds = frame;
        // Keep this entry last: the test without a network switches it off through
        // settings.back().
        o.settings.emplace_back("network.reachability", "lan");
        return o;
    }
    // Calling it twice in one test plays the same player's next start: the memory state is
    // dropped, but the data folder and the captured log lines stay. It returns void because the
    // ASSERT macros need that.
    void Start(const GameOptions& options) {
        // Without this reset the new app would be built while the old one still lived, and
        // SaveModel would be reset under a running game.
        app.reset();
        SaveModel::Reset();
        app = std::make_unique<GameApp>(options);
        ASSERT_TRUE(app->Start());
        ASSERT_EQ(app->Engine().Scenes().ActiveScene().Name(), "Loading");
    }
    double Now() { return app->Engine().Time().UnscaledTime(); }
    // Frames until the lobby scene is up; false after `seconds` of game time.
    bool RunToLobby(double seconds = 60) {
        // The limit is counted from the current game time, so it also holds when called in the
        // middle of a run. If the lobby is already up, no frame runs.
        const double end = Now() + seconds;
        while (!test::InLobbyScene(*app) && Now() < end) app->Frame();
        return test::InLobbyScene(*app);
    }
    void Run(double seconds) {
        // The small tolerance absorbs rounding in the summed frame times. Run(1.0) at 0.05 is 20
        // frames; a sum that lands a hair under the end would otherwise cost a 21st.
        const double end = Now() + seconds;
        while (Now() < end - 1e-9) app->Frame();
    }
    UILoadingScene* Loader() { return app->Engine().Scenes().FindObjectOfType<UILoadingScene>(true); }
    // Null when the loader is gone, the path does not exist or the node has no Text, so callers
    // can use it across the scene change.
    engine::Text* LoaderText(const std::string& path) {
        UILoadingScene* loader = Loader();
        engine::Node* node = loader ? loader->GetNode().Find(path) : nullptr;
        return node ? node->GetComponent<engine::Text>() : nullptr;
    }
    // Also false when there is no loader or no such text, so a false alone does not prove that the
    // loader is still on screen.
    bool NoWifiShown() {
        engine::Text* text = LoaderText("Content/noWifiText");
        return text != nullptr && text->GetNode().ActiveInHierarchy();
    }
    // Counts log lines that contain the part, each line once, since the fixture was built. A
    // second Start adds to the same list, so counts meant for one run must be checked before it.
    int Lines(const std::string& part) const {
        int n = 0;
        for (const auto& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }
    // The temporary stream closes at the end of its statement, so the file is complete on disk
    // when Start reads it. Call this before Start.
    void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path dir;
    std::unique_ptr<GameApp> app;
    std::vector<std::string> lines;
    // Declared after the list it writes to, so it is destroyed first and no late log line reaches
    // a dead vector.
    engine::ScopedLogSink sink{[this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); }};
};

TEST_F(LoaderTest, a_first_start_shows_the_bar_and_reaches_the_lobby_scene_in_the_designed_waits) {
    // Short frames keep rounding up to whole frames small against the 0.3 second margin checked
    // below.
    Start(Options(0.01));
    std::vector<float> bar;
    bool hundred = false;
    while (!test::InLobbyScene(*app) && Now() < 30) {
        app->Frame();
        if (UILoadingScene* loader = Loader()) {
            const float now = loader->Progress();
            // Keeps only changes and skips the initial zero, so bar[0], bar[1] and bar[2] are
            // successive stages, however many frames each one lasts.
            if (now > 0 && (bar.empty() || bar.back() != now)) bar.push_back(now);
            // Remembered once seen, because the loader and its text are gone when the loop ends.
            if (auto* text = LoaderText("Content/progressbar/progressText")) hundred |= text->GetText() == "100%";
            EXPECT_TRUE(loader->progressbar.Get() && loader->progressbar->ActiveSelf());
        }
    }
    ASSERT_TRUE(test::InLobbyScene(*app));
    const double total = Now();
    // The services answer within the first step: it alone takes its second.
    EXPECT_EQ(Lines(kSlowStepLine), 1);
    // Half a second of lead-in, one slow step of 1 second, nine steps of a single 0.01 frame and
    // half a second at the end: 2.09 seconds, so the start must end between 2.09 and 2.39.
    const double designed = 0.5 + 1 + 9 * 0.01 + 0.5;
    EXPECT_GT(total, designed);
    EXPECT_LT(total, designed + 0.3) << "the start takes little more than its waits";
    EXPECT_TRUE(hundred);
    ASSERT_GE(bar.size(), 3u);
    // 0.2 lasts no frame when the network is there: the service steps start at once from 0.4.
    EXPECT_FLOAT_EQ(bar[0], 0.1f);
    EXPECT_FLOAT_EQ(bar[1], 0.4f);
    EXPECT_NEAR(bar[2], 0.47f, 1e-5);
    EXPECT_FLOAT_EQ(bar.back(), 1.0f);

    EXPECT_TRUE(SDKManager::InitGDPRFlag());
    EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), 0);
    EXPECT_TRUE(AppsFlyerManager::ConversionSuccessFlag());
    // std::count compares whole lines, unlike Lines, so each stage must be logged exactly once and
    // in exactly this form.
    for (const char* line : {"===> InitGDPR 1", "===> InitGDPR 2", "===> InitGDPR 3", "===> InitGDPR 4"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
    // The service object outlives the loader's scene, as does what it started.
    ASSERT_TRUE(SDKManager::SDKManagerObj().Get());
    EXPECT_TRUE(AdmobManager::Instance() && AdmobManager::Instance()->InitSuccessFlag);
    EXPECT_EQ(platform::AttributionSdk::Consent(), platform::AttributionConsent::ForNonGDPRUser());
    EXPECT_GE(Lines("Attribution event: zf_login1"), 1) << "the first day is counted, after consent";
    for (const auto& line : lines) EXPECT_EQ(line.find("Hq3ZvXpR8nWk"), std::string::npos) << line;

    // The data folder began empty, so this is a new player. The lobby scene gets a second to hand
    // over to the level.
    Run(1.0);
    EXPECT_TRUE(play::GameUI::Current()) << "a new player starts in the tutorial level";
}

TEST_F(LoaderTest, the_loader_fits_its_content_to_the_design_on_every_screen_shape) {
    struct Shape {
        int width, height;
        float areaHeight, scale;
    } shapes[] = {{1080, 1920, 1920, 1}, {1080, 2340, 2160, 1}, {1536, 2048, 1920, 0.75f}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        auto options = Options();
        options.screenWidth = shape.width;
        options.screenHeight = shape.height;
        Start(options);
        app->Frame();
        ASSERT_TRUE(Loader());
        engine::Node* content = Loader()->GetNode().Find("Content");
        ASSERT_NE(content, nullptr);
        EXPECT_FLOAT_EQ(content->Size().x, 1080);
        EXPECT_FLOAT_EQ(content->Size().y, shape.areaHeight);
        EXPECT_FLOAT_EQ(content->Rect().localScale.x, shape.scale);
        EXPECT_TRUE(Loader()->progressbar) << "the loader still finds its bar inside the fitted area";
    }
}

TEST_F(LoaderTest, without_a_network_the_text_blinks_and_nothing_starts_until_it_comes_back) {
    auto options = Options();
    // Replaces the value of the reachability entry, which Options adds last.
    options.settings.back().second = "off";
    Start(options);
    int shown = 0, hidden = 0;
    float last = 0;
    // Four seconds are about 80 frames of 0.05, so more than 20 shown and more than 20 hidden
    // means real blinking and not one stray frame.
    while (Now() < 4.0) {
        app->Frame();
        (NoWifiShown() ? shown : hidden) += 1;
        last = Loader()->Progress();
    }
    EXPECT_GT(shown, 20);
    EXPECT_GT(hidden, 20) << "it blinks";
    ASSERT_TRUE(LoaderText("Content/noWifiText"));
    EXPECT_EQ(LoaderText("Content/noWifiText")->GetText(), "No network, you will lose more photos of beautiful girls.");
    // The bar creeps on past 0.2 during the wait but stays short of 0.4, the value at which the
    // service steps begin.
    EXPECT_GT(last, 0.2f);
    EXPECT_LT(last, 0.39f);
    EXPECT_FALSE(SDKManager::SDKManagerObj().Get()) << "the services wait for the network";
    // -1 means the fetch has not finished; a successful one leaves 0 and a failed one 1.
    EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), -1);
    EXPECT_EQ(TarnHelper::GetNetWorkTypeName(), "获取网路信息错误");

    // Changed under the running game, without a new Start: the waiting loader has to notice it by
    // itself.
    engine::Settings::Set("network.reachability", "lan");
    EXPECT_TRUE(RunToLobby());
    EXPECT_FALSE(NoWifiShown());
    EXPECT_TRUE(SDKManager::SDKManagerObj().Get());
    EXPECT_EQ(TarnHelper::GetNetWorkTypeName(), "wifi");
}

TEST_F(LoaderTest, a_failing_remote_configuration_makes_every_step_a_second_and_the_game_starts_anyway) {
    // Must be in the data folder before Start, since the configuration is fetched during the
    // loader's run.
    Write(dir / "remote_config.json", "{ not json");
    Start(Options());
    ASSERT_TRUE(RunToLobby());
    EXPECT_EQ(FirebaseRemoteConfigManager::fetchCompletedStatus(), 1);
    // Nine of the ten slow steps log the failed status; the remaining one logs other values. Ten
    // full seconds plus the two half-second waits make 11, with 0.6 allowed for whole frames.
    EXPECT_EQ(Lines("FirebaseRemoteConfigManager:$1, ConversionSuccessFlag:$True"), 9);
    EXPECT_EQ(Lines(kSlowStepLine), 10);
    EXPECT_GT(Now(), 0.5 + 10 + 0.5);
    EXPECT_LT(Now(), 0.5 + 10 + 0.5 + 0.6);
    EXPECT_TRUE(SDKManager::InitGDPRFlag()) << "a failed fetch runs the consent step on the mobile-ads network";
}

TEST_F(LoaderTest, the_remote_photo_packages_are_fetched_and_verified_during_the_start) {
    // Host and game must use the same key or the packages would not verify, so it is taken from
    // the same setting, with the second argument as the value when none is set.
    const std::string key = engine::Settings::GetString("patch.scramble_key_secret", "VTBM photo bundles 1");
    test::PackageHost host(key);
    auto options = Options();
    options.settings.emplace_back("patch.host_url", host.BaseUrl());
    Start(options);
    auto& patches = PavaneGameV2::PatchSystem::Instance();
    // The host answers in real time while the loader's wait counts game time:
    // frames of no length let its answers in before that wait could run out,
    // however busy the machine is.
    EXPECT_TRUE(test::RunFramesUntil([&] { return patches.IsQuarryInitSuccess; },
                                     [this] { app->Engine().StepFrames(1, 0); }));
    ASSERT_TRUE(RunToLobby());
    EXPECT_TRUE(patches.IsQuarryInitSuccess);
    ASSERT_TRUE(patches.packageVersion);
    EXPECT_EQ(*patches.packageVersion, host.Build().version);
    // One request each: the start neither repeats the version check nor loads the manifest twice.
    EXPECT_EQ(host.Requests(host.VersionFile()), 1);
    EXPECT_EQ(host.Requests(host.ManifestFile()), 1);
    // The package answers for its photos: one fetched and checked against its manifest.
    auto sprite = patches.GetRemoteBgSprite("photo_3");
    EXPECT_TRUE(test::RunFramesUntil([&] { return sprite.IsDone(); }, [this] { app->Frame(); }));
    // A finished handle may hold an exception instead of a sprite, so that is ruled out before
    // Result is read.
    ASSERT_TRUE(sprite.IsDone() && !sprite.Exception());
    EXPECT_TRUE(sprite.Result());
}

TEST_F(LoaderTest, a_package_host_that_never_answers_does_not_hold_the_start) {
    test::PackageHost host("k");
    // The delay runs in real time while the loader's limit counts game time. With frames of 0.5
    // seconds, two frames pass a game second, so the limit can run out long before an answer
    // arrives.
    host.SetDelay(std::chrono::milliseconds(400));
    auto options = Options(0.5);
    options.settings.emplace_back("patch.host_url", host.BaseUrl());
    Start(options);
    EXPECT_TRUE(RunToLobby(UILoadingScene::kPatchWaitSeconds + 15));
}

TEST_F(LoaderTest, a_table_that_does_not_read_stops_the_loader_with_its_reason_on_screen) {
    // Lies inside the test's data folder, so TearDown removes it too.
    const auto root = dir / "res";
    Write(root / "Config" / "LevelConfig.json", "[ {\"level\": 1, ");
    auto options = Options();
    options.resourceRoots.push_back(root);
    Start(options);
    // A normal start at this frame length takes about 2.5 seconds, so still being in the loader
    // after 5 means it has stopped and is not just slow.
    Run(5.0);
    EXPECT_FALSE(test::InLobbyScene(*app));
    ASSERT_TRUE(Loader());
    EXPECT_NE(Loader()->StopReason().find("the table LevelConfig is wrong"), std::string::npos) << Loader()->StopReason();
    EXPECT_TRUE(NoWifiShown());
    // The label used for the missing network carries the stop reason as well.
    EXPECT_EQ(LoaderText("Content/noWifiText")->GetText(), Loader()->StopReason());
    EXPECT_EQ(Lines("The game cannot start: the table LevelConfig is wrong"), 1);
    EXPECT_FALSE(SDKManager::SDKManagerObj().Get());
}

// What the player taps and what must follow from it. The name becomes the suffix of the test's
// name.
struct ConsentCase {
    const char* name;
    bool agree;
    bool servicesStart;  // attribution, mobile ads, social

};

class LoaderConsentTest : public LoaderTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(LoaderConsentTest, a_required_form_holds_the_services_until_the_player_answers) {
    auto options = Options();
    options.settings.emplace_back("consent.status", "required");
    Start(options);
    std::shared_ptr<ConsentUI> form;
    while (!form && Now() < 5) {
        app->Frame();
        UIManager::TryGetAView(form);
    }
    ASSERT_TRUE(form) << "the form opens over the loader";
    Run(3.0);
    EXPECT_FALSE(SDKManager::InitGDPRFlag()) << "nothing goes on while the player reads";
    // The manager already exists while the form is open; only its initialization waits for the
    // answer.
    EXPECT_FALSE(AdmobManager::Instance()->InitSuccessFlag);
    engine::UiSystem::Tap(*form->FindAChild(GetParam().agree ? ConsentUI::Paths::AgreeBtn : ConsentUI::Paths::RefuseBtn));
    ASSERT_TRUE(RunToLobby());
    // True for both answers: the flag says the consent step is finished, not that consent was
    // given.
    EXPECT_TRUE(SDKManager::InitGDPRFlag());
    EXPECT_EQ(Lines("===> InitGDPR 4"), 1);
    EXPECT_EQ(AdmobManager::Instance()->InitSuccessFlag, GetParam().servicesStart);
    EXPECT_EQ(AppsFlyerManager::Instance()->InitSuccessFlag, GetParam().servicesStart);
    if (GetParam().servicesStart) {
        EXPECT_EQ(platform::AttributionSdk::Consent(), platform::AttributionConsent::ForGDPRUser(true, true));
    }
    // The default -1 tells an answer that was never stored from a refusal, which is stored as 0.
    EXPECT_EQ(engine::Prefs::GetInt(platform::consent::ConsentInformation::kAnswerKey, -1), GetParam().agree ? 1 : 0);

    // The answer is kept: the next start asks nothing.
    Start(options);
    ASSERT_TRUE(RunToLobby());
    // Drops the first run's form, so that the check below can only see one opened in this run.
    form.reset();
    UIManager::TryGetAView(form);
    EXPECT_FALSE(form);
    // The kept answer is applied as well as remembered: after an agreement the ads start without a
    // form, after a refusal they stay off.
    EXPECT_EQ(AdmobManager::Instance()->InitSuccessFlag, GetParam().servicesStart);
}

INSTANTIATE_TEST_SUITE_P(Answers, LoaderConsentTest,
                         ::testing::Values(ConsentCase{"agreed", true, true}, ConsentCase{"refused", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The loader's label and the consent form in the player's stored language:
// the scene is built before the table is hooked in, the form after.
struct StoredLanguageCase {
    // Both the value written to the preferences and the test's name suffix, so it may hold only
    // letters, digits and underscores.
    const char* language;
    const char* loading;
    const char* title;
    const char* agree;
    const char* refuse;
};

class LoaderLanguageTest : public LoaderTest, public ::testing::WithParamInterface<StoredLanguageCase> {
protected:
    void TearDown() override {
        LoaderTest::TearDown();
        // The selection is the process's; the next test starts from its own store.
        Localization::Reset();
    }
};

TEST_P(LoaderLanguageTest, the_label_and_the_consent_form_show_the_stored_language) {
    // Writes the choice into the game's own store before its first start, then closes it so that
    // the game opens the file itself.
    ASSERT_TRUE(engine::Prefs::Open(dir / "prefs.db"));
    engine::Prefs::SetString("Language", GetParam().language);
    engine::Prefs::Close();
    // Drops any selection left in the process, so that the language is taken from the store just
    // written.
    Localization::Reset();
    auto options = Options();
    options.settings.emplace_back("consent.status", "required");
    Start(options);
    std::shared_ptr<ConsentUI> form;
    while (!form && Now() < 5) {
        app->Frame();
        UIManager::TryGetAView(form);
    }
    ASSERT_TRUE(form);
    ASSERT_TRUE(LoaderText("Content/progressbar/progressText"));
    // This node shows the word while the form is open and the percentage at the end of a start, so
    // it must be read before the form is answered.
    EXPECT_EQ(LoaderText("Content/progressbar/progressText")->GetText(), GetParam().loading);
    // A missing node or text yields "(none)", which fails as a readable mismatch instead of a null
    // access. The form itself must be open.
    auto textOf = [&form](const std::string& path) {
        engine::Node* node = form->FindAChild(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : std::string("(none)");
    };
    EXPECT_EQ(textOf(ConsentUI::Paths::Title), GetParam().title);
    EXPECT_EQ(textOf(std::string(ConsentUI::Paths::AgreeBtn) + "/Text"), GetParam().agree);
    EXPECT_EQ(textOf(std::string(ConsentUI::Paths::RefuseBtn) + "/Text"), GetParam().refuse);
    EXPECT_EQ(textOf(ConsentUI::Paths::Body), Localization::Get("consent_body", ""));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LoaderLanguageTest,
    ::testing::Values(StoredLanguageCase{"English", "Loading", "Your privacy", "Agree", "Do not agree"},
                      StoredLanguageCase{"German", "Wird geladen", "Deine Privatsphäre", "Zustimmen", "Nicht zustimmen"},
                      StoredLanguageCase{"ChineseSimplified", "加载中", "你的隐私", "同意", "不同意"}),
    [](const auto& info) { return std::string(info.param.language); });

TEST_F(LoaderTest, the_consent_step_chains_once_and_without_a_controller_ends_with_a_logged_error) {
    Start(Options());
    ASSERT_TRUE(RunToLobby());
    // Taken after the loader has already run InitSDK. A repeated call must not add a handler, or
    // one completed fetch would run the consent step twice.
    const auto handlers = FirebaseRemoteConfigManager::OnInitCompleted().Count();
    engine::Node* object = SDKManager::SDKManagerObj().Get();
    SDKManager::InitSDK();
    EXPECT_EQ(FirebaseRemoteConfigManager::OnInitCompleted().Count(), handlers);
    EXPECT_EQ(SDKManager::SDKManagerObj().Get(), object);

    // The lobby's scene holds no consent controller: a later consent step finds none.
    SDKManager::InitGDPR();
    EXPECT_EQ(Lines("no consent-form controller in the loaded scenes"), 1);
    // The log still holds the loader's own line, so a count of 1 shows that the second call ended
    // before its first stage.
    EXPECT_EQ(Lines("===> InitGDPR 1"), 1) << "only the loader's step got that far";
    EXPECT_TRUE(SDKManager::InitGDPRFlag()) << "keeps its value";
}

}  // namespace
}  // namespace game
