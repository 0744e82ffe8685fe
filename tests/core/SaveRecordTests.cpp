// The saved record's JSON form: exact text, reading rules, round trips, the
// repair of fields of the wrong kind or range, and the texts that are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>

#include "core/data/JsonFloat.h"
#include "core/data/Save.h"

namespace {

// Pins down the text form of the saved record, the recovery of faulty fields and the few texts
// that are refused altogether. Most tests hand a JSON text to Save::Parse and then look at the
// fields, at the list of repairs, or at the text that ToText makes of the result. Parse begins
// from a default Save and replaces what it can read, so a missing or faulty field ends with a
// value fixed in advance. This constant is the text of an untouched record. Its key order is part
// of the form, because it is compared as a whole string.
constexpr const char* kFreshRecord =
    R"({"name":"","level":1,"gold":300,"gem":0,"hint":0,"soundSwitch":true,"musicSwitch":true,)"
    R"("notifySwitch":true,"vibrationSwitch":true,"bobmGuide":false,"guide":false,)"
    R"("currentLevel":{"level":0,"itemTypeList":[],"bobmPos":-1,"bobmTime":0,"star":0,"levelRemainTime":-1,)"
    R"("galleryId":-1,"CurGameLevelType":0,"ShownRewardsLevel":false,"curPhoto":null},)"
    R"("galleryIds":[],"currentGalleryIds":[],"winningStreak":0,"curDiffId":1,"timeUnit":3.5,"photoIds":[0],)"
    R"("ownPhotoIds":[],"curPhoto":null,"CurGameLevelType":0,"ShownRewardsLevel":false,)"
    R"("LastCompletedRewardsLevel":0,"guideTypes":[],"rate":-1})";

// The asset path and the level categories are the same for every photo, while the names are built
// from the ID, so a mix-up between photos shows in the text.
PhotoPtr MakePhoto(int id, PhotoCategory category, PhotoStatus status) {
    auto photo = std::make_shared<Photo>();
    photo->ID = id;
    photo->AssetPath = "Images/Photos/Special";
    photo->AssetName = "photo_" + std::to_string(id);
    photo->PreviewAssetName = photo->AssetName + "_preview";
    photo->Category = category;
    photo->OneLevelCategory = 2;
    photo->TwoLevelCategory = 23;
    photo->Status = status;
    return photo;
}

// Moves the fields of kFreshRecord away from their defaults, so that one lost in writing or
// reading cannot pass unnoticed. The level configuration and the unclaimed gold stay unset here
// and have tests of their own.
Save FullRecord() {
    Save s;
    s.name = "0123456789abcdef0123456789abcdef";
    s.level = 42;
    s.gold = 2147483647;
    s.gem = 17;
    s.hint = 3;
    s.soundSwitch = false;
    s.musicSwitch = false;
    s.notifySwitch = false;
    s.vibrationSwitch = false;
    s.bobmGuide = true;
    s.guide = true;
    s.currentLevel->level = 42;
    s.currentLevel->itemTypeList = {-1, 3, 99, 100, -1};
    s.currentLevel->bobmPos = 2;
    s.currentLevel->bobmTime = 37;
    s.currentLevel->star = 120;
    s.currentLevel->levelRemainTime = 95;
    s.currentLevel->galleryId = 4;
    s.currentLevel->CurGameLevelType = GameLevelType::SPECIAL;
    s.currentLevel->ShownRewardsLevel = true;
    s.currentLevel->curPhoto = MakePhoto(230, PhotoCategory::SPECIAL, PhotoStatus::Unknown);
    s.currentLevel->dealSeed = 2147483647;
    s.galleryIds = {1, 2, 3, 6};
    s.currentGalleryIds = {2, 6, 1};
    s.winningStreak = 5;
    s.curDiffId = 3;
    s.timeUnit = 3.3f;
    // Empty on purpose. The default list holds one 0, so a reader that merges into the default or
    // skips empty lists would bring the 0 back.
    s.photoIds = {};
    s.ownPhotoIds = {MakePhoto(7, PhotoCategory::LEVEL, PhotoStatus::Heart),
                     MakePhoto(101, PhotoCategory::REWARDS, PhotoStatus::Down)};
    s.curPhoto = MakePhoto(8, PhotoCategory::LEVEL, PhotoStatus::Own);
    s.CurGameLevelType = GameLevelType::REWARDS;
    s.ShownRewardsLevel = true;
    s.LastCompletedRewardsLevel = 40;
    s.guideTypes = {GuideType::UNLOCK_SPECAIL_CLICK_BOTTOM, GuideType::COMPLETED};
    s.rate = 5;
    return s;
}

// A refused text marks the running test as failed but does not stop it, and the caller then works
// on the record as Parse left it.
Save Parsed(const std::string& text) {
    Save s;
    std::string error;
    EXPECT_TRUE(Save::Parse(text, s, error)) << error;
    return s;
}

// dealSeed, levelConfig and unclaimedWinGold are missing from this text, since they are written
// only when they hold something.
TEST(SaveRecord, fresh_record_has_the_exact_stored_text) { EXPECT_EQ(Save().ToText(), kFreshRecord); }

TEST(SaveRecord, full_record_round_trips_to_the_same_text) {
    const Save original = FullRecord();
    const std::string text = original.ToText();
    const Save back = Parsed(text);
    // Equal texts prove that nothing written is lost in reading. A field that ToText left out
    // would be missing from both texts, so the separate field checks below are needed as well.
    EXPECT_EQ(back.ToText(), text);
    EXPECT_EQ(back.gold, 2147483647);
    EXPECT_FLOAT_EQ(back.timeUnit, 3.3f);
    EXPECT_TRUE(back.photoIds.empty()) << "a stored empty list replaces the default one";
    ASSERT_EQ(back.ownPhotoIds.size(), 2u);
    EXPECT_EQ(back.ownPhotoIds[0]->Status, PhotoStatus::Heart);
    EXPECT_EQ(back.currentLevel->CurGameLevelType, GameLevelType::SPECIAL);
    ASSERT_TRUE(back.currentLevel->curPhoto);
    EXPECT_EQ(back.currentLevel->curPhoto->AssetName, "photo_230");
    EXPECT_EQ(back.currentLevel->dealSeed, 2147483647);
    // The comma right after 3.3 matters: the nearest float is not exactly 3.3, and printing it as
    // a double would add further digits.
    EXPECT_NE(text.find(R"("timeUnit":3.3,)"), std::string::npos) << text;
    // Only the record's own type is 1 (REWARDS). The snapshot's is 2 (SPECIAL), so this match
    // cannot come from there.
    EXPECT_NE(text.find(R"("CurGameLevelType":1,)"), std::string::npos) << "enumerations as ints";
}

TEST(SaveRecord, reading_starts_from_the_defaults) {
    const Save s = Parsed(R"({"level":7})");
    Save expected;
    // Comparing with a default record changed in one field covers all the fields that are written,
    // without listing them.
    expected.level = 7;
    EXPECT_EQ(s.ToText(), expected.ToText());
    ASSERT_TRUE(s.currentLevel);
    EXPECT_EQ(s.photoIds, std::vector<int>{0});
}

TEST(SaveRecord, unknown_keys_are_skipped) {
    // The unknown keys stand before known ones, at the top and inside the snapshot, so the reader
    // must pass over a nested value and still pick up what follows.
    const Save s = Parsed(R"({"gold":12,"futureField":{"x":[1,2]},"level":3,"currentLevel":{"newThing":true,"star":4}})");
    EXPECT_EQ(s.gold, 12);
    EXPECT_EQ(s.level, 3);
    EXPECT_EQ(s.currentLevel->star, 4);
    EXPECT_EQ(s.currentLevel->bobmPos, -1);
}

TEST(SaveRecord, the_deal_seed_is_written_only_when_known_and_older_records_load_without_it) {
    struct Case {
        const char* what;
        const char* snapshot;
        int seed;
    };
    // -1 stands for an unknown seed. The stored -7 is out of range, reads as -1, and is then left
    // out of the text, just as if it had never been there.
    const Case cases[] = {
        {"an older record", R"({"star":4})", -1},
        {"a dealt board", R"({"star":4,"dealSeed":905})", 905},
        {"a seed out of range", R"({"star":4,"dealSeed":-7})", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Save s = Parsed(std::string(R"({"currentLevel":)") + c.snapshot + "}");
        EXPECT_EQ(s.currentLevel->star, 4);
        EXPECT_EQ(s.currentLevel->dealSeed, c.seed);
        // The key must be present for a seed of 0 or more and absent otherwise, so one comparison
        // checks both directions.
        EXPECT_EQ(s.ToText().find("dealSeed") != std::string::npos, c.seed >= 0);
    }
}

TEST(SaveRecord, the_level_configuration_is_kept_only_when_set_and_whole) {
    struct Case {
        const char* what;
        const char* config;  // the snapshot's "levelConfig", or null for none
        const char* size;    // the size read back, or null when none is kept
    };
    // The configuration is kept whole or not at all: one missing size, one unknown slide or one
    // value of the wrong kind drops it all, because a half-read one would describe a different
    // level. The star count beside it is kept in each case.
    const Case cases[] = {
        {"an older record", nullptr, nullptr},
        {"a whole one", R"({"level":23,"size":"3","time":168,"typeSize":14,"diffId":2,"haveBomb":true,"moveType":5})", "3"},
        {"one without a size", R"({"level":23,"time":168,"typeSize":14})", nullptr},
        {"a slide that does not exist", R"({"level":23,"size":"3","moveType":9})", nullptr},
        {"a time of the wrong kind", R"({"level":23,"size":"3","time":"long"})", nullptr},
        {"not an object", R"("3")", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string snapshot = R"({"star":4)";
        // With no configuration the key is left out altogether, which gives the form {"star":4} of
        // an older record.
        if (c.config) snapshot += std::string(R"(,"levelConfig":)") + c.config;
        snapshot += "}";
        Save s;
        std::string error;
        ASSERT_TRUE(Save::Parse(std::string(R"({"currentLevel":)") + snapshot + "}", s, error)) << error;
        EXPECT_EQ(s.currentLevel->star, 4) << "the rest of the snapshot is kept";
        ASSERT_EQ(s.currentLevel->levelConfig.has_value(), c.size != nullptr);
        EXPECT_EQ(s.ToText().find("levelConfig") != std::string::npos, c.size != nullptr);
        // The cases below this point have a configuration, which the ASSERT above has confirmed
        // before it is dereferenced.
        if (!c.size) continue;
        const LevelConfig& config = *s.currentLevel->levelConfig;
        EXPECT_EQ(config.size, c.size);
        EXPECT_EQ(config.level, 23);
        EXPECT_EQ(config.time, 168);
        EXPECT_EQ(config.typeSize, 14);
        EXPECT_EQ(config.diffId, 2);
        EXPECT_TRUE(config.haveBomb);
        EXPECT_EQ(config.moveType, 5);
        EXPECT_EQ(Parsed(s.ToText()).ToText(), s.ToText()) << "written back as read";
    }
}

TEST(SaveRecord, enumerations_and_numbers_read_back) {
    // timeUnit is written as a whole number here. A float field accepts that, while an int field
    // refuses 7.0. The guide steps are given as 4, 1 to show that the stored order is kept and not
    // sorted.
    const Save s = Parsed(R"({"CurGameLevelType":2,"timeUnit":4,"ownPhotoIds":[{"ID":3,"Status":2}],)"
                          R"("guideTypes":[4,1],"curPhoto":null,"currentLevel":null})");
    EXPECT_EQ(s.CurGameLevelType, GameLevelType::SPECIAL);
    EXPECT_FLOAT_EQ(s.timeUnit, 4.0f);
    ASSERT_EQ(s.ownPhotoIds.size(), 1u);
    EXPECT_EQ(s.ownPhotoIds[0]->Status, PhotoStatus::Heart);
    EXPECT_EQ(s.guideTypes, (std::vector<GuideType>{GuideType::REWARD_LEVEL_PLAY, GuideType::UNLOCK_SPECAIL_CLICK_BOTTOM}));
    ASSERT_TRUE(s.currentLevel) << "a null snapshot reads as a new one";
    // The whole number 4 goes back out as 4.0, so the text always shows the field as a float.
    EXPECT_NE(s.ToText().find(R"("timeUnit":4.0,)"), std::string::npos);
}

// A field of the wrong kind or out of its range takes its default and is
// named; every other field of the record is kept.
struct RepairCase {
    // `namedField` only has to occur somewhere in one repair message, so a case can name a field
    // without repeating the message's wording.
    const char* name;
    std::string text;
    const char* namedField;
    std::function<void(const Save&)> check;
};

class SaveRecordRepairs : public ::testing::TestWithParam<RepairCase> {};

TEST_P(SaveRecordRepairs, keep_the_default_of_the_faulty_field_and_every_other_field) {
    Save s;
    std::string error;
    std::vector<std::string> repairs;
    // Parse succeeds in spite of the fault. The repairs come back through the optional last
    // argument, which other tests here leave out.
    ASSERT_TRUE(Save::Parse(GetParam().text, s, error, &repairs)) << error;
    ASSERT_FALSE(repairs.empty());
    // One text may need more than one repair, so the named field is looked for in the whole list
    // and not just in the first entry.
    EXPECT_TRUE(std::any_of(repairs.begin(), repairs.end(),
                            [](const std::string& r) { return r.find(GetParam().namedField) != std::string::npos; }))
        << repairs.front();
    GetParam().check(s);
}

// Builds [1,1,...] with 100,000 cells. Each cell has an allowed type, so the length alone makes
// the board unacceptable.
const std::string kManyCells = [] {
    std::string list = "[";
    for (int i = 0; i < 100000; ++i) list += i ? ",1" : "1";
    return list + "]";
}();

// Kinds are not converted: "500" is not read as 500, 1 is not read as true, and 7.0 is not read as
// the int 7. 3000000000 is a whole number but lies beyond 2147483647, so it counts as faulty too.
// A faulty field inside the snapshot or a photo is reported with its full path, and its neighbours
// keep their values.
INSTANTIATE_TEST_SUITE_P(
    WrongKinds, SaveRecordRepairs,
    ::testing::Values(
        RepairCase{"text_for_int", R"({"gold":"500","level":9})", "USER_SAVE.gold",
                   [](const Save& s) { EXPECT_EQ(s.gold, 300); EXPECT_EQ(s.level, 9); }},
        RepairCase{"int_beyond_32_bits", R"({"gold":3000000000,"gem":4})", "USER_SAVE.gold",
                   [](const Save& s) { EXPECT_EQ(s.gold, 300); EXPECT_EQ(s.gem, 4); }},
        RepairCase{"fraction_for_int", R"({"level":7.0,"gold":12})", "USER_SAVE.level",
                   [](const Save& s) { EXPECT_EQ(s.level, 1); EXPECT_EQ(s.gold, 12); }},
        RepairCase{"null_for_int", R"({"level":null,"hint":2})", "USER_SAVE.level",
                   [](const Save& s) { EXPECT_EQ(s.level, 1); EXPECT_EQ(s.hint, 2); }},
        RepairCase{"int_for_bool", R"({"guide":1,"level":5})", "USER_SAVE.guide",
                   [](const Save& s) { EXPECT_FALSE(s.guide); EXPECT_EQ(s.level, 5); }},
        RepairCase{"text_for_float", R"({"timeUnit":"fast","curDiffId":3})", "USER_SAVE.timeUnit",
                   [](const Save& s) { EXPECT_FLOAT_EQ(s.timeUnit, 3.5f); EXPECT_EQ(s.curDiffId, 3); }},
        RepairCase{"number_for_text", R"({"name":42,"level":3})", "USER_SAVE.name",
                   [](const Save& s) { EXPECT_EQ(s.name, ""); EXPECT_EQ(s.level, 3); }},
        RepairCase{"snapshot_not_object", R"({"currentLevel":[1],"level":4})", "USER_SAVE.currentLevel",
                   [](const Save& s) { ASSERT_TRUE(s.currentLevel); EXPECT_EQ(s.currentLevel->level, 0); EXPECT_EQ(s.level, 4); }},
        RepairCase{"snapshot_field", R"({"currentLevel":{"itemTypeList":[1,"x"],"star":5}})",
                   "USER_SAVE.currentLevel.itemTypeList",
                   [](const Save& s) { EXPECT_TRUE(s.currentLevel->itemTypeList.empty()); EXPECT_EQ(s.currentLevel->star, 5); }},
        RepairCase{"photo_not_object", R"({"curPhoto":5,"gold":7})", "USER_SAVE.curPhoto",
                   [](const Save& s) { EXPECT_FALSE(s.curPhoto); EXPECT_EQ(s.gold, 7); }},
        RepairCase{"owned_photo_field", R"({"ownPhotoIds":[{"ID":1},{"ID":"2"},{"ID":3,"Status":"x","AssetName":"p3"}]})",
                   "USER_SAVE.ownPhotoIds[1]",
                   [](const Save& s) {
                       // The ID is what identifies a photo, so the entry with the text "2" as its
                       // ID is dropped. The third entry only has a faulty status and stays, moving
                       // up to index 1.
                       ASSERT_EQ(s.ownPhotoIds.size(), 2u) << "only the photo without a usable ID is dropped";
                       EXPECT_EQ(s.ownPhotoIds[0]->ID, 1);
                       EXPECT_EQ(s.ownPhotoIds[1]->ID, 3);
                       EXPECT_EQ(s.ownPhotoIds[1]->AssetName, "p3");
                   }},
        RepairCase{"owned_not_array", R"({"ownPhotoIds":{"ID":1},"gold":5})", "USER_SAVE.ownPhotoIds",
                   [](const Save& s) { EXPECT_TRUE(s.ownPhotoIds.empty()); EXPECT_EQ(s.gold, 5); }},
        RepairCase{"owned_twice", R"({"ownPhotoIds":[{"ID":4,"Status":2},{"ID":4,"Status":3}]})", "ownPhotoIds[1]",
                   [](const Save& s) { ASSERT_EQ(s.ownPhotoIds.size(), 1u); EXPECT_EQ(s.ownPhotoIds[0]->Status, PhotoStatus::Heart); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A list is repaired by what its places mean. In itemTypeList the index is the cell's place on the
// board, so one bad cell empties the whole list. In galleryIds and guideTypes the bad entry alone
// is removed. The bomb's position is checked against the list: with two cells 0 and 1 are valid
// and 2 is refused. A faulty bomb time becomes 0 and leaves a valid position alone.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, SaveRecordRepairs,
    ::testing::Values(
        RepairCase{"level_0", R"({"level":0,"gold":50})", "USER_SAVE.level",
                   [](const Save& s) { EXPECT_EQ(s.level, 1); EXPECT_EQ(s.gold, 50); }},
        RepairCase{"level_negative", R"({"level":-5})", "USER_SAVE.level", [](const Save& s) { EXPECT_EQ(s.level, 1); }},
        RepairCase{"level_int_max", R"({"level":2147483647})", "USER_SAVE.level", [](const Save& s) { EXPECT_EQ(s.level, 1); }},
        RepairCase{"difficulty_99", R"({"curDiffId":99})", "USER_SAVE.curDiffId", [](const Save& s) { EXPECT_EQ(s.curDiffId, 1); }},
        RepairCase{"difficulty_negative", R"({"curDiffId":-7})", "USER_SAVE.curDiffId", [](const Save& s) { EXPECT_EQ(s.curDiffId, 1); }},
        RepairCase{"time_unit_negative", R"({"timeUnit":-1})", "USER_SAVE.timeUnit", [](const Save& s) { EXPECT_FLOAT_EQ(s.timeUnit, 3.5f); }},
        RepairCase{"time_unit_huge", R"({"timeUnit":1e30})", "USER_SAVE.timeUnit", [](const Save& s) { EXPECT_FLOAT_EQ(s.timeUnit, 3.5f); }},
        RepairCase{"negative_gold", R"({"gold":-40,"gem":3})", "USER_SAVE.gold",
                   [](const Save& s) { EXPECT_EQ(s.gold, 0) << "an empty purse, not a gift"; EXPECT_EQ(s.gem, 3); }},
        RepairCase{"bomb_far_off_the_board", R"({"currentLevel":{"itemTypeList":[1,1],"bobmPos":1000000000,"bobmTime":9}})",
                   "USER_SAVE.currentLevel.bobmPos",
                   [](const Save& s) { EXPECT_EQ(s.currentLevel->bobmPos, -1); EXPECT_EQ(s.currentLevel->itemTypeList.size(), 2u); }},
        RepairCase{"bomb_longer_than_a_fresh_one", R"({"currentLevel":{"itemTypeList":[1,1],"bobmPos":1,"bobmTime":3600}})",
                   "USER_SAVE.currentLevel.bobmTime",
                   [](const Save& s) { EXPECT_EQ(s.currentLevel->bobmTime, 0); EXPECT_EQ(s.currentLevel->bobmPos, 1); }},
        RepairCase{"bomb_past_the_last_cell", R"({"currentLevel":{"itemTypeList":[1,1],"bobmPos":2}})",
                   "USER_SAVE.currentLevel.bobmPos", [](const Save& s) { EXPECT_EQ(s.currentLevel->bobmPos, -1); }},
        RepairCase{"board_of_100000_cells", R"({"level":6,"currentLevel":{"level":6,"itemTypeList":)" + kManyCells + "}}",
                   "USER_SAVE.currentLevel.itemTypeList",
                   [](const Save& s) { EXPECT_TRUE(s.currentLevel->itemTypeList.empty()); EXPECT_EQ(s.currentLevel->level, 6); }},
        RepairCase{"cell_type_unknown", R"({"currentLevel":{"itemTypeList":[1,5000,1]}})", "itemTypeList[1]",
                   [](const Save& s) { EXPECT_TRUE(s.currentLevel->itemTypeList.empty()); }},
        RepairCase{"guide_step_unknown", R"({"guideTypes":[1,9,4]})", "USER_SAVE.guideTypes[1]",
                   [](const Save& s) {
                       // Step 9 is removed and the steps on either side of it keep their order.
                       EXPECT_EQ(s.guideTypes, (std::vector<GuideType>{GuideType::UNLOCK_SPECAIL_CLICK_BOTTOM, GuideType::REWARD_LEVEL_PLAY}));
                   }},
        RepairCase{"gallery_id_negative", R"({"galleryIds":[1,-3,2]})", "USER_SAVE.galleryIds[1]",
                   [](const Save& s) { EXPECT_EQ(s.galleryIds, (std::vector<int>{1, 2})); }},
        RepairCase{"rate_42", R"({"rate":42})", "USER_SAVE.rate", [](const Save& s) { EXPECT_EQ(s.rate, -1); }},
        RepairCase{"photo_status_9", R"({"curPhoto":{"ID":8,"Status":9}})", "USER_SAVE.curPhoto.Status",
                   [](const Save& s) { ASSERT_TRUE(s.curPhoto); EXPECT_EQ(s.curPhoto->ID, 8); EXPECT_EQ(s.curPhoto->Status, PhotoStatus::Unknown); }},
        RepairCase{"name_of_a_megabyte", R"({"name":")" + std::string(1 << 20, 'n') + R"(","level":8})", "USER_SAVE.name",
                   [](const Save& s) { EXPECT_EQ(s.name, ""); EXPECT_EQ(s.level, 8); }},
        RepairCase{"unclaimed_gold_negative", R"({"unclaimedWinGold":-3})", "USER_SAVE.unclaimedWinGold",
                   [](const Save& s) { EXPECT_EQ(s.unclaimedWinGold, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// `errorPart` is the piece of the error text that tells the reasons apart: broken JSON, a valid
// value of another kind, or too much nesting.
struct BadRecord {
    const char* name;
    std::string text;
    const char* errorPart;
};

class SaveRecordRejects : public ::testing::TestWithParam<BadRecord> {};

// Only text that is no JSON object starts a fresh record.
TEST_P(SaveRecordRejects, names_why_and_leaves_the_target_untouched) {
    Save s;
    // Differs from the default of 300, so the last check notices both a partial read and a reset
    // of the target to defaults.
    s.gold = 999;
    std::string error;
    EXPECT_FALSE(Save::Parse(GetParam().text, s, error));
    EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    EXPECT_EQ(s.gold, 999);
}

// The last text opens 5,000 braces and closes none, so it is broken JSON as well. The expected
// error is still the nesting, which means the depth is found before the text is parsed as a whole.
// The same holds for the 100,000 arrays, which would otherwise be reported as not being an object.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRecordRejects,
    ::testing::Values(BadRecord{"not_json", R"({"gold":)", "not valid JSON"},
                      BadRecord{"not_an_object", "[1,2]", "USER_SAVE is not an object"},
                      BadRecord{"a_number", "12", "USER_SAVE is not an object"},
                      BadRecord{"nested_100000_deep", std::string(100000, '[') + std::string(100000, ']'),
                                "nests deeper"},
                      BadRecord{"deep_inside_a_field", R"({"level":3,"futureField":)" + std::string(5000, '{') ,
                                "nests deeper"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveRecord, brackets_inside_texts_are_not_nesting) {
    Save s;
    std::string error;
    const std::string name = std::string(40, '[');
    // The escaped quote inside the name must not end the string. If it did, the two braces after
    // it would count as nesting and the rest of the text would be misread.
    EXPECT_TRUE(Save::Parse(R"({"level":2,"currentLevel":{"curPhoto":{"AssetName":")" + name + R"(\"{{"}}})", s, error)) << error;
    EXPECT_EQ(s.currentLevel->curPhoto->AssetName, name + "\"{{");
}

TEST(SaveRecord, an_unclaimed_win_is_written_only_while_there_is_one) {
    Save s;
    s.unclaimedWinGold = 41;
    const std::string text = s.ToText();
    // Compares the end of the text with the expected ending, cut to the same length, so the key
    // has to be the last one, right after "rate".
    EXPECT_EQ(text.substr(text.size() - std::string(R"("rate":-1,"unclaimedWinGold":41})").size()),
              R"("rate":-1,"unclaimedWinGold":41})");
    Save back;
    std::string error;
    ASSERT_TRUE(Save::Parse(text, back, error));
    EXPECT_EQ(back.unclaimedWinGold, 41);
    // With nothing owed the key disappears again, and the text is exactly that of a fresh record.
    back.unclaimedWinGold = 0;
    EXPECT_EQ(back.ToText(), kFreshRecord);
}

// Goes through the JSON library's own output, so the tests see the characters that would end up in
// a stored record.
std::string Text(float value) { return nlohmann::ordered_json(JsonFloat(value)).dump(); }

TEST(JsonFloatText, shortest_text_with_a_fraction) {
    // 3.3 and 0.1 have no exact float, and the shortest text that still leads back to the same
    // float is expected. Whole values keep ".0", up to 16777216, which is 2 to the power of 24, so
    // they are not taken for ints when read.
    EXPECT_EQ(Text(3.5f), "3.5");
    EXPECT_EQ(Text(3.3f), "3.3");
    EXPECT_EQ(Text(4.0f), "4.0");
    EXPECT_EQ(Text(0.1f), "0.1");
    EXPECT_EQ(Text(-2.75f), "-2.75");
    EXPECT_EQ(Text(16777216.0f), "16777216.0");
}

TEST(JsonFloatText, every_sampled_float_reads_back_exactly) {
    // The fixed seed gives the same sequence of bit patterns at every run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t raw = bits(random);
        float value;
        // Random bits, not random values, reach the very small, the very large and the negative
        // floats alike. Copying the bytes is the defined way to view an integer's bits as a float.
        std::memcpy(&value, &raw, sizeof value);
        // Infinity and NaN have no number form in JSON, so there is no text to read back.
        if (!std::isfinite(value)) continue;
        const std::string text = Text(value);
        // The text is read as a double, as JSON numbers usually are, and only then narrowed. The
        // result must be the very same float, not merely one close to it.
        const float back = static_cast<float>(nlohmann::ordered_json::parse(text).get<double>());
        ASSERT_EQ(back, value) << text;
        // A very large or very small value may come out with an exponent and no point, and either
        // sign marks the number as a float.
        ASSERT_TRUE(text.find_first_of(".e") != std::string::npos) << text;
    }
}

}  // namespace
