// Preferences: kinds kept apart, values surviving a reopen, rows of a foreign
// shape kept apart, the writer's order.
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <map>
#include <thread>

#include "LogCapture.h"
#include "TempFolder.h"

using engine::Prefs;
using storage_test::LogCapture;
using storage_test::TempFolder;

namespace {

// Exercises Prefs as a typed key-value store, both in memory and in an SQLite file. The usual path
// is Open, a few sets or deletes, then Close or a second Open, after which the values must come
// back from the file. Raw SQLite connections are used to inspect the file or to plant rows of a
// foreign shape. The store is shared by the whole process, so it is closed before and after each
// test.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Close(); }
    void TearDown() override { Prefs::Close(); }
    // Lies one folder deeper than the temporary folder; Open is relied on to create data, except
    // where a test makes it first.
    std::filesystem::path DbFile() const { return folder.Path() / "data" / "prefs.db"; }
    TempFolder folder;
};

enum class Kind { Int, Float, String };

void StoreAs(Kind kind, const std::string& key) {
    switch (kind) {
        case Kind::Int: Prefs::SetInt(key, 7); break;
        case Kind::Float: Prefs::SetFloat(key, 2.5f); break;
        case Kind::String: Prefs::SetString(key, "seven"); break;
    }
}

// Reads `key` as every kind and checks that only the stored kind answers its value.
void ExpectOnlyKind(Kind stored, const std::string& key) {
    // The fallbacks -1, -1.0f and none differ from the stored 7, 2.5 and seven, so a getter that
    // answers for another kind is noticed.
    EXPECT_EQ(Prefs::GetInt(key, -1), stored == Kind::Int ? 7 : -1) << key;
    EXPECT_EQ(Prefs::GetFloat(key, -1.0f), stored == Kind::Float ? 2.5f : -1.0f) << key;
    EXPECT_EQ(Prefs::GetString(key, "none"), stored == Kind::String ? "seven" : "none") << key;
    EXPECT_TRUE(Prefs::HasKey(key)) << key;
}

TEST_F(PrefsTest, each_kind_answers_only_its_own_getter) {
    struct Case { Kind kind; const char* key; };
    for (const Case& c : {Case{Kind::Int, "int"}, Case{Kind::Float, "float"}, Case{Kind::String, "string"}}) {
        StoreAs(c.kind, c.key);
        ExpectOnlyKind(c.kind, c.key);
    }
    EXPECT_FALSE(Prefs::HasKey("absent"));
    EXPECT_EQ(Prefs::GetInt("absent", 42), 42);
}

TEST_F(PrefsTest, a_set_replaces_the_kind_of_the_key) {
    // Each set changes the kind, and after the reopen only the last one, Int, may answer.
    const Kind sequence[] = {Kind::Int, Kind::String, Kind::Float, Kind::Int};
    ASSERT_TRUE(Prefs::Open(DbFile()));
    for (Kind kind : sequence) {
        StoreAs(kind, "key");
        ExpectOnlyKind(kind, "key");
    }
    ASSERT_TRUE(Prefs::Open(DbFile()));
    ExpectOnlyKind(sequence[3], "key");
}

TEST_F(PrefsTest, memory_store_is_forgotten_by_open_and_close) {
    Prefs::SetInt("before", 1);
    EXPECT_FALSE(Prefs::IsPersistent());
    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_TRUE(Prefs::IsPersistent());
    EXPECT_FALSE(Prefs::HasKey("before"));
    Prefs::SetInt("stored", 2);
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsPersistent());
    EXPECT_FALSE(Prefs::HasKey("stored"));
    Prefs::SetInt("memory", 3);  // not written to the closed file
    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_EQ(Prefs::GetInt("stored"), 2);
    EXPECT_FALSE(Prefs::HasKey("memory"));
}

TEST_F(PrefsTest, values_survive_a_reopen_exactly) {
    const std::string big(5000, 'x');
    // The length is given because a std::string made from the literal alone would stop at the NUL
    // and hold just a.
    const std::string withNul("a\0b", 3);
    struct IntCase { std::string key; int value; };
    struct FloatCase { std::string key; float value; };
    struct StringCase { std::string key; std::string value; };
    // The two limits catch narrowing, and the last key would break any statement that pasted keys
    // into SQL text instead of binding them.
    const IntCase ints[] = {{"zero", 0}, {"min", std::numeric_limits<int>::min()},
                            {"max", std::numeric_limits<int>::max()}, {"it's \"quoted\"; DROP TABLE prefs;--", -5}};
    // Compared for exact equality after the reopen: a float widened to SQLite's 8-byte REAL and
    // narrowed again is unchanged, even the smallest denormal.
    const FloatCase floats[] = {{"tenth", 0.1f}, {"huge", std::numeric_limits<float>::max()},
                                {"tiny", std::numeric_limits<float>::denorm_min()}, {"negative", -1234.5f}};
    const StringCase strings[] = {{"empty", ""}, {"big", big}, {"unicode", "Größe ıİ 照片"},
                                  {"nul", withNul}, {"", "empty key"}};

    ASSERT_TRUE(Prefs::Open(DbFile()));
    for (const auto& c : ints) Prefs::SetInt(c.key, c.value);
    for (const auto& c : floats) Prefs::SetFloat(c.key, c.value);
    for (const auto& c : strings) Prefs::SetString(c.key, c.value);
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(DbFile()));
    // Each fallback is a value absent from the lists, so a lost key cannot pass for a stored one.
    for (const auto& c : ints) EXPECT_EQ(Prefs::GetInt(c.key, 99), c.value) << c.key;
    for (const auto& c : floats) EXPECT_EQ(Prefs::GetFloat(c.key, 99.0f), c.value) << c.key;
    for (const auto& c : strings) EXPECT_EQ(Prefs::GetString(c.key, "?"), c.value) << c.key;
}

