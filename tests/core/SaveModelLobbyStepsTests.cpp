// The lobby's steps of the save model: each changes its fields and stores
// once; a refused step changes nothing, in memory or in the store.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/data/Config.h"
#include "core/data/GalleryModel.h"
#include "core/data/LocalSave.h"
#include "core/data/SaveModel.h"
#include "tests/support/SaveModelTestAccess.h"

namespace {

// Drives the SaveModel steps behind drawing photos, buying tile sets, granting currency, marking
// photos, entering the lobby and jumping to a level. The fixture prepares a stored player with 500
// gold, 20 gems and one liked photo, then counts each later store through a hook. Tests compare
// the player's full text and the stored text, so a change to a field they don't name is noticed
// too. Fields set through TestPlayer bypass the steps and aren't stored by themselves.
PhotoPtr SpecialPhoto(int id, PhotoStatus status = PhotoStatus::Unknown) {
    auto photo = std::make_shared<Photo>();
    photo->ID = id;
    photo->Category = PhotoCategory::SPECIAL;
    photo->OneLevelCategory = 1;
    photo->Status = status;
    return photo;
}

class SaveModelLobbyStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Config::Instance().Init());
        SaveModel::DeSerialize();
        Save& save = TestPlayer();
        save.gold = 500;
        save.gem = 20;
        save.ownPhotoIds = {SpecialPhoto(1, PhotoStatus::Heart)};
        SaveModel::ForceStorageSave();
        // Installed last, so the store made by SetUp isn't counted and stores is still 0 when a
        // test begins.
        LocalSave::SetUserSavedHookForTesting([this] { ++stores; });
    }
    // The hook captures this, so it has to be removed before the fixture is destroyed.
    void TearDown() override { LocalSave::SetUserSavedHookForTesting({}); }

    // The whole player as text, so one comparison covers all the fields written there.
    static std::string Memory() { return SaveModel::GetPlayer().ToText(); }

    int stores = 0;
    // Built as a member, before SetUp runs, so the tables are in place when Config reads them.
    coretest::TableFolder tables_{coretest::SmallTables()};
};

TEST_F(SaveModelLobbyStepsTest, a_refused_draw_changes_nothing_in_memory_or_in_the_store) {
    const std::string before = Memory();
    const std::string stored = LocalSave::LoadUser();
    const PhotoPtr owned = SaveModel::GetPlayer().ownPhotoIds.front();
    // The two short balances miss by one: 501 against 500 gold and 21 against 20 gems. Where a
    // valid photo stands beside a refused one, it mustn't be added either, because a draw succeeds
    // or fails as a whole.
    struct Row {
        const char* why;
        SaveModel::Currency currency;
        int cost;
        std::vector<PhotoPtr> drawn;
    } rows[] = {
        {"gold short", SaveModel::Currency::Gold, 501, {SpecialPhoto(2)}},
        {"diamonds short", SaveModel::Currency::Gem, 21, {SpecialPhoto(2)}},
        {"a negative price", SaveModel::Currency::Gold, -5, {SpecialPhoto(2)}},
        {"nothing drawn", SaveModel::Currency::Gold, 10, {}},
        {"a photo owned already", SaveModel::Currency::Gold, 10, {SpecialPhoto(2), owned}},
        {"a photo drawn twice", SaveModel::Currency::Gold, 10, {SpecialPhoto(3), SpecialPhoto(3)}},
        {"an empty place", SaveModel::Currency::Gem, 1, {SpecialPhoto(2), nullptr}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_FALSE(SaveModel::DrawPhotos(row.currency, row.cost, row.drawn, GuideType::UNLOCK_SPECAIL_CHOUKA));
        EXPECT_EQ(Memory(), before);
    }
    EXPECT_EQ(stores, 0);
    EXPECT_EQ(LocalSave::LoadUser(), stored);
    EXPECT_EQ(owned->Status, PhotoStatus::Heart) << "an owned photo drawn again keeps its like";
}

TEST_F(SaveModelLobbyStepsTest, a_draw_pays_in_its_currency_and_owns_the_photos_with_its_guide_step_in_one_store) {
    // Starts as Own on purpose, so that the later check for Unknown proves the draw sets the
    // status.
    const PhotoPtr a = SpecialPhoto(2, PhotoStatus::Own);
    const PhotoPtr b = SpecialPhoto(3);
    const auto drawn = SaveModel::DrawPhotos(SaveModel::Currency::Gem, 20, {a, b}, GuideType::UNLOCK_SPECAIL_CHOUKA);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->size(), 2u);
    EXPECT_EQ(stores, 1);
    const Save& save = SaveModel::GetPlayer();
    EXPECT_EQ(save.gem, 0) << "the exact balance can be spent";
    EXPECT_EQ(save.gold, 500);
    ASSERT_EQ(save.ownPhotoIds.size(), 3u);
    // The save holds the caller's own object, not a copy, so the status change shows through a as
    // well.
    EXPECT_EQ(save.ownPhotoIds[1], a);
    EXPECT_EQ(a->Status, PhotoStatus::Unknown) << "drawn, not yet played";
    EXPECT_EQ(save.guideTypes, std::vector<GuideType>{GuideType::UNLOCK_SPECAIL_CHOUKA});
    // Equal texts mean that the one store came after the last change in memory.
    EXPECT_EQ(LocalSave::LoadUser(), Memory());

    // A free draw with nothing left to pay; a guide step already done is not listed twice.
    ASSERT_TRUE(SaveModel::DrawPhotos(SaveModel::Currency::Gem, 0, {SpecialPhoto(4)}, GuideType::UNLOCK_SPECAIL_CHOUKA));
    EXPECT_EQ(SaveModel::GetPlayer().guideTypes.size(), 1u);
    EXPECT_EQ(stores, 2);
}

