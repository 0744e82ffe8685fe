// The packed tables load through Config and agree with each other.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CoreTestSupport.h"
#include "core/data/Config.h"
#include "core/data/Const.h"
#include "core/util/JsonExtention.h"
#include "core/resource/IndexManager.h"

namespace {

// Loads the packed tables through Config and checks that rows referring to each other by id, name
// or size agree. The fixture selects the packed resources, resets the player data and runs
// Config's Init before each test, and the tests then only read. Level rows are checked against the
// size table, the tutorial board against the first level, tile sets against the sprite index, and
// photos against their topics and sub-topics. Several tests also require a silent log, so a lookup
// that merely warns fails too.
class PackedTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The resource source has to be chosen before Init, which reads the tables from it.
        coretest::UsePackedResources();
        coretest::ResetPlayerData();
        auto result = Config::Instance().Init();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on tables
        // that didn't load.
        ASSERT_TRUE(result) << result.table << ": " << result.message;
    }
    void TearDown() override { coretest::ResetPlayerData(); }
    const Config& config() const { return Config::Instance(); }
};

TEST_F(PackedTables, load_without_warnings) {
    // Created after SetUp, so only lines logged by the getters below count.
    coretest::LogCapture log;
    config().GetLevelConfig();
    config().GetGalleryData();
    config().GetPhotoConfigs();
    config().GetSpecailNameConfigs();
    config().GetSubSpecailNameConfigs();
    config().GetGuideLevelConfig();
    config().GetLevelSizeConfig();
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.Empty()) << log.Lines().front().second;
}

