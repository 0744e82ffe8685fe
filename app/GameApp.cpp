#include "app/GameApp.h"

#include <SDL.h>

#include <chrono>

#include "app/GameServices.h"
#include "app/PlayServices.h"
#include "core/CoreComponents.h"
#include "core/data/SaveModel.h"
#include "core/data/ValueTable.h"
#include "core/patch/PatchSystem.h"
#include "core/resource/iResourceManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/SdlClock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "lobby/LobbyComponents.h"
#include "lobby/debug/DebugUI.h"
#include "lobby/gold/GetGoldUI.h"
#include "lobby/gold/GoldNotEnoughUI.h"
#include "lobby/hall/GameManager.h"
#include "lobby/hall/UILoadingScene.h"
#include "lobby/main/MainUI.h"
#include "platform/ads/AdVideo.h"
#include "platform/app/AppInfo.h"
#include "platform/consent/ConsentController.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/url/UrlOpener.h"
#include "play/PlayComponents.h"
#include "play/end/LoseUI.h"
#include "play/end/PauseUI.h"
#include "play/end/RebornUI.h"
#include "play/end/RewardLevelUI.h"
#include "play/end/SurpriseRewardUI.h"
#include "play/game/GameScreenArgs.h"
#include "play/game/GameUI.h"
#include "play/shared/GameHooks.h"
#include "play/win/WinHooks.h"
#include "services/analytics/StaticModule.h"
#include "services/sdk/OrganicInstallExtra.h"
#include "services/sdk/SDKManager.h"
#include "ui/fitting/ScreenSizeFitter.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/framework/ScreenOpeners.h"
#include "ui/framework/UIManager.h"
#include "ui/views/AdVideoUI.h"
#include "ui/views/ConsentUI.h"

namespace game {

namespace {

// A store that cannot be written is never "saved later": the player is told
// that nothing of this run is kept, and why.
void TellUnwritable(PlayerNotices& notices, engine::Prefs::Unwritable why) {
    using Unwritable = engine::Prefs::Unwritable;
    switch (why) {
        case Unwritable::No: return;
        case Unwritable::ReadOnly:
            notices.Tell("saveoffreadonly", "Can't save: the game folder is read-only. This run isn't kept.");
            return;
        case Unwritable::DiskFull:
            notices.Tell("saveoffnospace", "Can't save: the disk is full. This run isn't kept.");
            return;
        case Unwritable::Other:
            notices.Tell("saveoffother", "Can't save: the saved data can't be written. This run isn't kept.");
            return;
    }
}

}  // namespace

void RegisterGameComponents() {
    engine::RegisterUiComponents();
    engine::ComponentRegistry::Register<platform::consent::ConsentController>("ConsentController");
    engine::ComponentRegistry::Register<OrganicInstallExtra>("OrganicInstallExtra");
    RegisterFrameworkComponents();
    RegisterCoreComponents();
    play::RegisterPlayComponents();
    RegisterLobbyComponents();
}

GameApp::GameApp(GameOptions options) : options_(std::move(options)) {}

GameApp::~GameApp() {
    // A run that never had the folder owns none of what follows: another run may.
    if (!folderLock_.Held()) return;
    // Screens and their textures go before the renderer and the store they use.
    if (engine_) engine_->Scenes().UnloadAll();
    // The screen registry is class-wide: a run that ends takes its screens with it.
    UIManager::ClearAllCache();
    UIManager::hooks = {};
    Vorn3D::ScreenSizeFitter::Reset();
    play::GameHooks::Reset();
    SaveModel::uiHooks = {};
    UILoadingScene::GetHooks() = {};
    // The services go before the requests and packages they started.
    services_.reset();
    engine::Application::Reset();
    // The requests and remote packages a run started go with it: the next run starts them afresh.
    engine::HttpClient::Shared().AbortAll();
    PavaneGameV2::PatchSystem::Destory();
    // The next run reads its tables afresh, from its own resource folders.
    if (!options_.resourceRoots.empty()) engine::Resources::SetRoots({});
    iResourceManager::UnLoad();
    ScreenOpeners::Clear();
    platform::UrlOpener::SetOpener({});
    tweens_.reset();
    ui_.reset();
    engine_.reset();
    target_.reset();
    engine::FontLibrary::Shutdown();
    engine::AudioClip::ClearCache();
    engine::AudioDevice::Close();
    engine::Prefs::SetHealthListener({});
    engine::Prefs::Close();
    engine::SetLogFile({});
}

bool GameApp::Start() {
    if (!options_.headless) SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::LogError(std::string("Cannot start SDL: ") + SDL_GetError());
        return false;
    }
    if (!options_.dataDir.empty()) engine::DataDir::Set(options_.dataDir);
    const auto& data = engine::DataDir::Get();
    // Nothing of the folder is touched, not even its log, while another copy uses it.
    if (std::string error; !folderLock_.Acquire(data, error)) {
        engine::LogError("The game cannot start: " + error);
        return false;
    }
    engine::SetLogFile(data / "game.log");
    // Before the first setting is read: the settings are checked against the range table.
    ValueTable::Install();
    services_ = std::make_unique<GameServices>();
    engine::Settings::Load(data / "settings.json");
    for (const auto& [key, value] : options_.settings) engine::Settings::Set(key, value);
    if (!engine::Prefs::Open(data / "prefs.db")) {
        engine::LogError("The preferences store cannot be opened; playing without saving");
    }
    auto seed = options_.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::Seed(seed);
    engine::LogInfo("Starting with seed " + std::to_string(seed));

