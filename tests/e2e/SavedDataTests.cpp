// The player's saved data through the real game: a second copy of the game on
// a folder in use does not start; a damaged store or record never stops the
// start and keeps what it can (the player is told once); a full disk during
// play is logged once, told once, and everything is stored once it has room.
#include <sqlite3.h>

#include <fstream>
#include <optional>

#include "core/data/SaveModel.h"
#include "core/localization/Localization.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "play/model/Board.h"
#include "support/Mounts.h"
#include "tests/e2e/GameScreenFixture.h"
#include "tests/support/SaveModelTestAccess.h"
#include "ui/framework/UIManager.h"
#include "ui/views/HintUI.h"

namespace play::test {
namespace {

class SavedDataTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        std::filesystem::create_directories(dir);
    }

    int Lines(const std::string& part) const {
        int n = 0;
        for (const auto& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }
    std::string Toast() {
        std::shared_ptr<HintUI> toast;
        UIManager::TryGetAView(toast);
        return toast ? toast->content : std::string();
    }

public:
    // A store file of our own shape holding one row written by something else.
    void StoreRow(const std::string& valueSql, int kind) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &db), SQLITE_OK);
        const std::string sql =
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
            "INSERT INTO prefs VALUES ('USER_SAVE', " + std::to_string(kind) + ", " + valueSql + ");";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    const std::filesystem::path& Dir() const { return dir; }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }

protected:
    std::vector<std::string> lines;
    engine::ScopedLogSink sink{[this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); }};
};

TEST_F(SavedDataTest, a_second_copy_on_a_folder_in_use_does_not_start_and_leaves_the_first_alone) {
    Boot();
    TestPlayer().gold = 777;
    SaveModel::ForceStorageSave();
    {
        game::GameApp second(Options());
        EXPECT_FALSE(second.Start());
        EXPECT_EQ(second.Run(), 1);
    }
    EXPECT_EQ(Lines("another copy of the game (process " + std::to_string(::getpid()) + ") is using the data folder " +
                    dir.string()),
              1);
    // The first plays and stores on.
    EXPECT_TRUE(engine::Prefs::IsPersistent());
    SaveModel::AddGold(1);
    EXPECT_TRUE(engine::Prefs::Flush());
    Boot();  // the first goes, a new run takes the folder
    EXPECT_EQ(SaveModel::GetPlayer().gold, 778);
}

struct DamagedStart {
    const char* name;
    std::function<void(SavedDataTest&)> damage;
    int level;            // the level the restarted game is on
    std::string backup;   // what "USER_SAVE_BACKUP" holds; empty: no backup
    bool told;            // the player is told the store was set aside
};

class SavedDataDamagedStart : public SavedDataTest, public ::testing::WithParamInterface<DamagedStart> {};

TEST_P(SavedDataDamagedStart, never_stops_the_game_and_keeps_what_can_be_read) {
    GetParam().damage(*this);
    Boot();
    ASSERT_TRUE(app);
    EXPECT_TRUE(engine::Prefs::IsPersistent()) << "the game plays with saving";
    EXPECT_EQ(SaveModel::GetPlayer().level, GetParam().level);
    EXPECT_TRUE(engine::Prefs::GetString(SaveModel::KEY_BACKUP) == GetParam().backup)
        << engine::Prefs::GetString(SaveModel::KEY_BACKUP).substr(0, 80);
    const std::string notice = Localization::Get("savereset", "");
    ASSERT_FALSE(notice.empty());
    EXPECT_EQ(Toast() == notice, GetParam().told) << Toast();
    Run(4.0);
    EXPECT_EQ(Lines("Notice to the player: savereset"), GetParam().told ? 1 : 0);

    // What the game stores now survives the next start.
    SaveModel::AddGold(5);
    const int gold = SaveModel::GetPlayer().gold;
    Boot();
    EXPECT_EQ(SaveModel::GetPlayer().gold, gold);
    EXPECT_FALSE(engine::Prefs::LastOpen().damaged);
}