TEST_F(PrefsTest, deletes_are_durable) {
    ASSERT_TRUE(Prefs::Open(DbFile()));
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    Prefs::DeleteKey("never-there");
    // No Close or Flush comes before, so Open must first store the pending deletes.
    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_FALSE(Prefs::HasKey("b"));
    Prefs::SetInt("after", 3);  // the store still takes writes after a DeleteAll
    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_EQ(Prefs::GetInt("after"), 3);
}

TEST_F(PrefsTest, the_file_is_in_write_ahead_mode) {
    ASSERT_TRUE(Prefs::Open(DbFile()));
    Prefs::SetInt("a", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(DbFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The mode is recorded in the database file, so a separate connection sees what Prefs chose.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(PrefsTest, rows_of_a_foreign_shape_are_skipped) {
    {
        sqlite3* db = nullptr;
        std::filesystem::create_directories(DbFile().parent_path());
        ASSERT_EQ(sqlite3_open(DbFile().c_str(), &db), SQLITE_OK);
        // Kind 0 goes with an integer, as the good row shows. The others break the pairing in
        // three ways: text under kind 0, a kind 9 that Prefs does not know, and a blob under kind
        // 2.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                               "INSERT INTO prefs VALUES ('good', 0, 5), ('text-as-int', 0, 'five'),"
                               "('unknown-kind', 9, 1), ('blob', 2, x'00ff');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    LogCapture log;
    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_EQ(Prefs::GetInt("good"), 5);
    for (const char* key : {"text-as-int", "unknown-kind", "blob"}) {
        // HasKey denies such a row while KindOf still tells it is there, and each one is named in
        // a warning.
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(Prefs::KindOf(key), Prefs::Kind::Unreadable) << key;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, key)) << key;
    }
    // Their bytes are still there for the owner of the key to keep.
    EXPECT_EQ(Prefs::AsText("text-as-int"), "five");
    // The length 2 keeps the leading NUL, which would otherwise end the literal at once.
    EXPECT_EQ(Prefs::AsText("blob"), std::string("\x00\xff", 2));
    EXPECT_EQ(Prefs::AsText("good"), "5");
    EXPECT_EQ(Prefs::AsText("absent"), std::nullopt);
    // A set of the key replaces the row.
    Prefs::SetString("blob", "now text");
    EXPECT_EQ(Prefs::KindOf("blob"), Prefs::Kind::String);
    ASSERT_TRUE(Prefs::Open(DbFile()));
    EXPECT_EQ(Prefs::GetString("blob"), "now text");
    EXPECT_EQ(Prefs::KindOf("unknown-kind"), Prefs::Kind::Unreadable);
}

TEST_F(PrefsTest, sets_deletes_and_clears_reach_the_file_in_call_order) {
    ASSERT_TRUE(Prefs::Open(DbFile()));
    // Each step is applied to the store and to a plain map; after the writer
    // has stored them the file must hold exactly what the map holds.
    std::map<std::string, int> expected;
    for (int i = 0; i < 400; ++i) {
        const std::string key = "k" + std::to_string(i % 7);
        switch (i % 11) {
            case 3:
                Prefs::DeleteKey(key);
                expected.erase(key);
                break;
            case 10:
                // First true at i = 21 (21 % 11 = 10, 21 % 3 = 0) and then every 33 steps up to
                // 384; at i = 10 the remainder by 3 is 1, so the step falls through to a set.
                if (i % 3 == 0) {
                    Prefs::DeleteAll();
                    expected.clear();
                    break;
                }
                [[fallthrough]];
            default:
                Prefs::SetInt(key, i);
                expected[key] = i;
        }
        // Pauses give the writer thread time to store part of the work in between, so the order is
        // tested across more than one batch.
        if (i % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    ASSERT_TRUE(Prefs::Flush());
    ASSERT_TRUE(Prefs::Open(DbFile()));
    // After the clear at 384 the last steps leave k1 to k6 with 393 to 398, while k0 is set at 392
    // and deleted at 399, so presence and absence are both checked.
    for (int k = 0; k < 7; ++k) {
        const std::string key = "k" + std::to_string(k);
        auto it = expected.find(key);
        EXPECT_EQ(Prefs::HasKey(key), it != expected.end()) << key;
        if (it != expected.end()) {
            EXPECT_EQ(Prefs::GetInt(key), it->second) << key;
        }
    }
}

TEST_F(PrefsTest, close_stores_what_is_still_pending) {
    ASSERT_TRUE(Prefs::Open(DbFile()));
    for (int i = 0; i < 100; ++i) Prefs::SetString("key" + std::to_string(i), std::string(1000, char('a' + i % 26)));
    // No Flush before it: Close alone has to write out whatever of the 100 values is still
    // waiting.
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(DbFile()));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Prefs::GetString("key" + std::to_string(i)), std::string(1000, char('a' + i % 26))) << i;
}

}  // namespace