TEST_F(PackedTables, level_rows_are_consistent) {
    const auto rows = config().GetLevelConfig();
    const auto sizes = config().GetLevelSizeConfig();
    EXPECT_EQ(sizes.size(), 4u);
    for (const auto& [id, size] : sizes) {
        // The product is taken first, then the remainder: 5 by 4 gives 20 and passes, 5 by 3 gives
        // 15 and fails.
        EXPECT_EQ(size.row * size.col % 2, 0) << "size " << id << " needs an even cell count";
        EXPECT_LE(size.row, 12);
        EXPECT_LE(size.col, 8);
    }
    std::set<int> difficulties, moveTypes;
    bool bomb = false;
    // Fatal, because the checks after the loop read rows[0].
    ASSERT_GE(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Rows are ordered by level without gaps: index 0 is level 1, index 5 is level 6.
        EXPECT_EQ(row.level, int(i) + 1) << "row " << i;
        ASSERT_TRUE(sizes.count(row.size)) << "row " << i << " names size " << row.size;
        EXPECT_GE(row.typeSize, 1);
        EXPECT_LE(row.typeSize, 20);
        EXPECT_GE(row.moveType, 0);
        EXPECT_LE(row.moveType, 5);
        EXPECT_GE(row.diffId, 1);
        EXPECT_LE(row.diffId, 4);
        EXPECT_GT(row.time, 0);
        // Only rows from index 6 on, level 7 and up, count towards the difficulties. The first six
        // are checked for range alone.
        if (i >= 6) difficulties.insert(row.diffId);
        moveTypes.insert(row.moveType);
        bomb = bomb || row.haveBomb;
    }
    EXPECT_EQ(difficulties, (std::set<int>{1, 2, 3, 4})) << "every difficulty can be drawn";
    EXPECT_EQ(moveTypes, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(bomb);
    EXPECT_FALSE(rows[0].haveBomb) << "the tutorial has no bomb";
    EXPECT_EQ(rows[0].moveType, 0) << "the tutorial board does not slide";
}

TEST_F(PackedTables, tutorial_board_fits_the_first_level) {
    const auto guide = config().GetGuideLevelConfig();
    const auto first = config().GetLevelConfig().at(0);
    const auto size = config().GetLevelSizeConfigById(first.size);
    // The list holds the board plus a border one cell wide. A board of 4 rows and 3 columns needs
    // 6 * 5 = 30 entries. The check is fatal because the loops below index the list by this size.
    ASSERT_EQ(int(guide.itemTypeList.size()), (size.row + 2) * (size.col + 2));
    EXPECT_EQ(guide.level, 1);
    EXPECT_EQ(guide.bobmPos, -1);
    std::map<int, int> counts;
    for (int r = 0; r < size.row + 2; ++r)
        for (int c = 0; c < size.col + 2; ++c) {
            // Cells are stored row by row, border included. With 3 columns a stored row has 5
            // entries, so row 2, column 3 is entry 2 * 5 + 3 = 13.
            const int type = guide.itemTypeList[std::size_t(r * (size.col + 2) + c)];
            // True for the border cells, which must hold -1. The cells inside are counted by type
            // instead.
            const bool ring = r == 0 || c == 0 || r == size.row + 1 || c == size.col + 1;
            if (ring)
                EXPECT_EQ(type, -1) << r << "," << c;
            else
                ++counts[type];
        }
    // An inner cell left at -1 shows up here as a type below 1. Each type has to occur an even
    // number of times, or a tile would remain without a partner.
    for (const auto& [type, count] : counts) {
        EXPECT_GE(type, 1);
        EXPECT_LE(type, first.typeSize);
        EXPECT_EQ(count % 2, 0) << "type " << type << " pairs up";
    }
    const auto sets = config().GetGalleryDataByIds({guide.galleryId});
    EXPECT_EQ(sets.size(), 1u) << "the tutorial's set exists";
}

TEST_F(PackedTables, gallery_sets_are_named_and_indexed) {
    const auto sets = config().GetGalleryData();
    const char* names[] = {"fruit", "animal", "sweet", "gem", "sea", "space"};
    ASSERT_EQ(sets.size(), 6u);
    // The lookups below ask for warnings, so a sprite name missing from the index would also break
    // the Empty() check after the loop.
    coretest::LogCapture log;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i].id, int(i) + 1);
        EXPECT_EQ(sets[i].imgName, names[i]);
        EXPECT_EQ(sets[i].typeCount, 20);
        EXPECT_TRUE(sets[i].unlockType == Const::UNLOCK_TYPE_PAY || sets[i].unlockType == Const::UNLOCK_TYPE_AD);
        for (int n = 1; n <= sets[i].typeCount; ++n) {
            // Names count from 1, not 0: the first set runs from img_fruit_1 to img_fruit_20.
            const std::string sprite = "img_" + sets[i].imgName + "_" + std::to_string(n);
            EXPECT_EQ(IndexManager::Instance().getSpritePath(sprite, true),
                      "Images/Tiles/" + sets[i].imgName + "/" + sprite);
        }
    }
    EXPECT_TRUE(log.Empty());

    const auto& common = config().commonNode();
    EXPECT_EQ(JsonExtention::GetInt(common, "minGalleryCount"), 3);
    // A set drops repeated ids, so a size of 3 proves that the three default entries differ.
    std::set<int> free;
    for (const auto& id : common["defaultGallery"]) free.insert(id.get<int>());
    EXPECT_EQ(free.size(), 3u);
    for (int id : free) EXPECT_EQ(config().GetGalleryDataByIds({id}).size(), 1u) << "default set " << id;
    bool pay = false, ad = false;
    for (const auto& set : sets) {
        // Default sets are skipped, so both ways of unlocking must be found among the sets a
        // player doesn't start with.
        if (free.count(set.id)) continue;
        pay = pay || (set.unlockType == Const::UNLOCK_TYPE_PAY && set.gold > 0);
        ad = ad || set.unlockType == Const::UNLOCK_TYPE_AD;
    }
    EXPECT_TRUE(pay && ad) << "some sets are bought, some unlocked by a video";
    EXPECT_GT(JsonExtention::GetInt(common, "adGold"), 0);
    EXPECT_FALSE(common["rewardsProbability"].empty());
}

