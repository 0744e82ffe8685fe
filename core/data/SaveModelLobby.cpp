// The lobby's steps on the saved record: draws, purchases, grants, likes,
// guide steps and the level the lobby starts. Each checks first, then
// changes every field of its step and stores once.
#include <algorithm>

#include "core/data/Balances.h"
#include "core/data/SaveModel.h"
#include "engine/base/Log.h"

namespace {

// Changes the record for what the player does in the lobby, on the same in-memory record and
// through the same Player() and ForceStorageSave as the other steps. Steps that can be refused
// make their checks before the first change, so a refusal needs no undoing. Photos are shared
// objects: the owned list, the record's next photo and the level in progress may point to the same
// one, and a status set through one is seen through all. The record's own level type and photo are
// what the level in progress is set from or falls back to.
bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Answers the shared object itself, not a copy, which lets SetPhotoStatus change the record
// through it. Empty places in the list are passed over.
PhotoPtr Owned(const Save& save, int id) {
    for (const PhotoPtr& own : save.ownPhotoIds)
        if (own && own->ID == id) return own;
    return nullptr;
}

// Answers whether the step added it.
bool AddGuide(Save& save, GuideType step) {
    if (step == GuideType::UNKNOWN || save.HasGuide(step)) return false;
    save.guideTypes.push_back(step);
    return true;
}

const char* CurrencyName(SaveModel::Currency currency) { return currency == SaveModel::Currency::Gem ? "diamonds" : "gold"; }

}  // namespace

std::optional<std::vector<PhotoPtr>> SaveModel::DrawPhotos(Currency currency, int cost, const std::vector<PhotoPtr>& drawn,
                                                           GuideType guideStep) {
    Save& save = Player();
    // Bound once, so the check and the payment below work on the same balance.
    int& balance = currency == Currency::Gem ? save.gem : save.gold;
    // A negative cost is refused because subtracting it would add to the balance; a cost of 0
    // passes even with an empty balance.
    if (cost < 0 || balance < cost) {
        engine::LogInfo("A draw of " + std::to_string(cost) + " " + CurrencyName(currency) + " is refused: the balance is " +
                        std::to_string(balance));
        return std::nullopt;
    }
    // Everything is checked before anything changes: a draw is paid only with all its photos.
    if (drawn.empty()) {
        engine::LogError("A draw without photos is refused; nothing is paid");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const PhotoPtr& photo = drawn[i];
        // Compares each photo with those before it: for IDs 4, 9, 4 the third place finds the
        // first and the whole draw is refused. Owned alone would miss this, as nothing has been
        // appended yet.
        const bool twice = photo && std::any_of(drawn.begin(), drawn.begin() + std::ptrdiff_t(i),
                                                [&](const PhotoPtr& p) { return p && p->ID == photo->ID; });
        if (!photo || twice || Owned(save, photo->ID)) {
            engine::LogError(photo ? "A draw holds photo " + std::to_string(photo->ID) +
                                         " twice or owned already; it is refused and nothing is paid"
                                   : std::string("A draw holds no photo in one of its places; it is refused"));
            return std::nullopt;
        }
    }
    // No refusal comes after this point, so the payment and the photos always go together.
    balance -= cost;
    for (const PhotoPtr& photo : drawn) {
        photo->Status = PhotoStatus::Unknown;
        save.ownPhotoIds.push_back(photo);
    }
    AddGuide(save, guideStep);
    ForceStorageSave();
    return drawn;
}

bool SaveModel::BuyGallery(int galleryId, int price) {
    Save& save = Player();
    // Tested before the price, so a set the player has is reported as owned even when the gold is
    // short too.
    if (Contains(save.galleryIds, galleryId)) {
        engine::LogWarning("Tile set " + std::to_string(galleryId) + " is owned already; it is not bought again");
        return false;
    }
    if (price < 0 || save.gold < price) {
        engine::LogInfo("Tile set " + std::to_string(galleryId) + " costs " + std::to_string(price) + " gold; the balance is " +
                        std::to_string(save.gold));
        return false;
    }
    // A plain subtraction is enough: the check above leaves a price between 0 and the balance.
    save.gold -= price;
    save.galleryIds.push_back(galleryId);
    // The two lists are separate, so a set may be in use already without being owned; the test
    // keeps it from being listed twice.
    if (!Contains(save.currentGalleryIds, galleryId)) save.currentGalleryIds.push_back(galleryId);
    ForceStorageSave();
    return true;
}

