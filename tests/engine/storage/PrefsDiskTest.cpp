// The store on a disk that is nearly full, full, or read-only: the log of
// writes never takes the last free space itself, a refused write is stored
// as soon as there is room, and a store that cannot be written is still read.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "LogCapture.h"
#include "engine/storage/Prefs.h"
#include "support/Mounts.h"
#include "support/TempFolder.h"

namespace {

using engine::Prefs;

// A record of about the size the game stores, different at every save.
std::string Record(int n) { return "{\"level\":" + std::to_string(n) + ",\"pad\":\"" + std::string(3000, 'p') + "\"}"; }

// Puts the store on a small disk of its own, which a test can fill, empty or make read-only
// without touching the rest of the machine. Where such a disk cannot be mounted the tests are
// skipped. TearDown closes the store before the members are destroyed, so Prefs has no file open
// on the disk when it is taken away.
class PrefsDiskTest : public ::testing::Test {
protected:
    void TearDown() override { Prefs::Close(); }
    std::filesystem::path Store() const { return disk.Path() / "prefs.db"; }
    std::uintmax_t LogBytes() const {
        std::error_code ec;
        // SQLite keeps its write-ahead log next to the database under the same name plus -wal; a
        // missing log counts as 0 bytes.
        const auto size = std::filesystem::file_size(Store().string() + "-wal", ec);
        return ec ? 0 : size;
    }

    test::TempFolder folder{"prefs-disk"};
    // 4u << 20 is 4,194,304 bytes. Declared after folder, whose path it uses, so it is also taken
    // down before the folder is.
    test::SmallDisk disk{folder / "disk", 4u << 20};
};

TEST_F(PrefsDiskTest, saves_on_a_nearly_full_disk_fold_the_log_back_and_every_one_is_stored) {
    if (!disk.Ready()) GTEST_SKIP() << "a small disk cannot be mounted here";
    ASSERT_TRUE(Prefs::Open(Store()));
    Prefs::SetString("USER_SAVE", Record(0));
    ASSERT_TRUE(Prefs::Flush());
    disk.Fill();
    disk.Free(768 * 1024);  // three quarters of a megabyte left
    std::uintmax_t largestLog = 0;
    // Each record is about 3,020 bytes, so 400 saves carry roughly 1.2 MB, more than the 786,432
    // bytes left free: they fit only if the log's space is used again. The Flush in each turn
    // makes every save reach the store rather than just the last.
    for (int level = 1; level <= 400; ++level) {
        Prefs::SetString("USER_SAVE", Record(level));
        ASSERT_TRUE(Prefs::Flush()) << "save " << level;
        largestLog = std::max(largestLog, LogBytes());
    }
    EXPECT_LT(largestLog, 512u * 1024) << "the log stays small";
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(Store()));
    EXPECT_EQ(Prefs::GetString("USER_SAVE"), Record(400));
}

TEST_F(PrefsDiskTest, a_write_refused_for_space_is_stored_as_soon_as_space_is_freed) {
    if (!disk.Ready()) GTEST_SKIP() << "a small disk cannot be mounted here";
    ASSERT_TRUE(Prefs::Open(Store()));
    for (int level = 1; level <= 50; ++level) Prefs::SetString("USER_SAVE", Record(level));
    ASSERT_TRUE(Prefs::Flush());
    disk.Fill();
    Prefs::SetString("USER_SAVE", Record(51));
    Prefs::SetString("photos", std::string(64 * 1024, 'f'));
    // Bounded to 300 ms, since the flush cannot succeed while the disk is full.
    EXPECT_FALSE(Prefs::Flush(std::chrono::milliseconds(300)));
    Prefs::Pump();
    EXPECT_EQ(Prefs::CurrentHealth(), Prefs::Health::DiskFull);
    EXPECT_EQ(Prefs::GetString("USER_SAVE"), Record(51)) << "kept in memory meanwhile";

    disk.Empty();
    // No new set is needed: the refused values are still pending, and this flush waits for them.
    EXPECT_TRUE(Prefs::Flush(std::chrono::seconds(5)));
    Prefs::Pump();
    EXPECT_EQ(Prefs::CurrentHealth(), Prefs::Health::Ok);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(Store()));
    EXPECT_EQ(Prefs::GetString("USER_SAVE"), Record(51));
    EXPECT_EQ(Prefs::GetString("photos").size(), 64u * 1024);
}

