// Configuration tables: loading and its failures, the typed getters, and the
// level choice with adaptive difficulty and level time.
#include <gtest/gtest.h>

#include <set>

#include "CoreTestSupport.h"
#include "core/data/Config.h"
#include "core/data/SaveModel.h"
#include "engine/base/Random.h"
#include "tests/support/SaveModelTestAccess.h"

namespace {

TEST(ConfigInit, loads_every_table_of_the_index) {
    // The folder has to exist before Init: its constructor makes itself the resource root and
    // drops the Config left by an earlier test.
    coretest::TableFolder tables(coretest::SmallTables());
    auto result = Config::Instance().Init();
    ASSERT_TRUE(result) << result.table << ": " << result.message;
    // TableFolder writes one index entry for each table of the map, so the two sizes must agree.
    EXPECT_EQ(Config::Instance().data().size(), coretest::SmallTables().size());
    EXPECT_EQ(Config::Instance().commonNode()["adGold"], 50);
}

// One broken table per case: the text that replaces it, the table the result must name and a
// fragment its message must contain.
struct InitFailure {
    const char* name;
    const char* table;
    const char* text;  // nullptr: the table's file is absent
    const char* table_reported;
    const char* messagePart;
};

class ConfigInitFails : public ::testing::TestWithParam<InitFailure> {};

TEST_P(ConfigInitFails, reports_the_table_and_why) {
    const auto& c = GetParam();
    auto set = coretest::SmallTables();
    if (c.text) set[c.table] = c.text;
    coretest::TableFolder tables(set);
    // The file is removed only after TableFolder has written the index, so the index still names
    // the table. That makes this a missing file, not the missing index entry tested further down.
    if (!c.text) std::filesystem::remove(tables.Root() / "Config" / (std::string(c.table) + ".json"));
    coretest::LogCapture log;
    auto result = Config::Instance().Init();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.table, c.table_reported);
    EXPECT_NE(result.message.find(c.messagePart), std::string::npos) << result.message;
    // Has compares the whole line, so this fixes the exact log format as well as the level.
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Config table " + result.table + ": " + result.message));
}

// Row numbers in the messages count from 0, so level[5] is the sixth row. The LevelConfig cases
// aimed at a single field supply six rows, because a shorter table is refused for its row count,
// as too_few_level_rows shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigInitFails,
    ::testing::Values(
        InitFailure{"missing_file", "Gallery", nullptr, "Gallery", "\"Config/Gallery\" is missing"},
        InitFailure{"not_json", "PhotoConfig", R"({"photo": [)", "PhotoConfig", "is not valid JSON"},
        InitFailure{"wrong_member_kind", "Gallery", R"({"gallery": {}})", "Gallery", "\"gallery\" is not an array"},
        InitFailure{"row_field_kind", "LevelConfig",
                    R"({"level": [{"level": 1}, {"level": 2}, {"level": 3}, {"level": 4}, {"level": 5},
                                  {"level": "6"}], "size": {}})",
                    "LevelConfig", "LevelConfig.level[5].level"},
        InitFailure{"too_few_level_rows", "LevelConfig", R"({"level": [{"level": 1}], "size": {}})", "LevelConfig",
                    "at least 6"},
        InitFailure{"size_kind", "LevelConfig",
                    R"({"level": [{}, {}, {}, {}, {}, {}], "size": {"1": {"row": "8"}}})", "LevelConfig",
                    "LevelConfig.size.1.row"},
        InitFailure{"common_without_default_gallery", "Common", R"({"minGalleryCount": 1})", "Common",
                    "defaultGallery"},
        InitFailure{"common_reward_kind", "Common",
                    R"({"defaultGallery": [1], "rewardsProbability": [{"gold": "x"}]})", "Common",
                    "rewardsProbability[0].gold"},
        InitFailure{"guide_board_kind", "GuideLevelConfig", R"({"itemTypeList": "none"})", "GuideLevelConfig",
                    "itemTypeList"},
        InitFailure{"photo_row_kind", "PhotoConfig", R"({"photo": [{"ID": 1, "Category": "LEVEL"}]})", "PhotoConfig",
                    "PhotoConfig.photo[0].Category"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigInit, a_table_the_index_does_not_name_is_reported) {
    auto set = coretest::SmallTables();
    // TableFolder builds both files and index from this map, so erasing the name removes the table
    // from both.
    set.erase("SubSpecailNameConfig");
    coretest::TableFolder tables(set);
    auto result = Config::Instance().Init();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.table, "SubSpecailNameConfig");
}