const std::string kDeep = std::string(100000, '[') + std::string(100000, ']');

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedDataDamagedStart,
    ::testing::Values(
        DamagedStart{"store_of_garbage", [](SavedDataTest& t) { t.Write("prefs.db", std::string(8192, '\x13')); }, 1, "",
                     true},
        DamagedStart{"record_stored_as_a_blob",
                     [](SavedDataTest& t) { t.StoreRow("x'7b226c6576656c223a357d'", 2); }, 1, R"({"level":5})", false},
        DamagedStart{"record_stored_as_an_int", [](SavedDataTest& t) { t.StoreRow("12", 0); }, 1, "12", false},
        DamagedStart{"record_nested_100000_deep", [](SavedDataTest& t) { t.StoreRow("'" + kDeep + "'", 2); }, 1, kDeep,
                     false},
        DamagedStart{"record_with_fields_of_the_wrong_kind",
                     [](SavedDataTest& t) { t.StoreRow(R"('{"level":7,"gold":"lots","curDiffId":99}')", 2); }, 7,
                     R"({"level":7,"gold":"lots","curDiffId":99})", false},
        DamagedStart{"settings_nested_200000_deep",
                     [](SavedDataTest& t) {
                         t.Write("settings.json", std::string(200000, '{'));
                     },
                     1, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedDataTest, a_full_disk_during_play_is_logged_and_told_once_and_everything_is_stored_when_it_has_room) {
    Boot();
    auto ui = OpenLevel(3);
    ASSERT_TRUE(ui);
    const int levelBefore = SaveModel::GetPlayer().level;
    ASSERT_TRUE(engine::Prefs::Flush());

    // The file may not grow: a value that needs room fails, and every write with it.
    engine::Prefs::SetPageLimitForTesting(1);
    engine::Prefs::SetString("ballast", std::string(1 << 20, 'b'));
    int matches = 0;
    while (!ui->BoardModel().LinkablePairs().empty() && matches < 100) {
        const auto pair = ui->BoardModel().LinkablePairs().front();
        TapPair(pair);
        ++matches;
    }
    ASSERT_TRUE(ui->Won());
    Run(8.0);  // the stars, the win screen, the notice
    EXPECT_EQ(SaveModel::GetPlayer().level, levelBefore + 1) << "the game plays on in memory";
    EXPECT_EQ(Lines("Prefs: cannot store, the disk is full"), 1) << "once, not once per save";
    EXPECT_EQ(Lines("Notice to the player: savefailed"), 1);
    const int unclaimed = SaveModel::UnclaimedWinGold();
    EXPECT_GT(unclaimed, 0);

    engine::Prefs::SetPageLimitForTesting(0);
    ASSERT_TRUE(engine::Prefs::Flush());
    Run(0.5);
    EXPECT_EQ(Lines("Prefs: the store takes writes again"), 1);

    const int gold = SaveModel::GetPlayer().gold;
    Boot();
    EXPECT_EQ(SaveModel::GetPlayer().level, levelBefore + 1);
    EXPECT_EQ(SaveModel::GetPlayer().gold, gold + unclaimed) << "the win left unclaimed is paid at the start";
    EXPECT_EQ(engine::Prefs::GetString("ballast").size(), std::size_t(1) << 20);
}

TEST_F(SavedDataTest, on_a_nearly_full_disk_every_level_reached_is_stored_and_nothing_is_told) {
    ::test::SmallDisk disk(dir, 16u << 20);
    if (!disk.Ready()) GTEST_SKIP() << "a small disk cannot be mounted here";
    Boot();
    ASSERT_TRUE(engine::Prefs::IsPersistent());
    disk.Fill();
    disk.Free(1u << 20);
    // Far more saves than the free megabyte holds if each one stayed in the log.
    // Each one on its own, as wins come a level apart.
    for (int win = 0; win < 400; ++win) {
        SaveModel::LevelUp();
        ASSERT_TRUE(engine::Prefs::Flush()) << "win " << win;
    }
    ASSERT_TRUE(engine::Prefs::Flush());
    Run(1.0);
    const int level = SaveModel::GetPlayer().level;
    EXPECT_EQ(Lines("Notice to the player: savefailed"), 0);
    EXPECT_EQ(Lines("Prefs: cannot store"), 0);
    Boot();
    EXPECT_EQ(SaveModel::GetPlayer().level, level);
    app.reset();
}

TEST_F(SavedDataTest, settings_of_the_override_file_outside_the_range_table_are_refused_once_by_name) {
    Write("settings.json", R"({"ads": {"video_seconds": 1e30, "fill_seconds": -1},
                               "remote_config": {"timeout_seconds": 1e300}})");
    Boot();
    Run(3.0);
    EXPECT_EQ(Lines("Refused from settings: \"ads.video_seconds\" 1e+30 is out of range (1 to 60)"), 1);
    EXPECT_EQ(Lines("Refused from settings: \"ads.fill_seconds\" -1 is out of range"), 1);
    EXPECT_EQ(engine::Settings::GetDouble("remote_config.timeout_seconds", 30), 30);
    EXPECT_EQ(Lines("Refused from settings: \"remote_config.timeout_seconds\""), 1) << "once, however often it is read";
    EXPECT_EQ(engine::Settings::GetDouble("remote_config.timeout_seconds", 30), 30);
    EXPECT_EQ(Lines("Refused from settings: \"remote_config.timeout_seconds\""), 1);
}