void SaveModel::UnlockGallerySet(int galleryId) {
    Save& save = Player();
    // Owning the set is no refusal here, unlike in BuyGallery: a repeated grant adds nothing, but
    // puts an owned set back in use.
    if (!Contains(save.galleryIds, galleryId)) save.galleryIds.push_back(galleryId);
    if (!Contains(save.currentGalleryIds, galleryId)) save.currentGalleryIds.push_back(galleryId);
    ForceStorageSave();
}

void SaveModel::SetGallerySetsInUse(std::vector<int> inUse) {
    // Taken as handed over, without a look at galleryIds. An emptied list stays so until the next
    // CheckSave, which fills it from the default sets up to the configured minimum.
    Player().currentGalleryIds = std::move(inUse);
    ForceStorageSave();
}

void SaveModel::GrantCurrencies(int gold, int gem) {
    Save& save = Player();
    // Both balances change before the one store; AddGold followed by AddGem would store in
    // between, and a kill there would keep half the grant.
    balances::Add(save.gold, gold);
    balances::Add(save.gem, gem);
    ForceStorageSave();
}

bool SaveModel::SetPhotoStatus(int photoId, PhotoStatus status) {
    const PhotoPtr photo = Owned(Player(), photoId);
    if (!photo) {
        engine::LogWarning("Photo " + std::to_string(photoId) + " is not owned; its mark stays unset");
        return false;
    }
    photo->Status = status;
    ForceStorageSave();
    return true;
}

void SaveModel::RecordGuide(GuideType step) {
    if (AddGuide(Player(), step)) ForceStorageSave();
}

void SaveModel::StartSpecialLevel(const PhotoPtr& photo, GuideType guideStep) {
    Save& save = Player();
    // Only the level in progress becomes special. The record's own type and photo stay as they
    // were, which is what lets EnterLobby go back to them.
    save.currentLevel->CurGameLevelType = GameLevelType::SPECIAL;
    save.currentLevel->curPhoto = photo;
    AddGuide(save, guideStep);
    ForceStorageSave();
}

void SaveModel::StartLobbyLevel(const PhotoPtr& nextPhoto) {
    Save& save = Player();
    save.currentLevel->CurGameLevelType = save.CurGameLevelType;
    // Filled before it is copied to the level below, so both end up with the same photo.
    if (!save.curPhoto) save.curPhoto = nextPhoto;
    save.currentLevel->curPhoto = save.curPhoto;
    ForceStorageSave();
}

void SaveModel::EnterLobby(const PhotoPtr& nextPhoto) {
    Save& save = Player();
    bool changed = false;
    if (save.currentLevel->CurGameLevelType == GameLevelType::SPECIAL &&
        save.currentLevel->CurGameLevelType != save.CurGameLevelType) {
        save.currentLevel->CurGameLevelType = save.CurGameLevelType;
        changed = true;
    }
    if (!save.curPhoto && nextPhoto) {
        save.curPhoto = nextPhoto;
        changed = true;
        // When the ID is owned already, the status is left alone and an earlier like or dislike
        // survives.
        if (!Owned(save, nextPhoto->ID)) {
            nextPhoto->Status = PhotoStatus::Own;
            save.ownPhotoIds.push_back(nextPhoto);
        }
    }
    // Compares the pointers, not the IDs, so a separate object for the same photo is replaced as
    // well. After a special level on photo 9 with photo 3 as the record's own, the level goes back
    // to 3.
    if (save.currentLevel->curPhoto != save.curPhoto) {
        save.currentLevel->curPhoto = save.curPhoto;
        changed = true;
    }
    if (changed) ForceStorageSave();
}

void SaveModel::JumpToLevel(int level, const std::vector<PhotoPtr>& photos) {
    Save& save = Player();
    for (const PhotoPtr& photo : photos) {
        // Each photo is appended before the next is looked up, so an ID that appears twice in
        // `photos` is added once.
        if (!photo || Owned(save, photo->ID)) continue;
        photo->Status = PhotoStatus::Own;
        save.ownPhotoIds.push_back(photo);
    }
    // Replaced before the level number is written; set earlier, the number would be lost with the
    // old snapshot. Difficulty, winning streak and the record's next photo stay as they are.
    save.currentLevel = std::make_shared<CurrentLevel>();
    save.ShownRewardsLevel = false;
    save.level = level;
    save.currentLevel->level = level;
    ForceStorageSave();
}