TEST(ConfigInit, a_missing_index_is_reported) {
    // With false the tables are written but ConfigIndex is not, so the result names the index path
    // in place of a table.
    coretest::TableFolder tables(coretest::SmallTables(), false);
    auto result = Config::Instance().Init();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.table, "Config/Index/ConfigIndex");
}

// The tables_ member is built before SetUp runs, so Init finds its files. It is destroyed after
// the test body, and its destructor discards the loaded Config, so nothing carries over to the
// next test.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Config::Instance().Init()); }
    const Config& config() const { return Config::Instance(); }
    coretest::TableFolder tables_{coretest::SmallTables()};
};

TEST_F(ConfigTest, getters_map_rows_in_table_order) {
    EXPECT_EQ(config().GetLevelConfig().size(), 10u);
    const auto guide = config().GetGuideLevelConfig();
    EXPECT_EQ(guide.itemTypeList.size(), 9u);
    EXPECT_EQ(guide.bobmPos, -1) << "fields the table leaves out keep their defaults";

    // The ids are asked for as 5, 2 and come back as 2, 5: the table decides the order, not the
    // argument.
    std::vector<int> ids;
    for (const auto& row : config().GetGalleryDataByIds({5, 2})) ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<int>{2, 5}));

    // The photo table lists IDs 0, 200 and 1. Row 200 has category 2 and drops out, which leaves 0
    // and 1 at neighbouring positions.
    auto level = config().GetPhotoConfigsByCategory(PhotoCategory::LEVEL);
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level[0]->ID, 0);
    EXPECT_EQ(level[1]->ID, 1);
    // Changes a returned row to show that the edit does not reach the next caller, who still sees
    // the table's status 0.
    level[0]->Status = PhotoStatus::Own;
    EXPECT_EQ(config().GetPhotoConfigs()[0]->Status, PhotoStatus::Unknown) << "every call maps the table again";

    EXPECT_EQ(config().GetSpecailNameConfigById(2)->Price, 5);
    EXPECT_FALSE(config().GetSpecailNameConfigById(-1).has_value());
    EXPECT_EQ(config().GetSubSpecailNameConfigById(21)->MainSpecailID, 2);
    // The table holds 11, 21, 12 and row 21 belongs to main ID 2, so main ID 1 gets 11 and 12.
    std::vector<int> subs;
    for (const auto& row : config().GetSubSpecailNameConfigsByMainID(1)) subs.push_back(row.ID);
    EXPECT_EQ(subs, (std::vector<int>{11, 12}));
}

TEST_F(ConfigTest, missing_names_answer_defaults_with_warnings) {
    coretest::LogCapture log;
    // SmallTables defines sizes 1 to 3 only, so 9 falls back to the 8 x 5 board and leaves a
    // warning.
    const auto size = config().GetLevelSizeConfigById("9");
    EXPECT_EQ(size.row, 8);
    EXPECT_EQ(size.col, 5);
    EXPECT_TRUE(log.Has("can not find current size:9"));
    EXPECT_TRUE(config().GetConfig("Nope").empty());
    EXPECT_TRUE(log.Has("can not find config:Nope"));
    EXPECT_EQ(config().GetText("hello", "x"), "Hello");
    EXPECT_EQ(config().GetText("absent", "x"), "x");
    // This key exists but has no "default" member, so it gets the fallback text just as an absent
    // key does.
    EXPECT_EQ(config().GetText("broken", "x"), "x");
}

TEST_F(ConfigTest, to_string_shows_the_loaded_tables) {
    EXPECT_NE(config().ToString().find("\"Gallery\""), std::string::npos);
}

// A request (level, difficulty, seconds per cell) and what may come back. The -1 in time works
// because SmallTables gives each row a time of 10 + level: row 6 must answer 16.
struct LevelChoice {
    const char* name;
    int level;
    int curDiffId;
    float timeUnit;
    std::set<int> rows;  // acceptable `level` fields of the answer
    int time;            // -1: the table's time of that row
};

class ConfigLevelChoice : public ConfigTest, public ::testing::WithParamInterface<LevelChoice> {};

TEST_P(ConfigLevelChoice, picks_rows_and_computes_the_time) {
    const auto& c = GetParam();
    // Tries several seeds because the choice may be drawn at random. Where a case allows one row,
    // each seed must give that same row.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        const LevelConfig row = config().GetLevelConfigByLevel(c.level, c.curDiffId, c.timeUnit);
        ASSERT_TRUE(c.rows.count(row.level)) << "row " << row.level << " for seed " << seed;
        ASSERT_EQ(row.time, c.time == -1 ? 10 + row.level : c.time) << "row " << row.level;
    }
}