    if (options_.headless) {
        // Nobody watches a headless run: links are logged, never handed to the desktop.
        platform::UrlOpener::SetOpener([](const std::string& url) {
            engine::LogInfo("Headless run: " + url + " is not opened");
            return true;
        });
    }

    engine::Screen::SetSize(options_.screenWidth, options_.screenHeight);
    if (options_.notch) {
        // A notch and a home bar as on a tall phone: 4% off the top, 2% off the bottom.
        float w = static_cast<float>(options_.screenWidth), h = static_cast<float>(options_.screenHeight);
        engine::Screen::SetSafeArea({0, h * 0.02f, w, h * 0.94f});
    } else {
        // No notch asked for: none left over from an earlier run in this process.
        engine::Screen::ResetSafeArea();
    }
    if (!options_.resourceRoots.empty()) {
        auto roots = options_.resourceRoots;
        for (const auto& r : engine::Resources::Roots()) roots.push_back(r);
        engine::Resources::SetRoots(roots);
    }
    engine::TemplateLoader::SetSource(engine::ResourceTemplateSource());
    RegisterGameComponents();

    WireScreens();

    engine::EngineOptions engineOptions;
    if (!options_.headless) engineOptions.clock = std::make_unique<engine::SdlClock>();
    engine_ = std::make_unique<engine::Engine>(std::move(engineOptions));
    hooks_.push_back(engine_->Loop().Add(engine::FramePhase::Http, "http", [] { engine::HttpClient::Shared().Pump(); }));
    hooks_.push_back(engine_->Loop().Add(engine::FramePhase::Http, "patches", [] { PavaneGameV2::PatchSystem::Instance().Update(); }));
    // The store's health, logged once per change, and what the player is told of it.
    hooks_.push_back(engine_->Loop().Add(engine::FramePhase::Update, "saved data", [this] {
        engine::Prefs::Pump();
        notices_.Frame(engine_->Time().UnscaledTime());
    }));

    if (options_.headless) {
        target_ = engine::RenderTarget::CreateSoftware(options_.screenWidth, options_.screenHeight);
    } else if (!OpenWindow()) {
        return false;
    }
    if (!target_) {
        engine::LogError("No render target");
        return false;
    }
    ui_ = std::make_unique<engine::UiSystem>(*engine_, target_.get());
    tweens_ = std::make_unique<engine::TweenRunner>(*engine_);
    engine::AudioDevice::Open();

    std::string scene = options_.scene.empty() ? engine::Settings::GetString("startup.scene", "Loading") : options_.scene;
    if (!engine_->Scenes().LoadScene(scene)) {
        engine::LogError("Cannot load the first scene \"" + scene + "\"");
        return false;
    }
    started_ = true;
    return true;
}

