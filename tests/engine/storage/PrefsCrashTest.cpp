// A writer process killed at random moments: the store must open every time and
// hold at least every value set 50 ms before the kill, never a torn one.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

// One report per pair of sets: the counter set and when its set returned.
struct Report {
    int n;
    std::int64_t nanos;
};

std::int64_t MonotonicNanos() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

[[noreturn]] void RunWriter(const std::filesystem::path& file, int reportFd) {
    engine::SetStderrLevel(engine::LogLevel::Error);
    if (!Prefs::Open(file)) _exit(2);
    for (int n = Prefs::GetInt("counter") + 1;; ++n) {
        Prefs::SetInt("counter", n);
        Prefs::SetString("text", Pattern(n));
        const Report report{n, MonotonicNanos()};
        if (write(reportFd, &report, sizeof report) != sizeof report) _exit(3);
        // About the pace of a game that saves every frame or two.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

struct Drained {
    int last = -1;     // the last value set
    int settled = -1;  // the last value set at least the promised time before the kill
};

Drained DrainReports(int readFd, std::int64_t settledBefore) {
    Drained drained;
    Report report{};
    while (read(readFd, &report, sizeof report) == sizeof report) {
        drained.last = report.n;
        if (report.nanos <= settledBefore) drained.settled = report.n;
    }
    return drained;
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

// Sets return at once and the writer thread stores them within 50 ms: a value
// set longer ago than that survives the kill; a newer one may be lost, but only
// ever the newest ones, and nothing mixed.
TEST(PrefsCrashTest, a_killed_game_keeps_every_value_set_50_ms_before_the_kill) {
    Prefs::Close();
    // A kill loses nothing the process wrote: the page cache keeps it. What it
    // can lose is what the writer had not written yet, so the store lives in
    // memory-backed files where the machine has them: a disk busy with other
    // work would only add its flush time, which is no part of what is tested.
    std::error_code ec;
    const bool shm = std::filesystem::is_directory("/dev/shm", ec);
    storage_test::TempFolder folder(shm ? std::filesystem::path("/dev/shm") : std::filesystem::path());
    ASSERT_FALSE(folder.Path().empty());
    const auto file = folder.Path() / "prefs.db";
    constexpr int kRounds = 40;
    constexpr std::int64_t kPromise = 50'000'000;  // ns
    int previous = 0;  // the counter found after the last round
    int previousText = 0;
    int roundsWithSettledValues = 0;

    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0);
        // The writer blocks on a full pipe rather than dropping reports.
        ASSERT_EQ(fcntl(fds[1], F_SETFL, 0), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(file, fds[1]);
        }
        close(fds[1]);
        // Kills land anywhere from the opening to well past the promise.
        std::this_thread::sleep_for(std::chrono::microseconds(engine::Random::Range(0, 150'000)));
        const std::int64_t killedAt = MonotonicNanos();
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        const Drained reported = DrainReports(fds[0], killedAt - kPromise);
        close(fds[0]);
        if (reported.settled > previous) ++roundsWithSettledValues;

        ASSERT_TRUE(Prefs::Open(file)) << "round " << round;
        EXPECT_FALSE(Prefs::LastOpen().damaged) << "round " << round;
        const int counter = Prefs::GetInt("counter", 0);
        const int text = Prefs::HasKey("text") ? ParsePattern(Prefs::GetString("text")) : 0;
        EXPECT_GE(counter, std::max(previous, reported.settled)) << "round " << round;
        EXPECT_LE(counter, std::max(previous, reported.last + 1)) << "round " << round;
        // Each stored state is the state after some call: the text set after its
        // counter lags it by at most one, never leads it, and is never torn.
        EXPECT_GE(text, std::max(previousText, reported.settled)) << "round " << round;
        EXPECT_LE(text, counter) << "round " << round;
        EXPECT_GE(text, counter - 1) << "round " << round;
        Prefs::Close();
        ASSERT_TRUE(IntegrityOk(file)) << "round " << round;
        previous = counter;
        previousText = text;
    }
    // Kills that all landed before anything had settled would prove nothing.
    EXPECT_GE(roundsWithSettledValues, kRounds / 4);
    EXPECT_GT(previous, kRounds);
}

}  // namespace