// Rows 1 to 5 also have difficulty 1 and row 6 has difficulty 4, yet single_candidate accepts only
// row 7 and missing_size only row 10. The first six rows therefore never enter the draw for later
// levels.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigLevelChoice,
    ::testing::Values(
        // The opening rows come unchanged, whatever the difficulty.
        LevelChoice{"first", 1, 4, 3.5f, {1}, -1}, LevelChoice{"sixth_other_difficulty", 6, 1, 3.5f, {6}, -1},
        LevelChoice{"below_one_clamps", -3, 1, 3.5f, {1}, -1},
        // No row of difficulty 3 after the sixth: the sixth row, unchanged.
        LevelChoice{"no_row_of_difficulty", 7, 3, 3.5f, {6}, -1},
        // Difficulty 1 has one row (8 x 5): 3.5 x 40 = 140.
        LevelChoice{"single_candidate", 50, 1, 3.5f, {7}, 140},
        // Row 10 names a missing size: the 8 x 5 default board.
        LevelChoice{"missing_size", 12, 4, 3.5f, {10}, 140}),
    [](const auto& info) { return std::string(info.param.name); });

// Past the sixth row, difficulty 2 belongs to rows 8 and 9. The time is cells times the unit,
// rounded up: 42 x 3.3 = 138.6 gives 139, and 4 x 3.3 = 13.2 gives 14.
TEST_F(ConfigTest, difficulty_draw_uses_the_seeded_source_and_both_rows) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        engine::Random::Seed(seed);
        const LevelConfig row = config().GetLevelConfigByLevel(50, 2, 3.3f);
        seen.insert(row.level);
        EXPECT_EQ(row.time, row.level == 8 ? 139 : 14) << "7 x 6 gives 139, 2 x 2 gives ceil(13.2)";
        // Seeds again because the first call may have advanced the generator; without this the
        // second draw could pick the other row.
        engine::Random::Seed(seed);
        EXPECT_EQ(config().GetLevelConfigByLevel(50, 2, 3.3f).level, row.level) << "a seed replays the draw";
    }
    // Over the 30 seeds both candidates must turn up, so a choice that always took the first match
    // would fail here.
    EXPECT_EQ(seen, (std::set<int>{8, 9}));
}

// LevelConfigFor receives only the level, so difficulty and time unit must come from the player
// record. Difficulty 1 leads to row 7, and its 8 x 5 board gives 40 x 2.0 = 80.
TEST_F(ConfigTest, level_choice_reads_the_saved_difficulty_and_time_unit) {
    TestPlayer().curDiffId = 1;
    TestPlayer().timeUnit = 2.0f;
    const LevelConfig row = SaveModel::LevelConfigFor(30);
    EXPECT_EQ(row.level, 7);
    EXPECT_EQ(row.time, 80);
}

// The seventh and eighth rows call themselves 900 and -4. Using those numbers to look the row up
// again would miss the table, so the answer must be the drawn row itself. Its time still follows
// the board: 2 x 2 x 3.5 = 14.
TEST(ConfigLevelChoiceTables, inconsistent_rows_use_the_picked_row_itself) {
    auto set = coretest::SmallTables();
    // Level numbers that do not match positions, one far out of range.
    set["LevelConfig"] = R"({"level": [{"level": 1}, {"level": 2}, {"level": 3}, {"level": 4}, {"level": 5},
        {"level": 6, "size": "1"},
        {"level": 900, "size": "1", "diffId": 1, "typeSize": 9},
        {"level": -4, "size": "1", "diffId": 2, "typeSize": 8}],
        "size": {"1": {"row": 2, "col": 2}}})";
    coretest::TableFolder tables(set);
    ASSERT_TRUE(Config::Instance().Init());
    const LevelConfig a = Config::Instance().GetLevelConfigByLevel(40, 1, 3.5f);
    EXPECT_EQ(a.level, 900);
    EXPECT_EQ(a.typeSize, 9);
    EXPECT_EQ(a.time, 14);
    const LevelConfig b = Config::Instance().GetLevelConfigByLevel(40, 2, 3.5f);
    EXPECT_EQ(b.level, -4);
    EXPECT_EQ(b.typeSize, 8);
}

// Init is not called here, so Config holds no tables even though the files exist. The answer is a
// default row, with level 0 and no size, plus a log line.
TEST(ConfigLevelChoiceTables, an_empty_level_table_answers_an_empty_row) {
    coretest::TableFolder tables(coretest::SmallTables());
    coretest::LogCapture log;
    const LevelConfig row = Config::Instance().GetLevelConfigByLevel(3, 1, 3.5f);
    EXPECT_EQ(row.level, 0);
    EXPECT_EQ(row.size, "");
    EXPECT_TRUE(log.Has("can not find level config"));
}

}  // namespace
