// The level photo behind the board; see GameBackground.h.
#include "play/game/GameBackground.h"

#include "core/data/SaveModel.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "play/game/GameScreenArgs.h"
#include "platform/network/NetworkReachability.h"
#include "play/game/GameUIPaths.h"
#include "ui/ViewUtils.h"
#include "ui/framework/ScreenOpeners.h"

namespace play {

void GameBackground::SetBackground() {
    if (platform::Network::Reachability() != platform::NetworkReachability::NotReachable) {
        if (level_.rewards()) {
            SetRewardsLevelBG();
        } else {
            SetNormalLevelBG();
        }
        return;
    }
    backgroundRetryTask = parts_.delay(2.0f, [alive = life_.Weak(), this] {
        if (!alive.expired()) SetBackground();
    });
}

void GameBackground::LoadLevelPhoto(bool withPreview) {
    const PhotoPtr photo = level_.photo();
    if (!photo) {
        // No photo chosen for the level: the default background, and play goes on.
        ApplyBackground(nullptr);
        return;
    }
    const std::weak_ptr<void> alive = life_.Weak();
    // Owned by the root: a photo arriving after the screen went is dropped.
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->AssetName, engine::NodeRef(parts_.root()),
                                [alive, this](std::shared_ptr<engine::Sprite> sprite) {
                                    if (!alive.expired()) ApplyBackground(std::move(sprite));
                                });
    // The preview is fetched so that it is at hand later; it is not shown here.
    if (withPreview) {
        ViewUtils::GetResourceAsset(photo->AssetPath, photo->PreviewAssetName, engine::NodeRef(parts_.root()),
                                    [](std::shared_ptr<engine::Sprite>) {});
    }
}

void GameBackground::SetNormalLevelBG() { LoadLevelPhoto(true); }

void GameBackground::SetSpecailLevelBG() { LoadLevelPhoto(true); }

void GameBackground::SetRewardsLevelBG() {
    LoadLevelPhoto(false);
    if (!SaveModel::GetPlayer().ShownRewardsLevel) ScreenOpeners::Open(ScreenNames::RewardLevelUI);
}

void GameBackground::ApplyBackground(std::shared_ptr<engine::Sprite> sprite) {
    if (!sprite) sprite = engine::Sprites::Load(kDefaultBackground);
    if (auto* image = parts_.Find<engine::Image>(GameUIPaths::Background)) image->SetSprite(std::move(sprite));
    if (onShown) onShown();
}

void GameBackground::Stop() { backgroundRetryTask.Stop(); }

}  // namespace play