TEST_F(PrefsDiskTest, a_store_on_a_read_only_disk_is_read_as_it_is_and_says_why_it_cannot_store) {
    if (!disk.Ready()) GTEST_SKIP() << "a small disk cannot be mounted here";
    ASSERT_TRUE(Prefs::Open(Store()));
    Prefs::SetString("USER_SAVE", Record(7));
    Prefs::SetInt("LocalID", 42);
    // Closed before the remount, so both values are in the main file and its size can be compared
    // later.
    Prefs::Close();
    const auto before = std::filesystem::file_size(Store());
    if (!disk.SetReadOnly(true)) GTEST_SKIP() << "the disk cannot be made read-only here";

    storage_test::LogCapture log;
    // False means that nothing can be stored, not that nothing was read: the stored values are
    // answered below.
    EXPECT_FALSE(Prefs::Open(Store()));
    EXPECT_FALSE(Prefs::IsPersistent());
    EXPECT_EQ(Prefs::LastOpen().unwritable, Prefs::Unwritable::ReadOnly);
    EXPECT_FALSE(Prefs::LastOpen().damaged) << "a store that cannot be written is not damaged";
    EXPECT_EQ(Prefs::GetString("USER_SAVE"), Record(7));
    EXPECT_EQ(Prefs::GetInt("LocalID"), 42);
    EXPECT_TRUE(log.AnyContains("are read without writing, and nothing of this run is stored"));
    // The run goes on in memory; nothing reaches the file.
    Prefs::SetString("USER_SAVE", Record(8));
    EXPECT_EQ(Prefs::GetString("USER_SAVE"), Record(8));
    Prefs::Close();
    EXPECT_EQ(std::filesystem::file_size(Store()), before);

    ASSERT_TRUE(disk.SetReadOnly(false));
    ASSERT_TRUE(Prefs::Open(Store()));
    EXPECT_EQ(Prefs::LastOpen().unwritable, Prefs::Unwritable::No);
    // Record(8) lived only in memory, so the value from before the read-only run is back.
    EXPECT_EQ(Prefs::GetString("USER_SAVE"), Record(7));
}

TEST_F(PrefsDiskTest, a_store_that_cannot_be_made_on_a_full_or_read_only_disk_starts_empty_and_says_why) {
    if (!disk.Ready()) GTEST_SKIP() << "a small disk cannot be mounted here";
    // Filled before the store exists, so there is no file to read from and Open starts empty.
    disk.Fill();
    EXPECT_FALSE(Prefs::Open(Store()));
    EXPECT_EQ(Prefs::LastOpen().unwritable, Prefs::Unwritable::DiskFull);
    EXPECT_FALSE(Prefs::HasKey("USER_SAVE"));
    Prefs::Close();

    disk.Empty();
    if (!disk.SetReadOnly(true)) GTEST_SKIP() << "the disk cannot be made read-only here";
    EXPECT_FALSE(Prefs::Open(Store()));
    EXPECT_EQ(Prefs::LastOpen().unwritable, Prefs::Unwritable::ReadOnly);
}

TEST_F(PrefsDiskTest, a_returning_player_on_a_disk_full_at_start_keeps_the_stored_values) {
    if (!disk.Ready()) GTEST_SKIP() << "a small disk cannot be mounted here";
    ASSERT_TRUE(Prefs::Open(Store()));
    Prefs::SetString("USER_SAVE", Record(7));
    Prefs::Close();
    disk.Fill();

    // Either answer is accepted, but the stored record must be readable in both cases, and a
    // refusal must give the full disk as its reason.
    const bool writable = Prefs::Open(Store());
    EXPECT_EQ(Prefs::GetString("USER_SAVE"), Record(7));
    if (!writable) {
        EXPECT_EQ(Prefs::LastOpen().unwritable, Prefs::Unwritable::DiskFull);
        return;
    }
    // Opened for writing: what is set while the disk is full is stored once it has room.
    Prefs::SetString("USER_SAVE", Record(14));
    EXPECT_FALSE(Prefs::Flush(std::chrono::milliseconds(300)));
    disk.Empty();
    EXPECT_TRUE(Prefs::Flush(std::chrono::seconds(5)));
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(Store()));
    EXPECT_EQ(Prefs::GetString("USER_SAVE"), Record(14));
}

}  // namespace
