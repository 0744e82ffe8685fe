/*
 * Picks the next photo by comparing a category's config rows with the photos in the saved record,
 * then hands its picture to the caller's callback. Both background setters share one picker and
 * one loader, so the case of no photo and the fallback picture are each handled in one place. The
 * picks only read the saved record; the count of repeats is kept in the engine's preferences.
 * Apart from that, the per-frame update turns a press on a button into a sound and Back into a
 * quit.
 */
#include "lobby/hall/GameManager.h"

#include <algorithm>
#include <array>

#include "core/audio/AudioManager.h"
#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Sprites.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "services/analytics/StaticModule.h"
#include "ui/ViewUtils.h"
#include "ui/framework/UIManager.h"

namespace Vorn3D {

std::function<void()> GameManager::quitApplication = [] { engine::Input::RequestQuit(); };

void GameManager::Init() {
    // The flag is set before any view opens, so a second call, even one made while the first is
    // still running, does nothing.
    if (init) return;
    init = true;
    UIManager::GetInstance();
    UIManager::ShowLobbyView();
    if (auto* audio = AudioManager::Instance()) audio->PlayBGM("Sound/bg");
}

void GameManager::OnUpdate() {
    if (engine::Input::PointerPressedThisFrame()) {
        engine::Node* selected = engine::EventSystem::CurrentSelected();
        if (selected && selected->GetComponent<engine::Button>()) {
            if (auto* audio = AudioManager::Instance()) audio->PlaySingle("Sound/click");
        }
    }
    // An emptied quitApplication turns Back off; calling an empty std::function would throw.
    if (engine::Input::BackPressed() && quitApplication) quitApplication();
}

PhotoPtr GameManager::NextOfCategory(PhotoCategory category) {
    auto rows = Config::Instance().GetPhotoConfigsByCategory(category);
    if (rows.empty()) return nullptr;  // no row of that kind: callers keep their placeholder
    const Save& save = SaveModel::GetPlayer();
    std::vector<int> owned;
    for (const auto& p : save.ownPhotoIds) {
        if (p && p->Category == category) owned.push_back(p->ID);
    }
    // Equal counts are taken as the whole category being owned: with 12 rows and 12 owned, a
    // random row is repeated and counted. With 11 owned, the loop below returns the first missing
    // row in config order.
    if (!owned.empty() && owned.size() == rows.size()) {
        auto pick = rows[engine::Random::Range(0, static_cast<int>(rows.size()))];
        StaticRepeatLogEvent();
        return pick;
    }
    for (const auto& row : rows) {
        if (std::find(owned.begin(), owned.end(), row->ID) == owned.end()) return row;
    }
    // Reached when each row is owned but the counts differ, as when the record holds one ID twice.
    // This repeat is not counted.
    return rows.front();
}

PhotoPtr GameManager::GetNextLevelPhoto() { return NextOfCategory(PhotoCategory::LEVEL); }

PhotoPtr GameManager::GetNextRewardsLevelPhoto() {
    const Save& save = SaveModel::GetPlayer();
    // A reward photo already in the record with status Unknown comes before a new one, so repeated
    // calls return the same photo until its status changes.
    for (const auto& p : save.ownPhotoIds) {
        if (p && p->Category == PhotoCategory::REWARDS && p->Status == PhotoStatus::Unknown) return p;
    }
    return NextOfCategory(PhotoCategory::REWARDS);
}

void GameManager::StaticRepeatLogEvent() {
    int count = engine::Prefs::GetInt("ph_repeat_used", 0) + 1;
    engine::Prefs::SetInt("ph_repeat_used", count);
    static constexpr std::array<int, 10> kMilestones = {1, 2, 3, 4, 5, 10, 15, 20, 50, 100};
    // The fifth repeat logs "ph_repeat_used_5"; the sixth raises the stored count but logs
    // nothing.
    if (std::find(kMilestones.begin(), kMilestones.end(), count) != kMilestones.end()) {
        StaticModule::LogEvent("ph_repeat_used_" + std::to_string(count));
    }
}

namespace {

// The full picture of a photo, loaded as every photo is (packed, else from
// its remote package), or the packed fallback background when none loads.
void LoadPicture(const PhotoPtr& photo, engine::NodeRef owner,
                 std::function<void(std::shared_ptr<engine::Sprite>)> done) {
    auto orFallback = [done = std::move(done)](std::shared_ptr<engine::Sprite> sprite) {
        done(sprite ? std::move(sprite) : engine::Sprites::Load("Images/Bg/photo_bg_0"));
    };
    if (!photo) return orFallback(nullptr);
    ViewUtils::GetResourceAsset(photo->AssetPath, photo->AssetName, std::move(owner), std::move(orFallback));
}

}  // namespace

void GameManager::SetBackground(std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    if (!callback) return;
    LoadPicture(GetNextLevelPhoto(), engine::NodeRef(&GetNode()), std::move(callback));
}

void GameManager::SetRewardsBackground(std::function<void(PhotoPtr, std::shared_ptr<engine::Sprite>)> callback) {
    if (!callback) return;
    // Picked once and captured, so the callback gets the same photo the picture was loaded for.
    // The photo can be null while the sprite is the fallback.
    auto photo = GetNextRewardsLevelPhoto();
    LoadPicture(photo, engine::NodeRef(&GetNode()),
                [photo, callback = std::move(callback)](std::shared_ptr<engine::Sprite> sprite) {
                    callback(photo, std::move(sprite));
                });
}

}  // namespace Vorn3D
