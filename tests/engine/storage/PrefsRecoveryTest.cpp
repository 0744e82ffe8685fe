// The store when its file or its disk lets it down: a damaged file is moved
// aside and a fresh store keeps what could be read; a full disk or a file
// locked by another program keeps every value in memory, is logged once per
// change, and everything is stored as soon as the disk takes writes again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/storage/Prefs.h"

using engine::Prefs;
using storage_test::LogCapture;
using storage_test::TempFolder;

namespace {

// Drives Prefs through bad files and refused writes, using SQLite directly or plain file writes to
// set up the trouble. The first half opens damaged, foreign or half-replaced stores and checks the
// open report, the file set aside and the rows kept. The second half blocks writes with a page
// limit or another connection's lock, then checks health, log lines and values in memory before
// and after writing is possible again. Prefs is one store shared by the whole process, so every
// test starts and ends with it closed.
class PrefsRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Close(); }
    void TearDown() override {
        // A listener may capture a test's local variables, which are gone by now, so it is removed
        // before Close can report anything through it.
        Prefs::SetHealthListener({});
        Prefs::Close();
    }
    std::filesystem::path DbFile() const { return folder.Path() / "prefs.db"; }

    // A real store of `rows` entries of about 1 KB each, closed (so all of it is in the file).
    std::map<std::string, std::string> MakeStore(int rows) {
        std::map<std::string, std::string> values;
        EXPECT_TRUE(Prefs::Open(DbFile()));
        for (int i = 0; i < rows; ++i) {
            const std::string key = "key" + std::to_string(i);
            // The leading number makes each value unique although the fill letter repeats every 26
            // rows: key27 holds 27 followed by 1000 times b.
            values[key] = std::to_string(i) + std::string(1000, char('a' + i % 26));
            Prefs::SetString(key, values[key]);
        }
        Prefs::Close();
        return values;
    }
    static void Exec(const std::filesystem::path& file, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // A fatal check here leaves only this helper, not the test that called it.
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
    int CountLines(const LogCapture& log, std::string_view part) const {
        int n = 0;
        for (const auto& line : log.lines) n += line.text.find(part) != std::string::npos;
        return n;
    }

    TempFolder folder;
};

// ---- damaged files ----

enum class Damage { Garbage, Truncated, DamagedPage, ForeignTables, ForeignColumns };

struct DamageCase {
    const char* name;
    Damage damage;
};

class PrefsDamagedFile : public PrefsRecoveryTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsDamagedFile, is_moved_aside_and_a_fresh_store_keeps_what_could_be_read) {
    std::map<std::string, std::string> original;
    switch (GetParam().damage) {
        case Damage::Garbage:
            folder.Write("prefs.db", "this is no database, but the player's file all the same\n" + std::string(4096, '\x7f'));
            break;
        case Damage::Truncated: {
            original = MakeStore(300);
            // Keeps the first two fifths: the header is intact but names more pages than the file
            // still has.
            std::filesystem::resize_file(DbFile(), std::filesystem::file_size(DbFile()) * 2 / 5);
            break;
        }
        case Damage::DamagedPage: {
            original = MakeStore(300);
            std::string bytes = storage_test::ReadFile(DbFile());
            // 45 * 4096 is 184,320 bytes, so the block overwritten next, bytes 163,840 to 167,935,
            // lies inside the file with data on both sides.
            ASSERT_GT(bytes.size(), 45u * 4096);
            std::fill(bytes.begin() + 40 * 4096, bytes.begin() + 41 * 4096, '\x55');
            folder.Write("prefs.db", bytes);
            break;
        }
        case Damage::ForeignTables:
            // A sound SQLite file, but without a prefs table; it holds another program's data and
            // counts as damaged here.
            Exec(DbFile(), "CREATE TABLE notes (id INTEGER, body TEXT); INSERT INTO notes VALUES (1, 'mine');");
            break;
        case Damage::ForeignColumns:
            // The table name matches but the columns do not, so finding a prefs table is not
            // enough to accept a file.
            Exec(DbFile(), "CREATE TABLE prefs (k TEXT, v TEXT); INSERT INTO prefs VALUES ('a', 'b');");
            break;
    }
    // Read before Open, which moves the file away; the later comparisons are against these bytes.
    const std::string before = storage_test::ReadFile(DbFile());

