// The saved record's JSON form: exact text, reading rules, round trips and
// rejection of values of the wrong kind.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "core/data/JsonFloat.h"
#include "core/data/Save.h"

namespace {

constexpr const char* kFreshRecord =
    R"({"name":"","level":1,"gold":300,"gem":0,"hint":0,"soundSwitch":true,"musicSwitch":true,)"
    R"("notifySwitch":true,"vibrationSwitch":true,"bobmGuide":false,"guide":false,)"
    R"("currentLevel":{"level":0,"itemTypeList":[],"bobmPos":-1,"bobmTime":0,"star":0,"levelRemainTime":-1,)"
    R"("galleryId":-1,"CurGameLevelType":0,"ShownRewardsLevel":false,"curPhoto":null},)"
    R"("galleryIds":[],"currentGalleryIds":[],"winningStreak":0,"curDiffId":1,"timeUnit":3.5,"photoIds":[0],)"
    R"("ownPhotoIds":[],"curPhoto":null,"CurGameLevelType":0,"ShownRewardsLevel":false,)"
    R"("LastCompletedRewardsLevel":0,"guideTypes":[],"rate":-1})";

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
    s.galleryIds = {1, 2, 3, 6};
    s.currentGalleryIds = {2, 6, 1};
    s.winningStreak = 5;
    s.curDiffId = 3;
    s.timeUnit = 3.3f;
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

Save Parsed(const std::string& text) {
    Save s;
    std::string error;
    EXPECT_TRUE(Save::Parse(text, s, error)) << error;
    return s;
}

TEST(SaveRecord, fresh_record_has_the_exact_stored_text) { EXPECT_EQ(Save().ToText(), kFreshRecord); }

TEST(SaveRecord, full_record_round_trips_to_the_same_text) {
    const Save original = FullRecord();
    const std::string text = original.ToText();
    const Save back = Parsed(text);
    EXPECT_EQ(back.ToText(), text);
    EXPECT_EQ(back.gold, 2147483647);
    EXPECT_FLOAT_EQ(back.timeUnit, 3.3f);
    EXPECT_TRUE(back.photoIds.empty()) << "a stored empty list replaces the default one";
    ASSERT_EQ(back.ownPhotoIds.size(), 2u);
    EXPECT_EQ(back.ownPhotoIds[0]->Status, PhotoStatus::Heart);
    EXPECT_EQ(back.currentLevel->CurGameLevelType, GameLevelType::SPECIAL);
    ASSERT_TRUE(back.currentLevel->curPhoto);
    EXPECT_EQ(back.currentLevel->curPhoto->AssetName, "photo_230");
    EXPECT_NE(text.find(R"("timeUnit":3.3,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("CurGameLevelType":1,)"), std::string::npos) << "enumerations as ints";
}

TEST(SaveRecord, reading_starts_from_the_defaults) {
    const Save s = Parsed(R"({"level":7})");
    Save expected;
    expected.level = 7;
    EXPECT_EQ(s.ToText(), expected.ToText());
    ASSERT_TRUE(s.currentLevel);
    EXPECT_EQ(s.photoIds, std::vector<int>{0});
}

TEST(SaveRecord, unknown_keys_are_skipped) {
    const Save s = Parsed(R"({"gold":12,"futureField":{"x":[1,2]},"level":3,"currentLevel":{"newThing":true,"star":4}})");
    EXPECT_EQ(s.gold, 12);
    EXPECT_EQ(s.level, 3);
    EXPECT_EQ(s.currentLevel->star, 4);
    EXPECT_EQ(s.currentLevel->bobmPos, -1);
}

TEST(SaveRecord, enumerations_and_numbers_read_back) {
    const Save s = Parsed(R"({"CurGameLevelType":2,"timeUnit":4,"ownPhotoIds":[{"ID":3,"Status":2}],)"
                          R"("guideTypes":[4,1],"curPhoto":null,"currentLevel":null})");
    EXPECT_EQ(s.CurGameLevelType, GameLevelType::SPECIAL);
    EXPECT_FLOAT_EQ(s.timeUnit, 4.0f);
    ASSERT_EQ(s.ownPhotoIds.size(), 1u);
    EXPECT_EQ(s.ownPhotoIds[0]->Status, PhotoStatus::Heart);
    EXPECT_EQ(s.guideTypes, (std::vector<GuideType>{GuideType::REWARD_LEVEL_PLAY, GuideType::UNLOCK_SPECAIL_CLICK_BOTTOM}));
    ASSERT_TRUE(s.currentLevel) << "a null snapshot reads as a new one";
    EXPECT_NE(s.ToText().find(R"("timeUnit":4.0,)"), std::string::npos);
}

struct BadRecord {
    const char* name;
    const char* text;
    const char* errorPart;
};

class SaveRecordRejects : public ::testing::TestWithParam<BadRecord> {};

TEST_P(SaveRecordRejects, names_the_faulty_field) {
    Save s;
    s.gold = 999;
    std::string error;
    EXPECT_FALSE(Save::Parse(GetParam().text, s, error));
    EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
    EXPECT_EQ(s.gold, 999) << "a rejected text leaves the target untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRecordRejects,
    ::testing::Values(BadRecord{"not_json", R"({"gold":)", "not valid JSON"},
                      BadRecord{"not_an_object", "[1,2]", "USER_SAVE is not an object"},
                      BadRecord{"text_for_int", R"({"gold":"500"})", "USER_SAVE.gold"},
                      BadRecord{"int_beyond_32_bits", R"({"gold":3000000000})", "USER_SAVE.gold"},
                      BadRecord{"fraction_for_int", R"({"level":2.5})", "USER_SAVE.level"},
                      BadRecord{"int_for_bool", R"({"guide":1})", "USER_SAVE.guide"},
                      BadRecord{"snapshot_not_object", R"({"currentLevel":[1]})", "USER_SAVE.currentLevel"},
                      BadRecord{"snapshot_field", R"({"currentLevel":{"itemTypeList":[1,"x"]}})",
                                "USER_SAVE.currentLevel.itemTypeList"},
                      BadRecord{"photo_not_object", R"({"curPhoto":5})", "USER_SAVE.curPhoto"},
                      BadRecord{"owned_photo_field", R"({"ownPhotoIds":[{"ID":1},{"ID":"2"}]})",
                                "USER_SAVE.ownPhotoIds[1].ID"},
                      BadRecord{"owned_not_array", R"({"ownPhotoIds":{"ID":1}})", "USER_SAVE.ownPhotoIds"},
                      BadRecord{"null_for_int", R"({"level":null})", "USER_SAVE.level"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Text(float value) { return nlohmann::ordered_json(JsonFloat(value)).dump(); }

TEST(JsonFloatText, shortest_text_with_a_fraction) {
    EXPECT_EQ(Text(3.5f), "3.5");
    EXPECT_EQ(Text(3.3f), "3.3");
    EXPECT_EQ(Text(4.0f), "4.0");
    EXPECT_EQ(Text(0.1f), "0.1");
    EXPECT_EQ(Text(-2.75f), "-2.75");
    EXPECT_EQ(Text(16777216.0f), "16777216.0");
}

TEST(JsonFloatText, every_sampled_float_reads_back_exactly) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t raw = bits(random);
        float value;
        std::memcpy(&value, &raw, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string text = Text(value);
        const float back = static_cast<float>(nlohmann::ordered_json::parse(text).get<double>());
        ASSERT_EQ(back, value) << text;
        ASSERT_TRUE(text.find_first_of(".e") != std::string::npos) << text;
    }
}

}  // namespace
