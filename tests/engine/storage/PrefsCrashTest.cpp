// A writer process killed at random moments: the store must open every time and
// hold at least the last value the writer saw committed, never a torn one.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Prefs.h"

using engine::Prefs;

namespace {

// The string written with counter n: its number, then a fill that depends on n,
// so a value mixed from two writes is caught.
std::string Pattern(int n) { return "n=" + std::to_string(n) + ";" + std::string(4000, static_cast<char>('a' + n % 26)); }

// Answers the n of a well-formed pattern, or -1.
int ParsePattern(const std::string& text) {
    if (text.rfind("n=", 0) != 0) return -1;
    auto semicolon = text.find(';');
    if (semicolon == std::string::npos) return -1;
    int n = -1;
    auto [end, error] = std::from_chars(text.data() + 2, text.data() + semicolon, n);
    if (error != std::errc() || end != text.data() + semicolon) return -1;
    return text == Pattern(n) ? n : -1;
}

[[noreturn]] void RunWriter(const std::filesystem::path& file, int reportFd) {
    engine::SetStderrLevel(engine::LogLevel::Error);
    if (!Prefs::Open(file)) _exit(2);
    for (int n = Prefs::GetInt("counter") + 1;; ++n) {
        Prefs::SetInt("counter", n);
        Prefs::SetString("text", Pattern(n));
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(3);
    }
}

// The last value the killed writer reported, or -1 when it reported none.
int DrainReports(int readFd) {
    int last = -1, n = 0;
    while (read(readFd, &n, sizeof n) == sizeof n) last = n;
    return last;
}

bool IntegrityOk(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            ok = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return ok;
}

TEST(PrefsCrashTest, a_killed_writer_never_loses_a_committed_value) {
    Prefs::Close();
    storage_test::TempFolder folder;
    const auto file = folder.Path() / "prefs.db";
    constexpr int kRounds = 40;
    int previous = 0;  // the counter found after the last round
    int previousText = 0;
    int killedAfterCommits = 0;

    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(file, fds[1]);
        }
        close(fds[1]);
        // Even rounds kill at any moment from the start, opening included; odd
        // rounds first wait for a commit, so a slow machine still kills writes.
        int firstReport = -1;
        if (round % 2 == 1) {
            pollfd ready{fds[0], POLLIN, 0};
            if (poll(&ready, 1, 5000) == 1 && read(fds[0], &firstReport, sizeof firstReport) != sizeof firstReport) {
                firstReport = -1;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(engine::Random::Range(0, round % 2 ? 5000 : 20000)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        const int reported = std::max(firstReport, DrainReports(fds[0]));
        close(fds[0]);
        if (reported > 0) ++killedAfterCommits;

        // A value may be committed without its report having been sent.
        const int floor = std::max(previous, reported);
        ASSERT_TRUE(Prefs::Open(file)) << "round " << round;
        const int counter = Prefs::GetInt("counter", 0);
        EXPECT_GE(counter, floor) << "round " << round;
        EXPECT_LE(counter, floor + 1) << "round " << round;
        // The text is written after the counter, so it may lag behind it, never lead it.
        const int text = Prefs::HasKey("text") ? ParsePattern(Prefs::GetString("text")) : 0;
        EXPECT_GE(text, std::max(previousText, reported)) << "round " << round;
        EXPECT_LE(text, counter) << "round " << round;
        Prefs::Close();
        ASSERT_TRUE(IntegrityOk(file)) << "round " << round;
        previous = counter;
        previousText = text;
    }
    // Kills that all landed before the first commit would prove nothing.
    EXPECT_GE(killedAfterCommits, kRounds / 2);
    EXPECT_GT(previous, kRounds);
}

}  // namespace