    LogCapture log;
    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_TRUE(Prefs::IsPersistent());
    // A copy, since the reopen further down replaces what LastOpen answers while movedTo is still
    // needed.
    const Prefs::OpenReport report = Prefs::LastOpen();
    ASSERT_TRUE(report.damaged);
    EXPECT_NE(report.movedTo.filename().string().find("prefs.db.damaged-"), std::string::npos) << report.movedTo;
    // The contents are compared inside EXPECT_TRUE so that a mismatch does not print two whole
    // files.
    EXPECT_TRUE(storage_test::ReadFile(report.movedTo) == before) << "the damaged file is kept byte for byte: " << report.movedTo;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, report.movedTo.string()));

    // What was read is exactly what was stored; nothing else appears.
    std::size_t salvaged = 0;
    for (const auto& [key, value] : original) {
        // A lost row is allowed, a changed one is not; the rows found are counted for the check of
        // the report. In the cases without an original the count stays 0, so the report must also
        // say 0.
        if (!Prefs::HasKey(key)) continue;
        ++salvaged;
        EXPECT_EQ(Prefs::GetString(key), value) << key;
    }
    EXPECT_EQ(report.salvaged, salvaged);
    // Only this case promises rows: one spoilt block leaves others readable, while a truncated
    // file may yield none.
    if (GetParam().damage == Damage::DamagedPage) {
        EXPECT_GT(salvaged, 0u) << "the rows of sound pages are kept";
    }

    // The fresh store takes writes and keeps them.
    Prefs::SetInt("after", 7);
    // Opened again without Close or Flush, so Open itself has to store the pending value first.
    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_FALSE(Prefs::LastOpen().damaged);
    EXPECT_EQ(Prefs::GetInt("after"), 7);
    for (const auto& [key, value] : original) {
        if (Prefs::HasKey(key)) {
            EXPECT_EQ(Prefs::GetString(key), value) << key;
        }
    }
    EXPECT_TRUE(storage_test::ReadFile(report.movedTo) == before);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsDamagedFile,
                         ::testing::Values(DamageCase{"not_a_database", Damage::Garbage},
                                           DamageCase{"truncated", Damage::Truncated},
                                           DamageCase{"damaged_page", Damage::DamagedPage},
                                           DamageCase{"another_programs_tables", Damage::ForeignTables},
                                           DamageCase{"a_table_of_another_shape", Damage::ForeignColumns}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run killed while a fresh store takes a damaged file's place: the fresh
// store is complete under "<name>.fresh" before the damaged file moves, and the
// next Open finishes the swap, whichever step the kill cut short.
enum class KilledAt { BeforeTheMove, AfterTheMove, WhileBuilding };

struct KilledCase {
    const char* name;
    KilledAt at;
};

class PrefsKilledWhileStartingFresh : public PrefsRecoveryTest, public ::testing::WithParamInterface<KilledCase> {};

TEST_P(PrefsKilledWhileStartingFresh, keeps_the_salvaged_rows_and_the_damaged_file) {
    const std::string damaged = "this is no database, but the player's file all the same\n" + std::string(4096, '\x7f');
    // The suffix marks progress: .fresh-part is a store still being filled, .fresh a finished one
    // waiting to take the damaged file's place.
    const auto fresh = folder.Path() / (GetParam().at == KilledAt::WhileBuilding ? "prefs.db.fresh-part" : "prefs.db.fresh");
    ASSERT_TRUE(Prefs::Open(fresh));
    Prefs::SetString("USER_SAVE", "{\"level\":40}");
    Prefs::Close();
    // After the move prefs.db no longer exists, so that case leaves only the finished .fresh store
    // behind.
    if (GetParam().at != KilledAt::AfterTheMove) folder.Write("prefs.db", damaged);

    LogCapture log;
    ASSERT_TRUE(Prefs::Open(DbFile()));
    const Prefs::OpenReport report = Prefs::LastOpen();
    // Also true when only the .fresh store was found: the swap began because of damage, and the
    // report still says so.
    EXPECT_TRUE(report.damaged);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.db.fresh"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.db.fresh-part"));
    if (GetParam().at == KilledAt::WhileBuilding) {
        // A store not yet complete counts for nothing: the damaged file is dealt with anew.
        EXPECT_FALSE(Prefs::HasKey("USER_SAVE"));
    } else {
        EXPECT_EQ(Prefs::GetString("USER_SAVE"), "{\"level\":40}");
    }
    if (GetParam().at != KilledAt::AfterTheMove) {
        EXPECT_TRUE(storage_test::ReadFile(report.movedTo) == damaged) << report.movedTo;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, report.movedTo.string()));
    }

    Prefs::SetInt("after", 7);
    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_FALSE(Prefs::LastOpen().damaged);
    EXPECT_EQ(Prefs::GetInt("after"), 7);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefsKilledWhileStartingFresh,
                         ::testing::Values(KilledCase{"before_the_damaged_file_moved", KilledAt::BeforeTheMove},
                                           KilledCase{"after_the_damaged_file_moved", KilledAt::AfterTheMove},
                                           KilledCase{"while_the_fresh_store_was_built", KilledAt::WhileBuilding}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsRecoveryTest, an_empty_file_is_a_new_store_and_a_file_that_cannot_be_opened_is_left_alone) {
    // SQLite treats a file of zero bytes as an empty database, so this is no damage.
    folder.Write("prefs.db", "");
    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_FALSE(Prefs::LastOpen().damaged);
    Prefs::Close();

    // A folder where the file should be: nothing is known of it, so nothing is moved.
    std::filesystem::create_directories(folder.Path() / "folder.db" / "inside");
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(folder.Path() / "folder.db"));
    EXPECT_FALSE(Prefs::IsPersistent());
    EXPECT_FALSE(Prefs::LastOpen().damaged);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "folder.db" / "inside"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "left untouched"));
}

