#include "app/PlayServices.h"

#include "core/data/SaveModel.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "play/shared/GameHooks.h"
#include "services/analytics/StaticModule.h"
#include "services/notifications/LocalNotificationManager.h"
#include "services/sdk/SDKManager.h"

namespace game {

void WirePlayCounters() {
    auto& game = play::GameHooks::Get();
    // Every new game screen is a start: a new level, a resumed one and a restart alike.
    game.addStartGameCount = [] { SDKManager::AddStartGameCount(); };
    game.addWinGameCount = [] { SDKManager::AddWinGameCount(); };
    game.levelAchieved = [](int level, int score) { StaticModule::AFLevelAchieved(level, score); };
    game.rewardLevelPlaySum = [] { StaticModule::RewardLevelPlaySum(); };
    game.specailLevelPlaySum = [] { StaticModule::SpecailLevelPlaySum(); };
    game.subSpecailLevelPlaySum = [](const std::string& topic) { StaticModule::SubSpecailLevelPlaySum(topic); };
}

engine::Application::Subscription StartPlayServices() {
    LocalNotificationManager::Instance();
    // A game in the background may be ended by the system without a word:
    // what waits for the next save is stored now, as on quit, and is on disk
    // before the game goes quiet (the writer thread would otherwise still hold it).
    return engine::Application::Listen([](bool paused) {
        if (!paused) return;
        SaveModel::OnApplicationPauseOrQuit();
        if (!engine::Prefs::Flush(std::chrono::seconds(1))) {
            engine::LogWarning("Going to the background: the record could not be confirmed on disk");
        }
    });
}

}  // namespace game