TEST_F(SaveModelLobbyStepsTest, a_tile_set_is_bought_once_with_its_price_in_one_store) {
    const std::string before = Memory();
    // One gold more than the player has. The next call is affordable at 10, so it can fail only
    // because set 1 is already owned.
    EXPECT_FALSE(SaveModel::BuyGallery(7, 501)) << "gold short";
    EXPECT_FALSE(SaveModel::BuyGallery(1, 10)) << "a default set is owned already";
    EXPECT_EQ(Memory(), before);
    EXPECT_EQ(stores, 0);

    ASSERT_TRUE(SaveModel::BuyGallery(7, 500));
    EXPECT_EQ(stores, 1);
    const Save& save = SaveModel::GetPlayer();
    EXPECT_EQ(save.gold, 0);
    EXPECT_EQ(save.galleryIds.back(), 7);
    // Buying a set also puts it in use, beyond adding it to the owned ones.
    EXPECT_EQ(save.currentGalleryIds.back(), 7);
    EXPECT_TRUE(GalleryModel::HaveThisGallery(7));
    EXPECT_TRUE(GalleryModel::GalleryUsed(7));
    EXPECT_EQ(LocalSave::LoadUser(), Memory());

    // Gold is refilled so that the repeated purchase is affordable. The refusal then comes from
    // owning the set.
    TestPlayer().gold = 100;
    EXPECT_FALSE(SaveModel::BuyGallery(7, 10)) << "never paid twice";
    EXPECT_EQ(SaveModel::GetPlayer().gold, 100);
}

TEST_F(SaveModelLobbyStepsTest, granted_currencies_saturate_and_are_stored_together) {
    // One below the limit, so adding 10 would overflow an int. The sum stops at the maximum
    // instead, and 20 gems minus 100 stop at 0 rather than -80.
    TestPlayer().gold = std::numeric_limits<int>::max() - 1;
    SaveModel::GrantCurrencies(10, -100);
    EXPECT_EQ(SaveModel::GetPlayer().gold, std::numeric_limits<int>::max());
    EXPECT_EQ(SaveModel::GetPlayer().gem, 0);
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(LocalSave::LoadUser(), Memory());
}

TEST_F(SaveModelLobbyStepsTest, a_mark_is_set_only_on_an_owned_photo) {
    // No owned photo has id 99, so the call returns false and nothing is stored.
    EXPECT_FALSE(SaveModel::SetPhotoStatus(99, PhotoStatus::Heart));
    EXPECT_EQ(stores, 0);
    EXPECT_TRUE(SaveModel::SetPhotoStatus(1, PhotoStatus::Own));
    EXPECT_EQ(SaveModel::GetPlayer().ownPhotoIds.front()->Status, PhotoStatus::Own);
    EXPECT_EQ(stores, 1);
}

TEST_F(SaveModelLobbyStepsTest, the_lobby_owns_the_next_photo_once_and_stores_only_a_change) {
    Save& save = TestPlayer();
    // Left on a special level, to show that entering the lobby switches back to the normal type.
    save.currentLevel->CurGameLevelType = GameLevelType::SPECIAL;
    const PhotoPtr next = SpecialPhoto(5);
    next->Category = PhotoCategory::LEVEL;
    SaveModel::EnterLobby(next);
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(save.currentLevel->CurGameLevelType, GameLevelType::NORMAL);
    EXPECT_EQ(save.curPhoto, next);
    EXPECT_EQ(save.currentLevel->curPhoto, next);
    EXPECT_EQ(save.ownPhotoIds.back(), next);
    EXPECT_EQ(next->Status, PhotoStatus::Own);

    // Photo 5 is already current, so the photo offered now is ignored: it is neither owned nor
    // made current, and no store follows.
    SaveModel::EnterLobby(SpecialPhoto(6));
    EXPECT_EQ(stores, 1) << "nothing changed";
    EXPECT_EQ(save.curPhoto, next);
}

TEST_F(SaveModelLobbyStepsTest, a_level_jump_owns_its_photos_once_and_keeps_earlier_likes) {
    SaveModel::GetPlayer().currentLevel->star = 40;
    // A separate object with the id of the liked photo. Ownership is matched by id, so it isn't
    // added and the older entry keeps its Heart.
    const PhotoPtr again = SpecialPhoto(1);
    SaveModel::JumpToLevel(6, {again, SpecialPhoto(8), nullptr});
    EXPECT_EQ(stores, 1);
    const Save& save = SaveModel::GetPlayer();
    EXPECT_EQ(save.level, 6);
    EXPECT_EQ(save.currentLevel->level, 6);
    EXPECT_EQ(save.currentLevel->star, 0);
    // Three entries were passed, but only photo 8 is new: photo 1 was owned and the null is
    // skipped, which makes two in all.
    ASSERT_EQ(save.ownPhotoIds.size(), 2u);
    EXPECT_EQ(save.ownPhotoIds.front()->Status, PhotoStatus::Heart);
    EXPECT_EQ(save.ownPhotoIds.back()->Status, PhotoStatus::Own);
}

}  // namespace