void GameApp::WireScreens() {
    // The loader reads the player's record; from then on the player hears about the store.
    UILoadingScene::GetHooks().recordLoaded = [this] {
        if (engine::Prefs::LastOpen().damaged) {
            notices_.Tell("savereset", "Your save was damaged. It was set aside; the rest is kept.");
        }
        TellUnwritable(notices_, engine::Prefs::LastOpen().unwritable);
        engine::Prefs::SetHealthListener([this](engine::Prefs::Health health, const std::string&) {
            if (health == engine::Prefs::Health::Ok) return;
            notices_.Tell("savefailed", "Can't save right now. Your progress is kept and saved later.");
        });
        backgroundSave_ = StartPlayServices();
    };
    // Screens opened from below them, by name.
    ScreenOpeners::Register(UIManager::GameUIName, [] { play::GameUI::Create(); });
    ScreenOpeners::Register(UIManager::LobbyUIName, [] { MainUI::Create(); });
    // The screen manager sits below the services and the game manager; they plug in here.
    UIManager::hooks.getNextLevelPhoto = [] {
        auto* manager = Vorn3D::GameManager::Instance();
        return manager ? manager->GetNextLevelPhoto() : nullptr;
    };
    UIManager::hooks.logEvent = [](const std::string& name, const std::string& pos) {
        StaticModule::LogEvent(name, "pos", pos);
    };
    // The game screen's marks on the game manager, which sits above it.
    auto& game = play::GameHooks::Get();
    game.clearInterstitialMark = [] {
        if (auto* manager = Vorn3D::GameManager::Instance()) manager->showInterstitial = false;
    };
    game.setInterstitialMark = [] {
        if (auto* manager = Vorn3D::GameManager::Instance()) manager->showInterstitial = true;
    };
    game.countWonGame = [] {
        if (auto* manager = Vorn3D::GameManager::Instance()) ++manager->gameNum;
    };
    // The win screen asks which level unlocks the special topics.
    play::WinHooks::Get().unlockSpecialLevel = [] {
        auto* manager = Vorn3D::GameManager::Instance();
        return manager ? manager->UnlockSpecailLevel : 4;
    };
    game.showInterstitial = [](const std::string& placement) { SDKManager::ShowInterstitialAds(placement); };
    WirePlayCounters();

    // The game screen's pop-ups that end or interrupt a level.
    ScreenOpeners::Register<play::BackToGameArgs>(
        play::ScreenNames::PauseUI, [](const play::BackToGameArgs& args) { play::PauseUI::Create(args.backToGame); });
    ScreenOpeners::Register<play::BackToGameArgs>(
        play::ScreenNames::RebornUI, [](const play::BackToGameArgs& args) { play::RebornUI::Create(args.backToGame); });
    ScreenOpeners::Register(play::ScreenNames::LoseUI, [] { play::LoseUI::Create(); });
    // The reward level's offer, with the reward photo the game manager picks.
    ScreenOpeners::Register(play::ScreenNames::RewardLevelUI, [] {
        auto* manager = Vorn3D::GameManager::Instance();
        play::RewardLevelUI::OpenWithPreview(manager ? manager->GetNextRewardsLevelPhoto() : nullptr);
    });
    ScreenOpeners::Register<std::function<void()>>(
        "SurpriseRewardUI", [](const std::function<void()>& onClosed) { play::SurpriseRewardUI::Create(onClosed); });

    // The reward and shortage pop-ups, opened by name for the save model below them.
    ScreenOpeners::Register<GetGoldUI::Args>(
        "GetGoldUI", [](const GetGoldUI::Args& args) { GetGoldUI::Create(args.gold, args.callback); });
    ScreenOpeners::Register<std::string>("GoldNotEnoughUI",
                                         [](const std::string& pos) { GoldNotEnoughUI::Create(pos); });
    SaveModel::uiHooks.openGetGoldUI = [](int value, std::function<void()> onClosed) {
        // Without the pop-up the caller's action still runs.
        if (!ScreenOpeners::Open("GetGoldUI", GetGoldUI::Args{value, onClosed}) && onClosed) onClosed();
    };
    SaveModel::uiHooks.openGoldNotEnoughUI = [](const std::string& pos) { ScreenOpeners::Open("GoldNotEnoughUI", pos); };

    // The developer panel the game screen's gesture opens; it stays shut unless its setting is on.
    ScreenOpeners::Register("DebugUI", [] { DebugUI::Create(); });

    // The ad networks' stand-in plays its videos in a pop-up of ours.
    ScreenOpeners::Register<platform::AdVideoRequest>(
        "AdVideoUI", [](const platform::AdVideoRequest& request) { AdVideoUI::Create(request); });
    platform::AdVideoPlayer::Set(
        [](const platform::AdVideoRequest& request) { return ScreenOpeners::Open("AdVideoUI", request); });

    // The consent stand-in asks the player in a pop-up of ours.
    ScreenOpeners::Register<platform::consent::ConsentFormRequest>(
        "ConsentUI", [](const platform::consent::ConsentFormRequest& request) { ConsentUI::Create(request); });
    platform::consent::ConsentInformation::SetFormPresenter([](const platform::consent::ConsentFormRequest& request) {
        return ScreenOpeners::Open("ConsentUI", request);
    });
}

bool GameApp::OpenWindow() {
    // A portrait window as tall as most of the display; the screen is letterboxed into it.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    int height = static_cast<int>(usable.h * 0.92);
    int width = height * options_.screenWidth / options_.screenHeight;
    target_ = engine::RenderTarget::CreateWindow(platform::AppInfo::ProductName(), width, height, options_.screenWidth,
                                                 options_.screenHeight);
    if (!target_) return false;
    pacer_ = std::make_unique<engine::FramePacer>(target_->RefreshRate());
    engine::LogInfo("Frames paced to " + std::to_string(static_cast<int>(1.0 / pacer_->Period() + 0.5)) + " per second");
    return true;
}

void GameApp::Frame() {
    if (options_.headless) {
        engine_->StepFrames(1, options_.frameSeconds);
    } else {
        engine_->RunFrame();
        if (pacer_) pacer_->Wait();
    }
    ++frames_;
    if (!options_.screenshot.empty() && frames_ == options_.screenshotFrame) Screenshot();
}

void GameApp::Screenshot() {
    if (target_ && target_->SavePng(options_.screenshot)) {
        engine::LogInfo("Screenshot written to " + options_.screenshot.string());
    } else {
        engine::LogError("Cannot write the screenshot " + options_.screenshot.string());
    }
}

int GameApp::Run() {
    if (!started_) return 1;
    while (!engine::Input::QuitRequested()) {
        if (options_.frames >= 0 && frames_ >= options_.frames) break;
        if (options_.exitWhenReady) {
            auto lobby = MainUI::Current();
            if (lobby && lobby->IsReady()) break;
        }
        Frame();
    }
    if (!options_.screenshot.empty() && options_.screenshotFrame < 0) Screenshot();
    // The switches that wait for the next save are stored on the way out.
    SaveModel::OnApplicationPauseOrQuit();
    return 0;
}

}  // namespace game