TEST_F(PackedTables, photos_and_topics_agree) {
    const auto photos = config().GetPhotoConfigs();
    std::set<int> ids;
    std::map<PhotoCategory, std::vector<int>> byCategory;
    for (const auto& photo : photos) {
        // insert reports false for an id already present, which turns a duplicate into a failure
        // at the row that repeats it.
        EXPECT_TRUE(ids.insert(photo->ID).second) << "duplicate photo " << photo->ID;
        byCategory[photo->Category].push_back(photo->ID);
        // Both asset names follow from the id: photo 7 must be photo_7, with photo_7_preview as
        // its preview.
        EXPECT_EQ(photo->AssetName, "photo_" + std::to_string(photo->ID));
        EXPECT_EQ(photo->PreviewAssetName, photo->AssetName + "_preview");
        EXPECT_EQ(photo->Status, PhotoStatus::Unknown);
        switch (photo->Category) {
        case PhotoCategory::LEVEL: EXPECT_EQ(photo->AssetPath, "Images/Photos/Level"); break;
        case PhotoCategory::REWARDS: EXPECT_EQ(photo->AssetPath, "Images/Photos/Rewards"); break;
        case PhotoCategory::SPECIAL: {
            EXPECT_EQ(photo->AssetPath, "Images/Photos/Special");
            const auto topic = config().GetSpecailNameConfigById(photo->OneLevelCategory);
            const auto sub = config().GetSubSpecailNameConfigById(photo->TwoLevelCategory);
            // Fatal, because both results are dereferenced right below.
            ASSERT_TRUE(topic && sub) << "photo " << photo->ID;
            EXPECT_EQ(sub->MainSpecailID, topic->ID);
            const int subIndex = photo->TwoLevelCategory % 10;
            // Each topic spans 15 ids from 200 up, and each of its sub-topics 5. Topic 2 with a
            // sub-topic id ending in 3 starts at 200 + 15 + 10 = 225, so k is 0 to 4 for photos
            // 225 to 229.
            const int k = photo->ID - (200 + (topic->ID - 1) * 15 + (subIndex - 1) * 5);
            EXPECT_TRUE(k >= 0 && k < 5) << "photo " << photo->ID;
            break;
        }
        default: ADD_FAILURE() << "photo " << photo->ID << " has no known category";
        }
    }
    // The expected ids are 0 to 47, 100 to 109 and 200 to 244. Comparing whole vectors catches
    // gaps and extra rows as well as a changed order.
    std::vector<int> level(48), rewards(10), special(45);
    for (int i = 0; i < 48; ++i) level[std::size_t(i)] = i;
    for (int i = 0; i < 10; ++i) rewards[std::size_t(i)] = 100 + i;
    for (int i = 0; i < 45; ++i) special[std::size_t(i)] = 200 + i;
    // operator[] yields an empty vector for a category without photos, so a missing category fails
    // the comparison.
    EXPECT_EQ(byCategory[PhotoCategory::LEVEL], level);
    EXPECT_EQ(byCategory[PhotoCategory::REWARDS], rewards);
    EXPECT_EQ(byCategory[PhotoCategory::SPECIAL], special);

    for (const auto& topic : config().GetSpecailNameConfigs()) {
        EXPECT_EQ(config().GetSubSpecailNameConfigsByMainID(topic.ID).size(), 3u) << topic.SpecailName;
        EXPECT_TRUE(topic.CostType == 0 || topic.CostType == 1);
        EXPECT_GT(topic.Price, 0);
    }
    for (const auto& sub : config().GetSubSpecailNameConfigs()) {
        EXPECT_TRUE(sub.ID != -1 && sub.ID != -2 && sub.ID != -3) << "ids the filters reserve";
        EXPECT_TRUE(config().GetSpecailNameConfigById(sub.MainSpecailID).has_value());
    }
}

TEST_F(PackedTables, prefab_index_is_an_object) {
    coretest::LogCapture log;
    // The argument is already a path and comes back unchanged.
    EXPECT_EQ(IndexManager::Instance().getPrefabPath("Prefabs/UI/MainUI"), "Prefabs/UI/MainUI");
    EXPECT_TRUE(log.Empty());
}

}  // namespace