struct UnwritableStart {
    const char* name;
    // Makes the data folder unwritable for the run; false when it cannot here.
    std::function<bool(SavedDataTest&, std::optional<::test::ReadOnlyFolder>&)> block;
    int level;           // the level the returning player is on
    const char* notice;  // the localisation key of what the player is told
};

class SavedDataUnwritableStart : public SavedDataTest, public ::testing::WithParamInterface<UnwritableStart> {};

TEST_P(SavedDataUnwritableStart, the_game_plays_on_with_what_it_can_read_and_tells_the_player_once_why_nothing_is_kept) {
    Boot();
    TestPlayer().level = 7;
    TestPlayer().gold = 777;
    SaveModel::ForceStorageSave();
    ASSERT_TRUE(engine::Prefs::Flush());
    app.reset();
    std::optional<::test::ReadOnlyFolder> readOnly;
    if (!GetParam().block(*this, readOnly)) GTEST_SKIP() << "the folder cannot be made unwritable here";

    lines.clear();
    Boot();
    ASSERT_TRUE(app) << "the game starts";
    EXPECT_FALSE(engine::Prefs::IsPersistent());
    EXPECT_EQ(SaveModel::GetPlayer().level, GetParam().level);
    const std::string notice = Localization::Get(GetParam().notice, "");
    ASSERT_FALSE(notice.empty());
    EXPECT_EQ(Toast(), notice);
    if (std::string(GetParam().name) == "read_only_folder") {
        EXPECT_EQ(SaveModel::GetPlayer().gold, 777);
        ASSERT_TRUE(app->Target()->SavePng(std::string(GAME_BINARY_DIR) + "/saved_data_read_only.png"));
    }
    // Play goes on in memory, and the player never hears it is "saved later".
    SaveModel::AddGold(5);
    Run(8.0);
    EXPECT_EQ(Lines(std::string("Notice to the player: ") + GetParam().notice), 1);
    EXPECT_EQ(Lines("Notice to the player: savefailed"), 0);
    app.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedDataUnwritableStart,
    ::testing::Values(
        UnwritableStart{"read_only_folder",
                        [](SavedDataTest& t, std::optional<::test::ReadOnlyFolder>& ro) {
                            ro.emplace(t.Dir());
                            return ro->Ready();
                        },
                        7, "saveoffreadonly"},
        // A store the game can neither open nor read (here a folder in its place).
        UnwritableStart{"store_that_cannot_be_opened",
                        [](SavedDataTest& t, std::optional<::test::ReadOnlyFolder>&) {
                            for (const char* suffix : {"", "-wal", "-shm"})
                                std::filesystem::remove(t.Dir() / (std::string("prefs.db") + suffix));
                            std::filesystem::create_directories(t.Dir() / "prefs.db" / "in-the-way");
                            return true;
                        },
                        1, "saveoffother"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play::test