// ---- a disk that refuses writes ----

struct HealthChange {
    Prefs::Health health;
    std::string detail;
};

TEST_F(PrefsRecoveryTest, a_full_disk_keeps_values_in_memory_logs_once_and_stores_them_when_space_returns) {
    ASSERT_TRUE(Prefs::Open(DbFile()));
    std::vector<HealthChange> told;
    Prefs::SetHealthListener([&](Prefs::Health health, const std::string& detail) { told.push_back({health, detail}); });
    Prefs::SetInt("level", 1);
    ASSERT_TRUE(Prefs::Flush());

    LogCapture log;
    Prefs::SetPageLimitForTesting(1);  // no page beyond those the file has now
    for (int i = 0; i < 30; ++i) {
        // 30 values of 20,000 bytes need about 600,000 bytes of new pages, far more than free room
        // in the existing ones can hold.
        Prefs::SetString("photo" + std::to_string(i), std::string(20000, 'p'));
        Prefs::SetInt("level", 2 + i);
    }
    EXPECT_FALSE(Prefs::Flush());
    // More failed saves follow, to show that a lasting fault is reported once; the last turn sets
    // level to 100 + 19 = 119.
    for (int i = 0; i < 20; ++i) {
        Prefs::Pump();
        Prefs::SetInt("level", 100 + i);
        Prefs::Flush(std::chrono::milliseconds(100));
    }
    Prefs::Pump();
    EXPECT_EQ(Prefs::CurrentHealth(), Prefs::Health::DiskFull);
    EXPECT_EQ(CountLines(log, "cannot store"), 1) << "logged once, not once per save";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].health, Prefs::Health::DiskFull);
    EXPECT_EQ(Prefs::GetInt("level"), 119) << "the game plays on with the newest values";

    // 0 takes the limit off again, and the flush stores all pending values without a new set.
    Prefs::SetPageLimitForTesting(0);
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Pump();
    // A second Pump must not report the recovery again, which the counts below check.
    Prefs::Pump();
    EXPECT_EQ(Prefs::CurrentHealth(), Prefs::Health::Ok);
    EXPECT_EQ(CountLines(log, "takes writes again"), 1);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].health, Prefs::Health::Ok);

    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_EQ(Prefs::GetInt("level"), 119);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Prefs::GetString("photo" + std::to_string(i)).size(), 20000u) << i;
}

TEST_F(PrefsRecoveryTest, a_store_locked_by_another_program_is_retried_until_it_lets_go) {
    ASSERT_TRUE(Prefs::Open(DbFile()));
    Prefs::SetInt("gold", 300);
    ASSERT_TRUE(Prefs::Flush());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DbFile().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it until ROLLBACK, so Prefs
    // cannot write to the file in between.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    for (int i = 1; i <= 50; ++i) Prefs::SetInt("gold", 300 + i);
    // Fails while the lock is held; the sets stay in memory, the last being 300 + 50 = 350.
    EXPECT_FALSE(Prefs::Flush());
    Prefs::Pump();
    Prefs::Pump();
    EXPECT_EQ(Prefs::CurrentHealth(), Prefs::Health::Busy);
    EXPECT_EQ(CountLines(log, "locked by another program"), 1);
    EXPECT_EQ(Prefs::GetInt("gold"), 350);

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    ASSERT_TRUE(Prefs::Flush());
    Prefs::Pump();
    EXPECT_EQ(Prefs::CurrentHealth(), Prefs::Health::Ok);
    // Reading the value after a new Open proves that it reached the file and was not just held in
    // memory.
    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_EQ(Prefs::GetInt("gold"), 350);
}

}  // namespace
