// Tile-image sets: picture names of tile types, owning, using and unloading.
#include <gtest/gtest.h>

#include <set>

#include "CoreTestSupport.h"
#include "core/data/Config.h"
#include "core/data/GalleryModel.h"
#include "core/data/LocalSave.h"
#include "core/data/SaveModel.h"
#include "engine/base/Random.h"

namespace {

// Each test starts with loaded tables and a new save. Init runs before CreateSave because the
// starting sets 1 and 2 are the defaultGallery of the Common table.
class GalleryModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Config::Instance().Init());
        SaveModel::CreateSave();  // owns and uses sets 1 and 2
    }
    // Parses the stored text instead of asking SaveModel, so the tests see what was really saved.
    // It uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    static Save Stored() {
        Save s;
        std::string error;
        EXPECT_TRUE(Save::Parse(LocalSave::LoadUser(), s, error)) << error;
        return s;
    }
    coretest::TableFolder tables_{coretest::SmallTables()};
};

struct PictureCase {
    int gallery, type;
    const char* name;
    int itemType;
};

class GalleryPicture : public GalleryModelTest, public ::testing::WithParamInterface<PictureCase> {};

// Types count from 1 and wrap at the set's typeCount. Set 5 has three pictures, so type 4 becomes
// 1 and type 6 stays on the last, 3. Type -1 gives no name and is passed through.
TEST_P(GalleryPicture, folds_the_type_onto_the_set) {
    const auto& c = GetParam();
    // No case expects this start value, so an output left unwritten is noticed.
    int itemType = 12345;
    EXPECT_EQ(GalleryModel::GetImgByType(c.gallery, c.type, itemType), c.name);
    EXPECT_EQ(itemType, c.itemType);
}

INSTANTIATE_TEST_SUITE_P(Cases, GalleryPicture,
                         ::testing::Values(PictureCase{1, -1, "", -1}, PictureCase{1, 1, "img_fruit_1", 1},
                                           PictureCase{1, 10, "img_fruit_10", 10},
                                           PictureCase{1, 11, "img_fruit_1", 1},
                                           PictureCase{1, 13, "img_fruit_3", 3},
                                           PictureCase{5, 4, "img_sea_1", 1}, PictureCase{5, 6, "img_sea_3", 3}));

TEST_F(GalleryModelTest, unknown_sets_and_sets_without_pictures_give_no_name) {
    coretest::LogCapture log;
    int itemType = 0;
    // Set 7 is in the table with typeCount 0, so there is nothing to wrap onto; set 42 has no row.
    // Both give an empty name, and for set 7 the type is checked to stay 4.
    EXPECT_EQ(GalleryModel::GetImgByType(7, 4, itemType), "");
    EXPECT_EQ(itemType, 4);
    EXPECT_TRUE(log.Has("GalleryModel: no pictures for tile set 7"));
    EXPECT_EQ(GalleryModel::GetImgByType(42, 4, itemType), "");
    EXPECT_TRUE(log.Has("GalleryModel: no pictures for tile set 42"));
}

TEST_F(GalleryModelTest, unlock_owns_and_uses_once) {
    EXPECT_FALSE(GalleryModel::HaveThisGallery(5));
    GalleryModel::UnlockGallery(5);
    // The repeated call must not add 5 a second time to either list.
    GalleryModel::UnlockGallery(5);
    EXPECT_TRUE(GalleryModel::HaveThisGallery(5));
    EXPECT_TRUE(GalleryModel::GalleryUsed(5));
    EXPECT_EQ(Stored().galleryIds, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(Stored().currentGalleryIds, (std::vector<int>{1, 2, 5}));
}

TEST_F(GalleryModelTest, unload_keeps_the_minimum_in_use) {
    EXPECT_FALSE(GalleryModel::UnloadGallery(1)) << "minGalleryCount 2 with two in use";
    EXPECT_FALSE(GalleryModel::UnloadGallery(5)) << "not owned";
    GalleryModel::UnlockGallery(5);
    // Set 5 brings the number in use to three, one above the minimum, so one set may go. Set 1
    // stays owned, and with two left the next unload is refused again.
    EXPECT_TRUE(GalleryModel::UnloadGallery(1));
    EXPECT_FALSE(GalleryModel::GalleryUsed(1));
    EXPECT_TRUE(GalleryModel::HaveThisGallery(1));
    EXPECT_EQ(Stored().currentGalleryIds, (std::vector<int>{2, 5}));
    EXPECT_FALSE(GalleryModel::UnloadGallery(2));
}

TEST_F(GalleryModelTest, use_puts_an_owned_set_back_in_use_once) {
    GalleryModel::UnlockGallery(5);
    ASSERT_TRUE(GalleryModel::UnloadGallery(5));
    coretest::LogCapture log;
    // The first call puts 5 back at the end of the list; the second finds it in use and only logs.
    GalleryModel::UseGallery(5);
    GalleryModel::UseGallery(5);
    EXPECT_EQ(Stored().currentGalleryIds, (std::vector<int>{1, 2, 5}));
    EXPECT_TRUE(log.Has("UseGallery 5 in use:True"));
    // Set 7 exists in the table but was never unlocked, so using it changes nothing.
    GalleryModel::UseGallery(7);
    EXPECT_TRUE(log.Has("UseGallery 7 not owned:True"));
    EXPECT_FALSE(GalleryModel::GalleryUsed(7));
}

// Sets 5 and 7 are not owned here and must still be drawn. The fixed seed makes the 200 draws
// repeatable.
TEST_F(GalleryModelTest, random_set_draws_over_the_whole_table) {
    std::set<int> seen;
    engine::Random::Seed(3);
    for (int i = 0; i < 200; ++i) seen.insert(GalleryModel::GetRandomGallery());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 5, 7}));
}

}  // namespace
