// The next-game choice on leaving the win screen; see NextGame.h.
#include "play/win/NextGame.h"

#include "core/data/SaveModel.h"

namespace play {

std::vector<PhotoPtr> SpecialPhotosToWin(const Save& save) {
    std::vector<PhotoPtr> left;
    for (const PhotoPtr& photo : save.ownPhotoIds) {
        if (photo && photo->Category == PhotoCategory::SPECIAL && photo->Status == PhotoStatus::Unknown) {
            left.push_back(photo);
        }
    }
    return left;
}

void ChooseNextGame(int wonLevel, const std::function<PhotoPtr()>& nextLevelPhoto) {
    Save& save = SaveModel::GetPlayer();
    const GameLevelType played = save.currentLevel->CurGameLevelType;
    if (played == GameLevelType::SPECIAL) {
        if (auto left = SpecialPhotosToWin(save); !left.empty()) {
            save.currentLevel->curPhoto = left.front();
            SaveModel::ForceStorageSave();
            return;
        }
    }
    if (played == GameLevelType::REWARDS) save.LastCompletedRewardsLevel = wonLevel;
    SaveModel::ClearCurrentLevel();
    const bool rewardDue = save.level % 5 == 0 && save.LastCompletedRewardsLevel != wonLevel;
    save.CurGameLevelType = rewardDue ? GameLevelType::REWARDS : GameLevelType::NORMAL;
    save.curPhoto = nextLevelPhoto ? nextLevelPhoto() : nullptr;
    SaveModel::ForceStorageSave();
}

}  // namespace play
